// What the build learns from the cutscenes: the names their tracks may bind.

#include "core/Game.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/timeline/TrackNames.h"

#include <sstream>

namespace game
{
namespace
{

/// The map that cutscenes play on: the manor the game shows, every area where it lies with its objects. The figures that
/// come onto it are listed beside.
constexpr std::string_view manorTemplate = "map/Manor";
constexpr std::string_view figuresToCome = "map/CutsceneNames";

/// Whether the content holds the template, loaded or not.
bool Holds(std::string_view address)
{
    const auto slash = address.find('/');
    const auto pack = Assets::Pack(address.substr(0, slash));
    return pack && pack->ReadFile(Template::suffix, address.substr(slash + 1));
}

TrackNames::Bindable WhatTheMapHolds()
{
    TrackNames::Bindable bindable;
    // A template that is there but does not load is told of by the build; what it would offer is unknown until then.
    const auto held = [&](std::string_view address) {
        const auto tree = Assets::Find<SceneObject>(address);
        if (!tree && Holds(address))
            bindable.unloaded.emplace_back(address);
        return tree;
    };
    // Each area's object there bears the area's name, under which lie the objects of its template.
    if (const auto manor = held(manorTemplate))
        bindable.trees.push_back(manor);
    if (const auto list = Assets::Find<TextAsset>(figuresToCome))
    {
        std::istringstream lines(list->text);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                bindable.names.push_back(line);
    }
    return bindable;
}

const bool registered = [] {
    TrackNames::AddSource(WhatTheMapHolds);
    return true;
}();

}
}
