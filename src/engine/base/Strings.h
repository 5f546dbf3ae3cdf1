#pragma once

#include <string>
#include <string_view>

namespace engine
{
/// Of the ASCII letters only, whatever the locale: for names, not for what the player reads.
inline std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}
}
