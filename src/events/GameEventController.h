#pragma once

#include "core/Game.h"
#include "events/GameEvent.h"

namespace game
{
class GameEventDefinition;

/// The limited-time events of the game.
class GameEventController
{
public:
    /// Empty, without a message, when the content has no such event.
    static AssetRef<GameEventDefinition> GetGameEvent(GameEvent gameEvent);
    // No event runs, so there is no pack to record and no list to clear.
    static void OnSecondPackBought(GameEvent /*gameEvent*/) {}
    static void ClearRunningEvents() {}
    static void CheckEventsFinishLevel(bool /*isSuccess*/, int /*levelAttempts*/) {}
    static bool IsRunningEventCurrency() { return false; }
};
}
