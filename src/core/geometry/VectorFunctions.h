/*
 * Small helpers that take vectors by value and return a new one, leaving the caller's vector as it
 * was.
 */
#pragma once

#include "core/Game.h"

#include <span>

/// Vectors with one component changed.
namespace game::VectorFunctions
{

/// The mean of the points; zero when there are none.
inline Vec3 GetCenter(std::span<const Vec3> points)
{
    Vec3 sum(0, 0, 0);
    for (const Vec3& point : points)
        sum += point;
    // The test for no points avoids dividing by zero. For (0, 0, 0) and (2, 4, 6) the result is
    // (1, 2, 3).
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

inline Vec3 ToVector3(Vec2i v, float z)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), z};
}

inline Vec3 SetX(Vec3 v, float x)
{
    return {x, v.y, v.z};
}

inline Vec3 SetZ(Vec3 v, float z)
{
    return {v.x, v.y, z};
}

inline Vec3 AddZ(Vec3 v, float z)
{
    return SetZ(v, v.z + z);
}

inline Vec3 MulX(Vec3 v, float mul)
{
    return SetX(v, v.x * mul);
}

inline Vec3 MulZ(Vec3 v, float mul)
{
    return SetZ(v, v.z * mul);
}

inline Vec3 DivZ(Vec3 v, float div)
{
    // There is no check here, so div must not be zero.
    return SetZ(v, v.z / div);
}

}
