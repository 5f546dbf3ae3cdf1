#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{

/// A dragon of the level file.
struct DragonTileMap : ObjectTileMap
{
    /// What turns the template's picture into one of this size.
    Vec2 scale() const;

    Vec2i sizeCell{0};
};

}
