#pragma once

#include "core/Game.h"

namespace game
{

/// What is to be shown when the player is next on the map.
class TransitEventManager
{
public:
    static TransitEventManager& instance();

    void AddEvent(const std::string& name, int value);
};

}
