/*
 * Two short tests set story state by hand and ask GameState about it: a day that ended is kept
 * until ResetFinishedDay, and a completed task that is not active is cleared.
 */
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "support/Support.h"

namespace game
{
namespace
{

TEST(StoryInTheSave, TheDayThatEndedWaitsForItsWindowUntilItIsHandled)
{
    GameState::saveIsLoaded = true;
    int day = 0;
    EXPECT_FALSE(GameState::TryGetFinishedDay(day));
    // A call that finds no day still writes to its argument: the 0 becomes -1.
    EXPECT_EQ(day, -1);
    MissionList::OnDayChanged(true, 3, 4);
    EXPECT_TRUE(GameState::TryGetFinishedDay(day)) << "also in a fast run";
    EXPECT_EQ(day, 3);
    GameState::ResetFinishedDay();
    EXPECT_FALSE(GameState::TryGetFinishedDay(day));
}

TEST(StoryInTheSave, ACompletedTaskThatIsNoLongerActiveIsDroppedQuietly)
{
    GameState::saveIsLoaded = true;
    GameState::saveData().missionsSaveData().idCompletedTask = 4242;
    EXPECT_FALSE(GameState::CheckCompletedActiveMissions(false));
    EXPECT_EQ(GameState::saveData().missionsSaveData().idCompletedTask, -1);
    EXPECT_EQ(GameState::GetCurrentDay(), MissionList::GetDay());
}

}
}
