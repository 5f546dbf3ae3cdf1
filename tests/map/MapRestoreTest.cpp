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
#include "support/Support.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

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

/// The first run of a new player: a level won and the first task done, with the manor's areas saved in their files.
bool FirstRunDoesTheFirstTask()
{
    playtest::Script script;
    const bool played = script.Run("start\nplay\nwait 60\ntask 101\nskip\nsave\nwait 30");
    const auto& completed = GameState::saveData().missionsSaveData().completedMissionsIdsList;
    return played && completed.contains(101) && GameState::saved() && MapFiles() > 0;
}
}

TEST(LocationsRestore, ASaveWhoseMapFilesAreLostIsRebuiltFromTheStoryAfterARestart)
{
    // The first run ends with its own process, as the game does when the player closes it.
    if (const pid_t child = fork(); child == 0)
        std::_Exit(FirstRunDoesTheFirstTask() ? EXIT_SUCCESS : EXIT_FAILURE);
    else
    {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the first run failed";
    }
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
    EXPECT_EQ(stepShown, "Step 1 of 1: 100%") << "the restoring screen told the rebuild's steps";
    EXPECT_LE(framesUnderAFullCover, 1) << "the covers take over from each other; their texts never stand one through the other";

    // The replay wrote the maps anew, and the next start needs no rebuild.
    EXPECT_FALSE(GameState::needToRewind);
    EXPECT_GT(MapFiles(), 0);
    EXPECT_TRUE(Controllers::locationMap()->isReady);
    EXPECT_TRUE(LocationMapController::partMaps.at("01_Area")->isLoad);
}
