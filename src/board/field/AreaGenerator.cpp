/*
 * Walks depth first from the generating cells along the ways a gem can take, filling free cells,
 * then may sweep the grid for cells the walk missed. Both passes share one test for a free cell,
 * so neither replaces an existing gem.
 */
#include "board/field/AreaGenerator.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "level/scene/SceneController.h"

namespace game
{

AreaGenerator::AreaGenerator(BoardController& board) : board(board), waitingCovers(board) {}

void AreaGenerator::Generate()
{
    for (const auto& cell : board.listOfGenerateCell)
        FillFrom(cell, cell);
    if (board.considerBlockers)
        return;
    // Here each cell stands as its own generation cell, since no walk led to it.
    for (int row = board.rows - 1; row >= 0; --row)
        for (int column = 0; column < board.columns; ++column)
            GenerateInitialGem(board.GetCell(column, row), board.GetCell(column, row));
}

void AreaGenerator::FillFrom(const Ref<CellController>& cell, const Ref<CellController>& generationCell)
{
    // A cell belongs to the first generating cell that reaches it; this test also ends the
    // recursion where paths meet.
    if (!cell || std::ranges::count(visited, cell) > 0)
        return;
    visited.push_back(cell);

    const Vec2i at = cell->coordinates();
    if (waitingCovers.CanGenerateGemOnCell(at))
        GenerateInitialGem(cell, generationCell);

    // Read after the filling, so a gem made just now also decides whether the path goes on.
    const auto gem = board.GetGem(cell);
    const bool falls = (!gem || gem->isCanMoveDown) && !waitingCovers.ContainsWhoCantMoveDown(at);
    const bool slides = (!gem || gem->isCanMoveSide) && !waitingCovers.ContainsWhoCantMoveSide(at);
    for (const Direction way : {Direction::Down, Direction::DownLeft, Direction::DownRight})
        if ((way == Direction::Down ? falls : slides) && cell->CanPostTo(way))
            FillFrom(cell->cellAroundPathway.GetCellAroundOneStepped(way), generationCell);
}

void AreaGenerator::GenerateInitialGem(const Ref<CellController>& cell, const Ref<CellController>& generationCell)
{
    if (cell->gemmed() && !cell->blocked() && !cell->busy() && !board.GetGem(cell))
        SceneController::Generation()->GenerateInitialGem(cell->column, cell->row, &board, generationCell, false);
}

}
