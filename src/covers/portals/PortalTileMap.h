#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A portal of the level file.
struct PortalTileMap : ObjectTileMap
{
    /// Two portals with one id are a pair.
    int id = 0;
    int gid = 0;
    std::string nameSprite;
};

}
