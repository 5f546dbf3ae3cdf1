#pragma once

#include "core/Game.h"

#include <string_view>

namespace game::Functions
{
/// The colour of the particles that a gem of that colour throws; clear for a name that is no colour.
Color GetParticleColor(std::string_view color);
}
