// The grid queries of an area: cells and sub-cells, their blocks and places, and the cell under a world point.
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace game
{
namespace
{
/// The first box is a little smaller than half a cell, so a point on a seam goes to one cell only.
constexpr float seamMargin = 0.01f;
// The farthest ring that GetPointInArrayAround tries, counted in cells.
constexpr int aroundRadius = 9;
}

bool PartMapController::TryGetTile(PointInArray cell, PathNode*& tile)
{
    tile = GetTile(cell);
    return tile != nullptr;
}

PathNode* PartMapController::GetTile(PointInArray cell)
{
    // Uses find, not operator[], so asking for a cell outside the area adds no empty entry to the
    // map. The pointer handed out stays owned by mapArray.
    const auto it = mapArray.find(cell);
    return it == mapArray.end() ? nullptr : it->second.get();
}

PointInArray PartMapController::GetPointInArray(Vec3 position, bool checkAvailable, bool getPartPoint)
{
    // A miss comes back as cell (0, 0), which an area may really have. Code that must tell the two
    // apart calls FindPointInArray.
    return FindPointInArray(position, checkAvailable, getPartPoint).value_or(PointInArray::zero);
}

std::optional<PointInArray> PartMapController::FindPointInArray(Vec3 position, bool checkAvailable, bool getPartPoint)
{
    const float width = getPartPoint ? LocationMapController::enginePartTileWidth : LocationMapController::engineTileWidth;
    const float height = getPartPoint ? LocationMapController::enginePartTileHeight : LocationMapController::engineTileHeight;
    const std::array<Vec2, 2> boxes{Vec2{width / 2.0f - seamMargin, height / 2.0f - seamMargin}, Vec2{width, height}};
    // The whole grid is tried with the small box before the full one, so a cell whose middle holds
    // the point beats an earlier cell that merely reaches it. The full boxes overlap: a point 0.75
    // widths right and 0.3 heights up from one cell is also within reach of its x neighbour, and
    // then the first in mapArrayOrder wins.
    for (const Vec2& box : boxes)
        for (const PointInArray cellPoint : mapArrayOrder)
        {
            // Each entry of mapArrayOrder must have its cell in mapArray, as at() throws on a
            // missing key.
            PathNode& cell = *mapArray.at(cellPoint);
            if (!getPartPoint)
            {
                if ((!checkAvailable || cell.PathClear()) && std::abs(position.x - cell.Position.x) < box.x &&
                    std::abs(position.y - cell.Position.y) < box.y)
                    return cellPoint;
                continue;
            }
            // The result here is a fine coordinate, three to a cell side, and must not be passed
            // on as a cell.
            for (const auto& part : cell.parts)
            {
                const Vec3 place = part->Position();
                if ((!checkAvailable || part->PathClear()) && std::abs(position.x - place.x) < box.x &&
                    std::abs(position.y - place.y) < box.y)
                    return part->TilePosition();
            }
        }
    return std::nullopt;
}

PointInArray PartMapController::GetPointInArrayAround(Vec3 position, bool checkAvailable)
{
    // Cell (0, 0) is a cell like any other: a figure standing on it is found there.
    if (const auto found = FindPointInArray(position, checkAvailable))
        return *found;
    // The ring search starts from the cell the point would fall in, whether or not the area has it.
    const Vec3 local = position - (calculator ? calculator->Get(0, 0) : Vec3(0.0f));
    const float alongX = local.x / LocationMapController::engineTileWidth;
    const float alongY = local.y / LocationMapController::engineTileHeight;
    // Undoes the calculator's steps, where x adds (1, 1) and y adds (-1, 1) in tile units. Cell
    // (3, 1) lies at alongX 2 and alongY 4, which gives back (4 + 2) / 2 = 3 and (4 - 2) / 2 = 1.
    const PointInArray centre{static_cast<int>(std::lround((alongX + alongY) / 2.0f)),
                              static_cast<int>(std::lround((alongY - alongX) / 2.0f))};
    for (int r = 1; r <= aroundRadius; ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
            {
                // Skips the inner diamond but keeps the square's corners, so ring 1 covers all
                // eight neighbours. The first clear cell wins, lowest dx and then lowest dy, which
                // need not be the nearest.
                if (std::abs(dx) + std::abs(dy) < r)
                    continue;
                const PathNode* cell = GetTile({centre.x + dx, centre.y + dy});
                if (cell && cell->PathClear())
                    return cell->TilePosition;
            }
    return PointInArray::zero;
}

Vec3 PartMapController::GetPointInXY(int x, int y, bool getPartPoint)
{
    if (getPartPoint)
    {
        const auto it = mapArrayPart.find({x, y});
        return it == mapArrayPart.end() ? Vec3(0.0f) : it->second->Position();
    }
    const PathNode* cell = GetTile({x, y});
    return cell ? cell->Position : Vec3(0.0f);
}

void PartMapController::TakePlace(int x, int y)
{
    // Counts up to mostPlaces and then starts again: 7 becomes 8, and 8 becomes 0. The count
    // selects the spot that PositionCalculator::GetForCharacter returns.
    if (PathNode* cell = GetTile({x, y}))
        cell->SetPlaceCount(cell->placeCount() + 1 > PathNode::mostPlaces ? 0 : cell->placeCount() + 1);
}

int PartMapController::GetPlaceCount(int x, int y)
{
    const PathNode* cell = GetTile({x, y});
    return cell ? cell->placeCount() : 0;
}

bool PartMapController::GetPlace(int x, int y)
{
    const PathNode* cell = GetTile({x, y});
    // Tells whether the cell is clear, whatever its place count; a cell the area lacks counts as
    // not clear.
    return cell && cell->PathClear();
}

void PartMapController::SetNotPath(int x, int y, bool partPoint)
{
    SetBlocked(x, y, partPoint, true);
}

void PartMapController::SetPath(int x, int y, bool partPoint)
{
    SetBlocked(x, y, partPoint, false);
}

// Blocks on a cell are counted, while a sub-cell has a plain flag. Two SetNotPath calls on a cell
// need two SetPath calls to open it, but one is enough for a sub-cell. Unknown coordinates are
// ignored.
void PartMapController::SetBlocked(int x, int y, bool partPoint, bool blocked)
{
    if (partPoint)
    {
        if (const auto it = mapArrayPart.find({x, y}); it != mapArrayPart.end())
            it->second->pathClear = !blocked;
    }
    else if (PathNode* cell = GetTile({x, y}))
        cell->SetPathClear(!blocked);
}

float PartMapController::GetTranslateZ()
{
    return Owner().Position().z;
}

}
