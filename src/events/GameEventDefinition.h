#pragma once

#include "core/Game.h"
#include "events/GameEvent.h"

namespace game
{
/// The settings of one limited-time event: which event, from which level and mission it may start, and whether it has
/// been completed. No event runs in this build, so nothing starts one; the records are read by the offers and the bundles.
class GameEventDefinition : public SettingsAsset
{
public:
    static void Describe(Description<GameEventDefinition>& d);

    /// The event's currency, kept in the int global "<event>Currency".
    static int GetCurrency(GameEvent gameEvent);

    /// Whether the event is running or near enough for its content to be on the device.
    virtual bool CanDownloadEventBundle() const;
    /// Whether an event that starts on its requirements may start now: its mission is done and the player is past its
    /// level.
    virtual bool CheckRequirements();
    /// Ends the event: it is completed and the game saved.
    virtual void FinishEvent();

    bool IsCompleted() const;
    void SetCompleted(bool completed);

    GameEvent gameEvent = GameEvent::SpecialOffer;
    int requiredLevel = 0;
    /// The mission that must be done first; 0 for none.
    int requiredMission = 0;
};
}
