/*
 * Breaks pots by a match beside them, by a blast and by plain damage, in both modes, and checks
 * that they count for the goal and leave no special gem.
 */
#include "debug/bot/BotDebug.h"
#include "support/TestLevel.h"

using namespace game;
using support::LevelSketch;
using support::TestLevel;

class Pot : public testing::TestWithParam<bool>
{
};

TEST_P(Pot, CountsAfterAMatchBesideItOrABlast)
{
    TestLevel level(LevelSketch{"y b p y H", "pot g r b y", "r r b g pot"}.Goal("Pot", 5));
    BotDebug::isFast = GetParam();
    // The match from (0, 0) to (2, 0) breaks the pot above it. A cascade may take the other one
    // too; either way two pots make 5 - 2 = 3.
    level.Play({2, 1}, {2, 0});
    EXPECT_LE(level.GoalLeft(), 4);
    level.At({4, 0}).gem->Crush(DestroyType::Bomb);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 3);
    EXPECT_EQ(level.Count("Pot"), 0);
}

TEST_P(Pot, BreaksAtTheFirstHitWhateverItsLivesAndLeavesNoSpecial)
{
    TestLevel level({"y pot p pot", "b g r b", "r r b g"});
    BotDebug::isFast = GetParam();
    level.At({1, 2}).gem->SetLives(3);
    level.At({1, 2}).gem->Damage(DestroyType::None);
    level.At({3, 2}).gem->CrushAndCreateBomb(KindBomb::Horizontal);
    level.Settle();
    EXPECT_EQ(level.Count("Pot"), 0);
    EXPECT_TRUE(level.At({3, 2}).IsBomb(KindBomb::None));
}

INSTANTIATE_TEST_SUITE_P(AlsoInFastMode, Pot, testing::Bool());
