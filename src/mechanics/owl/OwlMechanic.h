#pragma once

#include "mechanics/base/ColourKeys.h"

namespace game
{
/// The names that the owl cages, their keys and the keys' flights go by.
namespace OwlKeys
{
constexpr const char* Cage = "owlCage";
/// What a level file or a chance table calls any key; also the keys' tag.
constexpr const char* AnyKey = "owlKey";
/// The kind of the keys' templates and flights in the generation.
constexpr const char* Kind = "Owl";
constexpr const char* RandomColour = "owlKeyRandom";

inline constexpr ColourKeys keys{{"owlKeyYellow", "owlKeyBlue", "owlKeyPink", "owlKeyWhite", "owlKeyRed", "owlKeyGreen"},
                                 {"owlKeyBlue", "owlKeyGreen", "owlKeyPink", "owlKeyWhite", "owlKeyYellow", "owlKeyRed"}};
/// The flying key of each colour, in the order of `keys.byColour`.
inline constexpr ColourKeys flights{
    {"owlKeyActionYellow", "owlKeyActionBlue", "owlKeyActionPink", "owlKeyActionWhite", "owlKeyActionRed", "owlKeyActionGreen"},
    {"owlKeyActionBlue", "owlKeyActionGreen", "owlKeyActionPink", "owlKeyActionWhite", "owlKeyActionYellow", "owlKeyActionRed"}};
}
}
