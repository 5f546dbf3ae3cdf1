#pragma once

#include <optional>
#include <string_view>

namespace engine
{

/// Letters, digits and function keys are each consecutive. Escape is also a phone's back key.
enum class KeyCode
{
    // clang-format off
    None, Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Minus, Equals, BackQuote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
    // clang-format on
};

/// The key called so in the enumeration, in any letter case; a digit may stand alone.
std::optional<KeyCode> KeyFromName(std::string_view name);

}
