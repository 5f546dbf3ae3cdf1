/*
 * Places cells, sub-cells and figures of one area in the world and gives them their depth.
 * Whole-number arguments name a cell and floating ones a world point, so the argument types decide
 * which overload runs. Cell places start from the area's origin and add the two direction steps,
 * while depth also asks the area for the cell's height. With no area, the origin and depth are
 * zero.
 */
#include "map/areas/PositionCalculator.h"

#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"

namespace game
{
namespace
{
/// Lifts every area's figures and objects in front of its floor.
constexpr float depthBase = 100.0f;
// Ties the last case of SpotOffset to the count at which TakePlace starts over.
constexpr int lastSpot = PathNode::mostPlaces;
constexpr float halfCell = LocationMapController::engineTileWidth / 2.0f;
constexpr float thirdCell = LocationMapController::engineTileWidth / 3.0f;

Ref<PartMapController> AreaNamed(const std::string& mapName)
{
    const auto& areas = LocationMapController::partMaps;
    if (const auto it = areas.find(mapName); it != areas.end())
        return it->second;
    // An unknown name falls back to the default area; if that is not registered either, the result
    // is empty and callers must cope with it.
    if (const auto it = areas.find(LocationMapController::defaultPartMapName); it != areas.end())
        return it->second;
    return {};
}

/// Where the figure with this number stands on its cell, so that figures sharing a cell do not cover each other.
Vec2 SpotOffset(int placeCount)
{
    // Counts 1 to 4 lie straight up, down, right and left of the centre, and 5 to 8 on the
    // diagonals. Zero or an unexpected count gives the centre.
    switch (placeCount)
    {
    case 1:
        return {0.0f, halfCell};
    // Opposite the first, so that two figures on one cell stand apart.
    case 2:
        return {0.0f, -halfCell};
    case 3:
        return {halfCell, 0.0f};
    case 4:
        return {-halfCell, 0.0f};
    case 5:
        return {-thirdCell, -thirdCell};
    case 6:
        return {thirdCell, -thirdCell};
    case 7:
        return {-thirdCell, thirdCell};
    case lastSpot:
        return {thirdCell, thirdCell};
    default:
        return {0.0f, 0.0f};
    }
}
}

PositionCalculator::PositionCalculator() : PositionCalculator(std::string(LocationMapController::defaultPartMapName)) {}

PositionCalculator::PositionCalculator(const std::string& mapName) : partMap(AreaNamed(mapName)) {}

Vec3 PositionCalculator::directionX()
{
    return {LocationMapController::engineTileWidth, LocationMapController::engineTileHeight, 0.0f};
}

Vec3 PositionCalculator::directionY()
{
    return {-LocationMapController::engineTileWidth, LocationMapController::engineTileHeight, 0.0f};
}

namespace
{
Vec3 Origin(const Ref<PartMapController>& partMap)
{
    if (!partMap)
        return Vec3(0.0f);
    // A zero tile marker takes precedence over the area's own position.
    return partMap->zeroTilePoint ? partMap->zeroTilePoint->Position() : partMap->Owner().Position();
}
}

Vec3 PositionCalculator::Get(int x, int y)
{
    // Cell (2, 1) lies one tile width right of the origin and three tile heights up. The origin's
    // z is dropped in favour of GetZ.
    const Vec3 place = Origin(partMap) + static_cast<float>(x) * directionX() + static_cast<float>(y) * directionY();
    return {place.x, place.y, GetZ(x, y)};
}

Vec3 PositionCalculator::GetPart(int fineX, int fineY)
{
    // Dividing as floats keeps the thirds. Fine (6, -3) falls exactly on cell (2, -1), and fine
    // (7, -3) a third of an x step beyond it.
    const float cells = static_cast<float>(LocationMapController::partsPerCellSide);
    return Origin(partMap) + (static_cast<float>(fineX) / cells) * directionX() +
           (static_cast<float>(fineY) / cells) * directionY();
}

float PositionCalculator::GetZ(int x, int y)
{
    if (!partMap)
    {
        logShown = true;
        return 0.0f;
    }
    const PathNode* cell = partMap->GetTile({x, y});
    const int height = cell ? cell->height : 0;
    // In an area at z 0, cell (3, 2) with height 1 gets 100 + 3 + 2 - 1 = 104. A cell the area
    // lacks counts as height 0.
    return partMap->GetTranslateZ() + depthBase + static_cast<float>(x + y - height);
}

float PositionCalculator::GetZ(float x, float y)
{
    if (!partMap)
    {
        logShown = true;
        return 0.0f;
    }
    // Blocked cells count as well, since a point on one still needs its depth.
    const PointInArray cell = partMap->GetPointInArray({x, y, 0.0f}, false);
    return GetZ(cell.x, cell.y);
}

Vec3 PositionCalculator::Get(float x, float y)
{
    return {x, y, GetZ(x, y)};
}

Vec3 PositionCalculator::Get(float x, float y, int cellX, int cellY)
{
    const Vec3 cell = Get(cellX, cellY);
    // A zero pair means "not given", and both halves must be zero: (5, 0) with cell (2, 1) keeps
    // the point (5, 0) and takes that cell's depth.
    const bool worldZero = x == 0.0f && y == 0.0f;
    const bool cellZero = cellX == 0 && cellY == 0;
    return {worldZero ? cell.x : x, worldZero ? cell.y : y, cellZero ? GetZ(x, y) : cell.z};
}

Vec3 PositionCalculator::GetForCharacter(int x, int y)
{
    const Vec3 cell = Get(x, y);
    // The count is only read here, so TakePlace has to run first for the next figure to get
    // another spot.
    const int placeCount = partMap ? partMap->GetPlaceCount(x, y) : 0;
    const Vec2 offset = SpotOffset(placeCount);
    return {cell.x + offset.x, cell.y + offset.y, cell.z};
}

Vec3 PositionCalculator::GetForCharacter(float x, float y)
{
    // A given world point is kept as it is, with no spot offset.
    return Get(x, y);
}

Vec3 PositionCalculator::GetForCharacter(float x, float y, int cellX, int cellY)
{
    // Follows the same zero rules as the four-argument Get, but a place taken from the cell
    // includes the spot offset.
    const Vec3 cell = GetForCharacter(cellX, cellY);
    const bool worldZero = x == 0.0f && y == 0.0f;
    const bool cellZero = cellX == 0 && cellY == 0;
    return {worldZero ? cell.x : x, worldZero ? cell.y : y, cellZero ? GetZ(x, y) : cell.z};
}

}
