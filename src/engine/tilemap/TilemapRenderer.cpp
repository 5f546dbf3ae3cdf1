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

/// The tiles in the order they are drawn: the furthest first, and at one depth in the order of their cells.
std::vector<Piece> PiecesOf(const Tilemap& tilemap)
{
    std::vector<Piece> pieces;
    for (const auto& [cell, placed] : tilemap.tiles())
    {
        if (!placed.tile->sprite)
            continue;
        const Vec2 centre = static_cast<float>(cell.x) * tilemap.cellStep +
                            static_cast<float>(cell.y) * Vec2(-tilemap.cellStep.x, tilemap.cellStep.y);
        const Vec2 foot = centre - Vec2(0, tilemap.cellStep.y) + placed.tile->offset;
        const Vec2 size = placed.tile->sprite->size();
        pieces.push_back({tilemap.DepthOf(cell), Rect::Between(foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)),
                          placed.tile, placed.flipX, placed.flipY, tilemap.GetColor(cell)});
    }
    std::ranges::stable_sort(pieces, std::greater<>(), &Piece::depth);
    return pieces;
}

}

void TilemapRenderer::Describe(Description<TilemapRenderer>& d)
{
    d.Inherit<Renderer>();
    d.Field("color", &TilemapRenderer::color);
    d.Field("sortsEachTile", &TilemapRenderer::sortsEachTile);
}

void TilemapRenderer::Draw(DrawList& list)
{
    if (const auto tilemap = GetComponent<Tilemap>())
        DrawPieces(list, PiecesOf(*tilemap));
}

float TilemapRenderer::SortingDepth() const
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!tilemap || tilemap->tiles().empty())
        return Renderer::SortingDepth();
    float deepest = tilemap->DepthOf(tilemap->tiles().begin()->first);
    for (const auto& [cell, placed] : tilemap->tiles())
        deepest = std::max(deepest, tilemap->DepthOf(cell));
    return deepest + 1;
}

std::vector<float> TilemapRenderer::PieceDepths() const
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!sortsEachTile || !tilemap)
        return {};
    sorted = PiecesOf(*tilemap);
    std::vector<float> depths;
    for (const Piece& piece : sorted)
        depths.push_back(piece.depth);
    return depths;
}

void TilemapRenderer::DrawPiece(DrawList& list, std::size_t piece)
{
    if (piece < sorted.size())
        DrawPieces(list, {sorted[piece]});
}

void TilemapRenderer::DrawPieces(DrawList& list, const std::vector<Piece>& pieces) const
{
    const auto tilemap = GetComponent<Tilemap>();
    const Color tint = color * tilemap->color;
    const Mat4& toWorld = Owner().LocalToWorld();

    // Neighbours of one page go in one mesh; a new page starts the next.
    const Texture* page = nullptr;
    Mesh* mesh = nullptr;
    const auto flush = [&] {
        if (mesh && !mesh->empty())
            list.Add(*mesh, toWorld, {page, material.get(), tint});
    };
    for (const Piece& piece : pieces)
    {
        const Sprite& sprite = *piece.tile->sprite;
        if (sprite.texture().get() != page || !mesh)
        {
            flush();
            page = sprite.texture().get();
            mesh = &list.ScratchMesh();
        }
        Rect area = piece.area;
        if (piece.flipX)
            area = {area.x + area.width, area.y, -area.width, area.height};
        if (piece.flipY)
            area = {area.x, area.y + area.height, area.width, -area.height};
        AddSprite(*mesh, sprite, {.area = area, .color = piece.color, .tight = KeepsToWhatShows(material.get())});
    }
    flush();
}

Rect TilemapRenderer::bounds() const
{
    const auto tilemap = GetComponent<Tilemap>();
    if (!tilemap)
        return Renderer::bounds();
    Mesh mesh;
    for (const Piece& piece : PiecesOf(*tilemap))
        mesh.AddQuad(piece.area, {});
    return mesh.empty() ? Renderer::bounds() : mesh.Bounds(Owner().LocalToWorld());
}

}

template class engine::Registered<engine::TilemapRenderer>;
