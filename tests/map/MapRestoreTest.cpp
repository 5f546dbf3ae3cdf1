#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/SceneNames.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "state/restore/LocationsDataRestore.h"
#include "support/Support.h"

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
