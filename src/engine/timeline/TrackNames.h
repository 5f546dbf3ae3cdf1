#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <set>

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

/// Adds names that cutscene content may bind besides the objects of the director's own template: the game's map holds
/// them.
void AddSource(std::function<std::vector<std::string>()> source);
std::set<std::string, std::less<>> Known();

/// Throws a ContentError naming the file, the track and the time, for a track whose name no object bears, in the
/// director's template or among the known names, and for a clip that the object bound in the template cannot take.
void Check(const TimelineAsset& timeline, const std::string& label, const PlayableDirector* director = nullptr);

}
