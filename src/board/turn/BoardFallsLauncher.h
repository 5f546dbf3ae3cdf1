#pragma once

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
    explicit BoardFallsLauncher(BoardController* board);

    /// One pass over the board, bottom row first.
    void Launch();
    /// Sends the cell's object on if it rests and has somewhere to go.
    bool CheckAndPostForCellNotMoving(CellController* cell);
    /// The same for an object that has just reached the cell and is still moving.
    bool CheckAndPostForCell(CellController* cell);

private:
    bool TryPost(CellController* cell, GemController* gem);
    bool TryPostDown(CellController* cell, GemController* gem);
    bool TryPostSide(CellController* cell, GemController* gem);
    bool CheckPermission(CellController* postCell, CellController* getCell) const;
    bool IsBookPosting(CellController* cell) const;
    bool CheckGetCell(CellController* sideCell) const;
    bool CheckGetCellWithoutCheckingUpper(CellController* sideCell) const;
    bool CanGetFromGetTriggerSide(CellController* cell) const;
    bool CanGetFromUpInPerspective(CellController* cell) const;

    /// Owns this launcher.
    BoardController* board;
};
}
