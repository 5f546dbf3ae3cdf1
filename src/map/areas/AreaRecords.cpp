/*
 * Binds record fields to text names, turns an area's flat list of tile heights into a lookup by
 * cell, and switches a layer off on waking when a global variable marks it as unloaded. The lookup
 * is built afresh on each call, so the area's tilemap scan fetches it once and then searches its
 * own copy.
 */
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "map/areas/ChangeMapPoint.h"
#include "map/areas/MapPartsController.h"
#include "map/areas/TileHeightMap.h"
#include "map/areas/TileMapData.h"
#include "state/GameState.h"

namespace game
{
void ChangeMapPoint::Describe(Description<ChangeMapPoint>& d)
{
    d.Field("name", &ChangeMapPoint::name);
    d.Field("point", &ChangeMapPoint::point);
}

void TileHeight::Describe(Description<TileHeight>& d)
{
    d.Field("x", &TileHeight::x);
    d.Field("y", &TileHeight::y);
    d.Field("height", &TileHeight::height);
}

void TileHeightMap::Describe(Description<TileHeightMap>& d)
{
    d.Field("tiles", &TileHeightMap::_tiles);
}

std::map<PointInArray, int> TileHeightMap::tiles() const
{
    std::map<PointInArray, int> heights;
    for (const TileHeight& tile : _tiles)
    {
        const PointInArray cell{tile.x, tile.y};
        // A repeated cell is reported but does not stop the build: the later entry replaces the
        // earlier one, so (2, 3) listed with height 1 and then 4 ends at 4.
        if (heights.contains(cell))
            Logger::LogError("You already have tile in list of Tiles in TileHeightMap: (" + std::to_string(tile.x) + ", " +
                             std::to_string(tile.y) + ")!");
        heights[cell] = tile.height;
    }
    return heights;
}

void TileLayerController::Describe(Description<TileLayerController>& /*d*/) {}

void TileLayerController::OnWake()
{
    // The flag's key is the object's name plus the suffix, so renaming the object cuts it off from
    // its saved flag.
    if (GameState::GetGlobalVariable(Owner().Name() + unloadSuffix))
        Owner().SetActive(false);
}

void IsometricTile::Describe(Description<IsometricTile>& d)
{
    d.Field("first", &IsometricTile::first);
    d.Field("second", &IsometricTile::second);
    d.Field("sprite", &IsometricTile::sprite);
}

}

template class engine::Registered<game::TileHeightMap>;
template class engine::Registered<game::IsometricTile>;
template class engine::Registered<game::TileLayerController>;
template class engine::Registered<game::MapGlobalParentController>;
