#pragma once

#include "core/Game.h"

namespace game
{
/// One action of the player in a recorded level.
struct RecordedTurnInfo
{
    virtual ~RecordedTurnInfo() = default;
};

/// A completed pair of taps.
struct BoardTurn final : RecordedTurnInfo
{
    BoardTurn(Vec2i start, Vec2i target) : StartCoord(start), TargetCoord(target) {}

    Vec2i StartCoord;
    Vec2i TargetCoord;
};
}
