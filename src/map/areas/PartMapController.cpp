/*
 * Builds an area's grid from its tilemaps and answers questions about its bounds, its exits and
 * the figures standing on a cell. Init reads the save and the global flags, creates the position
 * calculator, fills the cells and then forms the fog, and each step uses what the one before it
 * left. The cells live in mapArray, with mapArrayOrder and mapArrayPart as indexes over the same
 * nodes, so the three must be changed together. Exits are kept in a map by name with a separate
 * list for their order, and leaving an area picks among them by who stands there.
 */
#include "map/areas/PartMapController.h"

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/TileHeightMap.h"
#include "map/fog/FogLocationController.h"
#include "state/GameState.h"
#include "state/records/LocationsSetSaveData.h"
#include "state/records/SaveData.h"

#include <algorithm>

namespace game
{
namespace
{
/// The passability tile of a cell that nobody may enter.
constexpr const char* blockedTileName = "pass_map_0";
/// The suffixes of an area's second and third exit toward the same neighbour.
constexpr std::array<const char*, 3> exitSuffixes{"", "|1", "|2"};

/// Calls the setter for every placed tile, x outer and y inner, with its height from the map's height list.
void Scan(const Ref<Tilemap>& map, const TileSetter& setter)
{
    if (!map)
        return;
    const auto heightMap = map->Owner().GetComponent<TileHeightMap>();
    // A tilemap without a TileHeightMap gets an empty lookup, so its tiles all report height 0, as
    // does a tile that the list does not mention.
    const std::map<PointInArray, int> heights = heightMap ? heightMap->tiles() : std::map<PointInArray, int>{};
    const Tilemap::Bounds bounds = map->cellBounds();
    // The end is exclusive: an origin of 0 and an end of 3 visit 0, 1 and 2.
    for (int x = bounds.origin.x; x < bounds.end().x; ++x)
        for (int y = bounds.origin.y; y < bounds.end().y; ++y)
        {
            const auto tile = map->GetTile({x, y});
            if (!tile)
                continue;
            const auto height = heights.find({x, y});
            setter(x, y, {0, height == heights.end() ? 0 : height->second});
        }
}
}

void PartMapController::Describe(Description<PartMapController>& d)
{
    // The cells, the connectors and the calculator are not listed, because they are built at run
    // time from these fields.
    d.Field("fogOnMapContainer", &PartMapController::fogOnMapContainer);
    d.Field("changeMapInEditor", &PartMapController::changeMapInEditor);
    d.Field("passMap", &PartMapController::passMap);
    d.Field("passMapParts", &PartMapController::passMapParts);
    d.Field("fogMap", &PartMapController::fogMap);
    d.Field("partMapControllers", &PartMapController::partMapControllers);
    d.Field("disableMask", &PartMapController::disableMask);
    d.Field("zeroTilePoint", &PartMapController::zeroTilePoint);
    d.Field("isLoad", &PartMapController::isLoad);
    d.Field("isLightweight", &PartMapController::isLightweight);
}

void PartMapController::OnWake()
{
    // Gives the area a calculator before Init has run; Init puts a new one in its place.
    calculator = std::make_unique<PositionCalculator>(Ref<PartMapController>(this));
    EventManager::AddListenerArgs("InCameraVisible", this, &PartMapController::InCameraVisible);
}

void PartMapController::OnEnable()
{
    // Before the first InitFog there may be no fog layer, and then nothing happens here; InitFog
    // enables the layer itself once it has made it.
    if (isFog && fogLayer)
        fogLayer->Enable(centerPosition);
}

void PartMapController::OnDisable()
{
    if (isFog && fogLayer)
        fogLayer->Disable();
}

void PartMapController::OnDestroy()
{
    // The listener was registered with this object's address, so it has to go before the object
    // does, or the event would call into a destroyed area.
    EventManager::RemoveListenerArgs("InCameraVisible", this, &PartMapController::InCameraVisible);
}

void PartMapController::SetActiveFogLayer(bool enable)
{
    // Hides or shows the layer's object alone; isFog and the saved fog flag stay as they are.
    if (fogLayer)
        fogLayer->Owner().SetActive(enable);
}

void PartMapController::Init()
{
    const std::string& name = Owner().Name();
    // A location found in the save opens the area, but a missing one does not close it: isLoad
    // then keeps the value it already had.
    if (GameState::saveData().locationsSetSaveData().Find(name))
        isLoad = true;
    // Fog is on unless the flag is set; for an area named "Hall" the key is "Hall_fog_disable".
    isFog = !GameState::GetGlobalVariable(name + fogDisableSuffix);
    // Must follow the isLoad check above, since the mask is the exact opposite of that flag.
    if (disableMask)
        disableMask->SetEnabled(!isLoad);

    calculator = std::make_unique<PositionCalculator>(Ref<PartMapController>(this));
    const auto [xMin, xMaxBound] = GetXRange();
    const auto [yMin, yMaxBound] = GetYRange();
    // The middle cell comes from integer division: a range of 0 to 9, with 9 exclusive, gives cell
    // 4.
    const Vec3 centre = calculator->Get((xMin + xMaxBound) / 2, (yMin + yMaxBound) / 2);
    centerPosition = {centre.x, centre.y};

    // All three go together: mapArrayPart holds plain pointers into the nodes that mapArray owns,
    // and mapArrayOrder would otherwise list cells twice after a second Init.
    mapArray.clear();
    mapArrayOrder.clear();
    mapArrayPart.clear();
    // The first exit of a given name wins and a repeat is dropped, so connectorOrder holds each
    // name once. The connectors are not cleared above, so a second Init keeps those already there.
    for (const ChangeMapPoint& exit : changeMapInEditor)
        if (connectorList.try_emplace(exit.name, exit.cell()).second)
            connectorOrder.push_back(exit.name);
    BuildCells(true);
    // InitFog walks the cells flagged as fog, so it has to come after BuildCells(true), which sets
    // those flags.
    InitFog(false);
    BuildVisionQuad();
}

void PartMapController::InitInEditor()
{
    calculator = std::make_unique<PositionCalculator>(Ref<PartMapController>(this));
    const auto [xMin, xMaxBound] = GetXRange();
    const auto [yMin, yMaxBound] = GetYRange();
    const Vec3 centre = calculator->Get((xMin + xMaxBound) / 2, (yMin + yMaxBound) / 2);
    centerPosition = {centre.x, centre.y};
    if (mapArray.empty())
        BuildCells(false);
    BuildVisionQuad();
    // InitMap does this registration on the normal path; the editing tools call this method
    // directly, so it registers the area itself.
    LocationMapController::partMaps[Owner().Name()] = Ref<PartMapController>(this);
}

PathNode& PartMapController::CellAt(PointInArray cell)
{
    // Returning the existing cell lets the passability, fine and fog scans all work on one node,
    // whichever of them reaches it first.
    if (PathNode* existing = GetTile(cell))
        return *existing;
    // The node receives a plain pointer to the calculator, so the calculator has to be set before
    // any cell is made.
    auto& made = mapArray[cell] = std::make_unique<PathNode>(cell, 0, false, calculator.get());
    // A cell is blocked until its passability tile opens it.
    made->PathBlocksCount = 1;
    mapArrayOrder.push_back(cell);
    // The sub-cells stay owned by their node; this index just finds them by fine coordinate.
    for (auto& part : made->parts)
        mapArrayPart[part->TilePosition()] = part.get();
    return *made;
}

void PartMapController::BuildCells(bool withFog)
{
    Scan(passMap, [this](int x, int y, const TileBaseWithHeight& tile) {
        PathNode& cell = CellAt({x, y});
        // Any tile other than the blocked one opens the cell, so a new tile name counts as
        // passable by default.
        cell.SetPathClear(passMap->GetTile({x, y})->name != blockedTileName);
        cell.height = tile.Height;
        // The depth taken when the cell was made did not know its height yet; its sub-cells already do.
        cell.Position = calculator->Get(x, y);
    });
    if (passMapParts)
        for (const auto& [fine, placed] : passMapParts->tiles())
        {
            // Rounding down keeps negative coordinates in the right cell. With three sub-cells to
            // a side, fine x -1 falls in cell -1 with rx 2, where plain division would give cell
            // 0.
            const int cellX = Tilemap::FloorDiv(fine.x, LocationMapController::partsPerCellSide);
            const int cellY = Tilemap::FloorDiv(fine.y, LocationMapController::partsPerCellSide);
            const int rx = fine.x - LocationMapController::partsPerCellSide * cellX;
            const int ry = fine.y - LocationMapController::partsPerCellSide * cellY;
            // Row by row of the fine tiles, bottom-left first, against the sub-cells' own order of directions.
            const int dir = PathNode::partsCount - 1 - LocationMapController::partsPerCellSide * rx - ry;
            // A fine tile closes its sub-cell by being there; its name is not looked at. Where the
            // passability map has no tile, this makes a cell that stays blocked.
            CellAt({cellX, cellY}).parts[dir]->pathClear = false;
        }
    if (withFog)
        Scan(fogMap, [this](int x, int y, const TileBaseWithHeight&) { CellAt({x, y}).isFog = true; });
}

std::pair<int, int> PartMapController::Range(int axis)
{
    // Both maps are required, even for an area whose fog is off, and the empty range makes loops
    // over it do nothing.
    if (!passMap || !fogMap)
    {
        Logger::LogError("Map " + Owner().Name() + (passMap ? " has null fogMap!" : " has null passMap!"));
        return {0, 0};
    }
    const auto pass = passMap->cellBounds();
    const auto fog = fogMap->cellBounds();
    // The range covers both maps: passability from 0 to 10 and fog from -2 to 8 give (-2, 10).
    return {std::min(pass.origin[axis], fog.origin[axis]), std::max(pass.end()[axis], fog.end()[axis])};
}

std::pair<int, int> PartMapController::GetXRange()
{
    return Range(0);
}

std::pair<int, int> PartMapController::GetYRange()
{
    return Range(1);
}

Vec2 PartMapController::getMaxXY()
{
    // The upper bounds are exclusive, so this is the position one cell past the last on both axes,
    // whereas getMinXY gives the first cell itself.
    const Vec3 corner = calculator->Get(GetXRange().second, GetYRange().second);
    return {corner.x, corner.y};
}

Vec3 PartMapController::getMinXY()
{
    return calculator->Get(GetXRange().first, GetYRange().first);
}

int PartMapController::GetPeople(int x, int y)
{
    PathNode* cell = GetTile({x, y});
    const auto& director = Controllers::stageDirector;
    // Without the cell or the director the answer is 0 and no listener is told.
    if (!cell || !director)
        return 0;
    int count = 0;
    for (const auto& character : director->characterList)
        if (character && character->currentMapName == Owner().Name() && character->currentPoint == PointInArray{x, y})
            ++count;
    // Listeners are told on each call, even when the count has not changed, so asking is not free
    // of side effects.
    cell->PeopleCountChanged(*cell, count);
    return count;
}

std::vector<std::pair<std::string, PointInArray>> PartMapController::ConnectorsInOrder() const
{
    std::vector<std::pair<std::string, PointInArray>> doors;
    doors.reserve(connectorList.size());
    // A name whose connector has since been removed is skipped.
    for (const std::string& name : connectorOrder)
        if (const auto it = connectorList.find(name); it != connectorList.end())
            doors.emplace_back(*it);
    // Connectors put into the map without a place in connectorOrder follow in the map's own order,
    // sorted by name.
    for (const auto& door : connectorList)
        if (std::ranges::find(connectorOrder, door.first) == connectorOrder.end())
            doors.emplace_back(door);
    return doors;
}

PointInArray PartMapController::GetOutMapPosition(const std::string& targetMapName)
{
    std::vector<PointInArray> free;
    // For "Garden" this tries "Garden", "Garden|1" and "Garden|2". An exit is free when nobody
    // stands on it, so with one figure on the first, the choice falls between the other two.
    for (const char* suffix : exitSuffixes)
        if (const auto it = connectorList.find(targetMapName + suffix); it != connectorList.end())
            if (GetPeople(it->second.x, it->second.y) < 1)
                free.push_back(it->second);
    if (!free.empty())
        return free[static_cast<std::size_t>(Random::Play().Index(free.size()))];
    // With no free exit the plain one is used even if it is occupied; if there is none by that
    // exact name, the result is the zero point.
    const auto plain = connectorList.find(targetMapName);
    return plain == connectorList.end() ? PointInArray::zero : plain->second;
}

}

template class engine::Registered<game::PartMapController>;
