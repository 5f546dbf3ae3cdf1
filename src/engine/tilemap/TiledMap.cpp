/*
 * Reads isometric maps and tile sets saved as XML by the Tiled editor into TiledMap and
 * TiledTileSet assets. Loading a map first loads the tile sets it names and enters them in a
 * GidTable by their first number, and then walks the layers, whose CSV numbers are looked up
 * there. Groups are flattened: each passes its visibility, tint and offset down to the layers
 * inside it. Small readers throw FileMistake without knowing the file, and Reading turns that into
 * a ContentError that names it.
 */
#include "engine/tilemap/TiledMap.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine
{

template class AssetKind<TiledTileSet>;
template class AssetKind<TiledMap>;

namespace
{

// The top bits of a tile's number in the data are flags and must be masked off before the lookup:
// 0x80000005 is tile 5, flipped in x.
constexpr std::uint32_t flippedX = 0x80000000u;
constexpr std::uint32_t flippedY = 0x40000000u;
/// The diagonal flip, which the editor's turns are made of, and the turn of hexagonal maps. The game draws neither on an
/// isometric map, so a map that holds one is refused by name rather than drawn otherwise than the editor shows it.
constexpr std::uint32_t turned = 0x30000000u;
constexpr float pixelsPerUnit = 100.0f;

/// A mistake of this file, as opposed to one of a file that it names.
struct FileMistake : std::runtime_error
{
    using runtime_error::runtime_error;
};

template <class Number>
Number ParseNumber(std::string_view text, std::string_view what)
{
    // from_chars skips no white space, and CSV fields carry line breaks. The cast is needed
    // because isspace is undefined for negative values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12px" fails, and so does a value too large for the type
    // or a minus sign where the type is unsigned.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw FileMistake(fmt::format("{} \"{}\" is not a number", what, text));
    return value;
}

template <class Number>
Number NumberAttribute(const pugi::xml_node& node, const char* name, Number fallback)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    // The fallback stands in for a missing attribute only; one that is present but malformed
    // throws. An empty node has no attributes, so it gives the fallback too.
    return attribute ? ParseNumber<Number>(attribute.value(), fmt::format("the {} of <{}>", name, node.name())) : fallback;
}

template <class Number>
Number RequiredNumber(const pugi::xml_node& node, const char* name)
{
    if (!node.attribute(name))
        throw FileMistake(fmt::format("<{}> has no {}", node.name(), name));
    return NumberAttribute<Number>(node, name, {});
}

/// The editor writes "#aarrggbb" or "#rrggbb".
Color ParseTint(std::string_view text)
{
    // Moves the alpha to the end, where Color::Parse takes it: "#80ff0000" becomes "#ff000080".
    // Text of another length goes through unchanged.
    const std::string reordered = text.size() == 9 ? fmt::format("#{}{}", text.substr(3), text.substr(1, 2)) : std::string(text);
    const auto color = Color::Parse(reordered);
    if (!color)
        throw FileMistake(fmt::format("the tint \"{}\" is not a colour", text));
    return *color;
}

std::map<std::string, std::string> ReadProperties(const pugi::xml_node& node)
{
    std::map<std::string, std::string> properties;
    // A property without a value attribute keeps its value as the text of the element, as the
    // editor does for text of several lines. If a name comes twice, the last value stays.
    for (const pugi::xml_node property : node.child("properties").children("property"))
        properties[property.attribute("name").value()] =
            property.attribute("value") ? property.attribute("value").value() : property.text().get();
    return properties;
}

// The editor's y grows downward and the world's upward: (64, 32) becomes (0.64, -0.32).
Vec2 EditorPixelsToWorld(float x, float y)
{
    return Vec2(x, -y) / pixelsPerUnit;
}

// The nodes taken from the document are mere handles into it, so callers keep it in a variable for
// as long as they read.
pugi::xml_document Parse(const AssetFile& file, const char* rootName)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(file.bytes.data(), file.bytes.size()); !result)
        throw FileMistake(fmt::format("it is no well-formed XML ({} at byte {})", result.description(), result.offset));
    if (std::string_view(document.document_element().name()) != rootName)
        throw FileMistake(fmt::format("its root is <{}>, not <{}>", document.document_element().name(), rootName));
    return document;
}

/// Names the file in whatever goes wrong while reading it.
template <class Read>
auto Reading(const AssetFile& file, Read read)
{
    try
    {
        return read();
    }
    catch (const ContentError&)
    {
        // A map loads its tile sets inside this call. An error from one of them already names the
        // file at fault, and naming the map as well would mislead.
        throw;
    }
    catch (const std::exception& problem)
    {
        throw ContentError(fmt::format("{}: {}", file.label, problem.what()));
    }
}

/// The tile sets of one map, by the first gid of each.
class GidTable
{
public:
    void Add(std::uint32_t firstGid, AssetRef<TiledTileSet> tileSet) { sets[firstGid] = std::move(tileSet); }

    /// None for an empty cell; throws for a tile that no tile set has.
    std::shared_ptr<const Tile> Find(std::uint32_t gid) const
    {
        if (gid == 0)
            return nullptr;
        // The set wanted is the last one that begins at or before the number. With sets beginning
        // at 1 and 101, tile 105 is tile 4 of the second and tile 100 is tile 99 of the first.
        // Numbers in a gap between sets, or below the first, end in the throw.
        const auto set = sets.upper_bound(gid);
        if (set != sets.begin())
            if (const auto tile = std::prev(set)->second->tiles.find(static_cast<int>(gid - std::prev(set)->first));
                tile != std::prev(set)->second->tiles.end())
                return tile->second;
        throw FileMistake(fmt::format("no tile set has the tile {}", gid));
    }

private:
    std::map<std::uint32_t, AssetRef<TiledTileSet>> sets;
};

/// What a group passes on to the layers inside it.
struct Inherited
{
    bool visible = true;
    Color tint;
    Vec2 offset{0};
};

// Visibility is joined by "and", tints and opacities multiply, and offsets add up. A layer at
// opacity 0.5 in a group at 0.5 has its alpha multiplied by 0.25; a hidden group hides all within
// it.
Inherited Within(const Inherited& outer, const pugi::xml_node& node)
{
    Inherited inner = outer;
    inner.visible = outer.visible && NumberAttribute<int>(node, "visible", 1) != 0;
    inner.tint = outer.tint * (node.attribute("tintcolor") ? ParseTint(node.attribute("tintcolor").value()) : Color::White());
    inner.tint.a *= NumberAttribute<float>(node, "opacity", 1.0f);
    inner.offset +=
        EditorPixelsToWorld(NumberAttribute<float>(node, "offsetx", 0.0f), NumberAttribute<float>(node, "offsety", 0.0f));
    return inner;
}

/// Reads one block of CSV, `size` tiles: the whole layer of a finite map, or a chunk of an infinite one.
void ReadCsv(std::string_view csv, Vec2i corner, Vec2i size, const GidTable& gids, TiledLayer& layer)
{
    // Keeps the division below defined for a block of width 0; any data in such a block then fails
    // the count at the end.
    const int width = std::max(1, size.x);
    int index = 0;
    // The bound includes csv.size(), so that the field after the last comma is looked at even when
    // it is empty.
    for (std::size_t start = 0; start <= csv.size(); ++index)
    {
        const std::size_t comma = std::min(csv.find(',', start), csv.size());
        const std::string_view field = csv.substr(start, comma - start);
        start = comma + 1;
        if (field.find_first_not_of(" \t\r\n") == std::string_view::npos)
        {
            // Blank text after the last comma is allowed and not counted, as the break skips the
            // increment: "1,2," has two places. A blank anywhere else would shift all the tiles
            // after it, so it is refused.
            if (comma == csv.size())
                break;
            throw FileMistake(fmt::format("the layer \"{}\" has an empty place in its data", layer.name));
        }

        const auto gid = ParseNumber<std::uint32_t>(field, "a tile");
        // The data goes row by row. In a chunk 16 wide with its corner at (-16, 0), index 18 is
        // column -14, row 1.
        const int column = corner.x + index % width;
        const int row = corner.y + index / width;
        if ((gid & turned) != 0)
        {
            const Vec2i cell = TiledMap::CellOfEditorTile(column, row);
            throw FileMistake(fmt::format("the layer \"{}\" turns the tile on the cell ({}, {}), which the game does not draw "
                                          "on an isometric map: flip it instead, or draw it turned as a tile of its own",
                                          layer.name, cell.x, cell.y));
        }
        try
        {
            // Empty cells are counted by the index but not stored. The flips travel with the cell,
            // because the tile itself is shared by all cells that show it.
            if (const auto tile = gids.Find(gid & ~(flippedX | flippedY)))
                layer.cells.push_back(
                    {TiledMap::CellOfEditorTile(column, row), tile, (gid & flippedX) != 0, (gid & flippedY) != 0});
        }
        catch (const FileMistake& problem)
        {
            // Find knows only the number, so the layer and the cell are added here, in the game's
            // coordinates rather than the editor's.
            const Vec2i cell = TiledMap::CellOfEditorTile(column, row);
            throw FileMistake(fmt::format("the layer \"{}\" names a missing tile on the cell ({}, {}): {}", layer.name, cell.x,
                                          cell.y, problem.what()));
        }
    }
    // Finds data that is cut short or too long, which would otherwise load as a map with tiles
    // missing or outside the block.
    if (index != size.x * size.y)
        throw FileMistake(
            fmt::format("the layer \"{}\" has {} places in its data for a block of {} x {}", layer.name, index, size.x, size.y));
}

void ReadTileLayer(const pugi::xml_node& node, const Inherited& outer, const GidTable& gids, TiledMap& map)
{
    TiledLayer& layer = map.layers.emplace_back();
    layer.name = node.attribute("name").value();
    // Applies the layer's own settings on top of its groups'. A hidden layer is still read in full
    // and merely marked.
    const Inherited own = Within(outer, node);
    layer.visible = own.visible;
    layer.tint = own.tint;
    layer.offset = own.offset;
    layer.properties = ReadProperties(node);

    const pugi::xml_node data = node.child("data");
    // A layer without a data element is refused here too, since it has no encoding.
    if (const std::string_view encoding = data.attribute("encoding").value(); encoding != "csv")
        throw FileMistake(fmt::format("the layer \"{}\" is saved as \"{}\"; save it as CSV", layer.name, encoding));
    // An infinite map is saved in chunks, each with its own corner, which may be negative. All of
    // them go into the same layer.
    if (data.child("chunk"))
        for (const pugi::xml_node chunk : data.children("chunk"))
            ReadCsv(chunk.text().get(), {RequiredNumber<int>(chunk, "x"), RequiredNumber<int>(chunk, "y")},
                    {RequiredNumber<int>(chunk, "width"), RequiredNumber<int>(chunk, "height")}, gids, layer);
    else
        ReadCsv(data.text().get(), {0, 0}, {RequiredNumber<int>(node, "width"), RequiredNumber<int>(node, "height")}, gids,
                layer);
}

// Keeps the layers in the order of the file, with those of a group in the group's place. A group's
// settings are applied here and a layer's in ReadTileLayer, so each counts once. Elements of other
// kinds are skipped without an error.
void ReadLayers(const pugi::xml_node& parent, const Inherited& outer, const GidTable& gids, TiledMap& map)
{
    for (const pugi::xml_node node : parent.children())
    {
        const std::string_view kind = node.name();
        if (kind == "layer")
            ReadTileLayer(node, outer, gids, map);
        else if (kind == "group")
            ReadLayers(node, Within(outer, node), gids, map);
    }
}

/// The bundle that holds a tile set which the map names by `path`. A path that climbs out of the map's folder and goes
/// down into another bundle's (as "../../garden/areas/TileSets/Lawn.tsx" does from "<bundle>/areas/") names that bundle's
/// tile set, which the map then shares; any other path stays in the map's own bundle.
std::shared_ptr<AssetPack> BundleOfTileSet(std::string_view path, AssetPack& own)
{
    bool climbs = false;
    while (path.starts_with("./") || path.starts_with("../"))
    {
        climbs = climbs || path.starts_with("../");
        path.remove_prefix(path.find('/') + 1);
    }
    const std::size_t slash = path.find('/');
    if (!climbs || slash == std::string_view::npos)
        return nullptr;
    const std::string_view bundle = path.substr(0, slash);
    // A path may climb out and come back into the map's own bundle; the names are compared without
    // regard to case. Null stands for the own bundle, here as above.
    if (ToLower(std::string(bundle)) == ToLower(own.Name()))
        return nullptr;
    return Assets::Pack(bundle);
}

}

// Also used for the names of tile sets. Both kinds of slash count, and only the last ending is
// cut: "a/b/Lawn.v2.png" gives "Lawn.v2". Without a slash, npos + 1 wraps to 0 and nothing is
// removed.
std::string TiledTileSet::PictureName(std::string_view path)
{
    path.remove_prefix(path.find_last_of("/\\") + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

AssetRef<TiledTileSet> TiledTileSet::Load(const AssetFile& file)
{
    return Reading(file, [&] {
        const pugi::xml_document document = Parse(file, "tileset");
        const pugi::xml_node root = document.document_element();
        if (root.child("image"))
            throw FileMistake("it is one picture cut into tiles; give each tile a picture of its own");

        // One shift serves all tiles of the set. Without the element both parts are 0.
        const pugi::xml_node offset = root.child("tileoffset");
        const Vec2 shift =
            EditorPixelsToWorld(NumberAttribute<float>(offset, "x", 0.0f), NumberAttribute<float>(offset, "y", 0.0f));
        auto tileSet = std::make_shared<TiledTileSet>();
        for (const pugi::xml_node node : root.children("tile"))
        {
            const std::string source = node.child("image").attribute("source").value();
            if (source.empty())
                throw FileMistake(fmt::format("the tile {} has no picture", node.attribute("id").value()));
            auto tile = std::make_shared<Tile>(Tile{PictureName(source), nullptr, shift});
            tile->sprite = file.pack.LoadOrThrow<Sprite>(tile->name);
            if (!tile->sprite)
                throw FileMistake(fmt::format("the tile \"{}\" has no picture in the bundle {}", tile->name, file.pack.Name()));
            // Kept by id rather than by position, because ids may have gaps once tiles are deleted
            // in the editor.
            tileSet->tiles[RequiredNumber<int>(node, "id")] = std::move(tile);
        }
        return tileSet;
    });
}

// Gives the first layer of that name, or null. The pointer leads into the map's own list, so it is
// good only while the map lives and its layers are not changed.
const TiledLayer* TiledMap::FindLayer(std::string_view layerName) const
{
    const auto found = std::ranges::find(layers, layerName, &TiledLayer::name);
    return found == layers.end() ? nullptr : &*found;
}

AssetRef<TiledMap> TiledMap::Load(const AssetFile& file)
{
    return Reading(file, [&] {
        const pugi::xml_document document = Parse(file, "map");
        const pugi::xml_node root = document.document_element();
        if (const std::string_view orientation = root.attribute("orientation").value(); orientation != "isometric")
            throw FileMistake(fmt::format("its orientation is \"{}\", not isometric", orientation));

        auto map = std::make_shared<TiledMap>();
        // Half a tile each way, in world units. The height is negated beforehand because the
        // conversion negates y again: tiles of 128 x 64 pixels give (0.64, 0.32).
        map->cellStep =
            EditorPixelsToWorld(RequiredNumber<float>(root, "tilewidth"), -RequiredNumber<float>(root, "tileheight")) / 2.0f;
        // Put as "not greater than 0" so that a size of "nan", which parses as a number, is
        // refused as well.
        if (!(map->cellStep.x > 0 && map->cellStep.y > 0))
            throw FileMistake("its tiles have no size");
        map->properties = ReadProperties(root);
        // The properties themselves are sorted by name, so their order in the file is kept apart.
        // A repeated name keeps its first place.
        for (const pugi::xml_node property : root.child("properties").children("property"))
            if (const std::string name = property.attribute("name").value();
                std::ranges::find(map->propertyOrder, name) == map->propertyOrder.end())
                map->propertyOrder.push_back(name);

        GidTable gids;
        for (const pugi::xml_node reference : root.children("tileset"))
        {
            const std::string source = reference.attribute("source").value();
            if (source.empty())
                throw FileMistake(fmt::format("the tile set \"{}\" is kept inside the map; export it to a .tsx file of its own",
                                              reference.attribute("name").value()));
            const std::string name = TiledTileSet::PictureName(source);
            // Holds the other bundle for as long as the reference to it below is in use.
            const auto other = BundleOfTileSet(source, file.pack);
            AssetPack& pack = other ? *other : file.pack;
            auto tileSet = pack.LoadOrThrow<TiledTileSet>(name);
            if (!tileSet)
                throw FileMistake(
                    fmt::format("the tile set \"{}\" ({}) is missing from the bundle {}", name, source, pack.Name()));
            // Where several tile sets have a tile of the same name, the one from the set listed
            // first stays. This comes before the set is moved into the table.
            for (const auto& [id, tile] : tileSet->tiles)
                map->tilesByName.try_emplace(tile->name, tile);
            gids.Add(RequiredNumber<std::uint32_t>(reference, "firstgid"), std::move(tileSet));
        }
        // Must follow the loop above, since the layers' numbers can be resolved only when all tile
        // sets are in the table.
        ReadLayers(root, {}, gids, *map);
        return map;
    });
}

}
