#pragma once

#include "board/cells/Direction.h"
#include "core/Game.h"

#include <array>

namespace game
{

class CellAround;

/// The directions in which objects may leave a cell: all of them, until the level names some.
struct CellFallDirection
{
    static void Describe(Description<CellFallDirection>& d);

    void AddDirection(Direction direction) { availableDirections.push_back(direction); }
    bool ContainsDirection(Direction direction) const;

    std::vector<Direction> availableDirections;
};

/// Which of two diagonals a cell tries first. It flips after use, so that objects spread to both sides in turn.
class CellTrigger
{
public:
    Direction direction() const { return current; }
    Direction oppositeDirection() const { return OppositeDirection(current); }
    /// The trigger's other side; a fixed trigger has only one.
    Direction OppositeDirection(Direction side) const;

    /// Ignored for a side that is not allowed.
    void SetTrigger(Direction side);
    void Switch() { SetTrigger(oppositeDirection()); }
    /// Ignored for a direction that is not one of its sides.
    void SetFixedDirection(Direction side);

protected:
    /// The first side without a cell for objects is forbidden for good. Without a pathway nothing is.
    CellTrigger(std::array<Direction, 2> sides, const CellAround* pathway);

private:
    std::array<Direction, 2> availableDirections;
    Direction forbidden = Direction::None;
    Direction current = Direction::None;
};

/// For objects that leave the cell.
class CellPostTrigger final : public CellTrigger
{
public:
    explicit CellPostTrigger(const CellAround* pathway) : CellTrigger({Direction::DownLeft, Direction::DownRight}, pathway) {}
};

/// For objects that enter the cell.
class CellGetTrigger final : public CellTrigger
{
public:
    explicit CellGetTrigger(const CellAround* pathway) : CellTrigger({Direction::UpLeft, Direction::UpRight}, pathway) {}
};

}
