#pragma once

#include "core/geometry/PointInArray.h"

#include <string>

namespace game
{

/// An exit of an area, as content marks it: the area it leads to ("|1" or "|2" after the name for a second and third
/// exit) and its cell.
struct ChangeMapPoint
{
    static void Describe(Description<ChangeMapPoint>& d);

    PointInArray cell() const { return {point.x, point.y}; }

    std::string name;
    Vec2i point{0};
};

}
