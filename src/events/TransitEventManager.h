#pragma once

#include "core/Game.h"
#include "events/TypesOfEvents.h"

#include <any>
#include <deque>

namespace game
{

/// What is to be shown when the player is next on the map: a queue of events, each opening its window once the screen is
/// free. An event of a kind that waits already is not queued twice.
class TransitEventManager : public std::enable_shared_from_this<TransitEventManager>
{
public:
    static TransitEventManager& instance();

    /// Queues the event unless one of its kind waits; `waitTime` seconds pass before its window opens.
    void AddEvent(TypesOfEvents type, int value = 0, float waitTime = 0.0f);
    /// By the kind's name: "GetBooster", whose value is the booster, "NoLives", "OpenVaultWindow", ... Always queued.
    void AddEvent(const std::string& name, int value);
    /// A system letter, its icon on the map's right-hand queue; other kinds only put their icon there.
    void SystemAddEvent(TypesOfEvents type, std::any value, float waitTime);
    /// The next system letter, taken out of the queue; empty when none waits or for another kind.
    std::any PopSystemValue(TypesOfEvents type);
    bool HasSystemValue(TypesOfEvents type) const { return type == TypesOfEvents::SystemEvent && !systemLetters.empty(); }
    /// The events of this start of the map, for a saved game: the daily rewards once a mission is done, the vault.
    void InitEvents();
    /// Queues the server's letters that the player has not read, once a run; the read ones are acknowledged again.
    void InitSystemLetters();
    /// Opens the events' windows in order, each once the screen is free. With `wait` it lasts until the last has closed.
    Routine ExecuteEvents(bool wait);
    /// How many events of that kind wait.
    int CountQueued(TypesOfEvents type) const;
    int CountQueued(const std::string& name) const;
    /// When a found cloud save waits for the player, queues its window and opens the queue's windows at once.
    static void OfferFoundSaves();
    /// Forgets the queue and what this run has checked, as a new process would.
    void Clear();

    /// Cleared, the next start of the map checks the system letters again.
    bool systemEventsAlreadyChecked = false;
    /// The daily rewards are offered once a run.
    bool dailyRewardsAlreadyChecked = false;

private:
    struct Event
    {
        TypesOfEvents type = TypesOfEvents::Empty;
        int value = 0;
        float waitTime = 0.0f;
    };

    static void Show(const Event& event);

    std::deque<Event> events;
    std::deque<std::any> systemLetters;
};

}
