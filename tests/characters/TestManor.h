#pragma once

#include "characters/model/CharacterScriptController.h"
#include "engine/figure/Figure.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "support/Support.h"

namespace game
{

/// Areas of the map drawn in code, each an open floor of cells from (1, 1), registered with the map as its start does, and
/// the cast put onto them from the real templates.
class TestManor
{
public:
    ~TestManor() { LocationMapController::partMaps.clear(); }

    /// Exits name the area they lead to and their cell.
    Ref<PartMapController> Area(const std::string& name, Vec3 origin, int width, int height,
                                std::vector<std::pair<std::string, PointInArray>> exits = {})
    {
        return Area(name, origin, {1, 1}, width, height, std::move(exits));
    }

    /// The same with its cells from another corner, as the manor's own areas have them (the garden's run below zero).
    Ref<PartMapController> Area(const std::string& name, Vec3 origin, PointInArray first, int width, int height,
                                std::vector<std::pair<std::string, PointInArray>> exits = {})
    {
        const auto root = SceneObject::Create(name);
        root->SetPosition(origin);
        const auto area = root->AddComponent<PartMapController>();
        area->passMap = SceneObject::Create("Pass", root)->AddComponent<Tilemap>();
        area->fogMap = SceneObject::Create("Fog", root)->AddComponent<Tilemap>();
        for (int x = first.x; x < first.x + width; ++x)
            for (int y = first.y; y < first.y + height; ++y)
                area->passMap->SetTile({x, y}, std::make_shared<const Tile>(Tile{"pass_map_1", {}, Vec2{0.0f}}));
        for (const auto& [leadsTo, cell] : exits)
            area->changeMapInEditor.push_back({leadsTo, {cell.x, cell.y}});
        area->Init();
        LocationMapController::partMaps[name] = area;
        return area;
    }

    /// A member of the cast from its template, standing on a cell of an area.
    template <class Kind = CharacterScriptController>
    Ref<Kind> Put(const std::string& address, const std::string& name, const std::string& area, PointInArray cell)
    {
        const auto source = Assets::Find<SceneObject>(address);
        if (!source)
            throw std::runtime_error("no template " + address);
        const auto object = Instantiate(source);
        object->SetName(name);
        const auto figure = object->GetComponent<Kind>();
        figure->currentMapName = area;
        figure->currentPoint = cell;
        figure->Init(0, name, cell, 0.0f, 0, "Default", LocationMapController::engineTileWidth,
                     LocationMapController::engineTileHeight);
        figure->SetPosition(cell.x, cell.y);
        return figure;
    }

    static Vec3 CellPosition(const std::string& area, PointInArray cell)
    {
        return LocationMapController::GetPosition(area, cell);
    }
};

}
