#pragma once

#include "board/cells/Direction.h"
#include "board/files/LevelProperties.h"
#include "core/Game.h"

namespace game
{

class GenerationChance;

/// An object of a level file's object layer, in board terms. A record of a mechanic derives from it, and reads its own
/// settings from `LevelProperty::AllOf(element)`.
struct ObjectTileMap
{
    ObjectTileMap() = default;
    /// Reads the rotation, the size and the coordinates.
    explicit ObjectTileMap(const pugi::xml_node& element);

    /// The editor's clockwise degrees as the nearest right angle, counter-clockwise.
    static int CorrectRotation(float degrees);
    static int GetRotationFromXML(const pugi::xml_node& element);
    /// How many times `unitPixels` fits the object as it lies on the board.
    static Vec2i GetSizeFromXML(const pugi::xml_node& element, int rotation, Vec2 unitPixels);
    /// The bottom left cell of an area of that size, turned about the object's anchor.
    static Vec2i GetCoordinatesFromXML(const pugi::xml_node& element, int rotation = 0, Vec2i size = Vec2i(1));
    /// The cell of a point in the map's pixels.
    static Vec2i GetCoordinatesByPosition(Vec2 point);
    static Vec2i CorrectCoordinatesByRotation(Vec2i cell, int rotation);
    /// 0 without one. A flipped tile gets a gid that names no tile.
    static int GetGid(const pugi::xml_node& element);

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
    CellMarkerTileMap() = default;
    CellMarkerTileMap(const pugi::xml_node& element, const std::string& tileName, const GenerationChance& boardChances);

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
    TriggerMarkerTileMap() = default;
    TriggerMarkerTileMap(const pugi::xml_node& element, const std::string& tileName);

    /// "post" or "get".
    std::string type;
    Direction direction = Direction::None;
};

/// Names a direction in which objects may leave a cell.
struct FallDirectionTileMap : ObjectTileMap
{
    FallDirectionTileMap() = default;
    FallDirectionTileMap(const pugi::xml_node& element, const std::string& tileName);

    Direction direction = Direction::None;
};

/// A gravity arrow over a rectangle of cells.
struct DirectionMarkerTileMap : ObjectTileMap
{
    DirectionMarkerTileMap() = default;
    explicit DirectionMarkerTileMap(const pugi::xml_node& element);

    /// The side of the rectangle that the arrow points at.
    std::vector<Vec2i> GetEndCoordinatesForCells() const;
    std::vector<Vec2i> GetNotEndCoordinatesForCells() const;

    Direction direction = Direction::None;

private:
    bool IsAtEnd(Vec2i cell) const;
};

}
