/*
 * Tests jelly: how it loses lives to matches, blasts and splashes, what becomes of the gem or star
 * inside, and how its shape joins its neighbours. Splash tests compare pictures through
 * ExpectSplash, in which the blasted cells and the expected hits are drawn together. The rest play
 * a move or crush a cell on a sketched level and read lives, goals and sprites. The last test sets
 * jelly beside dirt, fog and goo to compare how they treat a wall.
 */
#include "support/TestLevel.h"

#include "board/cells/BorderController.h"
#include "covers/dirt/DirtController.h"
#include "covers/fog/FogController.h"
#include "covers/fog/FogSpritesController.h"
#include "covers/jelly/JellyController.h"
#include "covers/jelly/JellyDestroyer.h"
#include "covers/jelly/JellyStarCollectController.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/SpriteRenderer.h"

namespace
{
using namespace game;
using support::LevelSketch;
using support::TestLevel;

class Jelly : public testing::TestWithParam<bool>
{
};

TEST_P(Jelly, AMatchBesideItTakesALifeOrFreesWhatItHolds)
{
    TestLevel level(
        LevelSketch{"b         y       p            w", "y+jelly_1 jelly_3 jelly_star_1 b", "r         r       g            r"}
            .Goal("Jelly", -1)
            .Goal("JellyStar", -1)
            .Colours("rgbypw"));
    const auto held = level.At({0, 1}).gem.As<JellyController>()->absorbedGem();
    const int life = held->lifeId();
    BotDebug::isFast = GetParam();

    // The match in columns 0 to 2 of the bottom row lies under all three jellies: the first frees
    // its gem, the second goes from 3 lives to 2, and the third gives up its star.
    level.Play({3, 0}, {2, 0});

    EXPECT_EQ(level.At({1, 1}).gem->lives, 2);
    EXPECT_EQ(level.Count("Jelly"), 1);
    EXPECT_EQ(level.GoalLeft(0), 1);
    EXPECT_EQ(level.GoalLeft(1), 0);
    // The freed gem falls into the row below as the same gem, not as a pooled object used again.
    ASSERT_EQ(held->lifeId(), life);
    EXPECT_EQ(level.At({0, 0}).gem, held);
    EXPECT_EQ(held->Owner().LocalScale(), Vec3(1.0f));
    EXPECT_TRUE(level.At({2, 1}).gem);
}

INSTANTIATE_TEST_SUITE_P(Fast, Jelly, testing::Bool());

TEST(JellyShape, JoinsItsNeighbourUnlessAWallPartsThemOrThatOneBursts)
{
    LevelSketch sketch{"jelly_1 jelly_1 # jelly_1 jelly_1 # jelly_1", "r r g r b y p"};
    sketch.board().Add({"Barriers", "barrier_1", {4, 1}});
    TestLevel level(sketch);
    const auto corner = [&](int column) {
        return level.At({column, 1}).gem.As<JellyController>()->spritesController->upRightSprite->sprite;
    };
    // Column 6 has no jelly beside it, so its corner is the measure for the others. Column 3 has a
    // neighbour, but behind a wall.
    const auto alone = corner(6);
    EXPECT_TRUE(corner(0) != alone);
    EXPECT_TRUE(corner(3) == alone);

    level.At({1, 1}).gem->Crush(DestroyType::Bomb);
    // After a single frame the neighbour counts as gone, without waiting for the burst to end.
    level.script.Step(1);
    EXPECT_TRUE(corner(0) == alone);
}

/// Draws the blasted cells as 'o' and jelly elsewhere, splashes, and expects a lost life at each 'x' and nowhere else.
/// An 's' is a blasted cell whose object doesn't splash.
void ExpectSplash(const std::vector<std::string>& picture, const std::function<void(const TestLevel&)>& splash)
{
    std::vector<std::string> rows;
    for (const std::string& line : picture)
    {
        std::string& words = rows.emplace_back();
        // Each jelly starts with 3 lives, so one that is hit twice can be told from one that is
        // hit once. Dirt stands in for the object that doesn't splash.
        for (const char sign : line)
            words += sign == 'o' ? ". " : sign == 's' ? "dirt_2 " : "jelly_3 ";
    }
    const TestLevel level{LevelSketch(rows)};
    splash(level);

    // Starts from the expected picture, so cells without jelly keep their sign and only jelly is
    // compared. Exactly 2 lives give an 'x'; 3 lives, or 1 after a double hit, give '-' and fail
    // where an 'x' is drawn.
    auto seen = picture;
    for (int line = 0; line < std::ssize(seen); ++line)
        for (int column = 0; column < std::ssize(seen[line]); ++column)
            if (const auto jelly = level.At({column, std::ssize(seen) - 1 - line}).gem.As<JellyController>())
                seen[line][column] = jelly->lives == 2 ? 'x' : '-';
    EXPECT_EQ(seen, picture);
}

TEST(JellySplash, OfALineReachesBothSidesOfWhatSplashes)
{
    // Each blasted cell splashes for itself, so the gap above and below column 3 comes from the
    // dirt there.
    ExpectSplash({"xxx-x", "oooso", "xxx-x"}, [](const TestLevel& level) {
        for (int column = 0; column < 5; ++column)
            JellyDestroyer::DestroyJellyByHorizontalBomb(level.At({column, 1}).cell, nullptr);
    });
}

TEST(JellySplash, OfAWrappedBlastIsTheRingAroundIt)
{
    // Jelly that touches two blasted cells, such as (1, 5), still loses one life. Below the dirt
    // at (3, 1) the ring is broken, as no other blasted cell touches (3, 0).
    ExpectSplash({"--xxx--", "-xooox-", "xooooox", "xooooox", "xooooox", "-xosox-", "--x-x--"},
                 [](const TestLevel& level) { JellyDestroyer::DestroyJellyByWrappedBomb(level.At({3, 3}).cell, 3); });
}

TEST(JellySplash, OfTwoDragonfliesIsTheRingAroundTheirCrosses)
{
    // The two crosses share their middle cells, and together they blast 4 cells in the centre row
    // and 2 above and below.
    ExpectSplash({"--xx--", "-xoox-", "xoooox", "-xoox-", "--xx--"}, [](const TestLevel& level) {
        JellyDestroyer::DestroyJellyByComboDragonflyBombCrossed(level.At({3, 2}).cell, level.At({2, 2}).cell);
    });
}

TEST(JellySplash, ComesFromARealBlastWhichAlsoHitsTheJellyInItsWay)
{
    TestLevel level(LevelSketch{"b jelly_2 y p jelly_2", "H g b y jelly_1", "r r g r b"}.Goal("Jelly", -1));
    // The line blast destroys jelly_1 in its own row, taking the goal from 3 to 2, and its splash
    // costs the jelly above (1, 1) one life.
    level.Play({0, 1}, {0, 1});
    EXPECT_EQ(level.GoalLeft(), 2);
    EXPECT_EQ(level.At({1, 2}).gem->lives, 1);
}
}

namespace
{
TEST(JellyStar, WithoutAGoalOfItsOwnFadesWhereItWasWhileItsJellyCounts)
{
    TestLevel level(LevelSketch{"b y p w", "g jelly_star_1 b y", "r p g r"}.Goal("Jelly", -1));
    ASSERT_EQ(level.GoalLeft(), 1);
    // Noted before the crush, since the jelly may be gone once the star appears.
    const Vec2 place(level.At({1, 1}).gem->Owner().Position());
    level.At({1, 1}).gem->Crush(DestroyType::Bomb);

    Ref<JellyStarCollectController> star;
    ASSERT_TRUE(support::StepUntil([&] { return bool(star = FindComponent<JellyStarCollectController>()); }, 1.0f));
    float farthest = 0.0f;
    // Follows the star until its Ref turns false, keeping the greatest distance, so a flight that
    // returned would be noticed too. The frame cap keeps a star that never fades from hanging the
    // test.
    for (int frame = 0; star && frame < 600; ++frame)
    {
        farthest = std::max(farthest, glm::distance(Vec2(star->Owner().Position()), place));
        Loop::Step(1);
    }
    EXPECT_FALSE(star);
    EXPECT_LT(farthest, 0.1f);
    level.Settle();
    EXPECT_EQ(level.GoalLeft(), 0);
}
}

namespace
{
/// Jelly, dirt and fog stop at a wall; goo covers it and joins across.
TEST(JoinedShapes, AWallPartsJellyDirtAndFogButGooCoversIt)
{
    // The wall belongs to the right-hand cell and stands on its left side, between the pair in
    // each row. From the top the rows are 3 for jelly, 2 for dirt, 1 for fog and 0 for goo.
    TestLevel level(
        LevelSketch{"jelly_1 jelly_1+barrier_3", "dirt_1 dirt_1+barrier_3", "g+fog r+fog+barrier_3", "goo_1 goo_1+barrier_3"});
    Loop::Step(Time::stepsPerSecond);
    // Jelly and dirt are found as the gem of the cell, but fog lies over an ordinary gem, so what
    // is neither is looked up through FogOn. That cell has to be fogged.
    const auto linked = [&](int row) -> bool {
        const auto gem = level.At({0, row}).gem;
        if (const auto jelly = gem.As<JellyController>())
            return jelly->spritesController->GetDirectionedLink(Direction::Right);
        if (const auto dirt = gem.As<DirtController>())
            return dirt->spritesController->GetDirectionedLink(Direction::Right);
        return FogOn(level.At({0, row}).cell)->spritesController->GetDirectionedLink(Direction::Right);
    };
    EXPECT_FALSE(linked(3));
    EXPECT_FALSE(linked(2));
    EXPECT_FALSE(linked(1));
    // Goo is judged by the border instead of a link: the wall has to count as absorbed.
    EXPECT_TRUE(level.At({1, 0}).cell->GetBorder(Direction::Left)->isAbsorbed);
}
}
