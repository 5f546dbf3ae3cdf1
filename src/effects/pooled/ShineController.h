#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
/// The sweep of light that crosses the gems of an idle board.
class ShineController final : public AdditionComponent
{
public:
    /// A sweep is running, and the gems keep their masks on.
    static inline bool isShine = false;

    void StartShine();
    /// A move has been spent.
    void SetMove();
};
}
