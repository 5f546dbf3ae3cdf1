#pragma once

#include "core/Game.h"

#include <numbers>

namespace game
{

/// A reward's way to its counter: a quarter of an ellipse that sets out sideways and arrives from below, at the start's depth.
inline Vec3 OnWayToCounter(Vec3 start, Vec3 counter, float ratio)
{
    const float angle = ratio * std::numbers::pi_v<float> / 2.0f;
    return {Lerp(start.x, counter.x, std::sin(angle)), Lerp(start.y, counter.y, 1.0f - std::cos(angle)), start.z};
}

}
