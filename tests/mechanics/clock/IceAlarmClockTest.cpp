/*
 * Checks the ice alarm clock, a gem that counts down with the player's successful moves and at
 * zero freezes its own cell and the cells around it. Field gives a board whose right column is
 * free for clocks and which has one prepared match; ClockAt reaches a clock's component. Moves are
 * either played or only reported to the level's add-ons by CountAMove. The tests follow the timer,
 * the block on input, the goal, and what covers, a won level and the limits on new clocks change.
 */
#include "support/TestLevel.h"

#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "covers/base/CoverController.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/base/OutlinedText.h"
#include "mechanics/clock/IceAlarmClockController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

playtest::SketchedObject Clock(const std::string& tile, engine::Vec2i at, const std::string& timer)
{
    playtest::Properties properties;
    // An empty timer leaves the property out altogether, which is not the same as "0": the first
    // gives a default, the second a draw from the level's range.
    if (!timer.empty())
        properties.emplace_back("timer", timer);
    return {"IceAlarmClocks", tile, at, {1, 1}, 0, properties};
}

/// The swap (3, 1)-(2, 1) matches three green gems; (0, 0)-(0, 1) matches nothing. The second goal keeps the level going.
LevelSketch Field(const std::string& goal, int count)
{
    LevelSketch sketch{"b y p w .", "g g y g .", "y p w b ."};
    sketch.Goal(goal, count).Goal("WhiteGem", 999).Colours("gbypw");
    return sketch;
}

Ref<IceAlarmClockGemComponent> ClockAt(const TestLevel& level, engine::Vec2i at)
{
    const auto gem = level.At(at).gem;
    return gem ? gem->GetComponent<IceAlarmClockGemComponent>() : nullptr;
}

/// What a successful move tells the level's add-ons, without the swap.
void CountAMove()
{
    // Both calls are needed, in this order: the start lets a clock on its last move block the
    // input, and the successful end takes one from the timers.
    SceneController::AddOns()->OnChangingStart();
    SceneController::AddOns()->OnChangingEnd(true);
}

class IceAlarmClock : public testing::TestWithParam<bool>
{
};

TEST_P(IceAlarmClock, RingsAfterItsMovesAndFreezesItsCellAndTheCellsAround)
{
    LevelSketch sketch = Field("IceAlarmClock", 1);
    // The red gem's clock goes by the word "yellow".
    sketch.board().Add(Clock("IceAlarmClock_yellow", {4, 2}, "3"));
    TestLevel level(sketch);
    BotDebug::isFast = GetParam();
    const auto clock = ClockAt(level, {4, 2});
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->gemController()->gemColor, "Red");
    EXPECT_EQ(clock->timer(), 3);

    level.Swap({0, 0}, {0, 1});
    level.Settle();
    EXPECT_EQ(clock->timer(), 3) << "a swap that matches nothing is no move";
    level.Play({3, 1}, {2, 1});
    EXPECT_EQ(clock->timer(), 2);
    // The timer goes from 3 to 2 by the played match and to 1 by this reported move, so the next
    // one makes the clock ring.
    CountAMove();
    EXPECT_EQ(clock->timer(), 1);
    EXPECT_FALSE(SceneController::Status()->isBlocked());

    // On its last move the clock holds the player's input until the swap is over, and then until it has rung.
    SceneController::AddOns()->OnChangingStart();
    EXPECT_TRUE(SceneController::Status()->isBlocked());
    SceneController::AddOns()->OnChangingEnd(true);
    ASSERT_TRUE(support::StepUntil([&] { return level.GoalLeft() == 0; }, 10.0f));
    level.Settle();

    EXPECT_FALSE(SceneController::Status()->isBlocked());
    // The clock stands in the top right corner, so four of the nine cells around and under it are
    // on the board.
    for (const engine::Vec2i& at : {engine::Vec2i{4, 2}, {3, 2}, {3, 1}, {4, 1}})
        EXPECT_EQ(level.At(at).name(), "Ice") << at.x << ", " << at.y;
    EXPECT_EQ(level.At({2, 0}).name(), "WhiteGem") << "two cells away stays free";
    // Ice is a cover that holds a gem. The clock itself is gone, and a plain gem of its colour
    // lies in the ice in its place.
    const auto frozen = level.At({4, 2}).gem.As<CoverController>();
    ASSERT_TRUE(frozen && frozen->absorbedGem());
    EXPECT_EQ(frozen->absorbedGem()->namebaseName(), "RedGem");
    EXPECT_EQ(level.Count("RedIceAlarmClock"), 0);
}

INSTANTIATE_TEST_SUITE_P(AlsoFast, IceAlarmClock, testing::Bool());

TEST(IceAlarmClocks, OfEveryColourFlyToTheGoalOnClocksAndCountOnArrival)
{
    LevelSketch sketch = Field("IceAlarmClock", -1);
    // Timers of 9 keep both clocks from ringing during the test, so the goal can change only by
    // the crushes.
    sketch.board().Add(Clock("IceAlarmClock_blue", {4, 2}, "9")).Add(Clock("IceAlarmClock_white", {4, 1}, "9"));
    TestLevel level(sketch);
    EXPECT_EQ(level.GoalLeft(), 2);
    EXPECT_EQ(level.At({4, 1}).name(), "YellowIceAlarmClock");

    level.At({4, 2}).gem->Crush(DestroyType::Bomb);
    // A crushed clock is first collected and counted when it arrives, so the goal is read once
    // during the flight and once after it.
    ASSERT_TRUE(support::StepUntil([] { return SceneController::Turn()->collecting(); }));
    EXPECT_EQ(level.GoalLeft(), 2) << "still on its way";
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 1);
    level.At({4, 1}).gem->Crush(DestroyType::Match);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
}

TEST(IceAlarmClocks, StartFromTheirTimerOrTheTablesRange)
{
    struct Case
    {
        std::string timer;
        int least;
        int most;
    };
    // No timer and a word that is no number both give 5, even outside the level's range of 2 to 4.
    // A timer of "0" draws from that range, and "2" is taken as it is.
    for (const auto& [timer, least, most] : {Case{"", 5, 5}, Case{"seven", 5, 5}, Case{"2", 2, 2}, Case{"0", 2, 4}})
    {
        LevelSketch sketch = Field("IceAlarmClock", 1);
        sketch.Set("iceAlarmClocksMinTimer", "2").Set("iceAlarmClocksMaxTimer", "4");
        sketch.board().Add(Clock("IceAlarmClock_random", {4, 2}, timer));
        TestLevel level(sketch);
        const auto clock = ClockAt(level, {4, 2});
        ASSERT_TRUE(clock);
        EXPECT_GE(clock->timer(), least) << timer;
        EXPECT_LE(clock->timer(), most) << timer;
        EXPECT_FALSE(clock->gemController()->gemColor.empty()) << "a random clock takes a colour on the board";
        EXPECT_EQ(clock->timerText->Owner().Parent()->Parent(), clock->gemController()->OwnerRef()) << "its number is its own";
    }
}

TEST(IceAlarmClocks, InJellyStandStillAndInIceKeepTheirIce)
{
    LevelSketch sketch = Field("IceAlarmClock", 2);
    sketch.board().Add(Clock("IceAlarmClock_green", {4, 2}, "1")).Add(Clock("IceAlarmClock_pink", {4, 1}, "1"));
    sketch.board().Put("Boxes, Ices, Chains", "jelly_2", {4, 2}).Put("Boxes, Ices, Chains", "ice_1", {4, 1});
    TestLevel level(sketch);
    // With a cover on the cell, the gem found there is the cover, and the clock has to be reached
    // through absorbedGem.
    const auto jellied = level.At({4, 2}).gem.As<CoverController>();
    const auto iced = level.At({4, 1}).gem.As<CoverController>();
    ASSERT_TRUE(jellied && iced);

    level.Play({3, 1}, {2, 1});
    level.Settle();
    // Both clocks had one move left. The one in jelly did not count the move, while the one in ice
    // rang, which takes the goal from 2 to 1.
    EXPECT_EQ(jellied->absorbedGem()->GetComponent<IceAlarmClockGemComponent>()->timer(), 1);
    EXPECT_EQ(level.At({4, 1}).gem, iced) << "the same ice holds the new gem";
    EXPECT_EQ(iced->absorbedGem()->namebaseName(), "PinkGem");
    EXPECT_EQ(level.GoalLeft(), 1);
}

TEST(IceAlarmClocks, WinningTheLevelBreaksAWaitingClockWithoutIce)
{
    // The prepared match brings exactly the three green gems of this goal, on the same move that
    // ends the clock's timer.
    LevelSketch sketch = Field("GreenGem", 3);
    sketch.board().Add(Clock("IceAlarmClock_blue", {4, 2}, "1"));
    TestLevel level(sketch);
    // Something else goes on on the board, so the clock waits to ring.
    SceneController::Status()->HoldStaticArea();
    level.Swap({3, 1}, {2, 1});
    support::StepSeconds(2.0f);
    ASSERT_TRUE(ClockAt(level, {4, 2})->isInWaitingForStatic());

    // The level's end must be told before the area is released; otherwise the clock would be free
    // to ring and make ice.
    SceneController::AddOns()->OnLevelEnd(true);
    SceneController::Status()->ReleaseStaticArea();
    support::StepSeconds(2.0f);
    EXPECT_EQ(level.Count("BlueIceAlarmClock"), 0);
    EXPECT_EQ(level.Count("Ice"), 0);
    EXPECT_FALSE(SceneController::Status()->isBlocked());
}

TEST(IceAlarmClocks, RingingOnTheLastMoveStillWinsTheLevel)
{
    LevelSketch sketch{"b y p w .", "g g y g .", "y p w b ."};
    // Field is not used here, because its goal of 999 white gems would keep the level from being
    // won.
    sketch.Goal("IceAlarmClock", 1).Moves(1).Colours("gbypw");
    sketch.board().Add(Clock("IceAlarmClock_pink", {4, 2}, "1"));
    TestLevel level(sketch);
    level.Play({3, 1}, {2, 1});
    EXPECT_EQ(level.MovesLeft(), 0);
    EXPECT_EQ(level.GoalLeft(), 0);
    EXPECT_TRUE(SceneController::Status()->isSuccess());
    EXPECT_FALSE(SceneController::Status()->isFailed());
}

TEST(IceAlarmClocks, AreGeneratedWithinTheBoardsLimits)
{
    struct Case
    {
        const char* maxGenerated;
        int maxOnBoard;
        bool allowed;
    };
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName("IceAlarmClock");
    ASSERT_TRUE(mechanic);
    // Three clocks are already on the board. A limit of 3 is therefore used up, 4 leaves room for
    // one, -1 sets no limit on generated clocks and 0 forbids them. The limit on the board applies
    // as well, so -1 with 3 still refuses.
    for (const auto& [maxGenerated, maxOnBoard, allowed] :
         {Case{"3", 5, false}, Case{"4", 5, true}, Case{"-1", 5, true}, Case{"-1", 3, false}, Case{"0", 5, false}})
    {
        LevelSketch sketch = Field("IceAlarmClock", 3);
        sketch.board().Set("maxGeneratedIceAlarmClocks", maxGenerated);
        for (const int row : {0, 1, 2})
            sketch.board().Add(Clock("IceAlarmClock_blue", {4, row}, "9"));
        TestLevel level(sketch);

        GenerationChance::ChancesList list;
        list.maxIceAlarmClocksOnBoard = maxOnBoard;
        list.chances.emplace_back("IceAlarmClock", 10);
        // The result tells whether the list was changed: a refused clock has its chance set from
        // 10 to 0, an allowed one keeps 10.
        EXPECT_EQ(mechanic->RecalculateChances(list), !allowed) << maxGenerated << " " << maxOnBoard;
        EXPECT_EQ(list.chances.front().modifiedChance, allowed ? 10 : 0) << maxGenerated << " " << maxOnBoard;
    }
}
}
