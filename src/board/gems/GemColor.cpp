/*
 * Converts gem colours to names and back through one table, which must keep the enum's order
 * because the value is the index.
 */
#include "board/gems/GemColor.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game
{
namespace
{
constexpr std::array<std::string_view, 7> gemColorNames{"None", "Red", "Blue", "Pink", "Yellow", "White", "Green"};
}

std::string ToString(GemColor color)
{
    return std::string(gemColorNames.at(static_cast<std::size_t>(color)));
}

GemColor ParseGemColor(std::string_view name)
{
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // Lengths must match too, so "Re" is not "Red".
    for (std::size_t i = 0; i < gemColorNames.size(); ++i)
        if (std::ranges::equal(name, gemColorNames[i], sameLetter))
            return static_cast<GemColor>(i);
    return GemColor::None;
}
}
