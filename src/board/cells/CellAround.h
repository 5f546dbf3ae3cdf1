#pragma once

#include "board/cells/Direction.h"
#include "core/Game.h"

namespace game
{

class BoardController;
class CellController;

/// The neighbours of a cell by plain geometry. Subclasses change what one step means, and every query follows their rule.
/// Nothing is cached, so the answers always reflect the walls and portals of the moment.
class CellAround
{
public:
    using Cells = std::vector<Ref<CellController>>;

    explicit CellAround(CellController& cell) : myCell(cell) {}
    virtual ~CellAround() = default;

    Ref<BoardController> board() const;
    Vec2i coordinates() const;

    Ref<CellController> up() const { return GetCellAroundOneStepped(Direction::Up); }
    Ref<CellController> down() const { return GetCellAroundOneStepped(Direction::Down); }
    Ref<CellController> left() const { return GetCellAroundOneStepped(Direction::Left); }
    Ref<CellController> right() const { return GetCellAroundOneStepped(Direction::Right); }
    Ref<CellController> upLeft() const { return GetCellAroundOneStepped(Direction::UpLeft); }
    Ref<CellController> upRight() const { return GetCellAroundOneStepped(Direction::UpRight); }
    Ref<CellController> downLeft() const { return GetCellAroundOneStepped(Direction::DownLeft); }
    Ref<CellController> downRight() const { return GetCellAroundOneStepped(Direction::DownRight); }

    /// `None` gives the cell itself.
    Ref<CellController> GetCellAroundOneStepped(Direction direction) const { return GetCellAround(direction, 1); }
    /// Walks at least one step; each step obeys the walls, portals and gravity of the cell reached so far.
    Ref<CellController> GetCellAround(Direction direction, int interval = 1) const;
    /// Up, down, left, right, without the missing ones.
    Cells GetCellsAroundCrossed() const;
    /// The cross, then up-right, up-left, down-left, down-right.
    Cells GetCellsAroundCircle() const;
    /// The cell, its vertical, diagonal and horizontal neighbours towards a diagonal; empty unless all four exist.
    Cells GetCellQuad(Direction diagonal) const;
    bool IsCrossNeighbour(Vec2i other) const;

    /// The geometric direction that this neighbourhood means by the given one.
    Direction CorrectDirection(Direction direction) const { return Turn(myCell, direction); }
    Vec2i CoordinatesOffset(Direction direction) const { return DirectionOffset(CorrectDirection(direction)); }
    /// A unit vector; diagonals run from corner to corner of a cell.
    Vec2 GetVectorDirection(Direction direction) const;
    /// `None` unless the target touches this cell.
    virtual Direction GetDirection(const Ref<CellController>& target) const;

protected:
    virtual Ref<CellController> Step(const CellController& from, Direction direction) const;
    virtual Direction Turn(const CellController& at, Direction direction) const;

    CellController& myCell;
};

/// A portal cuts the side that it stands on.
class CellAroundConsiderPortals : public CellAround
{
public:
    using CellAround::CellAround;

    bool IsPortalBlocking(Direction direction) const;

protected:
    Ref<CellController> Step(const CellController& from, Direction direction) const override;
};

/// For matching: cut by portals, but not by walls.
class CellAroundForMatch final : public CellAroundConsiderPortals
{
public:
    using CellAroundConsiderPortals::CellAroundConsiderPortals;
};

/// For swapping: walls cut sides too, and diagonals where they close the corner.
class CellAroundForChange : public CellAroundConsiderPortals
{
public:
    using CellAroundConsiderPortals::CellAroundConsiderPortals;

protected:
    Ref<CellController> Step(const CellController& from, Direction direction) const override;
};

/// For falling: "down" is along the cell's gravity, and up and down jump through portal pairs.
class CellAroundPathway final : public CellAroundForChange
{
public:
    using CellAroundForChange::CellAroundForChange;

    Direction GetDirection(const Ref<CellController>& target) const override;

protected:
    Ref<CellController> Step(const CellController& from, Direction direction) const override;
    Direction Turn(const CellController& at, Direction direction) const override;
};

namespace CellControllerFunctions
{
/// The rough direction to a cell at any distance.
Direction GetDirectionByCoordinates(const Ref<CellController>& myCell, const Ref<CellController>& otherCell);
}

}
