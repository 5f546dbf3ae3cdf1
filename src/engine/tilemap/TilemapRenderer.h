#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

/// Draws the tiles of the Tilemap on its object, from the back to the front by depth. Disabled, it draws nothing.
///
/// A tile's picture stands on the bottom corner of its cell's diamond, as in the editor, so tall tiles reach upwards.
class TilemapRenderer final : public Renderer
{
public:
    static void Describe(Description<TilemapRenderer>& d);

    void Draw(DrawList& list) override;
    Rect bounds() const override;

    /// Tints all its tiles, over the tile map's colours.
    Color color;
};

}
