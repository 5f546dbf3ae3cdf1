#pragma once

#include "core/Game.h"

namespace game
{
class BoardController;
class CellController;
class GemController;

/// The gravity of one board: sends resting objects down, or diagonally where nothing can come from above.
/// It only starts the moves. The turn-taking between two diagonals lives in the cells' triggers.
class BoardFallsLauncher
{
public:
    explicit BoardFallsLauncher(Ref<BoardController> board = nullptr) : board(std::move(board)) {}

    /// One pass over the board, bottom row first.
    void Launch();
    /// Sends the cell's object on if it rests and has somewhere to go.
    bool CheckAndPostForCellNotMoving(const Ref<CellController>& cell);
    /// The same for an object that has just reached the cell and is still moving.
    bool CheckAndPostForCell(const Ref<CellController>& cell);

private:
    bool TryPostDown(const Ref<CellController>& cell, const Ref<GemController>& gem);
    bool TryPostSide(const Ref<CellController>& cell, const Ref<GemController>& gem);
    bool CheckPermission(const Ref<CellController>& postCell, const Ref<CellController>& getCell) const;
    /// A book with no cell below it, which may cut in ahead of what falls from above.
    bool IsBookPosting(const Ref<CellController>& cell) const;
    bool CanGetFromGetTriggerSide(const Ref<CellController>& cell) const;
    /// Sooner or later something will fall into the cell from straight above.
    bool CanGetFromUpInPerspective(const Ref<CellController>& cell) const;

    Ref<BoardController> board;
};
}
