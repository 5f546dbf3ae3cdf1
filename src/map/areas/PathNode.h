#pragma once

#include "core/geometry/PointInArray.h"
#include "core/geometry/PointToMove.h"

#include <array>
#include <memory>

namespace game
{
class CharacterBaseScriptController;
class PathNode;
class PositionCalculator;

/// One of the nine sub-cells of a cell: where one figure stands, and a step of a path.
class PathNodePart
{
public:
    PathNodePart(PathNode* parent, DirPart dir) : parent(parent), dir(dir) {}

    /// The fine coordinate: three per cell side, the cell's centre at three times the cell.
    PointInArray TilePosition();
    /// The world point of the sub-cell, at the depth of its cell.
    Vec3 Position();
    /// The cell is clear, this sub-cell is not blocked and nobody stands on it.
    bool PathClear() const;
    PathNode& Parent() const { return *parent; }
    DirPart Dir() const { return dir; }

    const Ref<CharacterBaseScriptController>& Character() const { return character; }
    /// Moves the figure here from the sub-cell it stood on; none only clears this sub-cell.
    void SetCharacter(const Ref<CharacterBaseScriptController>& standing);

    PathNodePart* CameFrom() const { return cameFrom; }
    /// Also takes the step's length from the predecessor.
    void SetCameFrom(PathNodePart* predecessor);
    PointInArray TargetPoint() const;
    void SetTargetPoint(PointInArray target);
    float HeuristicEstimatePathLength();
    float EstimateFullPathLength() { return LenghtToStart + HeuristicEstimatePathLength(); }

    static PointInArray GetTilePosition(PointInArray parentCell, DirPart dir);
    /// (0, 0) for a value outside the nine.
    static PointInArray GetPartOffset(DirPart dir);
    /// A third of a cell straight, 1.4 thirds aslant.
    static float Distance(PathNodePart& from, PathNodePart& to);
    std::string ToString();

    float lenghtToParent = 0.0f;
    float LenghtToStart = 0.0f;
    bool pathClear = true;

private:
    Ref<CharacterBaseScriptController> character;
    PathNode* parent;
    DirPart dir;
    PathNodePart* cameFrom = nullptr;
    PointInArray tilePosition;
};

/// One cell of an area's grid: its world place and depth, its blocks, and the figures that share it.
class PathNode
{
public:
    static constexpr int partsCount = 9;
    static constexpr int mostPlaces = 8;

    PathNode(PointInArray tilePosition, int height, bool isFog, PositionCalculator* calculater);

    bool PathClear() const { return PathBlocksCount < 1; }
    /// True counts one block off, false adds one.
    void SetPathClear(bool clear);
    bool CharacterContains() const;
    /// The first free sub-cell, from the centre outwards; none when all are taken.
    PathNodePart* GetFreePart();
    PathNodePart& Part(DirPart dir) { return *parts[static_cast<int>(dir)]; }
    /// The cell; the direction is only there for callers that name one.
    PointInArray GetPosition(DirPart /*dir*/ = DirPart::Center) const { return TilePosition; }

    int placeCount() const { return _placeCount; }
    void SetPlaceCount(int count) { _placeCount = count < 0 ? 0 : count; }

    /// Is given the cell and the number of figures found on it.
    Signal<PathNode&, int> PeopleCountChanged;
    std::array<std::unique_ptr<PathNodePart>, partsCount> parts;
    PointInArray targetPoint;
    bool isFog = false;
    int height = 0;
    PositionCalculator* calculater = nullptr;
    int PathBlocksCount = 0;
    PointInArray TilePosition;
    /// With the sorting depth as z, taken when the cell is made.
    Vec3 Position{0.0f};

private:
    int _placeCount = 0;
};

}
