/*
 * Finds the neighbours of a cell by direction, under several rules for what counts as one.
 * GetCellAround repeats the virtual Step, and Step asks the virtual Turn which way a direction
 * points at that cell, so the derived classes vary the result through these two. The base walks
 * the plain grid, CellAroundConsiderPortals stops at portals, CellAroundForChange stops at walls
 * as well, and CellAroundPathway turns directions with the gravity and jumps through paired
 * portals. A derived Step hands its base the direction as it was given, because the base turns it
 * itself.
 */
#include "board/cells/CellAround.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "covers/portals/PortalController.h"

namespace game
{

namespace
{

bool IsDiagonal(Vec2i offset)
{
    return offset.x != 0 && offset.y != 0;
}

/// Turns a direction so that Down comes to lie along the gravity.
Direction IntoGravity(Direction direction, Direction gravity)
{
    const Vec2i down = DirectionOffset(gravity);
    // A diagonal gravity has no direction to turn to here.
    if (IsDiagonal(down))
        return Direction::None;
    const Vec2i right{-down.y, down.x};
    const Vec2i offset = DirectionOffset(direction);
    // With gravity Right, down is (1, 0) and right is (0, 1), so Down, which is (0, -1), becomes
    // (1, 0), and Right becomes Up. With gravity Down nothing changes.
    return DirectionOfOffset(right * offset.x - down * offset.y);
}

/// The reverse: what a geometric direction is called under the gravity.
Direction OutOfGravity(Direction direction, Direction gravity)
{
    const Vec2i down = DirectionOffset(gravity);
    const Vec2i offset = DirectionOffset(direction);
    // Measures the offset along the turned right and against the turned down. With gravity Right,
    // a neighbour at (1, 0) gives (0, -1), which is Down.
    return DirectionOfOffset({offset.y * down.x - offset.x * down.y, -offset.x * down.x - offset.y * down.y});
}

bool IsUpward(Direction direction)
{
    // True for the upward diagonals as well, so they go by the incoming gravity in
    // CellAroundPathway.
    return DirectionOffset(direction).y > 0;
}

bool HasPortalOn(const CellController& cell, Direction side)
{
    const PortalCellController& portals = cell.portalManager;
    // An input portal lies on the side it points to, an output portal on the side it points away
    // from. With both pointing Down, the input is found on Down and the output on Up.
    return (portals.hasOutput() && portals.outputPortal->direction == OppositeDirection(side)) ||
           (portals.hasInput() && portals.inputPortal->direction == side);
}

/// A diagonal is open as long as one of the two ways round the corner has no wall.
bool IsCornerClosed(const CellController& from, const CellController& target, Vec2i offset)
{
    const Direction across = DirectionOfOffset({offset.x, 0});
    const Direction along = DirectionOfOffset({0, offset.y});
    // One way round: out of the first cell by one side, into the target by the other. From (2, 2)
    // to (3, 3), going right and then up is barred by a wall on the right of the first cell or at
    // the bottom of the target.
    const auto isWalled = [&](Direction first, Direction second) {
        return from.IsAbandonedDirection(first) || target.IsAbandonedDirection(OppositeDirection(second));
    };
    return isWalled(across, along) && isWalled(along, across);
}

CellAround::Cells PresentNeighbours(const CellAround& around, std::initializer_list<Direction> directions)
{
    // Missing neighbours are left out, so an index in the result does not tell the direction.
    CellAround::Cells cells;
    for (const Direction direction : directions)
        if (auto cell = around.GetCellAroundOneStepped(direction))
            cells.push_back(std::move(cell));
    return cells;
}

}

Ref<BoardController> CellAround::board() const
{
    return myCell.board;
}

Vec2i CellAround::coordinates() const
{
    return myCell.coordinates();
}

Ref<CellController> CellAround::GetCellAround(Direction direction, int interval) const
{
    if (direction == Direction::None)
        return &myCell;
    // One step is taken whatever the interval, so 0 gives the same cell as 1.
    Ref<CellController> reached = Step(myCell, direction);
    // Walks from the cell just reached, so Turn and the barriers apply anew there. A gap on the
    // way gives null even if a cell lies beyond it.
    for (int steps = 1; reached && steps < interval; ++steps)
        reached = Step(*reached, direction);
    return reached;
}

CellAround::Cells CellAround::GetCellsAroundCrossed() const
{
    using enum Direction;
    return PresentNeighbours(*this, {Up, Down, Left, Right});
}

CellAround::Cells CellAround::GetCellsAroundCircle() const
{
    using enum Direction;
    return PresentNeighbours(*this, {Up, Down, Left, Right, UpRight, UpLeft, DownLeft, DownRight});
}

CellAround::Cells CellAround::GetCellQuad(Direction diagonal) const
{
    const Vec2i offset = DirectionOffset(diagonal);
    if (!IsDiagonal(offset))
        return {};
    // The order goes round the square: this cell, the vertical neighbour, the diagonal one, the
    // horizontal one.
    Cells quad =
        PresentNeighbours(*this, {Direction::None, DirectionOfOffset({0, offset.y}), diagonal, DirectionOfOffset({offset.x, 0})});
    // A square with a missing corner counts as none, so callers get four cells or an empty list.
    if (quad.size() < 4)
        quad.clear();
    return quad;
}

bool CellAround::IsCrossNeighbour(Vec2i other) const
{
    // Compares with the neighbours found, not with bare coordinates, so an adjacent cell that the
    // lookup leaves out does not count.
    return std::ranges::any_of(GetCellsAroundCrossed(), [&](const auto& cell) { return cell->coordinates() == other; });
}

Vec2 CellAround::GetVectorDirection(Direction direction) const
{
    const Vec2i offset = CoordinatesOffset(direction);
    // Scales a diagonal by the shape of the cell. For square cells (1, 1) becomes about (0.71,
    // 0.71), as long as a straight step.
    return IsDiagonal(offset) ? Vec2(offset) * glm::normalize(Parametres::cellSizeUnits) : Vec2(offset);
}

Direction CellAround::GetDirection(const Ref<CellController>& target) const
{
    if (!target)
        return Direction::None;
    const Vec2i offset = target->coordinates() - coordinates();
    // Only touching cells have a direction: an offset of (1, -1) is named, (2, 0) gives None.
    return std::abs(offset.x) <= 1 && std::abs(offset.y) <= 1 ? DirectionOfOffset(offset) : Direction::None;
}

Ref<CellController> CellAround::Step(const CellController& from, Direction direction) const
{
    // A cell without a board has no neighbours.
    return from.board ? from.board->GetCell(from.coordinates() + DirectionOffset(Turn(from, direction))) : nullptr;
}

Direction CellAround::Turn(const CellController&, Direction direction) const
{
    return direction;
}

bool CellAroundConsiderPortals::IsPortalBlocking(Direction direction) const
{
    // Looks at this cell's own portals and takes the direction unturned; Step also checks the cell
    // on the far side.
    return HasPortalOn(myCell, direction);
}

Ref<CellController> CellAroundConsiderPortals::Step(const CellController& from, Direction direction) const
{
    // A portal stands between two cells, and is found on either side of it.
    const Direction side = Turn(from, direction);
    if (HasPortalOn(from, side))
        return nullptr;
    // Takes the direction, not the side, which would be turned a second time.
    const auto target = CellAround::Step(from, direction);
    return target && HasPortalOn(*target, OppositeDirection(side)) ? nullptr : target;
}

Ref<CellController> CellAroundForChange::Step(const CellController& from, Direction direction) const
{
    const auto target = CellAroundConsiderPortals::Step(from, direction);
    if (!target)
        return nullptr;
    const Direction side = Turn(from, direction);
    const Vec2i offset = DirectionOffset(side);
    // A straight step asks the starting cell about its wall, a diagonal one weighs both ways round
    // the corner.
    const bool isCut = IsDiagonal(offset) ? IsCornerClosed(from, *target, offset) : from.IsAbandonedDirection(side);
    return isCut ? nullptr : target;
}

Direction CellAroundPathway::GetDirection(const Ref<CellController>& target) const
{
    const Direction geometric = CellAround::GetDirection(target);
    // At a bend, the cells that feed this one are named by the gravity that brings objects in.
    const Direction upstream = OutOfGravity(geometric, myCell.inputDirection);
    // Where objects come in by Down and leave by Right, the cell above is named Up by the incoming
    // gravity. The cell to the right is not upward by that, so the outgoing gravity names it Down.
    return IsUpward(upstream) ? upstream : OutOfGravity(geometric, myCell.outputDirection);
}

Ref<CellController> CellAroundPathway::Step(const CellController& from, Direction direction) const
{
    // Only these two follow portals; sideways and diagonal steps stay on the grid.
    if (direction == Direction::Up || direction == Direction::Down)
    {
        const auto pair = from.portalManager.pairPortalByType(direction == Direction::Up ? PortalType::Out : PortalType::In);
        // The partner's cell is the neighbour however far away it lies. Without one, the usual
        // rules for portals and walls decide.
        if (pair && pair->myCell)
            return pair->myCell;
    }
    return CellAroundForChange::Step(from, direction);
}

Direction CellAroundPathway::Turn(const CellController& at, Direction direction) const
{
    // What lies upward goes by the gravity that brings objects in, the rest, sideways included, by
    // the one that takes them out.
    return IntoGravity(direction, IsUpward(direction) ? at.inputDirection : at.outputDirection);
}

Direction CellControllerFunctions::GetDirectionByCoordinates(const Ref<CellController>& myCell,
                                                             const Ref<CellController>& otherCell)
{
    // Does not check the distance, unlike GetDirection, so the whole offset is passed on. The
    // other cell may be null, the first may not.
    return otherCell ? DirectionOfOffset(otherCell->coordinates() - myCell->coordinates()) : Direction::None;
}

}
