/*
 * Checks when an event's level and mission let it start, how its currency is read and how it is
 * marked as finished. The state is global, so the test begins a new game and then changes one
 * condition at a time.
 */
#include "events/GameEventDefinition.h"
#include "events/GameEventController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{
TEST(GameEventDefinition, AnEventMayStartPastItsLevelOnceItsMissionIsDoneYetNoneRuns)
{
    GameState::NewGame("");
    GameEventDefinition definition;
    definition.gameEvent = GameEvent::Halloween;
    definition.requiredLevel = 20;
    definition.requiredMission = 104;

    // One past the required level, so that the missing mission is the sole reason to refuse.
    PlayingData::instance().SetCurrentLevel(21, false);
    EXPECT_FALSE(definition.CheckRequirements()) << "the mission is not done";
    GameState::SetGlobalVariable("Mission_104", true);
    EXPECT_TRUE(definition.CheckRequirements());
    // The required level itself is not enough: 20 fails where 21 passed.
    PlayingData::instance().SetCurrentLevel(20, false);
    EXPECT_FALSE(definition.CheckRequirements()) << "the level must be passed";

    // The currency is kept under the event's name followed by "Currency", so another event still
    // reads 0.
    GameState::SetIntGlobalVariable("HalloweenCurrency", 35);
    EXPECT_EQ(GameEventDefinition::GetCurrency(GameEvent::Halloween), 35);
    EXPECT_EQ(GameEventDefinition::GetCurrency(GameEvent::NewYear), 0);

    EXPECT_FALSE(definition.IsCompleted());
    definition.FinishEvent();
    EXPECT_TRUE(definition.IsCompleted());
    EXPECT_FALSE(GameEventController::IsRunningEvent(GameEvent::Halloween));
    EXPECT_FALSE(definition.CanDownloadEventBundle()) << "no event runs, so no event's content is fetched";
}
}
}
