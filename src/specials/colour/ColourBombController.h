#pragma once

#include "specials/base/BombCrushController.h"

namespace game
{
/// The special that destroys every object of one colour.
class ColourBombController final : public BombCrushController
{
public:
    void AddToPotionList(const std::vector<Ref<GemController>>& gems);

    std::string targetColor;
};
}
