#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace game::EventArgs
{

/// The text at that place of an event's arguments; nothing when it is absent or not a text.
inline std::optional<std::string> TextAt(const std::vector<std::any>& objects, std::size_t index)
{
    if (index >= objects.size())
        return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&objects[index]))
        return *text;
    if (const auto* text = std::any_cast<const char*>(&objects[index]); text && *text)
        return std::string(*text);
    return std::nullopt;
}

inline std::optional<bool> BoolAt(const std::vector<std::any>& objects, std::size_t index)
{
    if (index >= objects.size())
        return std::nullopt;
    if (const auto* value = std::any_cast<bool>(&objects[index]))
        return *value;
    return std::nullopt;
}

/// A float, or a double or an int that a sender gave for one.
inline std::optional<float> FloatAt(const std::vector<std::any>& objects, std::size_t index)
{
    if (index >= objects.size())
        return std::nullopt;
    if (const auto* value = std::any_cast<float>(&objects[index]))
        return *value;
    if (const auto* value = std::any_cast<double>(&objects[index]))
        return static_cast<float>(*value);
    if (const auto* value = std::any_cast<int>(&objects[index]))
        return static_cast<float>(*value);
    return std::nullopt;
}

inline std::optional<int> IntAt(const std::vector<std::any>& objects, std::size_t index)
{
    if (index >= objects.size())
        return std::nullopt;
    if (const auto* value = std::any_cast<int>(&objects[index]))
        return *value;
    return std::nullopt;
}

}
