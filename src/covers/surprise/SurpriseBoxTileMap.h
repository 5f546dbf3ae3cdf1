#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{
/// A surprise box of the level file.
struct SurpriseBoxTileMap : ObjectTileMap
{
    SurpriseBoxTileMap(const pugi::xml_node& element, std::string tileName);

    std::string nameSprite;
    /// What it may hide, and the weights of those, as they are written.
    std::string possibleElements;
    std::string elementsChances;
};
}
