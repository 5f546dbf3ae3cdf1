/*
 * Gives a pair of integers the neighbours, arithmetic, ordering and hash it needs to serve as a
 * grid coordinate and as a key in ordered or hashed containers.
 */
#pragma once

#include "core/Game.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace game
{

/// A cell of a map grid.
struct PointInArray
{
    static const PointInArray zero, left, right, up, down;
    static void Describe(Description<PointInArray>& d);

    Vec2i position() const { return {x, y}; }
    bool isZero() const { return x == 0 && y == 0; }
    // Nothing here knows the size of the grid, so a cell on its edge yields neighbours outside it.
    std::array<PointInArray, 4> crossedPoints() const { return {{{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}}}; }
    std::array<PointInArray, 8> aroundPoints() const
    {
        return {{{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}, {x - 1, y - 1}, {x + 1, y - 1}}};
    }
    std::string ToString() const { return "[" + std::to_string(x) + ";" + std::to_string(y) + "]"; }

    PointInArray operator+(PointInArray other) const { return {x + other.x, y + other.y}; }
    PointInArray operator-(PointInArray other) const { return {x - other.x, y - other.y}; }
    // Compares x first and y second, and also supplies the equality that hashed containers need.
    auto operator<=>(const PointInArray&) const = default;

    int x = 0;
    int y = 0;
};

inline const PointInArray PointInArray::zero{0, 0};
inline const PointInArray PointInArray::left{-1, 0};
inline const PointInArray PointInArray::right{1, 0};
inline const PointInArray PointInArray::up{0, 1};
inline const PointInArray PointInArray::down{0, -1};

}

template <>
struct std::hash<game::PointInArray>
{
    size_t operator()(game::PointInArray point) const
    {
        // Packs x into the high half and y into the low half. The cast of y to 32 bits stops a
        // negative y from spreading its sign over x: {1, -1} packs to 0x00000001FFFFFFFF.
        return std::hash<uint64_t>()(static_cast<uint64_t>(point.x) << 32 | static_cast<uint32_t>(point.y));
    }
};
