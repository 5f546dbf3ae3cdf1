// What the build learns from the cutscenes: the names their tracks may bind.

#include "core/Game.h"
#include "core/util/StaticStrings.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/timeline/TrackNames.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace game
{
namespace
{

/// The map that cutscenes play on, the manor's areas with their objects, and the figures that come onto it, listed beside.
constexpr std::string_view mapTemplate = "map/Map";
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
    if (const auto map = held(mapTemplate))
        bindable.trees.push_back(map);
    // An area's object bears the area's name on the map; its template holds the area's objects.
    for (const auto areaName : StaticStrings::Maps)
    {
        std::string bundle(areaName);
        std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
        if (const auto area = held(bundle + "/Area"))
        {
            bindable.trees.push_back(area);
            bindable.names.emplace_back(areaName);
        }
    }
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
