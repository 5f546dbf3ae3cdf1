#pragma once

#include "board/files/ObjectTileMap.h"

#include <array>

namespace game
{

/// A potion of the level file.
struct PotionTileMap : ObjectTileMap
{
    PotionTileMap() = default;
    explicit PotionTileMap(const pugi::xml_node& element) { Read(element); }

    std::string counts = "r r r";
    std::string tasks = "r r r";
    /// The weights of the four ranges of a random count, from the smallest.
    std::array<int, 4> chanceQuantity{30, 40, 20, 10};
    /// The weights of one, two and three tasks.
    std::array<int, 3> chanceTasks{20, 30, 50};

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
