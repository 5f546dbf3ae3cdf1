#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A dragon of the level file.
struct DragonTileMap : ObjectTileMap
{
    /// The cells that the template's picture covers.
    static constexpr Vec2i originalSizeCell{2, 3};

    DragonTileMap() = default;
    /// Its coordinates are those of the cell at its anchor, about which it is turned.
    explicit DragonTileMap(const pugi::xml_node& element);

    /// What turns the template's picture into one of this size.
    Vec2 scale() const { return Vec2(sizeCell) / Vec2(originalSizeCell); }

    /// Before it is turned.
    Vec2i sizeCell{0};
};

}
