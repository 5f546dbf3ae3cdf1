#pragma once

#include "core/Game.h"

namespace game
{

/// The numbers stand in replay files.
enum class TurnType
{
    Click,
    Mortar,
    Board,
    CounterLongTap,
    SkipLevelEndClick
};

/// One action of the player in a recorded level.
struct RecordedTurnInfo
{
    explicit RecordedTurnInfo(game::TurnType type) : TurnType(type) {}
    virtual ~RecordedTurnInfo() = default;

    int BoardId = 0;
    game::TurnType TurnType;
    /// Game seconds since the recording began.
    float TurnTime = 0.0f;
};

/// A click that dismisses the banner at the level's end.
struct ClickTurn final : RecordedTurnInfo
{
    ClickTurn() : RecordedTurnInfo(TurnType::Click) {}
};

struct MortarTurn final : RecordedTurnInfo
{
    explicit MortarTurn(Vec2i target = {}) : RecordedTurnInfo(TurnType::Mortar), TargetCoord(target) {}

    Vec2i TargetCoord;
};

/// A swap, or a double tap when the two cells are the same.
struct BoardTurn final : RecordedTurnInfo
{
    explicit BoardTurn(Vec2i start = {}, Vec2i target = {})
        : RecordedTurnInfo(TurnType::Board), StartCoord(start), TargetCoord(target)
    {
    }

    Vec2i StartCoord;
    Vec2i TargetCoord;
};

/// A tester's long tap that completes a goal.
struct CounterLongTapTurn final : RecordedTurnInfo
{
    explicit CounterLongTapTurn(std::string counterName = "")
        : RecordedTurnInfo(TurnType::CounterLongTap), CounterName(std::move(counterName))
    {
    }

    std::string CounterName;
};

struct SkipLevelEndClickTurn final : RecordedTurnInfo
{
    SkipLevelEndClickTurn() : RecordedTurnInfo(TurnType::SkipLevelEndClick) {}
};

}
