// What the build learns from the cutscenes: the names their tracks may bind, and the changes a rewind applies unplayed.

#include "core/Game.h"
#include "core/util/StaticStrings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DerivedFiles.h"
#include "engine/describe/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackNames.h"
#include "story/chapters/Chapter.h"
#include "story/chapters/ChapterContent.h"
#include "story/missions/MissionNode.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game
{
namespace
{

/// The map that cutscenes play on, the manor's areas with their objects, and the figures that come onto it, listed beside.
constexpr std::string_view mapTemplate = "map/Map";
constexpr std::string_view figuresToCome = "map/CutsceneNames";

TrackNames::Bindable WhatTheMapHolds()
{
    TrackNames::Bindable bindable;
    if (const auto map = Assets::Find<SceneObject>(mapTemplate))
        bindable.trees.push_back(map);
    // An area's object bears the area's name on the map; its template holds the area's objects.
    for (const auto areaName : StaticStrings::Maps)
    {
        std::string bundle(areaName);
        std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
        if (const auto area = Assets::Find<SceneObject>(bundle + "/Area"))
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

/// What playing one cutscene leaves changed for good, in the form the rewind reads.
class CutsceneChanges final : public TrackChanges
{
public:
    nlohmann::json record = nlohmann::json::object();
};

/// A mission of the story and the cutscene of each of its stages, in order.
struct StoryMission
{
    int id = 0;
    std::vector<AssetRef<TimelineAsset>> stages;
};

/// The missions of the chapters, each stage with the timeline of its cutscene (none for a stage without one).
std::vector<StoryMission> StoryMissions()
{
    std::vector<StoryMission> missions;
    for (const auto& chapter : ChapterContent::AllChapters())
        for (const Day& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
            {
                StoryMission story{mission->id, {}};
                for (const auto& stage : mission->stages)
                {
                    const auto director = stage.cutscenePrefab ? stage.cutscenePrefab->Get<PlayableDirector>() : nullptr;
                    story.stages.push_back(director ? director->timeline : nullptr);
                }
                missions.push_back(std::move(story));
            }
    return missions;
}

std::string BakeCutscenesChanges()
{
    nlohmann::json missions = nlohmann::json::object();
    for (const StoryMission& mission : StoryMissions())
    {
        auto& stages = missions[std::to_string(mission.id)]["cutscenesChanges"] = nlohmann::json::array();
        for (const auto& stage : mission.stages)
        {
            CutsceneChanges changes;
            if (stage)
                for (const auto& track : stage->tracks)
                    if (!track->muted)
                        track->DeclareChanges(changes);
            stages.push_back(std::move(changes.record));
        }
    }
    return nlohmann::json{{"dict", missions}, {"openingCutscenesChanges", nlohmann::json::array()}}.dump(2);
}

const bool registered = [] {
    TrackNames::AddSource(WhatTheMapHolds);
    DerivedFiles::Add({"common", "CutscenesChangesMap.json", BakeCutscenesChanges});
    return true;
}();

}
}
