/*
 * Turns dotted track names into scene objects, and checks a timeline's bindings and clips without
 * playing it. Sources added beforehand are asked anew at each check, and their answers are merged
 * into one list. Each track is then looked up in order: the director's own binding, the tree that
 * holds the director, the sources. Content errors are collected as text, so one bad track does not
 * hide the next.
 */
#include "engine/timeline/TrackNames.h"

#include "engine/base/Fault.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace engine::TrackNames
{
namespace
{

// The vector is made at the first call, so a source may be added during static initialisation of
// another unit. It is never freed, so it stays usable while other statics are destroyed.
std::vector<std::function<Bindable()>>& Sources()
{
    static auto& sources = *new std::vector<std::function<Bindable()>>;
    return sources;
}

// Depth first, the object before its children: the first match in that order wins, even if a later
// one lies nearer the top.
Ref<SceneObject> FindNamed(SceneObject& object, std::string_view name)
{
    if (object.Name() == name)
        return &object;
    for (const auto& child : object.ChildList())
        if (auto found = FindNamed(*child, name))
            return found;
    return nullptr;
}

// Looks at direct children only, since each segment after the root names exactly one level.
Ref<SceneObject> ChildNamed(const SceneObject& object, std::string_view name)
{
    const auto& children = object.ChildList();
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->Name() == name; });
    return found == children.end() ? nullptr : *found;
}

/// Runs a check of one track, and notes its problem with the file, the track and, for a clip, its time.
class Report
{
public:
    explicit Report(const std::string& label) : label(label) {}

    // Only ContentError becomes a problem; anything else thrown passes through, which Check relies
    // on for Unknowable.
    template <class Work>
    bool Check(const Track& track, std::optional<float> time, Work&& work)
    {
        try
        {
            work();
            return true;
        }
        catch (const ContentError& error)
        {
            problems.push_back(TrackProblem(label, track.name, time, error.what()));
            return false;
        }
    }

    std::vector<std::string> problems;

private:
    // Held by reference, so the label must outlive the report.
    const std::string& label;
};

}

Ref<SceneObject> Find(std::string_view trackName, const Ref<SceneObject>& within)
{
    std::string_view rest = trackName;
    // Takes the next segment off the front. "Lamp#2.Glow" gives "Lamp#2" and leaves "Glow"; the
    // last segment leaves nothing, which ends the loop below.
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
    // There is no way back: if the first object named as the root lacks the child, the result is
    // null, even if a namesake has it.
    while (object && !rest.empty())
        object = ChildNamed(*object, cut());
    return object;
}

std::string_view RootOf(std::string_view trackName)
{
    // Without either sign both finds give npos, and the whole name is returned. The view points
    // into the argument's text and lives no longer than it.
    return trackName.substr(0, std::min(trackName.find('.'), trackName.find('#')));
}

void AddSource(std::function<Bindable()> source)
{
    Sources().push_back(std::move(source));
}

namespace
{
Bindable Gather()
{
    Bindable all;
    for (const auto& source : Sources())
    {
        Bindable some = source();
        all.trees.insert(all.trees.end(), some.trees.begin(), some.trees.end());
        all.names.insert(all.names.end(), some.names.begin(), some.names.end());
        all.unloaded.insert(all.unloaded.end(), some.unloaded.begin(), some.unloaded.end());
    }
    return all;
}

int CountNamed(const SceneObject& object, std::string_view name)
{
    // The comparison counts as 0 or 1 for the object itself.
    int count = object.Name() == name;
    for (const auto& child : object.ChildList())
        count += CountNamed(*child, name);
    return count;
}

/// A name without an id has to say which object it means.
void CheckUnique(std::string_view trackName, int count, std::string_view where)
{
    if (count > 1 && trackName.find('#') == std::string_view::npos)
        throw ContentError(fmt::format("{} objects of {} are called \"{}\", so the track cannot tell which it binds", count,
                                       where, RootOf(trackName)));
}

/// A name that nothing offers while a source could not load: the fault is that source's, told where it lies.
struct Unknowable
{
};

/// The object that the sources hold under the track's name; none, too, when only a bare name knows it.
Ref<SceneObject> FindIn(const Bindable& bindable, const Track& track)
{
    const std::string_view root = RootOf(track.name);
    // Bare names and tree objects share one count: a name offered once by each gives 2, and is
    // ambiguous without a "#".
    int count = static_cast<int>(std::ranges::count(bindable.names, root));
    Ref<SceneObject> found;
    for (const auto& tree : bindable.trees)
    {
        count += CountNamed(*tree, root);
        if (!found)
            found = Find(track.name, tree);
    }
    CheckUnique(track.name, count, "the map");
    // Null here means that the object is still to come, so it is no problem, but its clips cannot
    // be checked.
    if (found || std::ranges::count(bindable.names, root) > 0)
        return found;
    if (!bindable.unloaded.empty())
        throw Unknowable();
    if (count == 0)
        throw ContentError(fmt::format("no figure or object of the map, nor of the cutscene, is called \"{}\"", root));
    // The root was found but one of the children after it was not.
    throw ContentError(fmt::format("no object of the map is at \"{}\"", track.name));
}
}

std::vector<std::string> Check(const TimelineAsset& timeline, const std::string& label, const PlayableDirector* director)
{
    const Bindable bindable = Gather();
    const Ref<SceneObject> holder = director ? director->Owner().Root() : nullptr;
    Report report(label);
    for (const auto& track : timeline.tracks)
    {
        if (track->Target().BindsNothing() || track->unbound)
            continue;
        Ref<SceneObject> bound = director ? director->GetBinding(track->name) : nullptr;
        bool known = false;
        try
        {
            // A missing object is named at the time the track first needs it.
            known = report.Check(*track, track->StartTime(), [&] {
                // Ambiguity within the cutscene is checked only when the name resolves there; the
                // sources are asked only when it does not.
                if (!bound && holder && (bound = Find(track->name, holder)))
                    CheckUnique(track->name, CountNamed(*holder, RootOf(track->name)), "the cutscene");
                if (!bound)
                    bound = FindIn(bindable, *track);
            });
        }
        catch (const Unknowable&)
        {
            continue;
        }
        // Clips need a real object, so a failed lookup or a name without an object yet ends the
        // track's check here.
        if (!known || !bound)
            continue;
        // Each clip gets its own check, so several problems of one track are all told.
        report.Check(*track, std::nullopt, [&] { track->CheckTarget(*bound); });
        for (const auto& clip : track->clips)
            report.Check(*track, clip->start, [&] { clip->CheckTarget(*bound); });
    }
    return report.problems;
}

}
