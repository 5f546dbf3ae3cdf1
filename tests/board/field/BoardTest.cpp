/*
 * Checks boards drawn by DrawnBoard for how cells find their neighbours, how walls and triggers
 * behave, and how the board finds moves, recolours gems, keeps its map of gems and fades in.
 * Coordinates are (column, row) with row 0 at the bottom, although the pictures are written top
 * row first. Most tests ask the board directly; those on fading and jolts also step the frame
 * loop, as their effect unfolds over time.
 */
#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/field/CoordinatesOnBoardCalculator.h"
#include "board/field/DrawnBoard.h"
#include "board/gems/GemController.h"
#include "board/turn/KindBomb.h"
#include "support/Support.h"

namespace game
{
namespace
{

using enum Direction;

TEST(Neighbourhood, ThePathwayTurnsWithGravity)
{
    const DrawnBoard board({"...", "...", "..."});
    // Taken once, before the gravity changes, so the same object must answer by the directions
    // that the cells have at the moment of the call.
    const CellAroundPathway& pathway = board->GetCell(1, 1)->cellAroundPathway;
    const struct
    {
        Direction gravity;
        Vec2i down, downLeft, upRight;
    } cases[] = {{Down, {1, 0}, {0, 0}, {2, 2}},
                 {Left, {0, 1}, {0, 2}, {2, 0}},
                 {Up, {1, 2}, {2, 2}, {0, 0}},
                 {Right, {2, 1}, {2, 0}, {0, 2}}};
    for (const auto& c : cases)
    {
        board.SetGravity(c.gravity);
        EXPECT_EQ(pathway.down()->coordinates(), c.down);
        EXPECT_EQ(pathway.downLeft()->coordinates(), c.downLeft);
        EXPECT_EQ(pathway.upRight()->coordinates(), c.upRight);
        for (const Direction way : {Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight})
            EXPECT_EQ(pathway.GetDirection(pathway.GetCellAroundOneStepped(way)), way);
    }
}

TEST(Neighbourhood, AWalkFollowsABend)
{
    const DrawnBoard board({"...", "..."});
    // The path now runs (0, 1), (0, 0), (1, 0), (2, 0), which is three steps down. Backwards, the
    // input directions lead from (1, 0) through (0, 0) to (0, 1).
    board->GetCell(0, 0)->outputDirection = Right;
    board->GetCell(1, 0)->inputDirection = board->GetCell(1, 0)->outputDirection = Right;

    EXPECT_EQ(board->GetCell(0, 1)->cellAroundPathway.GetCellAround(Down, 3), board->GetCell(2, 0));
    EXPECT_EQ(board->GetCell(1, 0)->cellAroundPathway.GetCellAround(Up, 2), board->GetCell(0, 1));
    EXPECT_EQ(board->GetNearestDownCollectOrLastGemmedCell(board->GetCell(0, 1)), board->GetCell(2, 0));
}

TEST(Neighbourhood, WallsCloseACornerOnlyWhenBothWaysRoundAreBarred)
{
    for (const Direction gravity : {Down, Left, Up, Right})
    {
        const DrawnBoard board({"...", "...", "..."});
        board.SetGravity(gravity);
        const auto cell = board->GetCell(1, 1);
        // The corner's name depends on gravity: (2, 2) is up right when gems fall down, and down
        // left when they fall up.
        const Direction toCorner = cell->cellAroundPathway.GetDirection(board->GetCell(2, 2));

        // These two walls bar the way over (1, 2) but leave the one over (2, 1), so the corner
        // stays within reach until the third wall closes that as well.
        board.Wall({1, 1}, Up);
        board.Wall({2, 2}, Left);
        EXPECT_FALSE(cell->cellAroundForChange.up());
        EXPECT_TRUE(cell->cellAroundForMatch.up());
        EXPECT_TRUE(cell->cellAroundPathway.GetCellAroundOneStepped(toCorner));

        board.Wall({2, 2}, Down);
        EXPECT_FALSE(cell->cellAroundPathway.GetCellAroundOneStepped(toCorner));
    }
}

TEST(Cell, TriggersAlternateUnlessASideIsADeadEndOrFixed)
{
    const DrawnBoard board({"....", "#..."});
    // Its lower left neighbour (0, 0) is the hole, so a switch must end on DownRight.
    CellPostTrigger& besideHole = *board->GetCell(1, 1)->postTrigger;
    besideHole.Switch();
    EXPECT_EQ(besideHole.direction(), DownRight);

    CellPostTrigger& open = *board->GetCell(2, 1)->postTrigger;
    const Direction before = open.direction();
    open.Switch();
    EXPECT_EQ(open.oppositeDirection(), before);
    EXPECT_NE(open.direction(), before);

    open.SetFixedDirection(DownLeft);
    open.SetFixedDirection(Down);
    open.Switch();
    EXPECT_EQ(open.direction(), DownLeft);
}

TEST(Cell, AGemThatLeavesDoesNotFreeTheCellOfItsSuccessor)
{
    const DrawnBoard board({"rg"});
    const auto cell = board->GetCell(0, 0);
    cell->SetBusy(true, board->GetGem(1, 0));
    // The red gem is no longer the host, so its release is ignored; a release with null frees the
    // cell whoever holds it.
    cell->SetBusy(false, board->GetGem(0, 0));
    EXPECT_EQ(cell->GetHost(), board->GetGem(1, 0));
    cell->SetBusy(false, nullptr);
    EXPECT_FALSE(cell->busy());
}

TEST(Wall, OnlyACrossingOrAreaBlastSuitsIt)
{
    const DrawnBoard board({"..", ".."});
    const auto horizontal = board.Wall({0, 0}, Up);
    const auto vertical = board.Wall({0, 0}, Right);
    // A line blast breaks the walls that it would cross: a horizontal one runs along the row and
    // meets the vertical wall.
    const struct
    {
        KindBomb blast;
        bool breaksHorizontal, breaksVertical;
    } cases[] = {{KindBomb::Horizontal, false, true},
                 {KindBomb::Vertical, true, false},
                 {KindBomb::Wrapped, true, true},
                 {KindBomb::Dragonfly, true, true},
                 {KindBomb::Colour, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(horizontal->IsTypeSuit(c.blast), c.breaksHorizontal);
        EXPECT_EQ(vertical->IsTypeSuit(c.blast), c.breaksVertical);
    }
    horizontal->SetGooAbsorbed(true);
    EXPECT_FALSE(horizontal->Crush(KindBomb::Wrapped));
}

TEST(Wall, IsAttachedToBothCellsOfItsEdge)
{
    const DrawnBoard board({"..", ".."});
    const auto wall =
        board.Place("barrier/Barrier_Vertical", board->bordersContainer(), {1, 0})->GetComponent<BorderController>();
    wall->InitByTileMap({1, 0}, board->GetCellPosition(1, 0));
    // A vertical wall given (1, 0) stands on that cell's left edge, and this second Init attaches
    // it to both neighbours.
    board->Init();

    EXPECT_EQ(board->GetCell(0, 0)->GetBorder(Right), wall);
    EXPECT_EQ(board->GetCell(1, 0)->GetBorder(Left), wall);
    EXPECT_TRUE(board->GetCell(1, 1)->GetBorders().empty());

    DestroyImmediate(wall->OwnerRef());
    EXPECT_TRUE(board->CanBeChangedNow({0, 0}, {1, 0}));
}

TEST(Board, FadesInSweepBySweep)
{
    const DrawnBoard board({"..", ".."});
    board->EnableEmptyBoard();
    board->StartCoroutine(board->Fading(0.2f, 0.5f, 0.0f, 1.0f, true, 2));
    // At 0.4 seconds the cell at (0, 0) is done while the far corner hasn't begun, so the cells
    // don't fade all at once.
    support::StepSeconds(0.4f);
    EXPECT_EQ(board->GetCell(0, 0)->GetColor().a, 1.0f);
    EXPECT_EQ(board->GetCell(1, 1)->GetColor().a, 0.0f);

    EXPECT_TRUE(support::StepUntil([&] { return board->visibilityState == BoardVisibilityState::Visible; }));
    EXPECT_EQ(board->GetCell(1, 1)->GetColor().a, 1.0f);
}

TEST(Board, FindsEveryShapeOfMoveAndNoOther)
{
    // One swap turns rrgr into rrrg. In rrg? the last gem is a red one without its colour, so the
    // same swap gives nothing, and in rr#r there is no gem to swap across the hole.
    const struct
    {
        std::vector<std::string> picture;
        bool hasMove;
    } cases[] = {{{"rrgr"}, true},        {{"rgr", "brp"}, true}, {{"rrb", "rgr"}, true}, {{"rgb", "gbr"}, false},
                 {{"rrg", "bpy"}, false}, {{"rrg?"}, false},      {{"rr#r"}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawnBoard(c.picture)->CheckMoves(), c.hasMove) << c.picture.front();
}

TEST(Board, AWallStopsTheSwapButNotTheLine)
{
    const DrawnBoard board({"rrgr"});
    // The wall lies within the line but not on the swap between columns 2 and 3, which the next
    // wall bars.
    board.Wall({0, 0}, Right);
    EXPECT_TRUE(board->CheckMoves());
    board.Wall({2, 0}, Right);
    EXPECT_FALSE(board->CheckMoves());
}

TEST(Board, ForcesAMoveByRecolouring)
{
    const DrawnBoard withPair({"gr", "br", "yp"});
    ASSERT_FALSE(withPair->CheckMoves());
    EXPECT_TRUE(withPair->GenerateMove());
    // Red at (0, 0) can move right, under the two reds of column 1, which makes three.
    EXPECT_EQ(withPair->GetGem(0, 0)->color(), "Red");

    const DrawnBoard withoutPair({"rgby"});
    EXPECT_TRUE(withoutPair->GenerateMove());
    EXPECT_TRUE(withoutPair->CheckMoves());

    // A row of three has no fourth gem to swap in, so no recolouring helps.
    EXPECT_FALSE(DrawnBoard({"rgb"})->GenerateMove());
}

TEST(Board, KeepsNewGemsFromCompletingLinesAndSquares)
{
    const DrawnBoard board({"ybw", "y.r", "pbr"});
    // Blue stands above and below (1, 1) and would make a line; the two reds at the right form
    // neither a line nor a square with it.
    const ExceptionsData line = board->FindGemExceptions(1, 1);
    EXPECT_TRUE(line.Contains("BlueGem"));
    EXPECT_FALSE(line.Contains("RedGem"));
    EXPECT_TRUE(DrawnBoard({".r", "rr"})->FindGemExceptions(0, 1).Contains("RedGem"));
}

TEST(Board, KeepsItsGemMapInStep)
{
    const DrawnBoard board({"#.#", "rg."});
    // Only the top row feeds gems: (0, 0) and (2, 0) lie under holes and are not listed.
    EXPECT_EQ(board->listOfGenerateCell, BoardController::Cells{board->GetCell(1, 1)});
    EXPECT_FALSE(board->GetGem(-1, 0));

    const auto red = board->GetGem(0, 0);
    EXPECT_FALSE(board->SetGem(3, 0, red));
    board->SetGem(2, 0, red);
    EXPECT_FALSE(board->GetGem(0, 0));
    EXPECT_EQ(red->coordinates(), Vec2i(2, 0));

    board->Owner().SetActive(false);
    EXPECT_FALSE(board->GetGem(2, 0));
    EXPECT_EQ(board->GetGem(2, 0, true), red);
}

TEST(Board, ACopyRebuildsItselfWithItsOwnGemsAndGravity)
{
    const DrawnBoard board({"rg", "b."});
    board.SetGravity(Left);
    const auto copy = Instantiate(board.board);
    copy->Init();

    EXPECT_EQ(copy->GetGem(1, 1)->color(), "Green");
    EXPECT_NE(copy->GetGem(1, 1), board->GetGem(1, 1));
    EXPECT_FALSE(copy->GetGem(1, 0));
    EXPECT_EQ(copy->GetCell(1, 1)->cellAroundPathway.down(), copy->GetCell(0, 1));
}

TEST(Board, EverySweepReachesEachCellOnceFromItsStart)
{
    const DrawnBoard board({"......", "......", "......"});
    const std::vector<Vec2i> starts[] = {{{2, 0}, {3, 0}}, {{2, 0}, {3, 0}}, {{0, 0}}, {{0, 2}}, {{5, 0}}, {{5, 2}}};
    for (int variant = 0; variant < 6; ++variant)
    {
        const auto sweep = board->GetCellsForFading(variant);
        EXPECT_EQ(sweep.front(), starts[variant]);
        std::size_t reached = 0;
        for (const auto& group : sweep)
            reached += group.size();
        // The board has 6 x 3 cells; a single cell left out or visited twice would change the sum.
        EXPECT_EQ(reached, 18u);
    }
}

TEST(Board, JoltsNeverAddUp)
{
    const DrawnBoard board({"."});
    board->PlayBombExplode(0.0f);
    Loop::Step(4);
    EXPECT_NE(board->Owner().LocalPosition().x, 0.0f);
    // Starts while the first jolt still displaces the board, so taking the current place as the
    // one to return to would leave it off zero.
    board->PlayBombExplode(0.0f);
    support::StepSeconds(0.4f);
    EXPECT_EQ(board->Owner().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(board->Owner().LocalEuler(), Vec3(0.0f));
}

TEST(Board, AGapInTheGridIsFilledByWholeCells)
{
    std::vector<Ref<SceneObject>> placed;
    for (const float x : {0.0f, 0.1f, 4.56f})
        placed.emplace_back(SceneObject::Create("Cell"))->SetPosition({x, 0.0f, 0.0f});
    // 0.0 and 0.1 fall into one column and 4.56 is three widths of 1.52 away, so the empty places
    // at 1.52 and 3.04 are filled in, and 3.04 has index 2.
    const auto columns = CoordinatesOnBoardCalculator::GenerateListOfXCoordinates(placed);
    EXPECT_EQ(columns.size(), 4u);
    EXPECT_EQ(CoordinatesOnBoardCalculator::FindIndexInCoords(3.04f, columns), 2);
}

}
}
