/*
 * Reads a dragon's anchor cell, size and rotation from the level file and works out the cells it
 * covers, for the file's records and the live dragon alike.
 */
#include "mechanics/dragon/DragonTileMap.h"

#include "board/files/Parametres.h"

namespace game
{

DragonTileMap::DragonTileMap(const pugi::xml_node& element) : sizeCell(GetSizeFromXML(element, 0, Parametres::cellSizePixels))
{
    // Less than a pixel: just enough to step off the grid line into the anchor's cell.
    constexpr Vec2 nudge{0.76f, 0.69f};

    rotation = GetRotationFromXML(element);
    // The step must go towards the side where the turned dragon lies: (0.76, -0.69) at 0 degrees,
    // but (-0.76, 0.69) at 180.
    const Vec2 inward(rotation == 90 || rotation == 180 ? -1.0f : 1.0f, rotation >= 180 ? 1.0f : -1.0f);
    const Vec2 anchor(ReadNumberAttribute(element, "x"), ReadNumberAttribute(element, "y"));
    coordinates = GetCoordinatesByPosition(anchor + inward * nudge);
}

std::array<Vec2i, 2> DragonTileMap::Borders(Vec2i anchor, Vec2i size, int rotation)
{
    const int w = size.x - 1;
    const int h = size.y - 1;
    // Size 2 by 3 at anchor (4, 1), turned by 90, spans (2, 1) to (4, 2). An angle not listed
    // gives the single cell (0, 0).
    switch (rotation)
    {
    case 0:
        return {anchor, anchor + Vec2i(w, h)};
    case 90:
        return {anchor - Vec2i(h, 0), anchor + Vec2i(0, w)};
    case 180:
        return {anchor - Vec2i(w, h), anchor};
    case 270:
        return {anchor - Vec2i(0, w), anchor + Vec2i(h, 0)};
    default:
        return {Vec2i(0), Vec2i(0)};
    }
}

std::vector<Vec2i> DragonTileMap::EmployedCoordinates(Vec2i anchor, Vec2i size, int rotation)
{
    std::vector<Vec2i> places;
    const auto [lowest, highest] = Borders(anchor, size, rotation);
    for (int column = lowest.x; column <= highest.x; ++column)
        for (int row = lowest.y; row <= highest.y; ++row)
            places.emplace_back(column, row);
    return places;
}

}
