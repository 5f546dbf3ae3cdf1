#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine
{
class PlayableDirector;
class TimelineAsset;
}

/// How tracks name what they bind: "Root.child.child", the root being a figure or an object of the map.
namespace engine::TrackNames
{

/// The object that a track of that name binds by default: the first object named as the root below `within` (itself
/// included) or, without it, in the whole scene, inactive ones too; then each child by name. "#" and what follows it in
/// the root's name are passed over here; the game's binder reads them as ids.
Ref<SceneObject> Find(std::string_view trackName, const Ref<SceneObject>& within = nullptr);
/// "Lamp#2.Glow" gives "Lamp".
std::string_view RootOf(std::string_view trackName);

/// What cutscene content may bind besides the objects of the director's own template: whole trees, such as the map, and
/// bare names of what is still to come.
struct Bindable
{
    std::vector<Ref<SceneObject>> trees;
    std::vector<std::string> names;
    /// What a source holds but could not load, whose own fault the build tells. Until it loads, a name that nothing offers
    /// may well be one of its objects, and is not told as a fault of the cutscene.
    std::vector<std::string> unloaded;
};

/// The game adds what its map holds.
void AddSource(std::function<Bindable()> source);

/// What is wrong, each told with the file, the track and the time: a track whose name no object bears (in the director's
/// template, in a tree of the sources or among their names) or two objects bear, and a clip that its object cannot take.
std::vector<std::string> Check(const TimelineAsset& timeline, const std::string& label,
                               const PlayableDirector* director = nullptr);

}
