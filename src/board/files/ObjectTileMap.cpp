/*
 * Works out from a map object's XML which board cells it covers and what a marker there means.
 * Pixels in the file run down from the top left, while cells count up from the bottom left, and
 * the file's clockwise angles become counter-clockwise quarter turns. The rotation comes first,
 * then the size, then the coordinates of the bottom-left cell, as each needs what came before. The
 * marker types build on this and take their meaning from the tile's name, the rotation or the
 * object's properties.
 */
#include "board/files/ObjectTileMap.h"

#include "board/files/Parametres.h"
#include "board/files/XmlOperations.h"
#include "board/generation/GenerationChance.h"
#include "core/util/StringFunctions.h"

#include <limits>

namespace game
{

namespace
{

/// An object that spans more cells than this is a mistake, and would take long to list.
constexpr int longestObjectSide = 1000;

// Minds the case of letters, which is why the trigger markers lower their tile's name first.
bool Mentions(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

}

ObjectTileMap::ObjectTileMap(const pugi::xml_node& element)
    : rotation(GetRotationFromXML(element)), size(GetSizeFromXML(element, rotation, Parametres::cellSizePixels))
{
    coordinates = GetCoordinatesFromXML(element, rotation, size);
}

int ObjectTileMap::CorrectRotation(float degrees)
{
    // Brings any angle into one full turn, so that -90 becomes 270. From there 80 gives 90
    // clockwise, which is returned as 270, while 350 would round up to a fourth quarter, is held
    // at 270 and returned as 90.
    const float turned = degrees - 360.0f * std::floor(degrees / 360.0f);
    // A tie goes to the smaller angle, and nothing wraps round to 0.
    const int clockwise = 90 * std::clamp(static_cast<int>(std::ceil((turned - 45.0f) / 90.0f)), 0, 3);
    return (360 - clockwise) % 360;
}

int ObjectTileMap::GetRotationFromXML(const pugi::xml_node& element)
{
    return CorrectRotation(static_cast<float>(ReadNumberAttribute(element, "rotation")));
}

Vec2i ObjectTileMap::GetSizeFromXML(const pugi::xml_node& element, int rotation, Vec2 unitPixels)
{
    Vec2 pixels(ReadNumberAttribute(element, "width"), ReadNumberAttribute(element, "height"));
    // The file states the size before turning. An object 3 wide and 1 high covers 1 by 3 cells
    // after a quarter turn.
    if (rotation % 180 != 0)
        std::swap(pixels.x, pixels.y);
    const Vec2i cells(std::lrint(pixels.x / unitPixels.x), std::lrint(pixels.y / unitPixels.y));
    if (std::max(cells.x, cells.y) > longestObjectSide)
        throw LevelFileError("an object is far larger than any board");
    return cells;
}

Vec2i ObjectTileMap::GetCoordinatesFromXML(const pugi::xml_node& element, int rotation, Vec2i size)
{
    // The object is turned about its anchor, so it can end up left of it, below it or both. The
    // offset leads to the centre of its bottom-left cell: at 180 with a size of 2 by 1 it is
    // (-1.5, 0.5), with y running down. Aiming at the centre keeps an object drawn slightly off
    // the grid in its cell.
    const bool liesLeft = rotation == 90 || rotation == 180;
    const bool liesBelow = rotation == 180 || rotation == 270;
    const Vec2 toCellCentre(liesLeft ? 0.5f - size.x : 0.5f, liesBelow ? size.y - 0.5f : -0.5f);
    const Vec2 anchor(ReadNumberAttribute(element, "x"), ReadNumberAttribute(element, "y"));
    return GetCoordinatesByPosition(anchor + toCellCentre * Parametres::cellSizePixels);
}

Vec2i ObjectTileMap::GetCoordinatesByPosition(Vec2 point)
{
    const Vec2i fromTopLeft(point / Parametres::cellSizePixels);
    // Mirrors the row: on a board 9 cells high, the top row 0 becomes row 8.
    return {fromTopLeft.x, Parametres::boardMaxSize.y - 1 - fromTopLeft.y};
}

Vec2i ObjectTileMap::CorrectCoordinatesByRotation(Vec2i cell, int rotation)
{
    switch (rotation)
    {
    case 90:
        return cell + Vec2i(0, 1);
    case 180:
        return cell + Vec2i(-1, -1);
    case 270:
        return cell + Vec2i(0, -1);
    default:
        return cell;
    }
}

int ObjectTileMap::GetGid(const pugi::xml_node& element)
{
    // `ReadNumberAttribute` lets through numbers larger than an int holds, and converting such a
    // double would be undefined. Too large a gid becomes the largest int, a negative one 0.
    return static_cast<int>(std::clamp<double>(ReadNumberAttribute(element, "gid"), 0.0, std::numeric_limits<int>::max()));
}

std::vector<Vec2i> ObjectTileMap::GetCoordinatesForCells() const
{
    // Goes column by column, each from the bottom up. A side of 0 gives no cells.
    std::vector<Vec2i> cells;
    for (int column = 0; column < size.x; ++column)
        for (int row = 0; row < size.y; ++row)
            cells.push_back(coordinates + Vec2i(column, row));
    return cells;
}

CellMarkerTileMap::CellMarkerTileMap(const pugi::xml_node& element, const std::string& tileName,
                                     const GenerationChance& boardChances)
    : ObjectTileMap(element)
{
    canCollect = Mentions(tileName, "collect");
    // "collect" wins when a name holds both words.
    canGenerate = !canCollect && Mentions(tileName, "generate");
    for (const LevelProperty& property : LevelProperty::AllOf(element))
        if (property.name == "ignoreMapChances" && !property.value.empty())
            ignoreMapChances = property.Boolean();
        else if (property.name == "listDrops")
            listOfDroppingGems = property.value;
        else if (property.name == "prohibitedEntities")
            prohibitedEntities = StringFunctions::ToLower(property.value);

    // Built only after the loop, since `ignoreMapChances` may stand anywhere among the properties.
    // The marker's own chances are then read on top of the board's.
    generationChance = std::make_shared<GenerationChance>(boardChances, ignoreMapChances);
    generationChance->LoadFromXml(XmlOperations::GetNodes(element.child("properties"), "property"));
}

void CellMarkerTileMap::CombineWith(const CellMarkerTileMap& other)
{
    // Only the two flags are merged, so a combined marker can do both. Chances, drops and
    // prohibited entities stay those of this marker.
    canGenerate = canGenerate || other.canGenerate;
    canCollect = canCollect || other.canCollect;
}

TriggerMarkerTileMap::TriggerMarkerTileMap(const pugi::xml_node& element, const std::string& tileName)
{
    const std::string name = StringFunctions::ToLower(tileName);
    const bool isLeft = Mentions(name, "left");
    // Any name without "post" counts as "get". A "post" points down and a "get" up, each to the
    // side that the name gives.
    type = Mentions(name, "post") ? "post" : "get";
    if (type == "post")
        direction = isLeft ? Direction::DownLeft : Direction::DownRight;
    else
        direction = isLeft ? Direction::UpLeft : Direction::UpRight;
    coordinates = GetCoordinatesFromXML(element);
}

FallDirectionTileMap::FallDirectionTileMap(const pugi::xml_node& element, const std::string& tileName)
{
    rotation = GetRotationFromXML(element);
    coordinates = GetCoordinatesFromXML(element, rotation);
    if (Mentions(tileName, "left"))
        direction = Direction::DownLeft;
    else
        direction = Mentions(tileName, "right") ? Direction::DownRight : Direction::Down;
}

DirectionMarkerTileMap::DirectionMarkerTileMap(const pugi::xml_node& element) : ObjectTileMap(element)
{
    constexpr Direction byQuarterTurns[] = {Direction::Down, Direction::Right, Direction::Up, Direction::Left};
    // The rotation is one of 0, 90, 180 and 270, so the index stays within the four. It counts
    // counter-clockwise, which is why 90 turns down into right.
    direction = byQuarterTurns[rotation / 90];
}

bool DirectionMarkerTileMap::IsAtEnd(Vec2i cell) const
{
    // The top-right cell; `coordinates` is the bottom-left one. At (2, 1) with a size of 3 by 1 it
    // is (4, 1), so for a marker pointing right that cell is the end and the two before it are
    // not.
    const Vec2i last = coordinates + size - 1;
    switch (direction)
    {
    case Direction::Right:
        return cell.x == last.x;
    case Direction::Up:
        return cell.y == last.y;
    case Direction::Left:
        return cell.x == coordinates.x;
    default:
        return cell.y == coordinates.y;
    }
}

std::vector<Vec2i> DirectionMarkerTileMap::GetEndCoordinatesForCells() const
{
    std::vector<Vec2i> cells = GetCoordinatesForCells();
    std::erase_if(cells, [this](Vec2i cell) { return !IsAtEnd(cell); });
    return cells;
}

std::vector<Vec2i> DirectionMarkerTileMap::GetNotEndCoordinatesForCells() const
{
    // The exact complement of `GetEndCoordinatesForCells`: each covered cell is in one of the two
    // lists. A marker one cell long in its direction leaves this one empty.
    std::vector<Vec2i> cells = GetCoordinatesForCells();
    std::erase_if(cells, [this](Vec2i cell) { return IsAtEnd(cell); });
    return cells;
}

}
