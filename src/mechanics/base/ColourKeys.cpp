/*
 * Translates between gem colours and the template names of one object family, and draws random
 * names either uniformly or by a board's colour chances. Both lookups share the order of byColour,
 * in which a colour's index is its number minus one.
 */
#include "mechanics/base/ColourKeys.h"

#include "board/field/BoardController.h"
#include "board/field/ExceptionsData.h"
#include "board/generation/GenerationChance.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"

namespace game
{
std::string ColourKeys::GetElementNameByColor(GemColor color) const
{
    // Red (1) gives index 0 and Green (6) index 5; a value outside 1 to 6 gives an empty name.
    const int index = static_cast<int>(color) - 1;
    return index >= 0 && index < std::ssize(byColour) ? std::string(byColour[index]) : "";
}

GemColor ColourKeys::GetColorByElementName(std::string_view name) const
{
    const auto found = std::ranges::find(byColour, name);
    return found == byColour.end() ? GemColor::None : static_cast<GemColor>(found - byColour.begin() + 1);
}

std::string ColourKeys::GetRandomKeyColor() const
{
    return std::string(colourKeys[Random::Play().Index(colourKeys.size())]);
}

std::string ColourKeys::GetRandomKeyColorConsiderChances(const Ref<BoardController>& board,
                                                         const ExceptionsData* exceptions) const
{
    // The colour is always drawn from the current board's table, whichever board asks.
    const auto& scene = SceneController::instance();
    // The argument counts only while there is no scene.
    const auto current = scene ? scene->currentBoard() : board;
    if (current && current->generationChance)
        return GetElementNameByColor(current->generationChance->GenerateColour(exceptions));
    // Without a board or its chance table the pick is uniform and the exceptions play no part.
    return GetRandomKeyColor();
}

std::optional<KindNameColor> ColourKeys::DrawForChance(const GenerationChance& generationChance, const std::string& chanceName,
                                                       std::string_view any, const std::string& kind) const
{
    if (chanceName != any)
        return std::nullopt;
    // Drawn once, so that the name and the colour in the result agree.
    const GemColor color = generationChance.GenerateColour();
    return KindNameColor{kind, GetElementNameByColor(color), color};
}
}
