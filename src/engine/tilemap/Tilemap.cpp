/*
 * Keeps a sparse grid of tiles in a map sorted by cell, fills it from one layer of a map asset,
 * and converts between cells, sub-cells and world points. Every path that alters tiles or cell
 * colours first takes a fresh revision, by which the renderer knows that what it cached is stale.
 * In the conversions x and y pass through the object's transform, while z comes from DepthOf
 * alone.
 */
#include "engine/tilemap/Tilemap.h"

#include "engine/base/Fault.h"
#include "engine/describe/Description.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/TilemapRenderer.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>

namespace engine
{

bool Tilemap::Bounds::Contains(Vec2i cell) const
{
    // Half-open on both axes: origin -1 with size 2 holds -1 and 0 but not 1, and a zero size
    // holds nothing.
    return cell.x >= origin.x && cell.y >= origin.y && cell.x < end().x && cell.y < end().y;
}

void Tilemap::Describe(Description<Tilemap>& d)
{
    d.Field("map", &Tilemap::map);
    d.Field("layer", &Tilemap::layer);
    d.Field("color", &Tilemap::color);
    d.Field("cellStep", &Tilemap::cellStep);
}

Ref<SceneObject> Tilemap::CreateLayers(const AssetRef<TiledMap>& map, const Ref<SceneObject>& parent)
{
    const auto root = SceneObject::Create(map->name, parent);
    root->SetLocalPosition({});
    for (const TiledLayer& layer : map->layers)
    {
        const auto object = SceneObject::Create(layer.name, root);
        object->SetLocalPosition(Vec3(layer.offset, 0));
        const auto tilemap = object->AddComponent<Tilemap>();
        tilemap->map = map;
        tilemap->layer = layer.name;
        // The map is assigned after the component is added, so an OnWake during AddComponent would
        // find none. Loading here fills the cells regardless, and OnWake leaves a filled grid
        // alone.
        tilemap->Reload();
        const auto renderer = object->AddComponent<TilemapRenderer>();
        renderer->color = layer.tint;
        renderer->SetEnabled(layer.visible);
    }
    return root;
}

int Tilemap::FloorDiv(int dividend, int divisor)
{
    // Division truncates towards zero, so an inexact quotient of unlike signs is one too high: -4
    // / 3 gives -1, corrected to -2, while -3 / 3 stays -1. The divisor must not be zero.
    const int quotient = dividend / divisor;
    return quotient * divisor != dividend && (dividend < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

Vec2i Tilemap::CellOfSubCell(Vec2i subCell)
{
    // The middle sub-cell of cell x is 3x, so its neighbours 3x - 1 and 3x + 1 belong to it too.
    return {FloorDiv(subCell.x + 1, subCellsPerCell), FloorDiv(subCell.y + 1, subCellsPerCell)};
}

void Tilemap::OnWake()
{
    // Tiles set before waking are kept, as Reload would drop them.
    if (map && placed.empty())
        Reload();
}

void Tilemap::CheckContent() const
{
    if (map && !map->FindLayer(layer))
        throw ContentError(fmt::format("the map \"{}\" has no tile layer \"{}\"", map->name, layer));
}

std::uint64_t Tilemap::NextRevision()
{
    // One counter serves all tile maps, and being atomic it gives distinct numbers even across
    // threads.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void Tilemap::Reload()
{
    // Taken before the early return below, because clearing the tiles is a change too.
    changes = NextRevision();
    placed.clear();
    const TiledLayer* source = map ? map->FindLayer(layer) : nullptr;
    if (!source)
        return;
    cellStep = map->cellStep;
    for (const TiledLayer::Cell& cell : source->cells)
        placed[cell.cell] = {cell.tile, cell.flipX, cell.flipY};
}

void Tilemap::SetTile(Vec2i cell, std::shared_ptr<const Tile> tile)
{
    changes = NextRevision();
    // Replaces the whole entry, so flips that came from the layer are reset.
    if (tile)
        placed[cell] = {std::move(tile)};
    else
        placed.erase(cell);
}

bool Tilemap::SetTile(Vec2i cell, std::string_view tileName)
{
    if (!map)
        return false;
    const auto found = map->tilesByName.find(tileName);
    if (found == map->tilesByName.end())
        return false;
    SetTile(cell, found->second);
    return true;
}

std::shared_ptr<const Tile> Tilemap::GetTile(Vec2i cell) const
{
    const auto found = placed.find(cell);
    return found == placed.end() ? nullptr : found->second.tile;
}

Color Tilemap::GetColor(Vec2i cell) const
{
    const auto found = colours.find(cell);
    return found == colours.end() ? Color::White() : found->second;
}

void Tilemap::SetColor(Vec2i cell, Color cellColor)
{
    changes = NextRevision();
    colours[cell] = cellColor;
}

Tilemap::Bounds Tilemap::cellBounds() const
{
    if (placed.empty())
        return {};
    // The cells are ordered by y first, so the first and last entries don't give the extremes of
    // x; hence the full walk.
    Vec2i low = placed.begin()->first;
    Vec2i high = low;
    for (const auto& [cell, tile] : placed)
    {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // The 1 makes the upper ends excluded: x from -2 to 1 gives a size of 4.
    return {low, high - low + 1};
}

Vec3 Tilemap::CellToWorld(Vec2i cell, int height) const
{
    // With a step of (1.28, 0.64), cell (2, 1) lies at (1.28, 1.92).
    const Vec2 local = static_cast<float>(cell.x) * cellStep + static_cast<float>(cell.y) * Vec2(-cellStep.x, cellStep.y);
    return {Vec2(Owner().TransformPoint(Vec3(local, 0))), DepthOf(cell, height)};
}

Vec2i Tilemap::WorldToCell(Vec3 world) const
{
    const Vec2 grid = GridPoint(world);
    // Cell middles are whole numbers, so this rounds to the nearest. Floor matters below zero:
    // -0.7 becomes -1, where a bare cast of -0.2 would give 0.
    return {static_cast<int>(std::floor(grid.x + 0.5f)), static_cast<int>(std::floor(grid.y + 0.5f))};
}

Vec3 Tilemap::SubCellToWorld(Vec2i subCell) const
{
    constexpr auto parts = static_cast<float>(subCellsPerCell);
    const Vec2 local =
        (static_cast<float>(subCell.x) * cellStep + static_cast<float>(subCell.y) * Vec2(-cellStep.x, cellStep.y)) / parts;
    return {Vec2(Owner().TransformPoint(Vec3(local, 0))), DepthOf(CellOfSubCell(subCell))};
}

Vec2i Tilemap::WorldToSubCell(Vec3 world) const
{
    const Vec2 grid = GridPoint(world) * static_cast<float>(subCellsPerCell);
    return {static_cast<int>(std::floor(grid.x + 0.5f)), static_cast<int>(std::floor(grid.y + 0.5f))};
}

float Tilemap::DepthOf(Vec2i cell, int height) const
{
    return Owner().Position().z + depthBase + static_cast<float>(cell.x + cell.y - height);
}

Vec2 Tilemap::GridPoint(Vec3 world) const
{
    // Solves local = x (w, h) + y (-w, h) for x and y.
    const Vec2 local(Owner().InverseTransformPoint(Vec3(Vec2(world), Owner().Position().z)));
    // Undoes CellToWorld: (1.28, 1.92) over a step of (1.28, 0.64) is (1, 3), which gives cell (2,
    // 1). Neither part of the step may be zero.
    const Vec2 along = local / cellStep;
    return {(along.x + along.y) / 2.0f, (along.y - along.x) / 2.0f};
}

}

template class engine::Registered<engine::Tilemap>;
