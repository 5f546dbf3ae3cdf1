// Records the changes that a rewind at the speed Save applies in place of the story's cutscenes.

#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"

#include "boot/loading/Controllers.h"
#include "engine/platform/Files.h"
#include "map/LocationMapController.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/rewind/CutscenesChangesRecorder.h"
#include "story/runner/RewindSettings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace playtest
{
namespace
{

using namespace game;

bool MapIsReady()
{
    const auto& map = Controllers::locationMap();
    return map && map->isReady && Controllers::lua;
}

/// From a new game, plays every stage of the story by a fast rewind, records what each stage leaves changed in the save,
/// and writes the record to the file.
void BakeChanges(Script& script, Arguments& arguments)
{
    const std::string path = arguments.Rest();
    if (path.empty())
        throw CommandFailed("a file to write is needed");
    if (!MapIsReady() || !GameState::saveIsLoaded)
        throw CommandFailed("the map is not ready; start first");
    std::vector<MissionNodePtr> story;
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const Day& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
                story.push_back(mission);
    if (story.empty())
        throw CommandFailed("the content holds no story");
    for (const auto& mission : story)
        if (GameState::saveData().missionsSaveData().IsMissionStarted(mission->GetID()))
            throw CommandFailed("the story has begun in this save; record from a new game, in a fresh data folder");
    script.StepUntil(StoryIsIdle, "the story to rest");

    CutscenesChangesRecorder recorder;
    recorder.Start();
    auto settings = std::make_shared<RewindSettings>();
    // Played, fast: an instant rewind settles only what the cutscenes leave at their end, not what their clips did.
    settings->skip = TypesOfSkip::Fastx10;
    settings->behaviour = StagesPlayBehaviour::PlayAllStages;
    settings->includeMission = true;
    settings->secondsToWaitAfterRewind = 0.0f;
    const auto rewind = Controllers::lua->RewindTo(nullptr, story.back(), settings, nullptr);
    if (!rewind)
        throw CommandFailed("a rewind runs already");
    constexpr long long patienceFrames = 60LL * 60 * 20;
    const auto over = [] {
        return MapIsReady() && !LuaController::IsRewind() && !Controllers::lua->isNormalRun && StoryIsIdle();
    };
    for (long long waited = 0; !over() || rewind->IsRunning(); waited += 10)
    {
        if (waited > patienceFrames)
            throw CommandFailed("the rewind through the story did not end");
        // The windows of a day's and a chapter's end come up on the way, as they do for a player.
        if (MapIsReady() && !Controllers::lua->isEnded())
            TapThroughStory(script, "Hazel", true);
        else
            script.Step(10);
    }
    script.Step(30);
    const MissionsChangesInfo record = recorder.Finish();
    for (const auto& mission : story)
        if (!GameState::saveData().missionsSaveData().IsMissionCompleted(mission->GetID()))
            throw CommandFailed("the rewind left the mission " + std::to_string(mission->GetID()) + " undone");

    const std::filesystem::path file(path);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << record.Write();
    if (!out.flush())
        throw CommandFailed("cannot write " + path);
    int stages = 0;
    for (const auto& [id, mission] : record.dict)
        stages += mission.cutscenesChanges ? static_cast<int>(mission.cutscenesChanges->size()) : 0;
    script.output() << nlohmann::json{{"missions", record.dict.size()}, {"stages", stages}, {"file", path}}.dump() << '\n';
}

const Commands bakeCommands{
    {"bake", "FILE",
     "from a new game, plays every stage of the story fast and writes what each leaves changed, for the rewind that "
     "applies them unplayed (the content's build records common/CutscenesChangesMap.json so)",
     BakeChanges},
};

}
}
