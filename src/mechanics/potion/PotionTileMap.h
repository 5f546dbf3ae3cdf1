#pragma once

#include "board/files/ObjectTileMap.h"
#include "mechanics/potion/PotionTask.h"

namespace game
{

/// A potion of the level file.
struct PotionTileMap : ObjectTileMap, PotionRecipe
{
    PotionTileMap() = default;
    explicit PotionTileMap(const pugi::xml_node& element) { Read(element); }

protected:
    void Read(const pugi::xml_node& element);
};

/// A hatch that releases potions; its texts hold a group for each, separated by ";".
struct LukeTileMap : PotionTileMap
{
    LukeTileMap() { counts = tasks = "r r r; r r r"; }
    explicit LukeTileMap(const pugi::xml_node& element) : LukeTileMap() { Read(element); }
};

}
