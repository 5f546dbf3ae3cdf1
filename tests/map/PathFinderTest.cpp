/*
 * Checks the fine path grid, in which a cell is split into nine sub-cells, and the searches that
 * run over it. The first tests pin down how a lone PathNode places, blocks, hands out and measures
 * its sub-cells, since the searches rest on these. The later ones block sub-cells in a Grid and
 * pass its map to PathFinder, which answers with a path of pointers into that map or with none.
 * The Grid owns the sub-cells, so it has to outlive the paths.
 */
#include "map/paths/PathFinder.h"
#include "map/areas/PathNode.h"

#include <gtest/gtest.h>

using namespace game;

namespace
{

/// A loose grid of clear cells, as an area builds them, without a place in the world.
struct Grid
{
    // Cells are numbered from (0, 0), and as a cell's centre lies at three times its coordinates,
    // a 5 by 5 grid spans fine coordinates -1 to 13 both ways.
    Grid(int width, int height)
    {
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
            {
                // The cells are held by pointer and keep their addresses as more are added, so the
                // raw pointers put in parts stay valid.
                auto& cell = cells[{x, y}] = std::make_unique<PathNode>(PointInArray{x, y}, 0, false, nullptr);
                for (auto& part : cell->parts)
                    parts[part->TilePosition()] = part.get();
            }
    }

    PathNode& cell(int x, int y) { return *cells.at({x, y}); }
    /// Blocks every sub-cell of a column of the fine grid but those listed as gaps.
    void Wall(int fineX, int fromY, int toY, std::vector<int> gaps = {})
    {
        for (int y = fromY; y <= toY; ++y)
            if (std::find(gaps.begin(), gaps.end(), y) == gaps.end())
                parts.at({fineX, y})->pathClear = false;
    }

    std::map<PointInArray, std::unique_ptr<PathNode>> cells;
    PathFinder::Parts parts;
};

std::vector<PointInArray> Steps(const PathFinder::Path& path)
{
    std::vector<PointInArray> steps;
    for (PathNodePart* part : path)
        steps.push_back(part->TilePosition());
    return steps;
}

/// Every step is to a neighbouring sub-cell, and walkers only tread clear ones.
void ExpectWalkable(const PathFinder::Path& path)
{
    // Counting from 1 leaves the first sub-cell unchecked for being clear, and a path of one
    // sub-cell passes with nothing to compare.
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const PointInArray step = path[i]->TilePosition() - path[i - 1]->TilePosition();
        EXPECT_LE(std::abs(step.x), 1);
        EXPECT_LE(std::abs(step.y), 1);
        EXPECT_TRUE(path[i]->PathClear()) << path[i]->ToString();
    }
}

TEST(AreaGrid, SubCellsTileTheFineGridAndCarryTheirOffsets)
{
    struct Case
    {
        DirPart dir;
        PointInArray fine;
    };
    // A sub-cell lies at three times its cell plus an offset of -1 to 1 on each axis: cell (2, 3)
    // has its centre at (6, 9), so TopRight is (7, 10).
    const Case cases[] = {{DirPart::Top, {6, 10}},     {DirPart::TopRight, {7, 10}}, {DirPart::Right, {7, 9}},
                          {DirPart::TopLeft, {5, 10}}, {DirPart::Center, {6, 9}},    {DirPart::DownRight, {7, 8}},
                          {DirPart::Left, {5, 9}},     {DirPart::DownLeft, {5, 8}},  {DirPart::Down, {6, 8}}};
    PathNode cell({2, 3}, 0, false, nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(cell.Part(c.dir).TilePosition(), c.fine) << static_cast<int>(c.dir);
    EXPECT_EQ(PathNodePart::GetPartOffset(static_cast<DirPart>(42)), PointInArray::zero);

    // A sub-cell at fine (0, 0) is a real place, not an unset one, and negative cells stay on their side.
    PathNode origin({0, 0}, 0, false, nullptr);
    EXPECT_EQ(origin.Part(DirPart::Center).TilePosition(), PointInArray::zero);
    PathNode west({-1, 0}, 0, false, nullptr);
    EXPECT_EQ(west.Part(DirPart::Right).TilePosition(), (PointInArray{-2, 0}));
}

TEST(AreaGrid, BlocksCountUpAndDownAndNeverBelowZero)
{
    PathNode cell({0, 0}, 0, false, nullptr);
    EXPECT_TRUE(cell.PathClear());
    cell.SetPathClear(false);
    cell.SetPathClear(false);
    // Two blocks less one leave a count of 1, so the cell is still blocked; the last clearing
    // below finds the count at 0 already and leaves it there.
    cell.SetPathClear(true);
    EXPECT_FALSE(cell.PathClear());
    EXPECT_FALSE(cell.Part(DirPart::Center).PathClear()) << "a blocked cell blocks its sub-cells";
    cell.SetPathClear(true);
    cell.SetPathClear(true);
    EXPECT_EQ(cell.PathBlocksCount, 0);
    cell.SetPlaceCount(-3);
    EXPECT_EQ(cell.placeCount(), 0);
}

TEST(AreaGrid, FreePartGoesFromTheCentreOutwardsAndIsNoneWhenAllAreTaken)
{
    PathNode cell({1, 1}, 0, false, nullptr);
    const DirPart order[] = {DirPart::Center, DirPart::DownRight, DirPart::TopRight, DirPart::TopLeft, DirPart::DownLeft,
                             DirPart::Down,   DirPart::Right,     DirPart::Top,      DirPart::Left};
    for (DirPart dir : order)
    {
        ASSERT_NE(cell.GetFreePart(), nullptr);
        EXPECT_EQ(cell.GetFreePart()->Dir(), dir);
        cell.Part(dir).pathClear = false;
    }
    EXPECT_EQ(cell.GetFreePart(), nullptr);
}

TEST(AreaGrid, StepsAreAThirdStraightAndLongerAslant)
{
    PathNode cell({0, 0}, 0, false, nullptr);
    EXPECT_FLOAT_EQ(PathNodePart::Distance(cell.Part(DirPart::Center), cell.Part(DirPart::Top)), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(PathNodePart::Distance(cell.Part(DirPart::Center), cell.Part(DirPart::TopRight)), 1.4f / 3.0f);
    // Left at (-1, 0) and Top at (0, 1) are diagonal neighbours, so the step costs 1.4 / 3, which
    // prints as 0.466667.
    cell.Part(DirPart::Top).SetCameFrom(&cell.Part(DirPart::Left));
    EXPECT_FLOAT_EQ(cell.Part(DirPart::Top).lenghtToParent, 1.4f / 3.0f);
    EXPECT_EQ(cell.Part(DirPart::Top).ToString(), "[0;1]; Distance 0.466667");
}

TEST(PathFinder, WalksRoundAWallThroughItsGap)
{
    Grid grid(5, 5);
    // Fine column 6 runs through the centres of the cells at x = 2, and -1 to 13 is the grid's
    // full height, so (6, 12) is the one way across.
    grid.Wall(6, -1, 13, {12});
    // The fourth argument lets the search fly over blocks, and the fifth says that the target is a
    // cell instead of a fine coordinate: cell (4, 1) becomes its centre (12, 3).
    const auto path = PathFinder::GetPathFast(grid.parts, {0, 1}, {4, 1}, false, true);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front()->TilePosition(), (PointInArray{0, 3}));
    EXPECT_EQ(path->back()->TilePosition(), (PointInArray{12, 3}));
    ExpectWalkable(*path);
    const auto steps = Steps(*path);
    EXPECT_NE(std::find(steps.begin(), steps.end(), PointInArray{6, 12}), steps.end()) << "the walk goes through the gap";

    // A flyer crosses the wall straight.
    const auto flight = PathFinder::GetPathFast(grid.parts, {0, 1}, {4, 1}, true, true);
    ASSERT_TRUE(flight);
    // Fine x from 0 to 12, both ends counted, makes 13 sub-cells.
    EXPECT_EQ(flight->size(), 13u);
}

TEST(PathFinder, GivesNoneForMissingEndsFullStartsAndWalledTargets)
{
    Grid grid(3, 3);
    EXPECT_FALSE(PathFinder::GetPathFast(grid.parts, {0, 0}, {5, 5}, false, true)) << "a target cell outside the area";
    EXPECT_FALSE(PathFinder::GetPathFast(grid.parts, {-4, 0}, {1, 1}, false, false)) << "a start outside the area";

    // The target is walled in: walkers search all they reach and fail, a flyer gets there.
    grid.parts.at({6, 6})->pathClear = false;
    EXPECT_FALSE(PathFinder::GetPathFast(grid.parts, {0, 0}, {6, 6}, false, false));
    EXPECT_FALSE(PathFinder::GetPath(grid.parts, {0, 0}, {6, 6}, false, false));
    EXPECT_TRUE(PathFinder::GetPathFast(grid.parts, {0, 0}, {6, 6}, true, false));

    // A start cell without a free sub-cell gives none, even when its own sub-cell is the target.
    for (auto& part : grid.cell(0, 0).parts)
        part->pathClear = false;
    // Flying passes over blocks on the way, but the start must still be a free sub-cell.
    EXPECT_FALSE(PathFinder::GetPathFast(grid.parts, {0, 0}, {0, 0}, true, false));
}

TEST(PathFinder, StartsFromAFreeSubCellOfTheStartCell)
{
    Grid grid(3, 1);
    grid.cell(0, 0).Part(DirPart::Center).pathClear = false;
    const auto path = PathFinder::GetPathFast(grid.parts, {0, 0}, {2, 0}, false, true);
    ASSERT_TRUE(path);
    // With the centre taken, DownRight is next in the order of GetFreePart.
    EXPECT_EQ(path->front(), &grid.cell(0, 0).Part(DirPart::DownRight));
    ExpectWalkable(*path);
}

TEST(PathFinder, ExactSearchAndJoinedLegsEndOnTheGridsOwnSubCells)
{
    Grid grid(5, 5);
    grid.Wall(6, -1, 13, {0});
    const auto path = PathFinder::GetPath(grid.parts, {0, 4}, {4, 4}, false, true);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), &grid.cell(0, 4).Part(DirPart::Center));
    EXPECT_EQ(path->back(), &grid.cell(4, 4).Part(DirPart::Center));
    ExpectWalkable(*path);

    // The legs are walked between cell centres whatever the caller asks; a leg into the wall adds nothing.
    const auto legs = PathFinder::GetPath(grid.parts, {{0, 0}, {1, 0}, {2, 4}, {1, 4}}, true, false);
    ASSERT_TRUE(legs);
    EXPECT_EQ(legs->front(), &grid.cell(0, 0).Part(DirPart::Center));
    EXPECT_EQ(legs->back(), &grid.cell(1, 4).Part(DirPart::Center));
    EXPECT_FALSE(PathFinder::GetPath(grid.parts, {{0, 0}}, false, true));
}

TEST(PathFinder, EqualEstimatesExpandInTheOrderTheyWereFound)
{
    // With the straight step blocked, (-1, 1) and (1, 1) are equally near the target; the first found is taken.
    Grid grid(1, 2);
    grid.parts.at({0, 1})->pathClear = false;
    const auto path = PathFinder::GetPathFast(grid.parts, {0, 0}, {0, 2}, false, false);
    ASSERT_TRUE(path);
    EXPECT_EQ(Steps(*path), (std::vector<PointInArray>{{0, 0}, {-1, 1}, {0, 2}}));
}

}
