/*
 * Reads typed values out of an event's argument list by index, and gives an empty optional where
 * the index is past the end or the type does not fit, so a caller can tell a missing value from a
 * zero. Number does the numeric work; Integer is built on it, and Priority falls back on Integer.
 */
#pragma once

#include "characters/base/ScriptsPriority.h"
#include "core/geometry/PointInArray.h"
#include "engine/math/Math.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace game::EventArgument
{

// The elements of a figure's events, read as their senders write them: a number may come as an int or a float, a
// priority as the enumeration or its number, a name as a string or a literal. A missing or foreign element is none.

inline std::optional<float> Number(const std::vector<std::any>& arguments, std::size_t index)
{
    if (index >= arguments.size())
        return std::nullopt;
    const std::any& value = arguments[index];
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and matches the
    // exact type held. An int is therefore not found as a float, and each numeric type needs its
    // own test.
    if (const auto* f = std::any_cast<float>(&value))
        return *f;
    if (const auto* d = std::any_cast<double>(&value))
        return static_cast<float>(*d);
    if (const auto* i = std::any_cast<int>(&value))
        return static_cast<float>(*i);
    return std::nullopt;
}

inline std::optional<int> Integer(const std::vector<std::any>& arguments, std::size_t index)
{
    const auto number = Number(arguments, index);
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Since the value
    // passes through a float, whole numbers are exact up to 16777216.
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

inline std::optional<bool> Flag(const std::vector<std::any>& arguments, std::size_t index)
{
    if (index >= arguments.size())
        return std::nullopt;
    if (const auto* b = std::any_cast<bool>(&arguments[index]))
        return *b;
    return std::nullopt;
}

inline std::optional<std::string> Text(const std::any& value)
{
    if (const auto* s = std::any_cast<std::string>(&value))
        return *s;
    if (const auto* c = std::any_cast<const char*>(&value))
        return std::string(*c);
    return std::nullopt;
}

inline std::optional<std::string> Text(const std::vector<std::any>& arguments, std::size_t index)
{
    return index < arguments.size() ? Text(arguments[index]) : std::nullopt;
}

inline std::optional<ScriptsPriority> Priority(const std::vector<std::any>& arguments, std::size_t index)
{
    // An enumeration inside an any is not found as an int, so it is tried first. A plain 4 then
    // goes through Integer and becomes Click.
    if (index < arguments.size())
        if (const auto* priority = std::any_cast<ScriptsPriority>(&arguments[index]))
            return *priority;
    const auto number = Integer(arguments, index);
    return number ? std::optional<ScriptsPriority>(static_cast<ScriptsPriority>(*number)) : std::nullopt;
}

inline std::optional<PointInArray> Cell(const std::vector<std::any>& arguments, std::size_t index)
{
    if (index < arguments.size())
        if (const auto* cell = std::any_cast<PointInArray>(&arguments[index]))
            return *cell;
    return std::nullopt;
}

inline std::optional<Vec2> Point(const std::vector<std::any>& arguments, std::size_t index)
{
    if (index >= arguments.size())
        return std::nullopt;
    if (const auto* point = std::any_cast<Vec2>(&arguments[index]))
        return *point;
    // A three-dimensional point is accepted too, and its z is dropped.
    if (const auto* point = std::any_cast<Vec3>(&arguments[index]))
        return Vec2(point->x, point->y);
    return std::nullopt;
}

}
