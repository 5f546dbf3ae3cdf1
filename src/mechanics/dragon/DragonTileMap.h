#pragma once

#include "board/files/ObjectTileMap.h"

#include <array>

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

    /// The lowest and the highest corner of what a dragon of that size (before it is turned) covers, anchored there.
    static std::array<Vec2i, 2> Borders(Vec2i anchor, Vec2i size, int rotation);
    /// Every cell inside those corners, column by column, also where the board has no cell.
    static std::vector<Vec2i> EmployedCoordinates(Vec2i anchor, Vec2i size, int rotation);
    std::vector<Vec2i> GetEmployedCoordinates() const { return EmployedCoordinates(coordinates, sizeCell, rotation); }

    /// What turns the template's picture into one of this size.
    Vec2 scale() const { return Vec2(sizeCell) / Vec2(originalSizeCell); }

    /// Before it is turned.
    Vec2i sizeCell{0};
};

/// One variant of the dragons' layer, "Dragons_2": its index and its dragons. The board's tile map keeps them in the order
/// of the file.
using DragonsLayer = std::pair<int, std::vector<DragonTileMap>>;

}
