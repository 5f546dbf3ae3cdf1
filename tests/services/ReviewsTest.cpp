/*
 * Checks when the game asks for a rating and which prompt the player gets. The fixture puts its
 * own ReviewsConfig into the shared GameConfig, and the tests set the current level and the last
 * asked level that the decision reads. One test asks the rule directly, one goes through the map's
 * event queue, and one runs the coroutine of InAppReviewsManager with two controllers.
 * Configuration, queue and controller outlive a test, so the destructor sets them again.
 */
#include "boot/start/GameConfig.h"
#include "engine/scene/Scene.h"
#include "events/TransitEventManager.h"
#include "playtest/script/Script.h"
#include "services/reviews/InAppReviewsManager.h"
#include "services/reviews/ReviewsConfig.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
/// A saved game whose rating prompts follow the thresholds 10, 25 and 50, ten levels apart.
class Reviews : public testing::Test
{
protected:
    Reviews()
    {
        GameState::NewGame("");
        GameState::saveData().SetNewGame(false);
        config->lastCompletedLevelsForShow = {10, 25, 50};
        config->diffFromMaxLevelToSkip = 10;
        GameConfig::instance()->reviewsConfig = config;
        TransitEventManager::instance().Clear();
    }
    ~Reviews() override
    {
        GameConfig::instance()->reviewsConfig = shipped;
        TransitEventManager::instance().Clear();
        InAppReviewsManager::instance().controller = std::make_shared<AndroidInAppReviewsController>();
    }

    // Sets the two levels and asks the rule. The attempts and the already-rated flag also count,
    // and they stay as the test left them.
    static bool AsksAt(int current, int lastShown)
    {
        PlayingData::instance().SetCurrentLevel(current, false);
        ReviewsConfig::SetLastLevelWhenEstimateShown(lastShown);
        return ReviewsConfig::CanShowEstimateWindow();
    }
    static bool RatingWindowIsOpen() { return static_cast<bool>(engine::FindObject("Panel/Rate")); }
    /// Runs the prompt to its end and gives its outcome.
    InAppReviewResult Prompt()
    {
        // The coroutine writes its outcome into this shared object, which is read after the run
        // has ended.
        const auto result = std::make_shared<CoroutineResult<InAppReviewResult>>();
        const auto run = WindowManager::instance()->StartCoroutine(InAppReviewsManager::instance().TryShow(result));
        EXPECT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }));
        return result->Object;
    }

    // Initialised before the constructor body runs, so it holds the configuration that was in
    // place before the fixture's own.
    const AssetRef<SettingsAsset> shipped = GameConfig::instance()->reviewsConfig;
    const std::shared_ptr<ReviewsConfig> config = std::make_shared<ReviewsConfig>();
};

TEST_F(Reviews, ThePromptComesAfterTheNextThresholdThatIsFarEnoughFromTheLastOne)
{
    struct Case
    {
        int current, lastShown;
        bool asks;
    };
    // With nothing asked before, level 30 asks while 12, 25 and 45 do not, so reaching or passing
    // a threshold is not enough by itself. After a prompt at 25, levels 26 and 35 stay quiet with
    // 50 still ahead. After one at 50 the list has no further threshold for level 61.
    for (const Case& test : {Case{30, 0, true}, Case{12, 0, false}, Case{45, 0, false}, Case{26, 25, false}, Case{36, 10, true},
                             Case{35, 25, false}, Case{61, 50, false}, Case{25, 0, false}})
        EXPECT_EQ(AsksAt(test.current, test.lastShown), test.asks) << test.current << " after " << test.lastShown;

    PlayingData::instance().SetCurrentLevel(30, false);
    PlayingData::instance().SetAttemptsLastLevel(1);
    EXPECT_FALSE(ReviewsConfig::CanShowEstimateWindow()) << "a level lost before it was won";
    // Back to zero, so that the next refusal comes from the rated flag and not from the attempts.
    PlayingData::instance().SetAttemptsLastLevel(0);
    ReviewsConfig::SetUserAlreadyEstimated(true);
    EXPECT_FALSE(AsksAt(30, 0)) << "rated already";

    // Cleared again, so that the missing configuration alone explains the last refusal.
    ReviewsConfig::SetUserAlreadyEstimated(false);
    GameConfig::instance()->reviewsConfig = nullptr;
    EXPECT_FALSE(AsksAt(30, 0)) << "a configuration without thresholds never asks";
}

TEST_F(Reviews, TheMapQueuesThePromptAndItOpensTheGamesOwnWindow)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    WindowManager::instance()->CloseAll();
    PlayingData::instance().SetCurrentLevel(30, false);
    ReviewsConfig::SetLastLevelWhenEstimateShown(0);
    TransitEventManager::instance().InitEvents();
    ASSERT_EQ(TransitEventManager::instance().CountQueued(TypesOfEvents::EvaluateGameView), 1);

    const auto run = WindowManager::instance()->StartCoroutine(TransitEventManager::instance().ExecuteEvents(false));
    // Waits for the window and not for the end of the run. By then level 30 is stored as the last
    // one asked, which is why the same level no longer asks.
    ASSERT_TRUE(support::StepUntil(RatingWindowIsOpen));
    EXPECT_EQ(ReviewsConfig::GetLastLevelWhenEstimateShown(), 30);
    EXPECT_FALSE(ReviewsConfig::CanShowEstimateWindow()) << "not again until the next threshold";
}

TEST_F(Reviews, AFailedStoreSheetShowsNothingElseAndAnUnsupportedOneFallsBackToTheOwnWindow)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    WindowManager::instance()->CloseAll();
    PlayingData::instance().SetCurrentLevel(30, false);

    config->enableAndroidInAppReviews = true;
    EXPECT_EQ(Prompt(), InAppReviewResult::UnknownError) << "this game has no store to ask";
    // A window that opens some frames later would escape an immediate check, so a second passes
    // first.
    support::StepSeconds(1.0f);
    EXPECT_FALSE(RatingWindowIsOpen());
    EXPECT_EQ(ReviewsConfig::GetLastLevelWhenEstimateShown(), 30) << "a failed request still counts as asked";

    // A level other than 30 shows that the second prompt stores its own level.
    PlayingData::instance().SetCurrentLevel(31, false);
    InAppReviewsManager::instance().controller = std::make_shared<AppleInAppReviewsController>();
    EXPECT_EQ(Prompt(), InAppReviewResult::NoError);
    EXPECT_TRUE(support::StepUntil(RatingWindowIsOpen));
    EXPECT_EQ(ReviewsConfig::GetLastLevelWhenEstimateShown(), 31);
}
}
}
