#include "map/LocationMapController.h"
#include "state/PlayingData.h"
#include "story/RunnerFixture.h"
#include "story/chapters/Chapter.h"

namespace game
{
namespace
{

class DayOver : public storytest::RunnerTest
{
protected:
    void FinishDayOne()
    {
        for (const int id : {1, 2, 2, 2, 3})
            PlayFromCard(id);
        lua->LaunchScript(Mission(4), true);
    }
};

TEST_F(DayOver, TheLastStageOfADayPaysItsRewardsOnceAndMovesIntoTheNextDay)
{
    const int coins = PlayingData::instance().coins();
    FinishDayOne();
    // The book is not in this story's content, nor the view: the day's end goes on without them.
    ASSERT_TRUE(support::StepUntil([&] { return !lua->isEnded(); }, 5.0f));
    Settle();

    EXPECT_EQ(MissionList::GetDay(), 2);
    EXPECT_EQ(PlayingData::instance().coins(), coins + 100);
    EXPECT_EQ(GameState::GetUnpaidDay(), -1);
    int finished = 0;
    EXPECT_FALSE(GameState::TryGetFinishedDay(finished)) << "the day is settled and does not end again";

    // Another stage after it sets off no second day's end.
    PlayFromCard(5);
    EXPECT_EQ(PlayingData::instance().coins(), coins + 100 + 40);
}

TEST_F(DayOver, AQuitBetweenTheBookAndTheRewardsPaysThemAtTheNextStartOnly)
{
    const int coins = PlayingData::instance().coins();
    GameState::SetUnpaidDay(1, 1);
    GameState::SaveSync(true);

    // What a start finds: the mark on disk pays once, whatever else happens after.
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_TRUE(GameState::PayUnpaidDayIfNeed());
    EXPECT_FALSE(GameState::PayUnpaidDayIfNeed());
    EXPECT_EQ(PlayingData::instance().coins(), coins + 100);

    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_EQ(PlayingData::instance().coins(), coins + 100) << "the payment was saved with its mark";
    EXPECT_EQ(GameState::GetUnpaidDay(), -1);
}

TEST_F(DayOver, TheStoryIsHeldFromTheLastStageToTheEndOfTheDaysEnd)
{
    FinishDayOne();
    // Whenever the story is let go the map's interface is free again: nothing in the stage, the day's end or the
    // passage into day 2 lets it go early.
    int restingFrames = 0;
    int heldFrames = 0;
    for (int frame = 0; frame < 60 * 20 && restingFrames < 60; ++frame)
    {
        Loop::Step();
        if (lua->isEnded())
            EXPECT_EQ(LocationMapController::blockInterface, BlockInterface::Free) << "let go at frame " << frame;
        heldFrames += lua->isEnded() ? 0 : 1;
        restingFrames = lua->isEnded() ? restingFrames + 1 : 0;
    }
    EXPECT_EQ(restingFrames, 60);
    EXPECT_GT(heldFrames, 60 * 2) << "the day's end and Dawn take their time";
    EXPECT_EQ(MissionList::GetDay(), 2);
    EXPECT_EQ(storytest::StageMark::made().back(), "Dawn");
}

TEST_F(DayOver, ADayWhoseViewPaidItIsNotPaidAgainWhenAQuitBringsItsEndBack)
{
    const int coins = PlayingData::instance().coins();
    // The day-finished view pays and clears the debt at the tap, as its view pays; the quit came before the book's
    // settling was saved.
    GameState::SetFinishedDay(1);
    GameState::SetUnpaidDay(1, 1);
    GameState::PayFinishedDay(1, MissionList::GetAfterDayBonus(1, 0));

    const auto run = lua->StartDayOverIfNeed();
    ASSERT_TRUE(run);
    ASSERT_TRUE(support::StepUntil([&] { return !run->IsRunning(); }, 10.0f));
    Settle();
    EXPECT_EQ(PlayingData::instance().coins(), coins + 100);
    int finished = 0;
    EXPECT_FALSE(GameState::TryGetFinishedDay(finished));
    EXPECT_FALSE(lua->StartDayOverIfNeed());
}

TEST_F(DayOver, AChaptersEndMarkIsClearedOnceItsWindowIsDone)
{
    GameState::SetIntGlobalVariable("ShowAfterChapterWindow", 7);
    const auto run = lua->StartCoroutine(lua->FinishChapterIfNeed());
    ASSERT_TRUE(support::StepUntil([&] { return !run.IsRunning(); }, 5.0f));
    EXPECT_EQ(GameState::GetIntGlobalVariable("ShowAfterChapterWindow"), -1) << "no chapter 7: no window, and the mark goes";
}

}
}
