// The registry of the map's areas and the queries that figures and objects put to an area by its name.
#include "characters/base/CharacterBaseScriptController.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/paths/PathFinder.h"

#include <algorithm>
#include <limits>

namespace game
{
namespace
{
/// The registered area of that name; empty for an unknown or empty name.
Ref<PartMapController> Known(const std::string& mapName)
{
    if (mapName.empty())
        return {};
    // Looks up with find, since operator[] would add an empty entry for each unknown name.
    const auto it = LocationMapController::partMaps.find(mapName);
    return it == LocationMapController::partMaps.end() ? Ref<PartMapController>() : it->second;
}

bool OnACell(const Ref<PartMapController>& area, Vec2 position, bool checkAvailable)
{
    // The zero cell stands for a miss, so a point that maps to cell (0, 0) counts as off the area.
    return !area->GetPointInArray({position.x, position.y, 0.0f}, checkAvailable).isZero();
}

/// The loaded area nearest to the point by its centre whose cells hold the point.
bool FindNearestArea(Vec2 position, std::string& mapName, bool checkAvailable)
{
    // Empty references and unloaded areas are left out before the sort, whose comparison reads
    // each area's centre.
    std::vector<std::pair<std::string, Ref<PartMapController>>> areas;
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area && area->isLoad)
            areas.emplace_back(name, area);
    // The sort is stable and the registry runs in name order, so of two areas at the same distance
    // the one whose name comes first is tried first.
    std::stable_sort(areas.begin(), areas.end(), [&](const auto& a, const auto& b) {
        return glm::distance(position, a.second->centerPosition) < glm::distance(position, b.second->centerPosition);
    });
    // The nearest centre need not win. With centres 2 and 5 units away and the point on a cell of
    // the second alone, the second area is the answer. On a miss mapName keeps what the caller had
    // in it.
    for (const auto& [name, area] : areas)
        if (OnACell(area, position, checkAvailable))
        {
            mapName = name;
            return true;
        }
    return false;
}
}

bool LocationMapController::CheckPartMap(const std::string& mapName)
{
    // Asks about the name alone: an area that is registered but not loaded passes too.
    return !mapName.empty() && partMaps.contains(mapName);
}

Ref<PartMapController> LocationMapController::GetPartMapToMove(const std::string& mapName, bool ignoreIsLoad)
{
    const auto area = Known(mapName);
    // An area that is not loaded is withheld unless the caller sets ignoreIsLoad.
    return area && (ignoreIsLoad || area->isLoad) ? area : Ref<PartMapController>();
}

Ref<PartMapController> LocationMapController::GetPartMapOrDefault(const std::string& mapName)
{
    const auto area = Known(mapName);
    // The default steps in for an empty name, an unknown one and an entry whose reference is
    // empty. The result is still empty when the default area itself is not registered.
    return area ? area : GetDefaultPartMap();
}

Ref<PartMapController> LocationMapController::GetDefaultPartMap()
{
    return Known(defaultPartMapName);
}

float LocationMapController::ShareOfAreasOpened()
{
    // Of five areas, two open from the start and three closed, with one of the three loaded and
    // free of fog, the share is 1 / 3, about 0.33. The two open ones enter neither count.
    int closedAtStart = 0;
    int opened = 0;
    bool any = false;
    for (const auto& [name, area] : partMaps)
    {
        if (!area)
            continue;
        any = true;
        if (area->openFromStart)
            continue;
        ++closedAtStart;
        // Opened, it counts once its fog has gone: as the player sees it open.
        opened += area->isLoad && !area->isFog ? 1 : 0;
    }
    // Keeps the division below from a zero divisor.
    if (closedAtStart == 0)
        return any ? 1.0f : 0.0f;
    // Without the casts the integer division would give 0 until the last area opens.
    return static_cast<float>(opened) / static_cast<float>(closedAtStart);
}

std::vector<PathNodePart*> LocationMapController::PathWaveFinder(const std::string& mapName, PointInArray from, PointInArray to,
                                                                 bool isFlying, bool scale)
{
    const auto area = Known(mapName);
    if (!area)
        return {};
    // A failed search and an unknown area both come back as an empty list, so the caller cannot
    // tell them apart.
    return PathFinder::GetPathFast(area->mapArrayPart, from, to, isFlying, scale).value_or(std::vector<PathNodePart*>{});
}

void LocationMapController::TakePlace(const std::string& mapName, int x, int y)
{
    // An unknown area is passed over in silence, here and in SetNotPath and SetPath.
    if (const auto area = Known(mapName))
        area->TakePlace(x, y);
}

void LocationMapController::SetNotPath(const std::string& mapName, int x, int y, bool partPoint)
{
    if (const auto area = Known(mapName))
        area->SetNotPath(x, y, partPoint);
}

void LocationMapController::SetPath(const std::string& mapName, int x, int y, bool partPoint)
{
    if (const auto area = Known(mapName))
        area->SetPath(x, y, partPoint);
}

bool LocationMapController::CheckPlace(const std::string& mapName, int x, int y)
{
    const auto area = Known(mapName);
    return area && area->GetPlace(x, y);
}

int LocationMapController::CheckPeople(const std::string& mapName, int x, int y)
{
    const auto area = Known(mapName);
    return area ? area->GetPeople(x, y) : 0;
}

int LocationMapController::CheckPlaceCount(const std::string& mapName, int x, int y)
{
    const auto area = Known(mapName);
    return area ? area->GetPlaceCount(x, y) : 0;
}

Vec3 LocationMapController::GetPosition(const std::string& mapName, PointInArray cell)
{
    return GetPosition(Known(mapName), cell);
}

Vec3 LocationMapController::GetPosition(const Ref<PartMapController>& partMap, PointInArray cell)
{
    return partMap ? partMap->GetPointInXY(cell.x, cell.y) : Vec3(0.0f);
}

Vec3 LocationMapController::GetPositionForPart(const Ref<PartMapController>& partMap, PointInArray fineCell)
{
    // The flag tells the area that the numbers are fine cells, of which partsPerCellSide, 3, lie
    // along the side of a cell.
    return partMap ? partMap->GetPointInXY(fineCell.x, fineCell.y, true) : Vec3(0.0f);
}

PointInArray LocationMapController::GetPointInArray(const std::string& mapName, Vec3 position, bool checkAvailable)
{
    // By name a caller gets whole cells; fine ones need the overload that takes the area.
    return GetPointInArray(Known(mapName), position, checkAvailable, false);
}

PointInArray LocationMapController::GetPointInArray(const Ref<PartMapController>& partMap, Vec3 position, bool checkAvailable,
                                                    bool getPartPoint)
{
    return partMap ? partMap->GetPointInArray(position, checkAvailable, getPartPoint) : PointInArray::zero;
}

PointInArray LocationMapController::GetPointInArrayAround(const std::string& mapName, Vec3 position, bool checkAvailable)
{
    const auto area = Known(mapName);
    return area ? area->GetPointInArrayAround(position, checkAvailable) : PointInArray::zero;
}

Vec3 LocationMapController::GetPointInXY(const std::string& mapName, PointInArray cell)
{
    return GetPosition(Known(mapName), cell);
}

PointInArray LocationMapController::GetOutMapPosition(const std::string& mapName, const std::string& targetMapName)
{
    const auto area = Known(mapName);
    return area ? area->GetOutMapPosition(targetMapName) : PointInArray::zero;
}

float LocationMapController::GetTarnslateZ(const std::string& mapName)
{
    const auto area = Known(mapName);
    return area ? area->GetTranslateZ() : 0.0f;
}

bool LocationMapController::TryFindMap(const Ref<CharacterBaseScriptController>& character, std::string& mapName,
                                       bool checkAvailable)
{
    if (!character)
        return false;
    // The depth is dropped, as areas are searched in the plane.
    const Vec3 position = character->Owner().Position();
    return TryFindMap(character, Vec2{position.x, position.y}, mapName, checkAvailable);
}

bool LocationMapController::TryFindMap(const Ref<CharacterBaseScriptController>& character, Vec2 position, std::string& mapName,
                                       bool checkAvailable)
{
    if (!character)
        return false;
    // Filled in before the search, so even a false answer leaves the figure's current area in
    // mapName.
    mapName = character->currentMapName;
    const auto current = Known(mapName);
    // The current area is asked first, so a figure on cells that two areas share stays where it
    // is, even when the other centre is nearer. A figure at ChangeMap priority keeps its current
    // area wherever it stands, and no search is made for it.
    if ((current && OnACell(current, position, checkAvailable)) || character->scriptPriority() == ScriptsPriority::ChangeMap)
        return true;
    return FindNearestArea(position, mapName, checkAvailable);
}

bool LocationMapController::TryFindMap(Vec2 position, std::string& mapName, bool checkAvailable)
{
    // With no figure there is no current area to fall back on, so a miss leaves the name empty.
    mapName.clear();
    return FindNearestArea(position, mapName, checkAvailable);
}

Vec3 LocationMapController::getMaxXY()
{
    if (partMaps.empty())
        return Vec3(0.0f);
    // Starts from the lowest float, so that areas at negative coordinates count. Corners (-3, -2)
    // and (-5, -1) give (-3, -1), where a start from zero would give (0, 0).
    Vec2 most{std::numeric_limits<float>::lowest()};
    for (const auto& [name, area] : partMaps)
        if (area)
            most = glm::max(most, area->getMaxXY());
    return {most, 0.0f};
}

Vec3 LocationMapController::getMinXY()
{
    std::optional<Vec3> least;
    for (const auto& [name, area] : partMaps)
        if (area)
        {
            const Vec3 corner = area->getMinXY();
            // The first area found seeds the result and gives it its z; later ones lower x and y
            // alone. Corners (2, 5, 1) and then (-1, 7, 4) give (-1, 5, 1).
            least = least ? Vec3{glm::min(Vec2(*least), Vec2(corner)), least->z} : corner;
        }
    return least.value_or(Vec3(0.0f));
}

}
