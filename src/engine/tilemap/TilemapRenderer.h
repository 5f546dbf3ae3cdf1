#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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
    /// Neighbours in the drawing order that share a page, a few at a time: the drawing leaves out those out of sight.
    struct Chunk
    {
        const Texture* page = nullptr;
        Mesh mesh;
    };
    /// What the pieces and their meshes were made from; they are made again when any of it changes.
    struct Source
    {
        std::uint64_t revision = 0;
        Vec2 cellStep{};
        float z = 0;
        bool operator==(const Source&) const = default;
    };

    /// Lets go of what was made of the tile map when it has changed since.
    void Refresh(const Tilemap& tilemap) const;
    /// The tile map's pieces in their order.
    const std::vector<Piece>& PiecesOf(const Tilemap& tilemap) const;
    void DrawPieces(DrawList& list, std::span<const Piece> pieces) const;

    mutable Source source;
    mutable std::optional<std::vector<Piece>> sorted;
    mutable std::vector<Chunk> chunks;
    mutable std::optional<float> deepest;
    mutable bool chunksTight = false;
};

}
