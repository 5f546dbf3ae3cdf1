/*
 * Tests how fog spreads: by matches, by line and wrapped blasts, and by a bottle that breaks.
 * FogMap draws the fog as text in the same layout as the sketches, so most expectations are small
 * pictures. The goal counts cells that are still clear, so it falls as fog spreads, and the last
 * tests check that covering the board wins even when no moves are left.
 */
#include "covers/fog/FogController.h"
#include "covers/fog/FogCreatorRound.h"
#include "covers/fog/FogSpritesController.h"
#include "debug/bot/BotDebug.h"
#include "level/status/SceneStatusController.h"
#include "support/TestLevel.h"

namespace game
{
namespace
{
using support::LevelSketch;
using support::TestLevel;
using testing::ElementsAre;

/// The fog on so many cells from the bottom left, as "~" and ".", top row first.
std::vector<std::string> FogMap(int width, int height)
{
    // Row 0 is the bottom of the board but the last string, hence the flipped index.
    std::vector<std::string> rows(height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            rows[height - 1 - row] += FogOn(TestLevel::board()->GetCell(column, row)) ? '~' : '.';
    return rows;
}
}

TEST(Fog, AMatchThatTouchesItSpreadsItAndOnlyNewFogCounts)
{
    TestLevel level(LevelSketch{"r b y p+fog", "g r+fog r y"}.Goal("Fog", -1));
    // Eight cells, two of them fogged already. The match in columns 0 to 2 of the bottom row
    // touches the fog at (1, 0) and adds two cells, which leaves 4.
    EXPECT_EQ(level.GoalLeft(), 6);
    level.Swap({0, 0}, {0, 1});
    Loop::Step(Time::stepsPerSecond / 2);
    EXPECT_THAT(FogMap(4, 2), ElementsAre("...~", "~~~."));
    EXPECT_EQ(level.GoalLeft(), 4);
}

TEST(Fog, ALineBlastCarriesOnTheFogThatItStandsInOrMeets)
{
    TestLevel level({"r b H+fog y goo_2 p", "# # # # # #", "r b H y+fog g p"});
    BotDebug::isFast = true;
    level.At({2, 2}).gem->Crush(DestroyType::Bomb);
    level.At({2, 0}).gem->Crush(DestroyType::Bomb);
    // Read without stepping, as fast mode does its work within the calls. The upper blast starts
    // in fog and fills its row except for the goo, which it passes over. The lower one starts
    // clear, so it carries fog only onwards from (3, 0), and nothing to its left changes.
    EXPECT_THAT(FogMap(6, 3), ElementsAre("~~~~.~", "......", "...~~~"));
}

TEST(Fog, AWrappedBlastFansOutTheFogThatItMeets)
{
    TestLevel level({". . . . .", ". . fog . .", ". . . . .", ". . . . .", ". . . . ."});
    const Vec2i centre{2, 2};
    FogCreatorRound blast(level.At(centre).cell, false);
    // The rings go to the same blast from the centre outwards. The product test drops the corners
    // of the outer ring, as 2 * 2 is 4. Fog is met at (2, 3) in ring 1, so only the cells beyond
    // and beside it are filled.
    for (int radius = 0; radius <= 2; ++radius)
    {
        std::vector<Vec2i> ring;
        for (int x = -radius; x <= radius; ++x)
            for (int y = -radius; y <= radius; ++y)
                if (std::max(std::abs(x), std::abs(y)) == radius && std::abs(x * y) < 4)
                    ring.push_back(centre + Vec2i(x, y));
        blast.CreateFogOnCells(ring);
    }
    EXPECT_THAT(FogMap(5, 5), ElementsAre(".~~~.", "~~~~~", ".....", ".....", "....."));
}

TEST(Fog, JoinsItsNeighboursButNotAcrossAWall)
{
    LevelSketch sketch{"r b y p", "g+fog r+fog r+fog y"};
    // The wall stands on the left side of (2, 0), between two fogged cells.
    sketch.board().Add({"Barriers", "barrier_3", {2, 0}});
    TestLevel level(sketch);
    const auto middle = FogOn(level.At({1, 0}).cell)->spritesController;
    EXPECT_TRUE(middle->GetDirectionedLink(Direction::Left));
    EXPECT_FALSE(middle->GetDirectionedLink(Direction::Right));
}

class FogBottle : public testing::TestWithParam<bool>
{
};

TEST_P(FogBottle, BreaksOnItsLastLifeAndFogsItsCrossPastObstaclesUpToAHole)
{
    TestLevel level(LevelSketch{"r b y p w g", "g r r y b w", "b goo_2 fog_bottle_3 w # y", "y p g b p r"}
                        .Goal("FogBottle", -1)
                        .Goal("Fog", 20));
    BotDebug::isFast = GetParam();
    const auto bottle = level.At({2, 1}).gem;
    for (int hits = 0; hits < 3; ++hits)
    {
        EXPECT_EQ(level.GoalLeft(0), 1);
        // A damage and a click in one pass cost one life between them: the bottle still stands
        // when the third pass begins.
        bottle->Damage(DestroyType::Match);
        bottle->Click();
        Loop::Step(45);
    }
    // The goo at (1, 1) stays clear but doesn't stop the fog, while the hole at (4, 1) shields the
    // cell behind it. Six cells are fogged, so 20 becomes 14.
    EXPECT_THAT(FogMap(6, 4), ElementsAre("..~...", "..~...", "~.~~..", "..~..."));
    EXPECT_EQ(level.GoalLeft(0), 0);
    EXPECT_EQ(level.GoalLeft(1), 14);
    EXPECT_FALSE(level.At({2, 1}).cell->blocked());
}

INSTANTIATE_TEST_SUITE_P(InFastModeToo, FogBottle, testing::Bool());

TEST(Fog, CoveringTheBoardWinsEvenWithTheLastMove)
{
    TestLevel level(LevelSketch{"r+fog b+fog y+fog p w+fog", "g+fog r+fog r+fog fog_bottle_1 b"}.Goal("Fog", -1).Moves(1));
    // The match lies beside the bottle, whose cross covers the three cells still clear: (3, 1),
    // (3, 0) and (4, 0).
    level.Swap({0, 0}, {0, 1});
    Loop::Step(3 * Time::stepsPerSecond);
    EXPECT_TRUE(level.scene()->status->isSuccess());
}
}

namespace game
{
namespace
{
/// A board that one special, set off by the level's last move, fogs all over.
struct FogBlast
{
    const char* name;
    std::vector<std::string> rows;
    // If both cells are the same, the special goes off where it stands.
    Vec2i from;
    Vec2i to;
};

class FogGoal : public testing::TestWithParam<std::tuple<FogBlast, bool>>
{
};

TEST_P(FogGoal, IsWonByABlastThatCarriesTheFogWithTheLastMove)
{
    const auto& [blast, isFast] = GetParam();
    TestLevel level(LevelSketch(blast.rows).Goal("Fog", -1).Moves(1).Colours("gypw"));
    BotDebug::isFast = isFast;
    ASSERT_GE(level.GoalLeft(), 1);
    level.Swap(blast.from, blast.to);
    // Waits for the end rather than a fixed time, as the blasts differ in length; the message
    // tells how many cells stayed clear.
    ASSERT_TRUE(support::StepUntil([&] { return level.scene()->status->isEnd(); }, 20.0f)) << level.GoalLeft() << " left";
    EXPECT_TRUE(level.scene()->status->isSuccess()) << level.GoalLeft() << " left";
}

// In the first case the line blast starts beside fog in its row, in the second it is swapped from
// a clear cell into fog, and in the third the only fog on the board is under the wrapped bomb
// itself.
const FogBlast blasts[] = {
    {"Line", {"p+fog y+fog w+fog p+fog", "g H+fog w g"}, {1, 0}, {2, 0}},
    {"LineSwappedIntoFog", {"p+fog y+fog w+fog p+fog", "g+fog H w+fog g"}, {1, 0}, {2, 0}},
    {"Wrapped", {"p y w y", "w W+fog y p", "y p w g"}, {1, 1}, {1, 1}},
};

// Yields names such as Line_Fast; GoogleTest accepts only letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(EachBlast, FogGoal, testing::Combine(testing::ValuesIn(blasts), testing::Bool()), [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Fast" : "");
});
}
}
