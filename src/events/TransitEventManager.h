#pragma once

#include "core/Game.h"

#include <algorithm>
#include <deque>

namespace game
{

/// What is to be shown when the player is next on the map.
class TransitEventManager : public std::enable_shared_from_this<TransitEventManager>
{
public:
    static TransitEventManager& instance();

    /// "GetBooster", whose value is the booster, or "NoLives".
    void AddEvent(const std::string& name, int value);
    /// Opens the events' windows in order, each once the screen is free. With `wait` it lasts until the last has closed.
    Routine ExecuteEvents(bool wait);
    /// How many events of that name wait.
    int CountQueued(const std::string& name) const { return static_cast<int>(std::ranges::count(events, name, &Event::name)); }

private:
    struct Event
    {
        std::string name;
        int value = 0;
    };

    static void Show(const Event& event);

    std::deque<Event> events;
};

}
