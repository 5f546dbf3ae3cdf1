#pragma once

#include <string>
#include <string_view>

namespace game
{
/// The colours that generation draws. Board objects carry theirs as a name, empty when they have none.
enum class GemColor
{
    None,
    Red,
    Blue,
    Pink,
    Yellow,
    White,
    Green
};

/// The colour's name, as "Red"; "None" for no colour.
std::string ToString(GemColor color);

/// The colour of that name, in any case; `None` when the name is no colour.
GemColor ParseGemColor(std::string_view name);
}
