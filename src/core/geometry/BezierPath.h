#pragma once

#include "core/Game.h"

#include <vector>

namespace game
{

/// A point, line, quadratic or cubic curve, by the number of its control points.
class BezierPath
{
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<Vec3> points) : points(std::move(points)) {}

    /// The point at t, which is clamped to 0..1.
    Vec3 GetPoint(float t) const;
    /// An estimate in the plane that leaves out the last fifth of the curve. Flight times are tuned to it.
    float GetLength() const;

    std::vector<Vec3> points;
};

}
