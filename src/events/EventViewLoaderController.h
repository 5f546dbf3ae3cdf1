#pragma once

#include "core/Game.h"

namespace game
{

/// Shows the running events' views inside a window. No event runs, so there is never one to wait for.
class EventViewLoaderController final : public Component
{
public:
    RoutineHandle OnOpen() { return nullptr; }
    RoutineHandle OnClose() { return nullptr; }
    bool CheckBlocked() const { return false; }
};

}
