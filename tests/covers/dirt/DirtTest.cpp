/*
 * Tests dirt that crumbles beside a match, gives up an emerald, and falls as one joined patch.
 * Levels are small sketches in which a single swap or blast sets things off, and the tests then
 * follow goals, lives, movement and the sprites of the joined shape. The patch tests depend on
 * timing, so they step in short spans rather than settle straight away.
 */
#include "support/TestLevel.h"

#include "covers/dirt/DirtController.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/SpriteRenderer.h"
#include "level/status/SceneStatusController.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

class Dirt : public testing::TestWithParam<bool>
{
};

TEST_P(Dirt, CrumblesBesideAMatchAndGivesUpItsEmerald)
{
    TestLevel level(LevelSketch{"b      y               p      w", "r      r               g      r",
                                "dirt_1 dirt_emerland_1 dirt_2 dirt_emerland_2"}
                        .Goal("Dirt", -1)
                        .Goal("Emerland", -1));
    BotDebug::isFast = GetParam();
    const auto tough = level.At({2, 0}).gem.As<DirtController>();
    EXPECT_TRUE(tough->pebbles->sprite);

    // The swap matches columns 0 to 2 of the middle row. Below it both one-life pieces break,
    // freeing one emerald, and dirt_2 drops to one life; column 3 is not under the match, so its
    // emerald stays.
    level.Play({3, 1}, {2, 1});

    EXPECT_EQ(level.GoalLeft(0), 2);
    EXPECT_EQ(level.GoalLeft(1), 1);
    EXPECT_EQ(tough->lives, 1);
    // The pebbles are shown only while a second life is left.
    EXPECT_FALSE(tough->pebbles->sprite);
}

INSTANTIATE_TEST_SUITE_P(Fast, Dirt, testing::Bool());

TEST(DirtEmerald, FreedByTheLastMoveWinsWhenItArrives)
{
    TestLevel level(LevelSketch{"b y p w", "r r g r", "y dirt_emerland_1 w b"}.Goal("Emerland", 1).Moves(1));
    // The only move is spent before the emerald arrives, so running out of moves must not lose the
    // level meanwhile.
    level.Play({3, 1}, {2, 1});
    EXPECT_TRUE(level.scene()->status->isSuccess());
}

TEST(DirtPatch, WaitsForItsLastPieceAndThenFallsAsOneWithWhatLiesOnIt)
{
    TestLevel level({"dirt_1 y      g r r", "dirt_1 dirt_1 b w g", "g      p      y p r"});
    // Three pieces of dirt and the gem lying on them. The patch rests on (0, 0) and (1, 0), which
    // are removed one after the other.
    const std::vector riders{level.At({0, 1}).gem, level.At({1, 1}).gem, level.At({0, 2}).gem, level.At({1, 2}).gem};
    const auto moving = [&] { return std::ranges::count_if(riders, [](const auto& gem) { return gem->isMove; }); };

    level.At({0, 0}).gem->Crush(DestroyType::Mortar);
    support::StepSeconds(0.15f);
    const auto lastSupport = level.At({1, 0}).gem;
    lastSupport->Crush(DestroyType::Mortar);
    ASSERT_TRUE(support::StepUntil([&] { return level.At({1, 0}).gem != lastSupport; }, 2.0f));
    support::StepSeconds(0.15f);
    EXPECT_EQ(moving(), 0);

    // Stepping stops at the first frame in which something moves, so finding all four there proves
    // that they start together.
    ASSERT_TRUE(support::StepUntil([&] { return moving() > 0; }, 0.3f));
    EXPECT_EQ(moving(), 4);
    level.Settle();
    EXPECT_EQ(level.At({0, 0}).gem, riders[0]);
    EXPECT_EQ(level.At({1, 0}).gem, riders[1]);
}

TEST(DirtPatch, JoinsAgainAfterAPortal)
{
    LevelSketch sketch{"dirt_1 # # y r r g r", "# # g dirt_1 p w y b"};
    sketch.board().Add({"Portals", "portal_in", {0, 1}, {1, 1}, 0, {{"id", "1"}}});
    sketch.board().Add({"Portals", "portal_out", {2, 0}, {1, 1}, 0, {{"id", "1"}}});
    TestLevel level(sketch);
    const auto dirt = level.At({0, 1}).gem.As<DirtController>();
    // The corner's look without a neighbour, kept to compare with after the fall.
    const auto alone = dirt->spritesController->upRightSprite->sprite;

    // Empties the exit, so the dirt comes through the portal and lands beside the dirt at (3, 0).
    level.At({2, 0}).gem->Crush(DestroyType::Mortar);
    level.Settle();

    ASSERT_EQ(dirt->coordinates(), Vec2i(2, 0));
    EXPECT_TRUE(dirt->spritesController->upRightSprite->sprite != alone);
}
}
