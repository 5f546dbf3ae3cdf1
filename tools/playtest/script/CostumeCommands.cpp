#include "playtest/script/Script.h"

#include "characters/appearance/BaseAppearance.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "engine/scene/Scene.h"
#include "state/GameState.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

// The testers' wardrobe: puts a costume on the figures of the map of that name, as a scene of the story does, so that the save
// keeps it.

namespace playtest
{
namespace
{

using namespace game;

/// Every figure of the map that answers to the name: the students share theirs.
std::vector<Ref<CharacterBaseScriptController>> FiguresNamed(const std::string& who)
{
    std::vector<Ref<CharacterBaseScriptController>> named;
    for (const auto& figure : FindComponents<CharacterBaseScriptController>(true))
        if (figure->CompareName(who))
            named.push_back(figure);
    if (named.empty())
        throw CommandFailed("no figure of the map is called " + who);
    return named;
}

void WearCostume(Script& script, Arguments& arguments)
{
    const auto figures = FiguresNamed(arguments.Word());
    const std::string costume = arguments.empty() ? "" : arguments.Word();
    for (const auto& figure : figures)
    {
        const auto wardrobe = figure->GetComponent<BaseAppearancesController>();
        if (!wardrobe)
            throw CommandFailed(figure->Owner().Name() + " has no costumes");
        std::vector<std::string> names;
        for (const auto& appearance : wardrobe->GetAppearances())
            names.push_back(appearance->name);
        if (!costume.empty() && std::ranges::find(names, costume) == names.end())
            throw CommandFailed(
                fmt::format("{} has no costume {}; it has {}", figure->Owner().Name(), costume, fmt::join(names, ", ")));
        wardrobe->ChangeCharacterAppearanceIfNeed(costume);
        script.output() << "{\"figure\": \"" << figure->Owner().Name() << "\", \"id\": " << figure->id << ", \"costume\": \""
                        << wardrobe->currentAppearanceName().value_or("") << "\"}\n";
    }
    // As at a scene's end: what the figures wear goes into the save's records, for the next writing of the save.
    GameState::SaveLocationData();
    script.Step();
}

const Commands costumeCommands{
    {"costume", "NAME [COSTUME]",
     "puts a costume on the figures of the map of that name, as a scene of the story does, and the save keeps it; without one, "
     "takes it off",
     WearCostume},
};

}
}
