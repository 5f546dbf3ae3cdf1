/*
 * Tracks which cells and sub-cells are free, who stands where, and the links a path search leaves
 * behind. A cell owns its nine sub-cells, and they point back to it for its blocks, target and
 * calculator, so the cell must outlive any use of them. Blocking a cell closes all nine at once,
 * while blocking or occupying a sub-cell closes that one alone. World places come from the
 * calculator, and without one they fall back to the origin.
 */
#include "map/areas/PathNode.h"

#include "characters/base/CharacterBaseScriptController.h"
#include "map/areas/PositionCalculator.h"

#include <cmath>

namespace game
{
namespace
{
constexpr int fineCellsPerCell = 3;
constexpr float straightStep = 1.0f / 3.0f;
// 1.4 stands in for the square root of two.
constexpr float diagonalStep = 1.4f / 3.0f;

/// The order in which a cell hands out its sub-cells: the centre, the corners, then the sides.
constexpr std::array<DirPart, PathNode::partsCount> freePartOrder{DirPart::Center,  DirPart::DownRight, DirPart::TopRight,
                                                                  DirPart::TopLeft, DirPart::DownLeft,  DirPart::Down,
                                                                  DirPart::Right,   DirPart::Top,       DirPart::Left};
}

PointInArray PathNodePart::TilePosition()
{
    // Zero doubles as "not worked out yet". Only the centre of cell (0, 0) really has that value,
    // and it is simply worked out again to the same result.
    if (tilePosition.isZero())
        tilePosition = GetTilePosition(parent->TilePosition, dir);
    return tilePosition;
}

Vec3 PathNodePart::Position()
{
    const PointInArray fine = TilePosition();
    if (!parent->calculater)
        return Vec3(0.0f);
    const Vec3 flat = parent->calculater->GetPart(fine.x, fine.y);
    // Depth is asked for with the cell's coordinates, since GetZ does not take fine ones.
    return {flat.x, flat.y, parent->calculater->GetZ(parent->TilePosition.x, parent->TilePosition.y)};
}

bool PathNodePart::PathClear() const
{
    return parent->PathBlocksCount < 1 && pathClear && !character;
}

void PathNodePart::SetCharacter(const Ref<CharacterBaseScriptController>& standing)
{
    if (standing)
    {
        // The old sub-cell is released before currentPart is overwritten, because that pointer is
        // what leads back to it. Otherwise the figure would keep blocking the place it left.
        if (standing->currentPart && standing->currentPart != this)
            standing->currentPart->character = {};
        standing->currentPart = this;
    }
    character = standing;
}

void PathNodePart::SetCameFrom(PathNodePart* predecessor)
{
    // Without a predecessor, lenghtToParent keeps its former value. LenghtToStart is not updated
    // here in either case.
    cameFrom = predecessor;
    if (predecessor)
        lenghtToParent = Distance(*this, *predecessor);
}

PointInArray PathNodePart::TargetPoint() const
{
    return parent->targetPoint;
}

void PathNodePart::SetTargetPoint(PointInArray target)
{
    // The target is stored on the cell, so its nine sub-cells share it and other cells do not see
    // it. It is a fine coordinate, as HeuristicEstimatePathLength compares it with one.
    parent->targetPoint = target;
}

float PathNodePart::HeuristicEstimatePathLength()
{
    const PointInArray fine = TilePosition();
    const PointInArray target = TargetPoint();
    return std::hypot(static_cast<float>(fine.x - target.x), static_cast<float>(fine.y - target.y));
}

PointInArray PathNodePart::GetTilePosition(PointInArray parentCell, DirPart dir)
{
    const PointInArray offset = GetPartOffset(dir);
    // The top left sub-cell of cell (2, -1) is (3 * 2 - 1, 3 * -1 + 1) = (5, -2).
    return {fineCellsPerCell * parentCell.x + offset.x, fineCellsPerCell * parentCell.y + offset.y};
}

PointInArray PathNodePart::GetPartOffset(DirPart dir)
{
    // Directions follow the grid's axes, not the screen's: Top is a step in y, which the
    // calculator draws left and up, and TopRight comes out straight up.
    switch (dir)
    {
    case DirPart::Top:
        return {0, 1};
    case DirPart::TopRight:
        return {1, 1};
    case DirPart::Right:
        return {1, 0};
    case DirPart::TopLeft:
        return {-1, 1};
    case DirPart::Center:
        return {0, 0};
    case DirPart::DownRight:
        return {1, -1};
    case DirPart::Left:
        return {-1, 0};
    case DirPart::DownLeft:
        return {-1, -1};
    case DirPart::Down:
        return {0, -1};
    }
    return {0, 0};
}

float PathNodePart::Distance(PathNodePart& from, PathNodePart& to)
{
    const PointInArray a = from.TilePosition();
    const PointInArray b = to.TilePosition();
    // Meant for neighbouring sub-cells: it looks at whether a coordinate is shared, not at how far
    // apart they are, so (0, 0) to (5, 0) also gives one third.
    return a.x == b.x || a.y == b.y ? straightStep : diagonalStep;
}

std::string PathNodePart::ToString()
{
    std::string text = TilePosition().ToString();
    if (cameFrom)
        text += "; Distance " + std::to_string(Distance(*this, *cameFrom));
    return text;
}

PathNode::PathNode(PointInArray tilePosition, int height, bool isFog, PositionCalculator* calculater)
    : isFog(isFog), height(height), calculater(calculater), TilePosition(tilePosition)
{
    // Part() indexes this array by the direction's value, so slot i must hold direction i.
    for (int i = 0; i < partsCount; ++i)
        parts[i] = std::make_unique<PathNodePart>(this, static_cast<DirPart>(i));
    if (calculater)
        Position = calculater->Get(tilePosition.x, tilePosition.y);
}

void PathNode::SetPathClear(bool clear)
{
    // Stops at zero, so a surplus clear is not saved up against a later block.
    if (clear)
        PathBlocksCount = PathBlocksCount > 0 ? PathBlocksCount - 1 : 0;
    else
        ++PathBlocksCount;
}

bool PathNode::CharacterContains() const
{
    for (const auto& part : parts)
        if (part->Character())
            return true;
    return false;
}

PathNodePart* PathNode::GetFreePart()
{
    // On a blocked cell every sub-cell reports itself taken, so the result is null there too.
    for (DirPart dir : freePartOrder)
        if (Part(dir).PathClear())
            return &Part(dir);
    return nullptr;
}

}
