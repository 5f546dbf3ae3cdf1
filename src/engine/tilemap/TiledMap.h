#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

struct AssetFile;

/// One tile of a tile set: a picture with a name.
struct Tile
{
    /// The file name of its picture without the extension, as the levels name their tiles.
    std::string name;
    AssetRef<Sprite> sprite;
    /// Where its picture stands from the bottom corner of its cell, in world units.
    Vec2 offset{0};
};

/// An external Tiled tile set (".tsx") whose tiles each have a picture of their own, found by name in the same bundle.
class TiledTileSet final : public Asset
{
public:
    static constexpr const char* suffix = ".tsx";
    static AssetRef<TiledTileSet> Load(const AssetFile& file);

    /// The name that a picture's path gives its tile: "../tiles/oak_floor.svg" is "oak_floor".
    static std::string PictureName(std::string_view path);

    /// By the tile's id within the set.
    std::map<int, std::shared_ptr<const Tile>> tiles;
};

/// A tile layer of a map, its cells in the order of the file.
struct TiledLayer
{
    struct Cell
    {
        Vec2i cell;
        std::shared_ptr<const Tile> tile;
        bool flipX = false;
        bool flipY = false;
    };

    std::string name;
    bool visible = true;
    /// The layer's tint, with its opacity in alpha.
    Color tint;
    /// Its offset in the editor, in world units.
    Vec2 offset{0};
    /// Its custom properties, as text.
    std::map<std::string, std::string> properties;
    std::vector<Cell> cells;
};

/// An isometric Tiled map (".tmx"), finite or infinite, whose layers are saved as CSV and whose tile sets are external.
///
/// Cells are numbered so that the map keeps its look: one step in x goes right and up, one in y left and up. The editor's
/// top corner is cell (0, 0) and its tile (column, row) is the cell (-row, -column). Loading fails, naming the file, on
/// a tile set that isn't in the bundle, a tile that no tile set has, a tile without its picture, and anything malformed.
class TiledMap final : public Asset
{
public:
    static constexpr const char* suffix = ".tmx";
    static AssetRef<TiledMap> Load(const AssetFile& file);

    /// The cell of a tile that the editor shows at this column and row.
    static Vec2i CellOfEditorTile(int column, int row) { return {-row, -column}; }

    const TiledLayer* FindLayer(std::string_view layerName) const;

    /// Half the diamond of a tile, in world units: the step from a cell to its neighbour along x.
    Vec2 cellStep{0};
    /// The map's custom properties, as text.
    std::map<std::string, std::string> properties;
    /// The names of those properties in the order of the file, each once.
    std::vector<std::string> propertyOrder;
    /// Tile layers in the order of the file, those of groups included; the first is drawn at the back.
    std::vector<TiledLayer> layers;
    /// Every tile of the map's tile sets, by name.
    std::map<std::string, std::shared_ptr<const Tile>, std::less<>> tilesByName;
};

}
