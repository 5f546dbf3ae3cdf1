#pragma once

#include "core/Game.h"

namespace game
{

/// Marks the scene in which the map is edited; in the game it does nothing.
class LocationMapEditController final : public Component
{
};

}
