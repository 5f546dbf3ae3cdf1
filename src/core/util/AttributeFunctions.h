#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

/// Hashes that tell whether some properties of a record have changed. They are comparable within one run only.
namespace game::AttributeFunctions
{

template <class... Values>
std::uint32_t CombineHashes(std::uint32_t hash, const Values&... values);

/// A map counts by its keys and values, a list by its elements, a missing value as 0, and a date by its ticks.
template <class Value>
std::uint32_t ValueHash(const Value& value)
{
    constexpr std::uint32_t start = 17;
    if constexpr (requires { value.has_value(); })
        return value ? ValueHash(*value) : 0;
    else if constexpr (requires { std::hash<Value>()(value); })
        return static_cast<std::uint32_t>(std::hash<Value>()(value));
    else if constexpr (requires { value.ticks(); })
        return CombineHashes(start, value.ticks() >> 32, value.ticks());
    else if constexpr (requires { value.second; })
        return CombineHashes(start, value.first, value.second);
    else
    {
        std::uint32_t hash = start;
        for (const auto& element : value)
            hash = CombineHashes(hash, element);
        return hash;
    }
}

template <class... Values>
std::uint32_t CombineHashes(std::uint32_t hash, const Values&... values)
{
    ((hash = hash * 37 + ValueHash(values)), ...);
    return hash;
}

/// The caller lists the properties that matter to it, always in the same order.
template <class... Properties>
int GetHashCodeForProperties(const Properties&... properties)
{
    return static_cast<int>(CombineHashes(17, properties...));
}

}
