#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/LoadingScreen.h"
#include "boot/loading/SceneNames.h"
#include "engine/ui/Text.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "state/restore/LocationsDataRestore.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <filesystem>
#include <regex>

using namespace game;

namespace
{
void Reopen()
{
    FindComponent<LoadingController>()->Loading(LevelType::None, -1, SceneNames::map, "", false, true);
}
}

TEST(LocationsRestore, ARebuildThatTheSaveAsksForRunsBeforeTheMapIsShownAndIsCleared)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    GameState::saveData().SetNewGame(false);
    GameState::needToRewind = true;
    Reopen();
    ASSERT_TRUE(support::StepUntil([] { return !GameState::needToRewind; })) << "the rebuild ran and cleared the request";
    EXPECT_FALSE(Controllers::locationMap()->isReady) << "the map waits for it";
    ASSERT_TRUE(support::StepUntil([] { return Controllers::locationMap()->isReady; }));
}

TEST(LocationsRestore, TheProgressOfARebuildIsItsShareOfItsSteps)
{
    LocationsRestoreStatus status;
    EXPECT_EQ(RewindProgress(status), 0.0f) << "no steps yet";
    status.RewindMaxIndex = 4;
    status.RewindCurrentIndex = 1;
    EXPECT_EQ(RewindProgress(status), 0.25f);
}

namespace
{
int MapFiles()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameState::GetSavesDirectory()))
        count += entry.path().filename().string().starts_with("Location_");
    return count;
}

/// The first run of a new player: a level won and the story's first task done (recorded as its stage's end records
/// it: its scenes ask the player for a name and for letters to be read), with the manor's areas saved in their files.
bool FirstRunDoesTheFirstTask()
{
    playtest::Script script;
    if (!script.Run("start\nplay\nwait 60"))
        return false;
    const auto& open = MissionList::GetCachedActiveMissions();
    if (open.empty())
        return false;
    const MissionNodePtr first = open.front();
    auto& missions = GameState::saveData().missionsSaveData();
    missions.SetCurrentStage(first->id, static_cast<int>(first->stages.size()));
    missions.AddCompleted(first->id);
    missions.idLastMission = first->id;
    missions.SetChanged();
    Controllers::locationMap()->SaveMap();
    return support::StepUntil([] { return GameState::saved(); }) && script.Run("save\nwait 30") && MapFiles() > 0;
}
}

TEST(LocationsRestore, ASaveWhoseMapFilesAreLostIsRebuiltFromTheStoryAfterARestart)
{
    // The first run ends with its own process, as the game does when the player closes it.
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(FirstRunDoesTheFirstTask)) << "the first run failed";
    // The maps' files are lost; the story's progress is not.
    GameState::DeleteLocationsFiles();
    ASSERT_EQ(MapFiles(), 0);

    playtest::Script script;
    ASSERT_TRUE(script.Run("title\ntap PlayButton")) << script.error();
    std::string stepShown;
    int framesUnderAFullCover = 0;
    ASSERT_TRUE(support::StepUntil([&] {
        const auto restoring = FindObject("LoadingSaveRestoring(Clone)");
        if (const auto line = restoring ? restoring->Find("Bar/Text") : nullptr)
            if (const std::string text = line->GetComponent<Text>()->text; text.find('%') != std::string::npos)
                stepShown = text;
        // The reload that follows brings its own cover; once that stands in full, the restoring one has gone.
        for (const auto& screen : FindComponents<LoadingScreen>())
            if (restoring && screen->Owner().Name() == "BundleLoading(Clone)" && screen->loadedSelf)
                ++framesUnderAFullCover;
        const auto& map = Controllers::locationMap();
        return map && map->isReady && FindComponents<LoadingScreen>().empty();
    }));
    // It ends on its last step: "Step 2 of 2: 100%" for two missions replayed.
    EXPECT_TRUE(std::regex_match(stepShown, std::regex(R"(Step (\d+) of \1: 100%)")))
        << "the restoring screen told the rebuild's steps: " << stepShown;
    EXPECT_LE(framesUnderAFullCover, 1) << "the covers take over from each other; their texts never stand one through the other";

    // The replay wrote the maps anew, and the next start needs no rebuild.
    EXPECT_FALSE(GameState::needToRewind);
    EXPECT_GT(MapFiles(), 0);
    EXPECT_TRUE(Controllers::locationMap()->isReady);
    EXPECT_TRUE(LocationMapController::partMaps.at("01_Area")->isLoad);
}
