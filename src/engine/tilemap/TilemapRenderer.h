#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

struct Tile;

/// Draws the tiles of the Tilemap on its object, from the back to the front by depth. Disabled, it draws nothing.
///
/// A tile's picture stands on the bottom corner of its cell's diamond, as in the editor, so tall tiles reach upwards.
/// The layer sorts as one item a cell behind its furthest tile, as a floor lies under all that stands on it; with
/// `sortsEachTile` every tile sorts alone at its cell's depth, so figures pass behind and before furniture.
class TilemapRenderer final : public Renderer
{
public:
    static void Describe(Description<TilemapRenderer>& d);

    void Draw(DrawList& list) override;
    Rect bounds() const override;
    float SortingDepth() const override;
    std::vector<float> PieceDepths() const override;
    void DrawPiece(DrawList& list, std::size_t piece) override;

    /// Tints all its tiles, over the tile map's colours.
    Color color;
    bool sortsEachTile = false;

    /// One tile as it is drawn.
    struct Piece
    {
        float depth;
        Rect area;
        std::shared_ptr<const Tile> tile;
        bool flipX;
        bool flipY;
        Color color;
    };

private:
    void DrawPieces(DrawList& list, const std::vector<Piece>& pieces) const;

    /// Those that the drawing order last asked for, until it draws them.
    mutable std::vector<Piece> sorted;
};

}
