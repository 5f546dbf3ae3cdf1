/*
 * Finds a key by building the written name of each one in turn and comparing it with the
 * lower-cased input, so that letters, digits and function keys need no table of their own.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine
{

std::optional<KeyCode> KeyFromName(std::string_view name)
{
    // Indexed by the key's own value, so a key added before A needs its name at the same place
    // here.
    static constexpr std::array namedKeys{"none",         "escape",  "return",    "space",     "tab",        "backspace",
                                          "delete",       "home",    "end",       "pageup",    "pagedown",   "leftarrow",
                                          "rightarrow",   "uparrow", "downarrow", "leftshift", "rightshift", "leftcontrol",
                                          "rightcontrol", "leftalt", "rightalt",  "minus",     "equals",     "backquote"};
    static_assert(namedKeys.size() == static_cast<size_t>(KeyCode::A));

    std::string wanted(name);
    std::ranges::transform(wanted, wanted.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // A lone "7" becomes "alpha7", the form that nameOf builds.
    if (wanted.size() == 1 && std::isdigit(static_cast<unsigned char>(wanted[0])))
        wanted = "alpha" + wanted;

    const auto nameOf = [](KeyCode key) -> std::string {
        const auto past = [key](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
        // The groups are tested from the last to the first, as each test checks only a lower
        // bound. F3 lies 2 past F1 and gives "f3".
        if (key >= KeyCode::F1)
            return "f" + std::to_string(past(KeyCode::F1) + 1);
        if (key >= KeyCode::Alpha0)
            return "alpha" + std::to_string(past(KeyCode::Alpha0));
        if (key >= KeyCode::A)
            return {static_cast<char>('a' + past(KeyCode::A))};
        return namedKeys[static_cast<size_t>(key)];
    };
    // Starts past None, so "none" finds no key.
    for (int index = 1; index < static_cast<int>(KeyCode::Count); ++index)
        if (nameOf(static_cast<KeyCode>(index)) == wanted)
            return static_cast<KeyCode>(index);
    return std::nullopt;
}

}
