#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A portal of the level file.
struct PortalTileMap : ObjectTileMap
{
    PortalTileMap() = default;
    PortalTileMap(const pugi::xml_node& element, std::string tileName);

    /// Objects leave their cell through it; the other of the pair lets them out.
    bool isInput() const;

    /// Two portals with one id are a pair.
    int id = 0;
    int gid = 0;
    std::string nameSprite;
};

}
