/*
 * Hatches phoenix eggs by blasts and by matches beside them, and checks that an egg counts for its
 * goal, turns three gems red and brings a new egg. One test runs with and without fast mode; the
 * others cover the last move, a won level, several eggs at once and a missing bird.
 */
#include "support/TestLevel.h"

#include "board/generation/GenerationController.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/phoenix/FlyingPhoenixController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

class Phoenix : public testing::TestWithParam<bool>
{
};

TEST_P(Phoenix, HatchesIntoThreeRedGemsAndANewEgg)
{
    // Colours has no red, so no red gem falls here and the three counted later come from the
    // hatching.
    TestLevel level(
        LevelSketch{"b y phoenix_1 w b", "g g y g p", "y p w b y"}.Goal("Phoenix", 2).Goal("BlueGem", 9).Colours("gbypw"));
    BotDebug::isFast = GetParam();

    level.At({2, 2}).gem->Crush(DestroyType::Bomb);
    // Fast mode gets no time at all: the hatching must have counted by the time Crush returns.
    ASSERT_TRUE(support::StepUntil([&] { return level.GoalLeft(0) == 1; }, GetParam() ? 0.0f : 4.0f));

    EXPECT_EQ(level.Count("RedGem"), 3);
    // A blue gem that is turned red isn't collected, so this goal keeps its 9.
    EXPECT_EQ(level.GoalLeft(1), 9);
    EXPECT_FALSE(SceneController::Status()->isPause());
    level.script.Step(1);
    EXPECT_EQ(level.Count("Phoenix"), 1);
}

TEST(PhoenixEgg, TheLastMoveIsSpentOnHatchingItAndStillWins)
{
    TestLevel level(LevelSketch{"b y p w", "g g y g", "y phoenix_1 w b"}.Goal("Phoenix", 1).Moves(1));
    level.Play({3, 1}, {2, 1});
    EXPECT_EQ(level.MovesLeft(), 0);
    EXPECT_TRUE(SceneController::Status()->isSuccess());
}

INSTANTIATE_TEST_SUITE_P(Fast, Phoenix, testing::Bool());

TEST(PhoenixEgg, CracksBesideAMatchButNotOnceTheLevelIsWon)
{
    TestLevel level({"b y p w", "g g y g", "y phoenix_2 w b"});
    const auto egg = level.At({1, 0}).gem;
    level.Play({3, 1}, {2, 1});
    EXPECT_EQ(egg->lives, 1);
    EXPECT_TRUE(egg->spriteTransform->ActiveSelf());

    SceneController::Status()->SetSuccess(true);
    // One life is left, so this blast would hatch the egg if the level weren't won.
    egg->Crush(DestroyType::Bomb);
    EXPECT_FALSE(egg->destroyed());
}

TEST(PhoenixEgg, EveryOneOfAClutchCountsThoughTheyFlyInTurnAndCellsRunOut)
{
    TestLevel level(LevelSketch{"b y p w b y p", "g g y g p w b", "y p w b y g w", "w b y p w b y",
                                "phoenix_1 phoenix_1 phoenix_1 phoenix_1 phoenix_1 phoenix_1 phoenix_1"}
                        .Goal("Phoenix", 30));
    for (int column = 0; column < 7; ++column)
        level.At({column, 0}).gem->Crush(DestroyType::Bomb);

    support::StepSeconds(4.0f);
    // One egg has counted after 4 seconds, as the birds take turns. The seven together bring the
    // goal to 30 - 7 = 23, or lower if a new egg hatches too.
    EXPECT_EQ(level.GoalLeft(), 29);
    EXPECT_TRUE(support::StepUntil([&] { return level.GoalLeft() <= 23; }, 30.0f));
}

TEST(PhoenixEgg, WithoutItsBirdStillHatchesIntoRedGemsAndCounts)
{
    TestLevel level(
        LevelSketch{"b y phoenix_1 w b", "g g y g p", "y p w b y"}.Goal("Phoenix", 2).Goal("BlueGem", 9).Colours("gbypw"));
    const auto rise = SceneController::Generation()->GetSceneObject("PhoenixEffects", "Rise");
    DestroyImmediate(rise->GetComponent<FlyingPhoenixController>());
    // Watching starts before the blast, so that the message about the bird is caught.
    const support::LogWatch log;

    level.At({2, 2}).gem->Crush(DestroyType::Bomb);
    ASSERT_TRUE(support::StepUntil([&] { return level.GoalLeft(0) == 1; }, 4.0f));
    level.Settle();
    EXPECT_EQ(level.Count("RedGem"), 3);
    EXPECT_EQ(level.Count("Phoenix"), 1);
    EXPECT_NE(log.text.find("no bird"), std::string::npos) << log.text;
    EXPECT_FALSE(SceneController::Status()->isBlocked());
}
}
