#include "mechanics/dragon/DragonTileMap.h"

#include "board/files/Parametres.h"

namespace game
{

DragonTileMap::DragonTileMap(const pugi::xml_node& element) : sizeCell(GetSizeFromXML(element, 0, Parametres::cellSizePixels))
{
    // Less than a pixel: just enough to step off the grid line into the anchor's cell.
    constexpr Vec2 nudge{0.76f, 0.69f};

    rotation = GetRotationFromXML(element);
    const Vec2 inward(rotation == 90 || rotation == 180 ? -1.0f : 1.0f, rotation >= 180 ? 1.0f : -1.0f);
    const Vec2 anchor(ReadNumberAttribute(element, "x"), ReadNumberAttribute(element, "y"));
    coordinates = GetCoordinatesByPosition(anchor + inward * nudge);
}

}
