#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A wall of the level file.
struct BarrierTileMap : ObjectTileMap
{
    int gid = 0;
    std::string nameSprite;
};

}
