#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace engine
{

struct Tile;
class TiledMap;

/// An isometric grid of tiles, one tile layer of an area. Its object's position is the middle of cell (0, 0).
///
/// One step in x goes right and up by `cellStep`, one in y goes left and up, so a tile is a diamond twice the step. A cell
/// is split into 3 x 3 sub-cells: sub-cell (3x, 3y) is the middle of cell (x, y). Depth grows with x + y, so that what
/// stands further up the screen is drawn behind.
class Tilemap final : public Component
{
public:
    /// Of a tile 256 x 128 pixels: a diamond 2.56 x 1.28 units.
    static constexpr Vec2 isometricStep{1.28f, 0.64f};
    static constexpr int subCellsPerCell = 3;
    /// Keeps an area's depths behind those of the things placed on it.
    static constexpr float depthBase = 100;

    /// The cells in use: the smallest upright box that holds them, its upper ends excluded.
    struct Bounds
    {
        Vec2i origin{0};
        Vec2i size{0};

        Vec2i end() const { return origin + size; }
        bool Contains(Vec2i cell) const;
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    /// A tile as it lies on a cell.
    struct Placed
    {
        std::shared_ptr<const Tile> tile;
        bool flipX = false;
        bool flipY = false;
    };

    /// Cells go row by row, from the bottom up and from left to right.
    struct CellOrder
    {
        bool operator()(Vec2i a, Vec2i b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };

    static void Describe(Description<Tilemap>& d);

    /// Makes under the parent an object named after the map's asset, and under it one for each tile layer, named as the
    /// layer, with a tile map and its renderer, each switched as the editor left it.
    static Ref<SceneObject> CreateLayers(const AssetRef<TiledMap>& map, const Ref<SceneObject>& parent = nullptr);
    /// Rounds towards minus infinity, so that -1 / 3 is -1.
    static int FloorDiv(int dividend, int divisor);
    /// The cell that holds a sub-cell. Sub-cell 3x is the middle of cell x and 3x - 1 ... 3x + 1 belong to it, on both
    /// sides of zero, so that a sub-cell's place and depth are those of the nearest cell. The tiles of a layer drawn three
    /// times finer than the cells are another grid: tile t falls in cell FloorDiv(t, 3).
    static Vec2i CellOfSubCell(Vec2i subCell);

    void OnWake() override;
    void CheckContent() const override;
    /// Takes the tiles and the step of the layer `layer` of `map` again, dropping what was set since.
    void Reload();

    /// None clears the cell. A cell keeps its colour whatever its tile.
    void SetTile(Vec2i cell, std::shared_ptr<const Tile> tile);
    /// A tile of its map's tile sets, by name; false, changing nothing, when they have none of that name.
    bool SetTile(Vec2i cell, std::string_view tileName);
    std::shared_ptr<const Tile> GetTile(Vec2i cell) const;
    bool HasTile(Vec2i cell) const { return placed.contains(cell); }
    /// White for a cell that was never coloured.
    Color GetColor(Vec2i cell) const;
    void SetColor(Vec2i cell, Color cellColor);
    const std::map<Vec2i, Placed, CellOrder>& tiles() const { return placed; }
    /// Changes with every tile or colour set, and tells any two tile maps' contents apart: what draws them may keep what it
    /// made of them while it stays.
    std::uint64_t revision() const { return changes; }
    Bounds cellBounds() const;

    /// The middle of the cell's diamond; z is its depth.
    Vec3 CellToWorld(Vec2i cell, int height = 0) const;
    /// The cell whose diamond holds the point, the point's z aside.
    Vec2i WorldToCell(Vec3 world) const;
    /// The middle of a sub-cell; z is the depth of its cell.
    Vec3 SubCellToWorld(Vec2i subCell) const;
    Vec2i WorldToSubCell(Vec3 world) const;
    /// Its object's z + 100 + x + y - height: larger is further back.
    float DepthOf(Vec2i cell, int height = 0) const;

    AssetRef<TiledMap> map;
    /// The name of the map's layer whose tiles it starts with.
    std::string layer;
    /// Tints every tile, over each cell's own colour.
    Color color;
    Vec2 cellStep = isometricStep;

private:
    /// The grid's own coordinates of a point of its object's space: cells are whole numbers.
    Vec2 GridPoint(Vec3 world) const;

    /// A number that no tile map has had before.
    static std::uint64_t NextRevision();

    std::map<Vec2i, Placed, CellOrder> placed;
    std::map<Vec2i, Color, CellOrder> colours;
    std::uint64_t changes = NextRevision();
};

}
