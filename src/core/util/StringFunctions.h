#pragma once

#include "engine/base/EnumNames.h"

#include <charconv>

namespace game
{

namespace StringFunctions
{

/// Counts in characters. Wrong bounds are logged; a range past the end gives the whole text.
std::string SafeSubstring(const std::string& text, int startIndex, int length);

/// For names and keys: only the letters A to Z change.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// The number that the whole text spells, blanks aside, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}

/// Members by their exact names; numbers are refused.
namespace EnumFunctions
{

template <class E>
std::optional<E> TryParse(std::string_view text)
{
    return engine::ParseEnum<E>(text);
}

/// The zero value for any other text.
template <class E>
E Parse(std::string_view text)
{
    return TryParse<E>(text).value_or(E{});
}

}
}
