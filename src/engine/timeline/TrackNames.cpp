#include "engine/timeline/TrackNames.h"

#include "engine/base/Fault.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::TrackNames
{
namespace
{

std::vector<std::function<std::vector<std::string>()>>& Sources()
{
    static auto& sources = *new std::vector<std::function<std::vector<std::string>()>>;
    return sources;
}

Ref<SceneObject> FindNamed(SceneObject& object, std::string_view name)
{
    if (object.Name() == name)
        return &object;
    for (const auto& child : object.ChildList())
        if (auto found = FindNamed(*child, name))
            return found;
    return nullptr;
}

Ref<SceneObject> ChildNamed(const SceneObject& object, std::string_view name)
{
    const auto& children = object.ChildList();
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->Name() == name; });
    return found == children.end() ? nullptr : *found;
}

/// Runs a check of one track, and tells its problem with the file, the track and, for a clip, its time.
template <class Work>
void AtTrack(const std::string& label, const Track& track, std::optional<float> time, Work&& work)
{
    try
    {
        work();
    }
    catch (const ContentError& error)
    {
        const std::string at = time ? fmt::format(" at {} s", *time) : "";
        throw ContentError(fmt::format("{}: track \"{}\"{}: {}", label, track.name, at, error.what()));
    }
}

}

Ref<SceneObject> Find(std::string_view trackName, const Ref<SceneObject>& within)
{
    std::string_view rest = trackName;
    const auto cut = [&rest] {
        const std::size_t dot = rest.find('.');
        const std::string_view segment = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        return segment;
    };
    const std::string_view rootName = RootOf(cut());

    Ref<SceneObject> object;
    if (within)
        object = FindNamed(*within, rootName);
    else
        for (const auto& root : Scenes::Roots())
            if ((object = FindNamed(*root, rootName)))
                break;
    while (object && !rest.empty())
        object = ChildNamed(*object, cut());
    return object;
}

std::string_view RootOf(std::string_view trackName)
{
    return trackName.substr(0, std::min(trackName.find('.'), trackName.find('#')));
}

void AddSource(std::function<std::vector<std::string>()> source)
{
    Sources().push_back(std::move(source));
}

std::set<std::string, std::less<>> Known()
{
    std::set<std::string, std::less<>> names;
    for (const auto& source : Sources())
        for (auto& name : source())
            names.insert(std::move(name));
    return names;
}

void Check(const TimelineAsset& timeline, const std::string& label, const PlayableDirector* director)
{
    const auto known = Known();
    const Ref<SceneObject> holder = director ? director->Owner().Root() : nullptr;
    for (const auto& track : timeline.tracks)
    {
        if (track->Target().BindsNothing())
            continue;
        Ref<SceneObject> bound = director ? director->GetBinding(track->name) : nullptr;
        if (!bound && holder)
            bound = Find(track->name, holder);
        if (!bound)
        {
            if (!track->MayBeUnbound() && !known.contains(RootOf(track->name)))
                AtTrack(label, *track, std::nullopt, [&] {
                    throw ContentError(fmt::format("no figure or object of the map, nor of the cutscene, is called \"{}\"",
                                                   RootOf(track->name)));
                });
            continue;
        }
        AtTrack(label, *track, std::nullopt, [&] { track->CheckTarget(*bound); });
        for (const auto& clip : track->clips)
            AtTrack(label, *track, clip->start, [&] { clip->CheckTarget(*bound); });
    }
}

}
