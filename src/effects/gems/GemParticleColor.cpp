/*
 * Looks up a gem's colour name, in lower case, and parses the matching hex string into the colour
 * of its particles.
 */
#include "effects/gems/GemParticleColor.h"

#include "boot/loading/NavigationController.h"
#include "core/util/SceneFunctions.h"
#include "core/util/StringFunctions.h"

#include <array>

namespace game
{
namespace
{
/// In the order of `Functions::ColorNameToInt`.
constexpr std::array<const char*, 6> particleColors = {"#0F80FF", "#00FF00", "#FF00DE", "#FF0014", "#FF0014", "#FFA220"};
constexpr const char* anyColorParticles = "#9D52FF";
}

Color Functions::GetParticleColor(std::string_view color)
{
    const std::string name = StringFunctions::ToLower(color);
    const int index = ColorNameToInt(name);
    // White shares the string for no colour unless gemSet is 1; then it goes through the index
    // like other names.
    const bool isOfNoColor = name.empty() || name == "any" || (name == "white" && NavigationController::gemSet != 1);
    return Color::Parse(isOfNoColor ? anyColorParticles : index >= 0 ? particleColors[index] : "").value_or(Color::Clear());
}
}
