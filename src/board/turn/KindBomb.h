#pragma once

namespace game
{
/// The kinds of special gem. `Stripped` stands for either line and is never on the board itself.
enum class KindBomb
{
    None,
    Horizontal,
    Vertical,
    Stripped,
    Wrapped,
    Colour,
    Dragonfly
};
}
