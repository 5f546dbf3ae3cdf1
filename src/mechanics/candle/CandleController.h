#pragma once

#include "board/components/ComponentsGemController.h"

namespace game
{
/// A candle on the board. What it does is in `CandleGemComponent`.
class CandleController final : public ComponentsGemController
{
public:
    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
};
}
