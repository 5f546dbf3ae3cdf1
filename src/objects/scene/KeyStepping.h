#pragma once

#include "core/Game.h"

#include <functional>
#include <vector>

namespace game
{

/// Eases through segments of keys: each frame of a segment gets the eased share of its time, and its end gets exactly 1.
/// A segment of no time ends at once, without a frame.
struct KeyStepping
{
    static Routine Step(std::vector<float> times, std::function<void(std::size_t segment, float factor)> apply);
    /// sin(t / length · π/2), within 0 and 1.
    static float Ease(float t, float length);
};

}
