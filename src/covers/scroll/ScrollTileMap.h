#pragma once

#include "board/files/ObjectTileMap.h"

namespace game
{
/// A scroll of the level file; a turned one lies along a row.
struct ScrollTileMap : ObjectTileMap
{
    explicit ScrollTileMap(const pugi::xml_node& element);

    /// No gem is made for the empty cells under it.
    bool leaveEmptyArea = false;
};
}
