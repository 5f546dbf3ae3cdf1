/*
 * Turns a tile map's cells into pieces sorted from back to front and draws them either whole, as
 * cached chunk meshes, or piece by piece among other things. Both ways share one sorted list,
 * which Refresh drops once the tile map's revision, its step or the object's z differs from the
 * last seen. DrawPiece only reads that list, so PieceDepths has to come first and its indices hold
 * until the next change. Tint and transform are applied when drawing, so changing them alone
 * rebuilds no mesh.
 */
#include "engine/tilemap/TilemapRenderer.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"

#include <algorithm>

namespace engine
{
namespace
{

using Piece = TilemapRenderer::Piece;

/// Tiles to a mesh that the drawing may leave out whole when it lies out of sight: few enough that a strip of them along a
/// row of the map is not much wider than the screen.
constexpr std::size_t tilesInAChunk = 8;

/// The tiles in the order they are drawn: the furthest first, and at one depth in the order of their cells.
std::vector<Piece> SortedPiecesOf(const Tilemap& tilemap)
{
    std::vector<Piece> pieces;
    for (const auto& [cell, placed] : tilemap.tiles())
    {
        // Pieces therefore always have a sprite, which the code below dereferences unchecked, and
        // a piece's index is not its cell's rank in the map.
        if (!placed.tile->sprite)
            continue;
        const Vec2 centre = static_cast<float>(cell.x) * tilemap.cellStep +
                            static_cast<float>(cell.y) * Vec2(-tilemap.cellStep.x, tilemap.cellStep.y);
        // The bottom corner of the diamond, on which the picture stands centred. With a step of
        // (1.28, 0.64), a picture of 2.56 x 1.28 without offset exactly covers its cell.
        const Vec2 foot = centre - Vec2(0, tilemap.cellStep.y) + placed.tile->offset;
        const Vec2 size = placed.tile->sprite->size();
        pieces.push_back({tilemap.DepthOf(cell), Rect::Between(foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)),
                          placed.tile, placed.flipX, placed.flipY, tilemap.GetColor(cell)});
    }
    // Stable, so cells of equal depth such as (1, 0) and (0, 1) keep the tile map's order, lower
    // row first.
    std::ranges::stable_sort(pieces, std::greater<>(), &Piece::depth);
    return pieces;
}

void AddPiece(Mesh& mesh, const Piece& piece, bool tight)
{
    Rect area = piece.area;
    // Spans the same rectangle from its other edge: x 2 with width 3 becomes x 5 with width -3.
    if (piece.flipX)
        area = {area.x + area.width, area.y, -area.width, area.height};
    if (piece.flipY)
        area = {area.x, area.y + area.height, area.width, -area.height};
    AddSprite(mesh, *piece.tile->sprite, {.area = area, .color = piece.color, .tight = tight});
}

}

void TilemapRenderer::Describe(Description<TilemapRenderer>& d)
{
    d.Inherit<Renderer>();
    d.Field("color", &TilemapRenderer::color);
    d.Field("sortsEachTile", &TilemapRenderer::sortsEachTile);
}

void TilemapRenderer::Refresh(const Tilemap& tilemap) const
{
    const Source now{tilemap.revision(), tilemap.cellStep, Owner().Position().z};
    if (now == source)
        return;
    source = now;
    sorted.reset();
    chunks.clear();
    deepest.reset();
}

const std::vector<Piece>& TilemapRenderer::PiecesOf(const Tilemap& tilemap) const
{
    Refresh(tilemap);
    // An optional tells a list not yet built from one that is built and empty.
    if (!sorted)
        sorted = SortedPiecesOf(tilemap);
    return *sorted;
}

void TilemapRenderer::Draw(DrawList& list)
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!tilemap)
        return;
    const std::vector<Piece>& pieces = PiecesOf(*tilemap);
    const bool tight = KeepsToWhatShows(material.get());
    // The material can change without the tile map changing; that outdates the meshes but not the
    // sorted list.
    if (chunksTight != tight)
        chunks.clear();
    if (chunks.empty())
    {
        chunksTight = tight;
        for (std::size_t i = 0; i < pieces.size(); ++i)
        {
            const Texture* page = pieces[i].tile->sprite->texture().get();
            // The index counts through the whole list, not within a chunk: if the page changes at
            // piece 3, that chunk ends before piece 8 with five tiles. Pieces never swap places,
            // so the order from back to front survives.
            if (chunks.empty() || chunks.back().page != page || i % tilesInAChunk == 0)
                chunks.push_back({page});
            AddPiece(chunks.back().mesh, pieces[i], tight);
        }
    }
    // Multiplies over the cell colours already in the meshes.
    const Color tint = color * tilemap->color;
    const Mat4& toWorld = Owner().LocalToWorld();
    for (const Chunk& chunk : chunks)
        list.Add(chunk.mesh, toWorld, {chunk.page, material.get(), tint});
}

float TilemapRenderer::SortingDepth() const
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!tilemap || tilemap->tiles().empty())
        return Renderer::SortingDepth();
    Refresh(*tilemap);
    if (!deepest)
    {
        deepest = tilemap->DepthOf(tilemap->tiles().begin()->first);
        // Walks the tiles rather than the pieces, so those without a sprite count too and no
        // sorting is needed.
        for (const auto& [cell, placed] : tilemap->tiles())
            deepest = std::max(*deepest, tilemap->DepthOf(cell));
    }
    // One step behind the furthest tile: depths of 103 and 105 give 106.
    return *deepest + 1;
}

std::vector<float> TilemapRenderer::PieceDepths() const
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!sortsEachTile || !tilemap)
        return {};
    std::vector<float> depths;
    for (const Piece& piece : PiecesOf(*tilemap))
        depths.push_back(piece.depth);
    return depths;
}

void TilemapRenderer::DrawPiece(DrawList& list, std::size_t piece)
{
    // An index past the end, or a list dropped since, draws nothing.
    if (sorted && piece < sorted->size())
        DrawPieces(list, std::span(*sorted).subspan(piece, 1));
}

void TilemapRenderer::DrawPieces(DrawList& list, std::span<const Piece> pieces) const
{
    const auto tilemap = GetComponent<Tilemap>();
    const Color tint = color * tilemap->color;
    const Mat4& toWorld = Owner().LocalToWorld();
    const bool tight = KeepsToWhatShows(material.get());

    // Neighbours of one page go in one mesh; a new page starts the next.
    const Texture* page = nullptr;
    Mesh* mesh = nullptr;
    const auto flush = [&] {
        // The first call finds no mesh yet and adds nothing.
        if (mesh && !mesh->empty())
            list.Add(*mesh, toWorld, {page, material.get(), tint});
    };
    for (const Piece& piece : pieces)
    {
        const Sprite& sprite = *piece.tile->sprite;
        // The second test covers a first piece whose texture is null and so equals the initial
        // page. Only neighbours are joined: pages A, A, B, A make three meshes, which keeps the
        // order.
        if (sprite.texture().get() != page || !mesh)
        {
            flush();
            page = sprite.texture().get();
            mesh = &list.ScratchMesh();
        }
        AddPiece(*mesh, piece, tight);
    }
    flush();
}

Rect TilemapRenderer::bounds() const
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!tilemap)
        return Renderer::bounds();
    Mesh mesh;
    // Uses the pictures' areas, not the cells, so tall tiles count in full; flips don't matter, as
    // they cover the same area.
    for (const Piece& piece : PiecesOf(*tilemap))
        mesh.AddQuad(piece.area, {});
    return mesh.empty() ? Renderer::bounds() : mesh.Bounds(Owner().LocalToWorld());
}

}

template class engine::Registered<engine::TilemapRenderer>;
