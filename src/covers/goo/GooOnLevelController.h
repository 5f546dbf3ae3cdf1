#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{

/// Lets the goo of a level spread after the moves that did not hit it.
class GooOnLevelController final : public AdditionComponent
{
public:
    void TryToMakeTurn(int lastMadeMoves, int currentMadeMoves);
};

} // namespace game
