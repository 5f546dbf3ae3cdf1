#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

/// The values among which an enum's names are looked for. Specialise it for an enum that reaches further.
template <class E>
inline constexpr std::pair<int, int> enumRange{-8, 55};

namespace detail
{
using EnumTable = std::vector<std::pair<int, std::string>>;

EnumTable ParseEnumSignature(std::string_view signature, int first);

/// The compiler spells the values out in this function's signature: by name where there is one, as a cast elsewhere.
template <auto... Values>
const char* EnumSignature()
{
    return __PRETTY_FUNCTION__;
}

template <class E>
const EnumTable& EnumTableOf()
{
    constexpr int first = std::is_signed_v<std::underlying_type_t<E>> || enumRange<E>.first > 0 ? enumRange<E>.first : 0;
    static const EnumTable table = []<int... Steps>(std::integer_sequence<int, Steps...>) {
        return ParseEnumSignature(EnumSignature<static_cast<E>(first + Steps)...>(), first);
    }(std::make_integer_sequence<int, enumRange<E>.second - first + 1>());
    return table;
}
}

/// The name of an enum value as the source spells it, or its number when it has none.
template <class E>
std::string EnumName(E value)
{
    for (const auto& [number, name] : detail::EnumTableOf<E>())
        if (number == static_cast<int>(value))
            return name;
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text)
{
    for (const auto& [number, name] : detail::EnumTableOf<E>())
        if (name == text)
            return static_cast<E>(number);
    return std::nullopt;
}

/// All named values, from the lowest up.
template <class E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : detail::EnumTableOf<E>())
        values.push_back(static_cast<E>(entry.first));
    return values;
}

}
