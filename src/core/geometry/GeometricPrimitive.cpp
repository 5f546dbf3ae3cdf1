/*
 * Decides containment and overlap of two shapes by handing the corners of one to the other's point
 * test. A shape without corners counts as contained in any shape and contributes nothing to an
 * intersection.
 */
#include "core/geometry/GeometricPrimitive.h"

#include <algorithm>

namespace game
{

bool GeometricPrimitive::Contains(const GeometricPrimitive& quad) const
{
    return std::ranges::all_of(quad.corners(), [this](Vec2 corner) { return Contains(corner); });
}

bool GeometricPrimitive::Intersects(const GeometricPrimitive& quad) const
{
    return IsTherePointInsideRect(*this, quad.corners()) || IsTherePointInsideRect(quad, corners());
}

bool GeometricPrimitive::IsTherePointInsideRect(const GeometricPrimitive& rect, std::span<const Vec2> points)
{
    return std::ranges::any_of(points, [&rect](Vec2 point) { return rect.Contains(point); });
}

}
