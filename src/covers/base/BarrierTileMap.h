/*
 * Builds a wall record from its XML element and a tile name supplied by the caller.
 */
#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A wall of the level file.
struct BarrierTileMap : ObjectTileMap
{
    BarrierTileMap() = default;
    BarrierTileMap(const pugi::xml_node& element, std::string tileName) : gid(GetGid(element)), nameSprite(std::move(tileName))
    {
        // An inherited member cannot stand in the initializer list.
        coordinates = GetCoordinatesFromXML(element);
    }

    int gid = 0;
    std::string nameSprite;
};

}
