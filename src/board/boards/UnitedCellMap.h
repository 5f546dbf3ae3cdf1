#pragma once

#include "core/Game.h"

namespace game
{

class BoardController;
class CellController;

/// The cells of boards that touch, as one grid. A board that touches no other has one to itself.
class UnitedCellMap
{
public:
    explicit UnitedCellMap(const std::vector<Ref<BoardController>>& group);

    /// Every place, row by row from the bottom left.
    std::vector<Vec2i> Places() const;
    /// Nothing outside the grid.
    Ref<CellController> GetCell(Vec2i at) const;
    /// The same, but nothing for a hole either.
    Ref<CellController> GetSolidCell(Vec2i at) const;

    /// Lays one chequer over all the boards.
    void UpdateCellSprites() const;
    /// Tells each cell of the cell right above it, where that belongs to another board.
    void DistributeNeighbourCells() const;

private:
    Vec2i size{0};
    std::vector<Ref<CellController>> slots;
};

}
