#pragma once

#include "core/Game.h"
#include "events/GameEvent.h"

namespace game
{
class GameEventDefinition;

/// The limited-time events of the game. No event runs in this build: every question about a running event has the
/// answer "none", and the periodic checks that would start one only keep their switch.
class GameEventController
{
public:
    /// The periodic checks that start and finish events; a reload stops them while the save is replaced.
    static void StopChecking() { checking = false; }
    static void StartChecking() { checking = true; }
    static bool IsChecking() { return checking; }
    static bool IsRunningEvent(GameEvent /*gameEvent*/) { return false; }
    /// The currency of the running currency event; none runs.
    static int GetEventCurrency() { return 0; }
    /// Empty, without a message, when the content has no such event.
    static AssetRef<GameEventDefinition> GetGameEvent(GameEvent gameEvent);
    // No event runs, so there is no pack to record and no list to clear.
    static void OnSecondPackBought(GameEvent /*gameEvent*/) {}
    static void ClearRunningEvents() {}
    static void CheckEventsFinishLevel(bool /*isSuccess*/, int /*levelAttempts*/) {}
    static bool IsRunningEventCurrency() { return false; }

private:
    static inline bool checking = true;
};
}
