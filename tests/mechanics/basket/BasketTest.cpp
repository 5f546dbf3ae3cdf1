/*
 * Checks that a basket's remaining lives and the fruits still owed to the goal go down together.
 * Orchard builds a board with one prepared match beside a two-by-two basket; the tests play it or
 * crush the basket directly, and let the board settle before the goal is read.
 */
#include "board/goals/ScoreController.h"
#include "debug/bot/BotDebug.h"
#include "debug/bot/SceneCopy.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "support/TestLevel.h"

using namespace game;
using support::LevelSketch;
using support::TestLevel;

namespace
{
/// The swap (2, 0)-(2, 1) makes a match beside the basket; the second goal keeps the level going.
LevelSketch Orchard(const std::string& goal, const playtest::Properties& properties)
{
    LevelSketch sketch{"b y p g y", "g b r . .", "r r g . ."};
    sketch.Goal(goal, 2).Goal("WhiteGem", 999).board().Add({"Baskets", "basket", {3, 0}, {2, 2}, 0, properties});
    return sketch;
}
}

class Basket : public testing::TestWithParam<std::tuple<bool, int>>
{
};

TEST_P(Basket, GivesAFruitForEachHitAndThenItsCells)
{
    const auto [isFast, lives] = GetParam();
    TestLevel level(Orchard("basket_fruit", {{"lives", std::to_string(lives)}}));
    BotDebug::isFast = isFast;
    const auto basket = level.At({4, 1}).gem;
    // The basket's lives take the place of the count of 2 given in the sketch, so the goal starts
    // at 3 or 11.
    EXPECT_EQ(level.GoalLeft(), lives);
    level.Play({2, 1}, {2, 0});
    EXPECT_LT(basket->lives, lives);

    while (!basket->destroyed())
    {
        ASSERT_EQ(level.GoalLeft(), basket->lives);
        basket->Crush(DestroyType::Bomb);
        level.Settle();
    }
    EXPECT_EQ(level.GoalLeft(), 0);
    EXPECT_TRUE(level.At({4, 0}).name().ends_with("Gem"));
}

INSTANTIATE_TEST_SUITE_P(AlsoFastOrOverfull, Basket, testing::Combine(testing::Bool(), testing::Values(3, 11)));

TEST(Baskets, OfPumpkinsHoldEightFruitsOnTheBotsCopyToo)
{
    TestLevel level(Orchard("basket_pumpkin", {{"itemName", "Pumpkin"}, {"lives", "many"}}));
    {
        const SceneCopy copy(level.scene(), Random::Play());
        // While the copy exists, SceneController answers for it: the fake turn takes the copy's
        // goal from 8 to 7, and the level's own goal still reads 8 after the block.
        copy.level().MakeFakeTurn({2, 1}, {2, 0});
        EXPECT_EQ(SceneController::Goals()->GetRestByName("basket_fruit"), 7);
    }
    EXPECT_EQ(level.GoalLeft(), 8);
}
