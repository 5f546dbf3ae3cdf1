#pragma once

#include "board/gems/GemColor.h"
#include "core/Game.h"
#include "mechanics/base/BaseMechanic.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game
{
class BoardController;
class ExceptionsData;

/// The template names of a coloured family of objects (clocks, keys). Three colours are drawn under another colour word than
/// their gem's: the template for Red is the family's "yellow", for Yellow its "white" and for White its "red". Each still looks
/// like the gem that it matches.
struct ColourKeys
{
    /// By `GemColor`, from Red (1) to Green (6).
    std::array<std::string_view, 6> byColour;
    /// What a uniform pick chooses from.
    std::array<std::string_view, 6> colourKeys;

    /// Empty for no colour.
    std::string GetElementNameByColor(GemColor color) const;
    /// The colour whose template that is; `None` for another name.
    GemColor GetColorByElementName(std::string_view name) const;
    std::string GetRandomKeyColor() const;
    /// By the colour chances of the board (the current one when none is given), avoiding the exceptions as far as they allow.
    std::string GetRandomKeyColorConsiderChances(const Ref<BoardController>& board = nullptr,
                                                 const ExceptionsData* exceptions = nullptr) const;
    /// What a chance table's entry makes when it is `any`, the family's own: a colour of the table, and that colour's
    /// template of `kind`. Another entry is none of the family's business.
    std::optional<KindNameColor> DrawForChance(const GenerationChance& generationChance, const std::string& chanceName,
                                               std::string_view any, const std::string& kind) const;
};
}
