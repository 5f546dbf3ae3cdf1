/*
 * Plays small levels to check how collected gems reach the goal counters and how moves and seconds
 * are spent. A test sketches a board, makes the one matching swap or calls the goal and limit
 * components directly, steps frames, and then reads counters and shown texts. Those components are
 * reached through SceneController's static accessors, so the TestLevel has to stay alive while
 * they are used.
 */
#include "board/goals/CounterController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"

#include "board/turn/TurnController.h"
#include "debug/bot/BotDebug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/hud/CoinBarController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/CollectParentController.h"
#include "mechanics/base/CollectToBarController.h"
#include "mechanics/base/Counters.h"
#include "state/GameState.h"
#include "support/TestLevel.h"

namespace game
{
using namespace support;

namespace
{
/// Moving (2, 1) down matches its only three red gems, and no more of them come.
LevelSketch ThreeReds()
{
    return LevelSketch({"g b y p w", //
                        "b y r w g", //
                        "r r g b y"})
        .Colours("gbypw");
}

void MatchTheReds(TestLevel& level)
{
    // Positions are column, then row counted from the bottom. The red in the middle row trades
    // places with the green below it, which makes the bottom row r r r b y.
    level.Swap({2, 1}, {2, 0});
}

Ref<LimitationController> Limit()
{
    return SceneController::Panel()->limit();
}

/// Gives the running level goals of these names, whether or not the game has such objects.
Ref<ScoreController> SetGoals(const std::vector<std::string>& names)
{
    // A goal needs only an object with the right name, so bare scene objects stand for the goals,
    // with a target of 10 apiece.
    std::vector<CounterParametres> goals;
    goals.reserve(names.size());
    for (const std::string& name : names)
        goals.push_back({SceneObject::Create(name), 10});
    SceneController::Goals()->Init(goals);
    Loop::Step();
    return SceneController::Goals();
}

// These counts go up from zero, unlike rest(), which goes down to it.
std::vector<int> GoalCounts()
{
    std::vector<int> counts;
    for (const auto& counter : SceneController::Goals()->counters())
        counts.push_back(counter->count);
    return counts;
}
}

TEST(Goals, MatchedGemsFlyToTheirCounterAndCountOnlyOnArrival)
{
    TestLevel level(ThreeReds().Goal("red", 5));
    const auto counter = SceneController::Goals()->GetCounter(0);
    MatchTheReds(level);
    ASSERT_TRUE(StepUntil([] { return SceneController::Turn()->collecting(); }));
    // The handle turns null when the flying copy is destroyed, and the loop below takes that as
    // the arrival.
    const auto copy = FindComponent<CollectToBarController>();

    Vec2 lastSeen(0.0f);
    ASSERT_TRUE(StepUntil([&] {
        if (!copy)
            return true;
        // Kept on each pass because the position can't be read once the copy is gone. It is up to
        // one frame old, hence the tolerance of 0.1 below.
        lastSeen = copy->Owner().Position();
        EXPECT_EQ(counter->rest(), 5);
        EXPECT_TRUE(SceneController::Turn()->collecting());
        return false;
    }));
    EXPECT_LT(glm::distance(lastSeen, Vec2(counter->image->Owner().Position())), 0.1f);
    // All three gems have counted by the time this copy is gone: 5 - 3 = 2.
    EXPECT_EQ(counter->rest(), 2);

    level.Settle();
    EXPECT_EQ(counter->text->text, "2");
    EXPECT_EQ(counter->image->Owner().LocalScale(), Vec3(1.0f));
}

TEST(Goals, EachKindCollectedInOneTurnFliesAsAGroupOfItsOwn)
{
    TestLevel level(LevelSketch({"g y p w", //
                                 "b b r y", //
                                 "r r b w"})
                        .Colours("gypw")
                        .Goal("red", 10)
                        .Goal("blue", 10));
    // One swap makes two matches: the middle row becomes b b b y and the bottom row r r r w.
    level.Swap({2, 1}, {2, 0});
    ASSERT_TRUE(StepUntil([] { return !FindComponents<CollectParentController>().empty(); }));

    // A multiset keeps duplicates, so a second group for the same kind would fail the comparison.
    std::multiset<std::string> groups;
    for (const auto& group : FindComponents<CollectParentController>())
        groups.insert(group->Owner().Name());
    EXPECT_THAT(groups, testing::ElementsAre("BlueGem", "RedGem"));
    for (const auto& copy : FindComponents<CollectToBarController>())
        EXPECT_EQ(copy->Owner().Parent()->Name(), copy->namebaseName());

    level.Settle();
    // Three of each kind were taken, 10 - 3 = 7, and the refill colours hold neither red nor blue
    // that could add more.
    EXPECT_EQ(level.GoalLeft(0), 7);
    EXPECT_EQ(level.GoalLeft(1), 7);
}

TEST(Goals, InFastModeGemsCountWithoutFlying)
{
    TestLevel level(ThreeReds().Goal("red", 5));
    BotDebug::isFast = true;
    // No frame is stepped after this call, so the three gems must have counted before it returns.
    level.scene()->MakeFakeTurn({2, 1}, {2, 0});
    EXPECT_EQ(level.GoalLeft(), 2);
}

TEST(Goals, AGoalCountedFromTheBoardIsTickedOffWhileTheOtherKeepsTheLevelGoing)
{
    // A goal of -1 takes its target from the board, here three reds. The 500 blues stay out of
    // reach, so the finished goal can't win the level by itself.
    TestLevel level(ThreeReds().Goal("red", -1).Goal("blue", 500));
    const auto counter = SceneController::Goals()->GetCounter(0);
    EXPECT_EQ(counter->text->text, "3");

    MatchTheReds(level);
    level.Settle();
    EXPECT_TRUE(counter->doneMark->Owner().ActiveInHierarchy());
    EXPECT_FALSE(counter->text->Owner().ActiveInHierarchy());
    // A finished goal no longer claims its gems.
    EXPECT_FALSE(SceneController::Goals()->IsThatCounts("RedGem"));
    EXPECT_FALSE(SceneController::Status()->isSuccess());
    EXPECT_EQ(Counters::instance()->collect().GetCount("Done"), 1u);
}

TEST(Goals, EachKindOfNameCountsByItsOwnRule)
{
    TestLevel level(ThreeReds());

    const auto goals = SetGoals({"Box", "BoxAny"});
    // A plain Box raises only the first counter, whereas BoxRed raises both.
    goals->AddScoreBox("Box");
    EXPECT_EQ(GoalCounts(), (std::vector{1, 0}));
    goals->AddScoreBox("BoxRed");
    EXPECT_EQ(GoalCounts(), (std::vector{2, 1}));

    // The same component is set up again, so the handle in goals stays good for the new counters.
    SetGoals({"Bombs", "WrappedBomb"});
    for (const char* bomb : {"WrappedBomb", "ColourBomb", "WrappedBomb"})
    {
        goals->AddScoreBomb(bomb);
        // After three passes 0.27 seconds have gone by since the first bomb but only 0.09 since
        // the last, and nothing may have counted yet.
        StepSeconds(0.09f);
    }
    EXPECT_EQ(GoalCounts().at(0), 0) << "the specials of one cascade wait for each other";
    StepSeconds(0.2f);
    // Bombs takes all three, WrappedBomb only the two of its own name.
    EXPECT_EQ(GoalCounts(), (std::vector{3, 2}));

    // Two goals of one name share a single counter. Potion is recognised by IsThatCounts, yet it
    // neither raises that counter nor is waited for in flight.
    SetGoals({"Pot", "Pot"});
    goals->AddScore("Potion", true);
    EXPECT_EQ(GoalCounts(), std::vector{0});
    EXPECT_TRUE(goals->IsThatCounts("Potion"));
    EXPECT_FALSE(goals->AwaitsFlightOf("Potion"));
    EXPECT_TRUE(goals->AwaitsFlightOf("Pot"));

    SceneController::Status()->SetEnd(true);
    goals->AddScore("Pot", false);
    goals->AddScore("Pot", true);
    // Of the two calls after the end only the one passing true counts, so the result is 1 and not
    // 2.
    EXPECT_EQ(GoalCounts(), std::vector{1}) << "only a late flight counts after the end";
}

TEST(Goals, TheCoinBarTakesTheirPlace)
{
    TestLevel level(ThreeReds().Goal("red", 5).Goal("blue", 5));
    const auto goals = SceneController::Goals();
    // The capture starts the coroutine once, when the lambda is made; the calls that follow only
    // ask whether it has ended. Hiding has to finish before the coin bar is shown.
    ASSERT_TRUE(StepUntil([hiding = goals->StartCoroutine(goals->Hide())] { return hiding.terminated(); }, 1.0f));
    ASSERT_TRUE(StepUntil([showing = goals->StartCoroutine(goals->UnhideCoin())] { return showing.terminated(); }, 1.0f));
    goals->coin->AddCoin(7);

    EXPECT_EQ(goals->GetCounter(1)->image->color.a, 0.0f);
    // The bar starts from a count of its own, so the expected text is that count plus the 7 added.
    EXPECT_EQ(goals->coin->GetComponentInChildren<Text>()->text, std::to_string(CoinBarController::initialCount() + 7));
}

TEST(Goals, TheLastGoalWinsTheLevel)
{
    // The target equals the three gems of the match, so no second move is needed.
    TestLevel level(ThreeReds().Goal("red", 3));
    MatchTheReds(level);
    EXPECT_TRUE(StepUntil([] { return SceneController::Status()->isSuccess(); }, 5.0f));
}

TEST(Limit, OnlyTheFirstMoveCostsAHeartAndAPausedLevelSpendsNothing)
{
    TestLevel level(ThreeReds().Moves(12));
    const int hearts = GameState::GetVariable(TypesOfVariable::Heart);

    SceneController::Status()->SetPause(true);
    // Were this call to count, it would take both the heart and a move, and the text below would
    // read 9.
    Limit()->DicreaseMoves();
    SceneController::Status()->SetPause(false);
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), hearts);

    // The swap is the first move and costs the heart, leaving 11. The direct call after it takes
    // only a move, leaving 10.
    MatchTheReds(level);
    level.Settle();
    Limit()->DicreaseMoves();
    EXPECT_EQ(Limit()->restText->text, "10");
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), hearts - 1);
}

TEST(Limit, TheClockStartsWithTheFirstMoveAndKeepsTrueTime)
{
    TestLevel level(ThreeReds().Seconds(65));
    // The clock stands still until a move is made, so all 65 seconds are still shown.
    StepSeconds(3.0f);
    EXPECT_EQ(Limit()->restText->text, "1:05");

    Limit()->DicreaseMoves();
    StepSeconds(10.0f);
    EXPECT_EQ(Limit()->restText->text, "0:55");

    SceneController::Status()->SetPause(true);
    // These three seconds fall in the pause. Only the one after it is taken off, from 0:55 to
    // 0:54.
    StepSeconds(3.0f);
    SceneController::Status()->SetPause(false);
    StepSeconds(1.0f);
    EXPECT_EQ(Limit()->restText->text, "0:54");
}

TEST(Limit, APurchaseCannotFailTheLevelWhileItIsAddedAndLosesNoMove)
{
    TestLevel level(ThreeReds());
    // A limit of zero is already used up, so the level would be lost at once if the purchase being
    // added did not hold that back.
    Limit()->Init(LimitType::Moves, 0, 0, 0.0f);
    Limit()->PlayAddMoves(5, 30);
    // This move is made while the five are still being added and must not get lost: 0 + 5 - 1 = 4.
    Limit()->DicreaseMoves();
    StepSeconds(0.6f);
    EXPECT_EQ(Limit()->restText->text, "4");

    Limit()->Init(LimitType::Timer, 0, 0, 0.0f);
    Limit()->PlayAddMoves(5, 30);
    StepSeconds(1.0f);
    EXPECT_EQ(Limit()->restText->text, "0:29");
    EXPECT_FALSE(LimitationController::isOver);
    // Purchases are counted here, not the moves or seconds they brought.
    EXPECT_EQ(level.scene()->statistic.movesBought, 2);
}

TEST(Limit, TimeLeftIsPaidOutInStepsOfFiveSeconds)
{
    TestLevel level(ThreeReds().Seconds(37));
    // On a timed level the second number applies: 37 + 30 = 67 seconds, which hold 13 whole steps
    // of five.
    Limit()->AddMoves(5, 30);
    EXPECT_EQ(Limit()->GetRest(), 13);

    std::vector<std::string> shown;
    while (Limit()->GetRest() > 0)
    {
        Limit()->DicreaseOnEnd();
        shown.push_back(Limit()->restText->text);
    }
    ASSERT_EQ(shown.size(), 13u);
    // The second step shows 67 - 10 = 57 seconds. The thirteenth leaves 2, too few for another
    // step, and the clock reads 0:00.
    EXPECT_EQ(shown[1], "0:57");
    EXPECT_EQ(shown.back(), "0:00");
}

TEST(Limit, TheLastMoveAndTheLastSecondEndTheLevel)
{
    for (const LevelSketch& sketch : {ThreeReds().Moves(1), ThreeReds().Seconds(2)})
    {
        // The level is built anew on each pass, and isOver must read false again although the pass
        // before set it.
        TestLevel level(sketch);
        EXPECT_FALSE(LimitationController::isOver);
        // This spends the only move of the first level and starts the two-second clock of the
        // second.
        MatchTheReds(level);
        EXPECT_TRUE(StepUntil([] { return *LimitationController::isOver; }, 3.0f));
    }
}
}
