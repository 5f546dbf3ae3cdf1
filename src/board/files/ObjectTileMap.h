#pragma once

#include "board/cells/Direction.h"
#include "core/Game.h"

namespace game
{

class GenerationChance;

/// An object of a level file's object layer, in board terms.
struct ObjectTileMap
{
    /// Every cell of its area, column by column.
    std::vector<Vec2i> GetCoordinatesForCells() const;

    /// Counter-clockwise: 0, 90, 180 or 270.
    int rotation = 0;
    /// The bottom left cell of its area.
    Vec2i coordinates{0};
    /// In cells.
    Vec2i size{0};
};

/// Marks cells as generating or collecting, and may give them drops and chances of their own.
struct CellMarkerTileMap : ObjectTileMap
{
    void CombineWith(const CellMarkerTileMap& other);

    bool canGenerate = false;
    bool canCollect = false;
    bool ignoreMapChances = false;
    std::string listOfDroppingGems;
    /// In lower case, separated by spaces.
    std::string prohibitedEntities;
    std::shared_ptr<GenerationChance> generationChance;
};

/// Fixes one of a cell's side-fall triggers.
struct TriggerMarkerTileMap : ObjectTileMap
{
    /// "post" or "get".
    std::string type;
    Direction direction = Direction::None;
};

/// Names a direction in which objects may leave a cell.
struct FallDirectionTileMap : ObjectTileMap
{
    Direction direction = Direction::None;
};

/// A gravity arrow over a rectangle of cells.
struct DirectionMarkerTileMap : ObjectTileMap
{
    /// The side of the rectangle that the arrow points at.
    std::vector<Vec2i> GetEndCoordinatesForCells() const;
    std::vector<Vec2i> GetNotEndCoordinatesForCells() const;

    Direction direction = Direction::None;
};

}
