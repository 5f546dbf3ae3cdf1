/*
 * Tests blockers that lie on or around gems: boxes, ice, chains, stones, grass, dragons, surprise
 * boxes and scrolls. Most levels come from AboveARedMatch, which puts the tile under test at (1,
 * 1), where it can be blasted directly or met by a match in the row below. Tests then read lives,
 * the goal counter and the gems left behind, and several repeat the same steps with
 * BotDebug::isFast set, which must lead to the same outcome. That flag is static, so it is set
 * after the level is built and holds for the steps that follow.
 */
#include "covers/base/CoverController.h"
#include "covers/box/BoxController.h"
#include "covers/grass/GrassController.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loop.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/dragon/DragonController.h"
#include "support/TestLevel.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

/// Swapping (2, 0) with (3, 0) matches three red gems in the bottom row, under the tile at (1, 1).
LevelSketch AboveARedMatch(const std::string& tile, const std::string& goal)
{
    LevelSketch sketch{"p y w p y", "w p y w p", "y " + tile + " p y w", "r r b r b"};
    // A goal of -1 takes its amount from the board, here one for the single tile. The 999 white
    // gems are out of reach, so the level isn't won as soon as the tile breaks.
    sketch.Goal(goal, -1).Goal("WhiteGem", 999);
    return sketch;
}

// Looks the gem up anew on each call, so repeated blasts hit whatever stands in the cell by then.
// The cell must not be empty.
void Blast(TestLevel& level, Vec2i at)
{
    level.At(at).gem->Crush(DestroyType::Bomb);
    Loop::Step(10);
    level.Settle();
}

// Plain gems and bombs read as 0, so a cover that broke and left its gem behind counts as having
// no lives, just like an empty cell.
int LivesAt(const TestLevel& level, Vec2i at)
{
    const auto gem = level.At(at).gem;
    return gem && gem->kind() != "Gems" && gem->kind() != "Bombs" ? gem->lives : 0;
}

// Holes are skipped; each other cell needs a gem that can be moved and is back at full scale,
// which catches one left frozen or half shrunk by a cover.
void ExpectBoardInPlay(const TestLevel& level)
{
    for (const auto& cell : level.board()->AllCells())
    {
        if (cell->isEmpty)
            continue;
        const auto gem = level.board()->GetGem(cell);
        ASSERT_TRUE(gem) << cell->column << "," << cell->row;
        EXPECT_TRUE(gem->CanBeChangedNow()) << gem->ToString();
        EXPECT_EQ(gem->Owner().LocalScale(), Vec3(1.0f)) << gem->ToString();
    }
}

struct BlockerCase
{
    const char* tile;
    const char* goal;
    int lives;
    // 0 stands for destroyed.
    int livesAfterRedMatchBeside;

    // GoogleTest finds this by argument lookup and names the tile in its messages instead of
    // dumping the struct's bytes.
    friend void PrintTo(const BlockerCase& blocker, std::ostream* out) { *out << blocker.tile; }
};

class Blocker : public testing::TestWithParam<BlockerCase>
{
protected:
    static void BreakByBlasts(bool isFast)
    {
        TestLevel level(AboveARedMatch(GetParam().tile, GetParam().goal).Colours("gbypw"));
        BotDebug::isFast = isFast;
        // With box_red_4 the lives read 4, 3, 2, 1 before the blasts and the goal stays at 1
        // throughout; only the fourth blast brings it to 0.
        for (int lives = GetParam().lives; lives > 0; --lives)
        {
            ASSERT_EQ(LivesAt(level, {1, 1}), lives);
            ASSERT_EQ(level.GoalLeft(), 1);
            Blast(level, {1, 1});
        }
        EXPECT_EQ(level.GoalLeft(), 0);
        ExpectBoardInPlay(level);
    }
};

TEST_P(Blocker, TakesOneBlastForEachLifeAndCountsOnce)
{
    BreakByBlasts(false);
}

TEST_P(Blocker, BreaksTheSameInFastMode)
{
    BreakByBlasts(true);
}

TEST_P(Blocker, AnswersAMatchBesideItByItsOwnRule)
{
    TestLevel level(AboveARedMatch(GetParam().tile, GetParam().goal));
    // Taken before the swap, because the cell may hold another gem by the time the lives are read.
    const auto blocker = level.At({1, 1}).gem;
    level.Swap({3, 0}, {2, 0});
    Loop::Step(20);
    EXPECT_EQ(blocker->destroyed() ? 0 : blocker->lives, GetParam().livesAfterRedMatchBeside);
}

// The red match takes a life from the plain box, the red box, the ice and the one-life stone. It
// leaves the blue box, the chain and the three-life stone as they were.
INSTANTIATE_TEST_SUITE_P(Each, Blocker,
                         testing::Values(BlockerCase{"box_1", "Box", 1, 0}, BlockerCase{"box_red_4", "BoxRed", 4, 3},
                                         BlockerCase{"box_blue_2", "Box", 2, 2}, BlockerCase{"g+ice_2", "Ice", 2, 1},
                                         BlockerCase{"g+chain_2", "Chain", 2, 2}, BlockerCase{"stone_1", "Stone", 1, 0},
                                         BlockerCase{"stone_3", "Stone", 3, 3}));

TEST(Box, ARandomOneTakesAColourOfTheLevelAndLosesItsBricksLastFirst)
{
    TestLevel level(AboveARedMatch("box_random_3", "BoxAny").Colours("gb"));
    const auto box = level.At({1, 1}).gem.As<BoxController>();
    // The level's only colours are green and blue, so the box may take no other.
    EXPECT_TRUE(box->coverColor == "Green" || box->coverColor == "Blue") << box->coverColor;
    EXPECT_EQ(level.GoalLeft(), 1);
    box->Crush(DestroyType::Bomb);
    Loop::Step(20);
    // The first of its three lives costs brick 1, while brick 0 stays.
    EXPECT_TRUE(box->GetBrick(0));
    EXPECT_FALSE(box->GetBrick(1));
}

TEST(SeeThroughCover, AMatchThroughItCostsOneLifeAndSparesTheGem)
{
    TestLevel level({"p y w p y", "w p y w p", "y g p y w", "r+ice_2 r+chain_1 b r b"});
    const auto chained = level.At({1, 0}).gem.As<CoverController>()->absorbedGem();
    // Gems are pooled, so the same object may return as a new gem. An unchanged lifeId shows that
    // this one was really spared.
    const int life = chained->lifeId();
    level.Swap({3, 0}, {2, 0});
    Loop::Step(42);
    EXPECT_EQ(LivesAt(level, {0, 0}), 1);
    EXPECT_EQ(level.At({1, 0}).gem, chained);
    EXPECT_EQ(chained->lifeId(), life);
}

TEST(Grass, LosesATuftToEachLifeOfAPooledGem)
{
    TestLevel level(AboveARedMatch("g+grass_2", "Grass"));
    const auto gem = level.At({1, 1}).gem;
    const auto grass = level.At({1, 1}).cell->myCovers.at(0).As<GrassController>();
    // This damage and the crush below belong to one life of the gem, so together they cost one
    // tuft: 2 lives become 1.
    grass->Damage(gem);
    Loop::Step(10);
    gem->Crush(DestroyType::Bomb);
    Loop::Step(30);
    EXPECT_EQ(grass->lives, 1);

    // The same object, but it has since been reused as a new gem, so its damage counts again and
    // takes the last tuft.
    grass->Damage(gem);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
}

class TurnedDragon : public testing::TestWithParam<bool>
{
    // Runs even when an ASSERT ends the test early, so the static flag doesn't stay set.
    void TearDown() override { BotDebug::isFast = false; }
};

// A 2 x 3 dragon turned a quarter lies 3 cells wide and 2 high, all under grass.
TEST_P(TurnedDragon, RisesOnlyWithTheLastOfItsGrassAndCountsOnTheLastMove)
{
    LevelSketch sketch{"p y w p y", "w p y w p", "g+grass_1 y+grass_1 p+grass_1 y w", "r+grass_1 r+grass_1 b+grass_1 r b"};
    sketch.Goal("Dragon", -1).Moves(1).board().Add({"Dragons", "dragon", {0, 0}, {3, 2}, 90});
    TestLevel level(sketch);
    BotDebug::isFast = GetParam();
    const auto dragon = level.scene()->GetBackings().at(0);
    EXPECT_EQ(dragon->rotation(), 90);
    // The footprint is listed column by column, with width and height already swapped by the turn.
    EXPECT_EQ(dragon->GetEmployedCoordinates(), (std::vector<Vec2i>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    ASSERT_EQ(dragon->myGrass.size(), 6u);
    // Its picture is 2 wide and 3 high before it is turned, narrowed along its own x to fit cells lying sideways.
    EXPECT_NEAR(dragon->Owner().LocalScale().x, 0.9f, 1e-4f);
    EXPECT_NEAR(dragon->Owner().LocalScale().y, 1.1f, 1e-4f);

    // Clears the grass of the upper row only; the three pieces in row 0 still hold the dragon
    // down.
    for (int column = 0; column < 3; ++column)
        Blast(level, {column, 1});
    EXPECT_FALSE(dragon->destroyed());
    EXPECT_EQ(level.GoalLeft(), 1);

    const auto above = level.At({1, 1}).gem;
    const int life = above->lifeId();
    // The only move matches columns 0 to 2 of the bottom row and so removes the last three pieces
    // at once.
    level.Swap({3, 0}, {2, 0});
    // The move is spent, yet the level must not end while the dragon is still leaving. The Ref
    // turns false once the dragon is gone, and the cap of 300 frames turns a hang into a failure
    // below.
    for (int frame = 0; dragon && frame < 300; ++frame)
    {
        ASSERT_FALSE(SceneController::Status()->isEnd());
        Loop::Step(1);
    }
    EXPECT_FALSE(dragon);
    EXPECT_EQ(level.GoalLeft(), 0);
    level.Settle();
    EXPECT_TRUE(SceneController::Status()->isSuccess());
    // Collected for the goal, it takes the gem that fell onto it along; in fast mode it just leaves.
    EXPECT_EQ(above->lifeId() != life, !GetParam());
    ExpectBoardInPlay(level);
}

INSTANTIATE_TEST_SUITE_P(SlowAndFast, TurnedDragon, testing::Bool());

class Unwrapping : public testing::TestWithParam<bool>
{
};

TEST_P(Unwrapping, ASurpriseBoxGivesWhatItsChancesChose)
{
    LevelSketch sketch = AboveARedMatch(".", "SurpriseBox");
    // Chances pair with elements by position: plain gems get 0 and the wrapped bomb 5, so the
    // random choice has one possible result.
    sketch.board().Add({"SurpriseBoxes",
                        "surprise_box_2",
                        {1, 1},
                        {1, 1},
                        0,
                        {{"possibleElements", "Gems WrappedBomb"}, {"elementsChances", "0;5"}}});
    TestLevel level(sketch);
    BotDebug::isFast = GetParam();
    Blast(level, {1, 1});
    EXPECT_EQ(level.GoalLeft(), 1);
    Blast(level, {1, 1});
    EXPECT_EQ(level.GoalLeft(), 0);
    EXPECT_TRUE(level.At({1, 1}).IsBomb(KindBomb::Wrapped));
    ExpectBoardInPlay(level);
}

TEST_P(Unwrapping, AScrollRollsUpTowardsItsStartAndGivesEveryGemBack)
{
    LevelSketch sketch = AboveARedMatch("g", "scroll");
    // The first scroll covers (4, 1) to (4, 3); the second, turned a quarter, covers (0, 2) to (3,
    // 2).
    sketch.board().Add({"Scrolls", "scroll", {4, 1}, {1, 3}, 0}).Add({"Scrolls", "scroll", {0, 2}, {4, 1}, 90});
    TestLevel level(sketch);
    BotDebug::isFast = GetParam();
    Blast(level, {4, 3});
    // One blast at the start uncovers the far end: (4, 1) shows its gem again while (4, 2) is
    // still covered.
    EXPECT_EQ(level.At({4, 1}).name(), "WhiteGem");
    EXPECT_EQ(LivesAt(level, {4, 2}), 2);

    // The last hits come while it is still rolling.
    for (const Vec2i& start : {Vec2i(4, 3), Vec2i(0, 2)})
        while (level.At(start).name() == "scroll")
        {
            level.At(start).gem->Crush(DestroyType::Bomb);
            Loop::Step(8);
        }
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
    // Rows are listed from the top, and these two equal the sketch, so no gem was lost or replaced
    // under the scrolls.
    EXPECT_EQ(level.Rows().at(0), "p y w p y");
    EXPECT_EQ(level.Rows().at(1), "w p y w p");
    ExpectBoardInPlay(level);
}

INSTANTIATE_TEST_SUITE_P(SlowAndFast, Unwrapping, testing::Bool());
}
