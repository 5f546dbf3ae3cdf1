/*
 * Checks matching, blasts, falling, the combo steps and swipe directions on drawn boards. Most
 * tests build a SketchedBoard, call TurnController or launch the falls, and read back gem lists,
 * crush records or the picture. Much of TurnController is called statically and finds the board
 * through the global links, so the sketched level must stay alive even where a test hardly
 * mentions it. Positions are column, then row from the bottom.
 */
#include "SketchedBoard.h"

#include "board/turn/ClickController.h"

namespace game
{
using Picture = std::vector<std::string>;
using testing::ElementsAre;

TEST(Match, AShapeMakesItsSpecial)
{
    struct Case
    {
        const char* shape;
        Picture picture;
        Vec2i from;
        std::size_t size;
        KindBomb special;
    };
    // The size counts only gems that belong to the shape. In "three, and one beside" the red above
    // the row is left out, giving 3, while the stem of two does join a row of five, giving 7.
    // Where shapes overlap, five in a row wins over the stem's T, and an L or T wins over the
    // square inside it.
    const Case cases[] = {
        {"a pair", {"r r g"}, {0, 0}, 0, KindBomb::None},
        {"three without colour", {"o o o"}, {0, 0}, 0, KindBomb::None},
        {"three across a hole", {"r r _ r"}, {0, 0}, 0, KindBomb::None},
        {"three, and one beside", {"o r o", "r r r", "o o o"}, {1, 1}, 3, KindBomb::None},
        {"a row of four", {"r r r r"}, {2, 0}, 4, KindBomb::Vertical},
        {"a column of four", {"r", "r", "r", "r"}, {0, 1}, 4, KindBomb::Horizontal},
        {"a square", {"r r", "r r"}, {1, 0}, 4, KindBomb::Dragonfly},
        {"a square with a tail", {"r r o", "r r r"}, {1, 0}, 5, KindBomb::Dragonfly},
        {"an L", {"r o o", "r o o", "r r r"}, {0, 0}, 5, KindBomb::Wrapped},
        {"an L with a square in its corner", {"r o o", "r r o", "r r r"}, {0, 0}, 6, KindBomb::Wrapped},
        {"a T with a square beside its stem", {"o r o", "r r o", "r r r"}, {1, 0}, 6, KindBomb::Wrapped},
        {"a cross", {"o r o", "r r r", "o r o"}, {1, 1}, 5, KindBomb::Wrapped},
        {"five", {"r r r r r"}, {2, 0}, 5, KindBomb::Colour},
        {"five with a stem", {"o o r o o", "o o r o o", "r r r r r"}, {2, 0}, 7, KindBomb::Colour},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shape);
        const SketchedBoard level(c.picture);
        const auto match = TurnController::FindSameColoredBlocks(c.from.x, c.from.y);
        // The result has three forms: no value means wait, an empty list means no match, and a
        // filled list is the match.
        ASSERT_TRUE(match);
        EXPECT_EQ(match->size(), c.size);
        EXPECT_EQ(TurnController::KindOfBomb(*match), c.special);
        // The main gem must be the one the search started from; an empty match has none to ask
        // for.
        EXPECT_TRUE(match->empty() || TurnController::GetMainElementInList(*match) == level.At(c.from));
    }
}

TEST(Match, WaitsOnlyForGemsOfItsColourThatAreStillFallingIntoIt)
{
    // The ones that wait have a falling red that will extend the row or close a square, even from
    // two cells up over a gap. The others have the wrong colour, a red that is not falling, or a
    // falling red on top of the row, where it adds nothing to the shape.
    const std::pair<Picture, bool> cases[] = {
        {{"r r R"}, true},
        {{"o o o R", "o o o .", "r r r ."}, true},
        {{"r R", "r r"}, true},
        {{"o o o G", "r r r ."}, false},
        {{"o o o r", "r r r ."}, false},
        {{"R o o", "r r r"}, false},
    };
    for (const auto& [picture, waits] : cases)
    {
        const SketchedBoard level(picture);
        EXPECT_EQ(!TurnController::FindSameColoredBlocks(0, 0), waits) << testing::PrintToString(picture);
    }
}

TEST(Match, ANeighbourOfTwoMatchedGemsIsHitOnce)
{
    // The green touches the L both from the left and from below, yet is listed once. The object in
    // the top right corner touches it only diagonally and is not listed.
    const SketchedBoard level({"r o o", "r g o", "r r r"});
    const auto match = *TurnController::FindSameColoredBlocks(0, 0);
    for (const auto& gem : match)
        gem->canDamageNeighboursWhileMatch = true;
    EXPECT_THAT(TurnController::GetGemsAround(match), ElementsAre(level.At({1, 1}), level.At({2, 1}), level.At({1, 2})));
}

TEST(Match, HitsItsNeighboursPlainlyBeforeItsOwnGemsAreCrushed)
{
    const SketchedBoard level({"g o o", "r r r"});
    const auto match = *TurnController::FindSameColoredBlocks(0, 0);
    for (const auto& gem : match)
        gem->canDamageNeighboursWhileMatch = true;
    level.turns->DestroyGemCombinationInList(match);

    // Ends up as the latest crush number among the neighbours, which each matched gem has to
    // exceed.
    int lastHit = 0;
    for (const int column : {0, 1, 2})
    {
        const auto neighbour = level.At({column, 1});
        EXPECT_EQ(neighbour->crushes, 1);
        EXPECT_EQ(neighbour->crushedBy, DestroyType::None);
        lastHit = std::max(lastHit, neighbour->crushedAs);
    }
    for (const auto& gem : match)
    {
        EXPECT_EQ(gem.As<SketchedGem>()->crushedBy, DestroyType::Match);
        EXPECT_GT(gem.As<SketchedGem>()->crushedAs, lastHit);
    }
}

TEST(Blast, CrushesThreeGemsAFrame)
{
    const SketchedBoard level({"r r r r r r r"});
    const auto gems = TurnController::FindSpecificColoredGems("r", false);
    level.turns->FastDestroy(gems, DestroyType::Bomb, KindBomb::Colour, true, false);
    // The first three fall within the call itself, before a frame is stepped. Seven gems then need
    // two more frames: 3, 6, 7.
    for (const int crushed : {3, 6, 7})
    {
        // Comparing with exactly 1 also catches a gem that is crushed twice.
        EXPECT_EQ(std::ranges::count_if(gems, [](const auto& gem) { return gem.template As<SketchedGem>()->crushes == 1; }),
                  crushed);
        Loop::Step();
    }
}

TEST(Blast, ShapesKeepTheirOrderAndStayOnTheBoard)
{
    const SketchedBoard level(Picture(8, ". . . . . . . ."));
    const auto ringSize = [&](Vec2i centre, int radius) {
        return TurnController::GetCircleLineOfGems(level.board->GetCell(centre), radius, 2, level.board).size();
    };
    EXPECT_EQ(ringSize({4, 4}, 0), 1U);
    EXPECT_EQ(ringSize({4, 4}, 1), 8U);
    // A ring of radius 2 has 16 cells, and its four corners are left out. From the corner of the
    // board 5 of those cells are in bounds, and losing (2, 2) leaves 4.
    EXPECT_EQ(ringSize({4, 4}, 2), 12U);
    EXPECT_EQ(ringSize({0, 0}, 2), 4U);

    // The upper of the two centres comes first although it is given second, and neither centre is
    // in the list. Cells beyond the edge are dropped in the next check, and centres that are not
    // side by side give no value.
    EXPECT_THAT(*TurnController::GetDoubleCrossCircleLineOfGems({3, 5}, {3, 6}, 1),
                ElementsAre(Vec2i(2, 6), Vec2i(3, 7), Vec2i(4, 6), Vec2i(2, 5), Vec2i(3, 4), Vec2i(4, 5)));
    EXPECT_THAT(*TurnController::GetDoubleCrossCircleLineOfGems({1, 0}, {0, 0}, 1),
                ElementsAre(Vec2i(2, 0), Vec2i(1, 1), Vec2i(0, 1)));
    EXPECT_FALSE(TurnController::GetDoubleCrossCircleLineOfGems({0, 0}, {1, 1}, 1));
    // The wave spreads outward, left before right at each distance.
    EXPECT_THAT(TurnController::GetCoordinatesForStrippedWave({4, 4}, true, false),
                ElementsAre(Vec2i(3, 4), Vec2i(5, 4), Vec2i(2, 4), Vec2i(6, 4), Vec2i(1, 4), Vec2i(7, 4)));
}

TEST(Blast, TwoSpecialsMeetHalfWayWithTheMovedOneInFront)
{
    const SketchedBoard level({"r g"});
    SceneObject& moved = level.At({0, 0})->Owner();
    SceneObject& met = level.At({1, 0})->Owner();
    // Taken before the coroutine starts, as both objects move from then on.
    const Vec2 middle = (moved.Position() + met.Position()) / 2.0f;

    const auto meeting =
        level.turns->StartCoroutine(TurnController::ChangeWithAbsorbEachOther(level.At({0, 0}), level.At({1, 0})));
    support::StepSeconds(0.22f);
    // The moved gem started on the left, so by now the two have passed each other; they come back
    // to the middle afterwards.
    EXPECT_GT(moved.Position().x, met.Position().x);
    ASSERT_TRUE(support::StepUntil([&] { return meeting.terminated(); }, 0.2f));
    EXPECT_TRUE(Approximately(Vec2(moved.Position()), middle) && Approximately(Vec2(met.Position()), middle));
    EXPECT_LT(moved.Position().z, met.Position().z);
    EXPECT_TRUE(Approximately(met.LocalScale(), Vec3(0.9f)));
}

TEST(Gravity, AGemSlidesOnlyWhereNothingCanComeFromAbove)
{
    const std::pair<Picture, Picture> cases[] = {
        {{"r #", ". ."}, {". #", "r ."}},
        {{"r #", "# ."}, {". #", "# r"}},
        {{"r _", "# ."}, {". _", "# r"}},
        {{"# g", "r .", "# ."}, {"# .", "r g", "# ."}},
    };
    for (const auto& [before, after] : cases)
    {
        const SketchedBoard level(before);
        // One launch moves a gem by one cell. In the last case green drops into the middle row and
        // stops there, and red does not slide, because green can still come down from above.
        level.board->fallsLauncher.Launch();
        EXPECT_EQ(level.Picture(), after);
    }
}

TEST(Gravity, ACellUnderABlockerTakesFromItsTwoSidesInTurn)
{
    // Both side gems stand on blockers, so sliding into the middle cell is their only way down.
    SketchedBoard level({"r # g", "# . #"});
    std::string arrivals;
    for (int i = 0; i < 4; ++i)
    {
        level.board->fallsLauncher.Launch();
        const auto arrived = level.At({1, 0});
        ASSERT_TRUE(arrived);
        arrivals += arrived->gemColor;
        // The cell is freed and the arrived gem switched off, then a gem of the same colour goes
        // back to the side it came from. Both sides are thus filled at each launch, and only the
        // turn decides.
        level.board->GetCell(1, 0)->SetBusy(false, arrived);
        arrived->Owner().SetActive(false);
        level.Put({arrivals.back() == 'r' ? 0 : 2, 1}, arrivals.back());
    }
    // Either side may begin, as long as they alternate.
    EXPECT_THAT(arrivals, testing::AnyOf("rgrg", "grgr"));
}

TEST(Cascade, ItsSoundClimbsAndComesDownAgain)
{
    const auto turns = SceneObject::Create("Level")->AddComponent<TurnController>();
    std::string steps;
    // The value is read before it is raised. It climbs from 0 to 6, goes back down to 0 and starts
    // again, a cycle of 12 steps.
    for (int i = 0; i < 15; ++i, turns->IncreaseCombometer())
        steps += std::to_string(turns->GetCombometer());
    EXPECT_EQ(steps, "012345654321012");
}

TEST(Swipe, GoesAlongTheLongerAxisAndUpOrDownOnATie)
{
    // The first swipe goes 2 left and 1 up, so left wins. The second goes 1 each way, and the tie
    // goes to up. The third goes 1 right and 2 down.
    EXPECT_EQ(ClickController::GetDirection({1, 1}, {-1, 2}), Direction::Left);
    EXPECT_EQ(ClickController::GetDirection({1, 1}, {2, 2}), Direction::Up);
    EXPECT_EQ(ClickController::GetDirection({1, 1}, {2, -1}), Direction::Down);
}
}
