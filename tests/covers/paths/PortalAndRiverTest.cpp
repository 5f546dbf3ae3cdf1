/*
 * Plays small boards on which gems travel other than by a plain fall: through a pair of portals,
 * or on boats along a river. Cells are given as {column, row} with row 0 at the bottom, so the
 * last string of a sketch is row 0. The usual course is to build a level from a sketch, keep
 * references to the gems to follow, make a swap and check where those gems ended up. Tests that
 * look into a portal passage step the loop only until a GemInPortalController turns up, and act
 * before the board settles.
 */
#include "board/files/Parametres.h"
#include "covers/portals/GemInPortalController.h"
#include "covers/portals/PortalController.h"
#include "covers/river/BoatController.h"
#include "covers/river/RiverCellController.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "level/status/GravityHintController.h"
#include "level/status/SceneStatusController.h"
#include "support/TestLevel.h"

namespace game
{
namespace
{

using support::LevelSketch;
using support::TestLevel;

/// The left column feeds the one at the right through a portal; a swap at the right makes room there.
LevelSketch WithPortal()
{
    // Swapping (5, 0) with (4, 0) puts a green under the greens at (4, 1) and (4, 2). Those three
    // clear, and the # at (4, 3) has no gem to drop, so the gem at (0, 0) comes through the portal
    // to fill the gap.
    LevelSketch sketch{"y w p # # #", "p y w # g b", "w p y # g w", "b w p # y g"};
    sketch.board()
        .Add({"Portals", "portal_in", {0, 0}, {1, 1}, 0, {{"id", "1"}}})
        .Add({"Portals", "portal_out", {4, 2}, {1, 1}, 0, {{"id", "1"}}});
    return sketch;
}

// Both ends are checked, since a passage involves the entrance as well as the exit: neither may
// keep its mask on or its cell blocked.
void ExpectNoPassageIsLeft()
{
    EXPECT_FALSE(FindComponent<GemInPortalController>(true));
    for (const auto& portal : FindComponents<PortalController>())
    {
        EXPECT_FALSE(portal->GetComponentInChildren<SpriteMask>()->Enabled());
        EXPECT_FALSE(portal->myCell->blocked());
    }
}

TEST(Portals, AGemShrinksIntoOneAsItGrowsFromTheOther)
{
    TestLevel level(WithPortal());
    const auto traveller = level.At({0, 0}).gem;
    level.Swap({5, 0}, {4, 0});
    ASSERT_TRUE(support::StepUntil([] { return static_cast<bool>(FindComponent<GemInPortalController>()); }, 3.0f));
    Loop::Step(4);
    // The two scales should add up to about 1: if the gem coming out has grown to 0.3, the one
    // going in must be between 0.5 and 0.9.
    const float grown = traveller->Owner().LocalScale().x;
    EXPECT_THAT(grown, testing::AllOf(testing::Gt(0.0f), testing::Lt(1.0f)));
    EXPECT_NEAR(FindComponent<GemInPortalController>()->Owner().LocalScale().x, 1.0f - grown, 0.2f);

    level.Settle();
    // It started in column 0, so a column of 4 or more proves that it crossed over.
    EXPECT_GE(traveller->column, 4);
    EXPECT_EQ(traveller->Owner().LocalScale(), Vec3(1.0f));
    ExpectNoPassageIsLeft();
}

TEST(Portals, AGemThatHasComeOutIsSeenWholeInItsNewCell)
{
    TestLevel level(WithPortal());
    const auto traveller = level.At({0, 0}).gem;
    const auto exit = level.At({4, 2}).cell;
    level.Swap({5, 0}, {4, 0});
    // Both conditions are needed: the passage must still be running, or there would be no portal
    // mask left to test, and the gem must be nearly full size.
    ASSERT_TRUE(support::StepUntil(
        [&] { return FindComponent<GemInPortalController>() && traveller->Owner().LocalScale().x > 0.8f; }, 3.0f));
    // Its middle is below the portal's edge now; only the part still above it is hidden.
    ASSERT_LT(traveller->Owner().Position().y, exit->Owner().Position().y + Parametres::halfCellSizeUnits.y);

    const auto middle = [&] {
        // A little below its middle, clear of the portal's sparkle.
        const Vec2i pixel(Camera::main()->WorldToScreenPoint(traveller->Owner().Position() - Vec3(0.0f, 0.2f, 0.0f)));
        return Screen::Capture().GetPixel(pixel.x, pixel.y);
    };
    // As while the shine sweeps over it: the mask of its own shape that shows the shine.
    traveller->EnableMask(true);
    // No step is made between the two captures, so the gem stands still and the colours can be
    // compared exactly. With the interaction set to None no mask can hide the pixel, so an equal
    // colour means that the portal's mask was not hiding it before.
    const Color inPassage = middle();
    traveller->SetMaskInteraction(SpriteMaskInteraction::None);
    EXPECT_EQ(inPassage, middle());
    traveller->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
}

TEST(Portals, AGemDestroyedInMidPassageLeavesNothingBehind)
{
    TestLevel level(WithPortal());
    const auto traveller = level.At({0, 0}).gem;
    level.Swap({5, 0}, {4, 0});
    ASSERT_TRUE(support::StepUntil([] { return static_cast<bool>(FindComponent<GemInPortalController>()); }, 3.0f));
    traveller->DestructWithoutScore();
    level.Settle();
    ExpectNoPassageIsLeft();
    // Gems in both the bottom cell and the exit show that the column went on filling after the
    // traveller was lost.
    EXPECT_TRUE(level.At({4, 0}).gem && level.At({4, 2}).gem);
}

TEST(Portals, NoLineRunsThroughOne)
{
    // Gems fall from (1, 2) into the portal, over the red gem at (1, 1): the reds of that column make no line.
    LevelSketch sketch{"g b y p g", //
                       "y r b w g", //
                       "b r w g b", //
                       "r w p b y"};
    sketch.board()
        .Add({"Portals", "portal_in", {1, 2}, {1, 1}, 0, {{"id", "1"}}})
        .Add({"Portals", "portal_out", {3, 3}, {1, 1}, 0, {{"id", "1"}}});
    TestLevel level(sketch);
    ASSERT_TRUE(level.board()->CheckMoves());
    // The one move so far takes the green at (3, 1) to (4, 1), under the greens at (4, 2) and (4,
    // 3). Turning (4, 3) yellow removes it. What remains is the swap of (0, 0) and (1, 0), which
    // stacks three reds in column 1 but with the portal between the upper two, so it must not
    // count.
    level.board()->ChangeGem(level.At({4, 3}).gem, "Yellow");
    EXPECT_FALSE(level.board()->CheckMoves());

    level.Play({0, 0}, {1, 0});
    EXPECT_EQ(level.MovesSpent(), 0);
    EXPECT_EQ(level.At({1, 2}).name(), "RedGem");
}

/// A river under a board with a move in its top row.
LevelSketch WithRiver(const std::string& river)
{
    return {"r r g r", "g y w p", "w p b y", river};
}

TEST(Portals, TheGravityArrowAtOnePointsTheWayGemsFallIntoIt)
{
    TestLevel level(WithPortal());
    const auto entry = level.board()->GetCell(0, 0);
    ASSERT_EQ(entry->cellAroundPathway.down(), level.board()->GetCell(4, 2));
    entry->LaunchGravityHint();
    Loop::Step(1);
    // The arrow turns half round to point down, though the cell it leads to lies four columns to
    // the right and two rows up.
    EXPECT_EQ(entry->gravityHint->Owner().LocalEuler().z, 180.0f);
}

TEST(River, BoatsCarryTheirGemsOnAndWrapRound)
{
    TestLevel level(WithRiver("river_h_begin+boat river_h+boat river_h+boat river_h_end+boat"));
    std::vector<Ref<GemController>> passengers;
    passengers.reserve(4);
    for (int column = 0; column < 4; ++column)
        passengers.push_back(level.At({column, 0}).gem);
    // The swap turns the top row into r r r g. That line clears above everything else, so no gap
    // opens under the passengers in row 0 and only the boats move them.
    level.Play({3, 3}, {2, 3});
    for (int column = 0; column < 4; ++column)
    {
        // Each gem goes one column to the right, and the remainder brings the last one back:
        // column 3 gives (3 + 1) % 4 = 0.
        const auto place = level.At({(column + 1) % 4, 0});
        ASSERT_EQ(place.gem, passengers[column]);
        EXPECT_TRUE(Approximately(Vec2(place.gem->Owner().Position()), Vec2(place.cell->Owner().Position())));
        EXPECT_EQ(place.gem->GetColor().a, 1.0f);
    }
    EXPECT_EQ(FindComponents<BoatController>().size(), 4u);
    EXPECT_FALSE(level.scene()->status->isBlocked());
}

TEST(River, ABoatWithNowhereToGoStaysPutAndPlayGoesOn)
{
    // The river stops after two cells with no end piece, so the front boat has no river cell ahead
    // and the one behind it is held up too.
    TestLevel level(WithRiver("river_h_begin+boat river_h+boat b g"));
    const auto passenger = level.At({0, 0}).gem;
    level.Play({3, 3}, {2, 3});
    EXPECT_EQ(level.At({0, 0}).gem, passenger);
    EXPECT_FALSE(passenger->destroyed());
    EXPECT_FALSE(level.scene()->status->isBlocked());
}

}
}
