#pragma once

#include "playtest/script/runs/Unattended.h"

#include <cstdint>

namespace playtest
{

/// Boots the game in this process and taps, swipes, resizes and presses Escape at random. Prints what it got to see as JSON.
Verdict PlayAsMonkey(std::uint32_t seed, int frames, std::ostream& output);

}
