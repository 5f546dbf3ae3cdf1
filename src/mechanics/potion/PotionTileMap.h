#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A potion of the level file.
struct PotionTileMap : ObjectTileMap
{
    std::string counts = "r r r";
    std::string tasks = "r r r";
};

/// A hatch that releases potions; its texts hold a group for each, separated by ";".
struct LukeTileMap : PotionTileMap
{
};

}
