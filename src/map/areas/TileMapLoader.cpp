// The manor's areas as the map reads them: each area's drawing comes from its bundle, and its grid from its Tiled map.
#include "core/log/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/MapPartsController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/TileMapData.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace game
{
namespace
{
constexpr const char* passLayer = "Pass";
constexpr const char* fogLayer = "Fog";
constexpr const char* zoneObjectName = "Zone";
constexpr const char* exitPrefix = "exit ";
/// Taps that reach a closed area land on its zone, which shows the area's lock label.
constexpr const char* closedAreaTag = "Background";
constexpr const char* closedAreaLayer = "Background";
constexpr std::size_t zoneCorners = 4;

std::optional<Vec2i> ParseCell(const std::string& text)
{
    std::istringstream in(text);
    Vec2i cell{0};
    char comma = 0;
    if (!(in >> cell.x >> comma >> cell.y) || comma != ',')
        return std::nullopt;
    return cell;
}

/// The cells of the zone's four corners, "x,y x,y x,y x,y"; none when the text is not that.
std::optional<std::vector<Vec2i>> ParseZone(const std::string& text)
{
    std::istringstream in(text);
    std::vector<Vec2i> corners;
    for (std::string word; in >> word;)
    {
        const auto cell = ParseCell(word);
        if (!cell)
            return std::nullopt;
        corners.push_back(*cell);
    }
    if (corners.size() != zoneCorners)
        return std::nullopt;
    return corners;
}

Vec2 CellCentre(Vec2i cell)
{
    constexpr float w = LocationMapController::engineTileWidth;
    constexpr float h = LocationMapController::engineTileHeight;
    return {(cell.x - cell.y) * w, (cell.x + cell.y) * h};
}

/// The zone's outline in the area's own space: at each corner cell, the point of its diamond that lies farthest out.
std::vector<Vec2> ZoneOutline(const std::vector<Vec2i>& corners)
{
    constexpr float w = LocationMapController::engineTileWidth;
    constexpr float h = LocationMapController::engineTileHeight;
    Vec2 middle{0.0f};
    for (const Vec2i& corner : corners)
        middle += CellCentre(corner) / static_cast<float>(corners.size());
    std::vector<Vec2> outline;
    for (const Vec2i& corner : corners)
    {
        const Vec2 centre = CellCentre(corner);
        const std::array<Vec2, 4> diamond{centre + Vec2{0.0f, h}, centre + Vec2{w, 0.0f}, centre + Vec2{0.0f, -h},
                                          centre + Vec2{-w, 0.0f}};
        outline.push_back(*std::ranges::max_element(
            diamond, [&](Vec2 a, Vec2 b) { return glm::distance(a, middle) < glm::distance(b, middle); }));
    }
    return outline;
}

Ref<Tilemap> HiddenLayer(const Ref<SceneObject>& area, const AssetRef<TiledMap>& map, const std::string& layer)
{
    const auto object = SceneObject::Create(layer, area);
    object->SetLocalPosition({});
    const auto tilemap = object->AddComponent<Tilemap>();
    tilemap->map = map;
    tilemap->layer = layer;
    tilemap->Reload();
    return tilemap;
}

}

std::string TileMapLoader::AreaMapAddress(const std::string& areaName)
{
    return ToLower(areaName) + "/" + areaName;
}

bool TileMapLoader::BuildArea(const Ref<SceneObject>& area, const std::string& mapAddress)
{
    const std::string file = mapAddress + TiledMap::suffix;
    AssetRef<TiledMap> map;
    try
    {
        const auto [pack, name] = Assets::Locate(mapAddress);
        map = pack ? pack->LoadOrThrow<TiledMap>(name) : nullptr;
    }
    catch (const std::exception& error)
    {
        Logger::LogError("The area " + file + " cannot be read: " + error.what());
        return false;
    }
    if (!map)
    {
        Logger::LogError("The area " + file + " is missing");
        return false;
    }
    if (!map->FindLayer(passLayer))
    {
        Logger::LogError("The area " + file + " has no layer " + passLayer + " of the cells one may walk on");
        return false;
    }
    const auto zone = ParseZone(map->properties["zone"]);
    if (!zone)
    {
        Logger::LogError("The area " + file + " has no zone of four corners");
        return false;
    }

    const auto partMap = area->GetOrAddComponent<PartMapController>();
    partMap->isLoad = partMap->openFromStart = map->properties["open"] == "true";
    partMap->passMap = HiddenLayer(area, map, passLayer);
    // The fog lies on an area only while it is closed: an area open from the start never had any.
    partMap->fogMap = HiddenLayer(area, partMap->isLoad ? nullptr : map, fogLayer);
    partMap->changeMapInEditor.clear();
    // The exits in the order the area lists them: a route is looked for through its doors in that order.
    for (const std::string& key : map->propertyOrder)
        if (key.starts_with(exitPrefix))
        {
            const std::string& value = map->properties.at(key);
            if (const auto cell = ParseCell(value))
                partMap->changeMapInEditor.push_back({key.substr(std::string_view(exitPrefix).size()), *cell});
            else
                Logger::LogError("The area " + file + " has an exit that is not a cell: " + key + " = " + value);
        }

    const auto zoneObject = SceneObject::Create(zoneObjectName, area);
    zoneObject->SetLocalPosition({});
    zoneObject->SetTag(closedAreaTag);
    zoneObject->SetLayer(LayerByName(closedAreaLayer));
    const auto collider = zoneObject->AddComponent<PolygonCollider2D>();
    collider->points = ZoneOutline(*zone);
    partMap->disableMask = collider;
    collider->SetEnabled(!partMap->isLoad);
    return true;
}

Ref<SceneObject> TileMapLoader::LoadMap()
{
    const auto manor = Assets::Find<SceneObject>(manorTemplate);
    if (!manor)
        Logger::LogError(std::string("The manor's areas cannot be read from ") + manorTemplate);
    const auto root = manor ? Instantiate(manor) : SceneObject::Create(mapRootName);
    root->SetName(mapRootName);
    BuildAreas(root);
    return root;
}

void TileMapLoader::BuildAreas(const Ref<SceneObject>& root)
{
    const auto parts = root->GetOrAddComponent<MapPartsController>();
    // What has no Tiled map of its name is scenery round the areas, and stays as it is.
    for (const auto& area : root->Children())
        // An area stands in the manor's template as a bare object for its Tiled map to fill; what comes with parts of
        // its own (the backdrop, the fireflies over the lawns) is scenery round the areas.
        if (!area->Components().empty())
            continue;
        else if (BuildArea(area, AreaMapAddress(area->Name())))
            parts->partMapControllers.push_back(area->GetComponent<PartMapController>());
        else
            DestroyImmediate(area);
}

}
