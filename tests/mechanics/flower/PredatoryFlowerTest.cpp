/*
 * Checks the predatory flower, which eats gems of its own colour that are matched or blasted
 * beside it and loses one life for each meal. FlowerAt reaches a flower's component, and the tests
 * compare its lives with the goals, since an eaten gem is not counted for a gem goal. They also
 * cover several flowers at one match, the dragonfly's targets, the mortar and the random colour.
 */
#include "support/TestLevel.h"

#include "board/components/IComponentsGem.h"
#include "debug/bot/BotDebug.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/flower/PredatoryFlowerController.h"
#include "mechanics/flower/PredatoryFlowerOnLevelController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

// "PredatoryFlower_Yellow_2" eats red gems: the colour words of three colours are crossed.
constexpr const char* redFlower = "PredatoryFlower_Yellow_2";

// Null for an empty cell as well as for a gem that is no flower.
Ref<PredatoryFlowerGemComponent> FlowerAt(const TestLevel& level, engine::Vec2i at)
{
    const auto gem = level.At(at).gem;
    return gem ? gem->GetComponent<PredatoryFlowerGemComponent>() : nullptr;
}

class PredatoryFlower : public testing::TestWithParam<bool>
{
};

// The swap (2, 1)-(2, 0) matches three red gems along the bottom, the last beside the flower.
TEST_P(PredatoryFlower, EatsAWholeMatchForOneLifeAndOpensOnTheNext)
{
    TestLevel level(LevelSketch{"b y p w b", "g b r p g", "r r g " + std::string(redFlower) + " y"}
                        .Goal("predatoryFlower", -1)
                        .Goal("RedGem", 99)
                        .Colours("gbypw"));
    BotDebug::isFast = GetParam();
    const auto flower = FlowerAt(level, {3, 0});
    ASSERT_TRUE(flower);
    EXPECT_EQ(flower->color(), "Red");
    EXPECT_EQ(level.GoalLeft(0), 1);

    level.Play({2, 1}, {2, 0});
    // The eaten gems are still on their way for a while; collecting falls to 0 when the flower has
    // them all.
    ASSERT_TRUE(support::StepUntil([&] { return flower->collecting() == 0; }, 5.0f));
    EXPECT_EQ(flower->gemController()->lives, 1);
    EXPECT_EQ(level.GoalLeft(1), 99) << "eaten gems never reach the bar";

    // Matches and blasts on the flower itself leave it be; its own last burst opens it.
    flower->gemController()->Crush(DestroyType::Match);
    flower->gemController()->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    EXPECT_EQ(flower->gemController()->lives, 1);
    // This pair stands in for a meal of one gem: the count goes from 0 to 1 and back, and reaching
    // 0 again takes the last life.
    flower->IncreaseCounter();
    flower->DecreaseCounter();
    level.Settle();
    EXPECT_EQ(level.GoalLeft(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Fast, PredatoryFlower, testing::Bool());

TEST(PredatoryFlowers, FedOnTheLastMoveWinTheLevel)
{
    // With a single life, the meal from the only move must open the flower before the level is
    // judged.
    TestLevel level(LevelSketch{"b y p w b", "g b r p g", "r r g PredatoryFlower_Yellow_1 y"}
                        .Goal("predatoryFlower", -1)
                        .Moves(1)
                        .Colours("gbypw"));
    level.Play({2, 1}, {2, 0});
    ASSERT_TRUE(support::StepUntil([] { return SceneController::Status()->isSuccess() || SceneController::Status()->isFailed(); },
                                   20.0f));
    EXPECT_TRUE(SceneController::Status()->isSuccess());
}

TEST(PredatoryFlowers, OfOneColourShareAMatchAndOthersLeaveItAlone)
{
    // Red along the bottom between two red flowers; a blue flower above the middle.
    TestLevel level(LevelSketch{"b y PredatoryFlower_Blue_2 r y", std::string(redFlower) + " r r g " + redFlower}
                        .Goal("predatoryFlower", -1)
                        .Colours("gbypw"));
    const auto left = FlowerAt(level, {0, 0});
    const auto right = FlowerAt(level, {4, 0});
    const auto blue = FlowerAt(level, {2, 1});
    EXPECT_EQ(level.GoalLeft(), 3);
    // A dragonfly sent for flowers goes for a gem that one of them will eat.
    const auto targets = MechanicsInfo::TryGetMechanicByName("predatoryFlower")->TryFindTargetGems("predatoryFlower");
    ASSERT_TRUE(targets);
    // Of the three red gems, only the one at (1, 0) lies beside a red flower. Those at (2, 0) and
    // (3, 1) touch just the blue one, which does not eat them.
    EXPECT_EQ(*targets, std::vector{level.At({1, 0}).gem});

    // The swap makes r r r from (1, 0) to (3, 0), with a red flower at each end. Both lose a life
    // for the same match, and the blue flower keeps its 2 although it stands right above the
    // middle gem.
    level.Play({3, 1}, {3, 0});
    EXPECT_EQ(left->gemController()->lives, 1);
    EXPECT_EQ(right->gemController()->lives, 1);
    EXPECT_EQ(blue->gemController()->lives, 2);
}

TEST(PredatoryFlowers, EatABlastedGemOnlyBesideThemAndLoseALifeToTheMortar)
{
    TestLevel level(LevelSketch{"r b y p", std::string(redFlower) + " g b r"}.Goal("RedGem", 99).Colours("gbypw"));
    BotDebug::isFast = true;
    const auto flower = FlowerAt(level, {0, 0});

    // The gem at (0, 1) lies on top of the flower and is eaten, taking its lives from 2 to 1. The
    // one at (3, 0) is too far away and goes to the goal, from 99 to 98.
    level.At({0, 1}).gem->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.At({3, 0}).gem->Crush(DestroyType::Bomb, KindBomb::Horizontal);
    level.Settle();
    EXPECT_EQ(flower->gemController()->lives, 1);
    EXPECT_EQ(level.GoalLeft(), 98) << "only the gem away from the flower is counted";

    // The counters are one shared instance, so the crush is checked against the value read before
    // it and not against zero.
    const auto blockers = Counters::instance()->blockers().GetCount("Crush");
    flower->gemController()->Crush(DestroyType::Mortar);
    level.Settle();
    EXPECT_EQ(level.Count("predatoryFlower"), 0);
    EXPECT_GT(Counters::instance()->blockers().GetCount("Crush"), blockers);
}

TEST(PredatoryFlowers, ARandomOneTakesAColourOfTheBoard)
{
    // Red is the one colour allowed here, which makes the random choice certain. The blue gem on
    // the board does not widen it.
    TestLevel level(LevelSketch{"PredatoryFlower_Random_2 b"}.Colours("r"));
    const auto flower = FlowerAt(level, {0, 0});
    ASSERT_TRUE(flower);
    EXPECT_EQ(flower->color(), "Red");
    EXPECT_EQ(flower->gemController()->lives, 2);
}
}
