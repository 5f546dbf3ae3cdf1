/*
 * Turns a level drawn as rows of words into a tile map file in XML that the game can load. A
 * sketch first gathers tiles, objects and properties in plain containers, and nothing is looked up
 * in the tile sets until ToTmx runs, so a misspelt tile name throws there and not where it was
 * put. ToTmx writes the map's properties, the tile sets and the boards in that order, then numbers
 * the finished elements. WriteTo saves the result beside copies of the tile sets that it refers
 * to.
 */
#include "playtest/script/LevelSketch.h"

#include "board/files/BoardTileMap.h"
#include "board/files/Parametres.h"
#include "board/files/TileMapLevelLoader.h"
#include "board/files/XmlOperations.h"
#include "core/util/StringFunctions.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest
{
namespace
{

using namespace game;
using Layers = BoardTileMap::Layers;

// GidOf and the firstgid values in ToTmx both count with this stride, so they must change
// together. Ids in a tile set have to stay below it, or they run into the next set's range.
constexpr int gidsPerTileSet = 1000;

// Keeps names unique and in the order of their first setting: a second value replaces the first in
// place.
void SetProperty(Properties& properties, const std::string& name, const std::string& value)
{
    const auto found = std::ranges::find(properties, name, &Properties::value_type::first);
    if (found == properties.end())
        properties.emplace_back(name, value);
    else
        found->second = value;
}

// A word that is not one of the letters passes through unchanged, so full tile names work wherever
// letters do.
std::string TileOfWord(const std::string& word)
{
    static const std::map<std::string, std::string> letters{
        {"r", "red"},        {"g", "green"},    {"b", "blue"},    {"y", "yellow"}, {"p", "pink"},     {"w", "white"},
        {"H", "horizontal"}, {"V", "vertical"}, {"W", "wrapped"}, {"C", "colour"}, {"D", "dragonfly"}};
    return letters.contains(word) ? letters.at(word) : word;
}

// The text is cached only after the asset was found, so a failed lookup is tried again next time.
// The reference stays good because a map does not move its entries when it grows.
const std::string& TileSetText(const std::string& name)
{
    static std::map<std::string, std::string> texts;
    if (!texts.contains(name))
    {
        const auto asset = Assets::Find<TextAsset>("levels/" + TileMapLevelLoader::GetPathToTileSetInBundle(name));
        if (!asset)
            throw std::runtime_error("the content has no tile set " + name);
        texts[name] = asset->text;
    }
    return texts[name];
}

// The number that stands for a tile in the file. Tile 7 of the third set (index 2) gets 1 + 2 *
// 1000 + 7 = 2008, and the leading 1 keeps 0 free for an empty cell. The table is built once, on
// the first call; where two sets share a tile name, the later set wins.
int GidOf(const std::string& tile)
{
    static const auto gids = [] {
        std::map<std::string, int> byName;
        for (int set = 0; set < std::ssize(TileSets::all); ++set)
            for (const auto& [id, name] : TileSets::ReadTable(XmlOperations::GetRootXMLFromText(TileSetText(TileSets::all[set]))))
                byName[name] = 1 + set * gidsPerTileSet + id;
        return byName;
    }();
    if (!gids.contains(tile))
        throw std::runtime_error(fmt::format(R"(no tile set has a tile "{}")", tile));
    return gids.at(tile);
}

pugi::xml_node AppendElement(pugi::xml_node parent, const char* name, const Properties& attributes)
{
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        element.append_attribute(attribute.c_str()) = value.c_str();
    return element;
}

void AppendProperties(pugi::xml_node element, const Properties& properties)
{
    if (properties.empty())
        return;
    const pugi::xml_node list = element.append_child("properties");
    for (const auto& [name, value] : properties)
    {
        auto property = AppendElement(list, "property", {{"name", name}, {"value", value}});
        // A value that parses as a whole number is marked as one: "30" gets the type, "moves" does
        // not.
        if (StringFunctions::ParseNumber<int>(value))
            property.append_attribute("type") = "int";
    }
}

// Writes a full grid whatever the sketch covers, with 0 in the cells without a tile. Rows count
// upwards in a sketch but downwards in the file, so the loop starts at the highest row.
void AppendTileLayer(pugi::xml_node group, const std::string& name, const std::map<std::pair<int, int>, std::string>& tiles)
{
    constexpr Vec2i size = Parametres::boardMaxSize;
    std::string data;
    for (int row = size.y - 1; row >= 0; --row)
        for (int column = 0; column < size.x; ++column)
        {
            const auto tile = tiles.find({column, row});
            data += fmt::format("{}{}{}", data.empty() ? "" : ",", column == 0 ? "\n" : "",
                                tile == tiles.end() ? 0 : GidOf(tile->second));
        }
    data += '\n';
    const auto layer =
        AppendElement(group, "layer", {{"name", name}, {"width", fmt::to_string(size.x)}, {"height", fmt::to_string(size.y)}});
    AppendElement(layer, "data", {{"encoding", "csv"}}).text() = data.c_str();
}

// Expects a rotation of 0, 90, 180 or 270. The tile's own bottom left corner lands on the area's
// bottom right at 90, the top right at 180 and the top left at 270. An area of 2 by 1 cells at (3,
// 4), turned by 90, is thus anchored at (5, 4).
void AppendObject(pugi::xml_node layer, const SketchedObject& object)
{
    // The editor anchors a tile at its own bottom left corner, which turns with it.
    const Vec2i corner = object.at + object.size * Vec2i(object.rotation == 90 || object.rotation == 180, object.rotation >= 180);
    // The file measures y downwards from the top of the board, hence the subtraction.
    const Vec2 anchor = Vec2(corner.x, Parametres::boardMaxSize.y - corner.y) * Parametres::cellSizePixels;
    const Vec2 area = Vec2(object.size) * Parametres::cellSizePixels;
    const bool liesOnItsSide = object.rotation % 180 != 0;
    // The file wants the size from before the turn, so a tile on its side swaps width and height.
    // It also turns clockwise, so 90 becomes 270, and the remainder keeps 0 from becoming 360.
    const auto element = AppendElement(layer, "object",
                                       {{"gid", fmt::to_string(GidOf(object.tile))},
                                        {"x", fmt::to_string(anchor.x)},
                                        {"y", fmt::to_string(anchor.y)},
                                        {"width", fmt::to_string(liesOnItsSide ? area.y : area.x)},
                                        {"height", fmt::to_string(liesOnItsSide ? area.x : area.y)},
                                        {"rotation", fmt::to_string((360 - object.rotation) % 360)}});
    AppendProperties(element, object.properties);
}

void AppendBoard(pugi::xml_node map, const BoardSketch& board)
{
    // The sketch's offset points up and the file's points down, so y changes its sign below.
    const Vec2 offset = board.offset * Parametres::cellSizePixels;
    const auto group = AppendElement(
        map, "group", {{"name", "Board"}, {"offsetx", fmt::to_string(offset.x)}, {"offsety", fmt::to_string(-offset.y)}});
    AppendProperties(group, board.properties);
    // The editor draws the layers in the order of the file.
    const std::vector<std::string> fromBelow{Layers::cells, Layers::grass, Layers::gems_bombs_mechanics};
    for (const std::string& name : fromBelow)
        if (board.tiles.contains(name))
            AppendTileLayer(group, name, board.tiles.at(name));
    // Layers that are not named above follow in alphabetical order and so lie on top of them.
    for (const auto& [name, tiles] : board.tiles)
        if (std::ranges::count(fromBelow, name) == 0)
            AppendTileLayer(group, name, tiles);

    // Finds the object layer or creates it, so that properties and objects of the same name share
    // one element.
    const auto objectLayer = [&group](const std::string& name) {
        const auto found = group.find_child_by_attribute("objectgroup", "name", name.c_str());
        return found ? found : AppendElement(group, "objectgroup", {{"name", name}});
    };
    // Layer properties go before the objects, which puts each properties element ahead of its
    // layer's objects.
    for (const auto& [name, properties] : board.layerProperties)
        AppendProperties(objectLayer(name), properties);
    for (const SketchedObject& object : board.objects)
        AppendObject(objectLayer(object.layer), object);
}

/// The editor wants a number on every layer and every object.
void NumberElements(pugi::xml_node map, const char* path, const char* nextNumberAttribute)
{
    int next = 1;
    pugi::xpath_node_set elements = map.select_nodes(path);
    // Sorting puts the nodes in document order, so the numbers rise from the top of the file.
    // Three elements get 1, 2 and 3, and the map notes 4 as the next free number.
    elements.sort();
    for (const pugi::xpath_node& element : elements)
        element.node().prepend_attribute("id") = next++;
    map.append_attribute(nextNumberAttribute) = next;
}

// The order of the tests matters: covers go to their own layer even when the gems' layer is free,
// so "ice_1+r" and "r+ice_1" give the same cell.
const char* LayerForTile(const std::string& tile, bool isGemsLayerTaken)
{
    if (tile.starts_with("river_"))
        return Layers::cells;
    if (tile.starts_with("grass") || tile == "fog")
        return Layers::grass;
    const bool isCover = tile.starts_with("box") || tile.starts_with("ice_") || tile.starts_with("chain");
    return isCover || isGemsLayerTaken ? Layers::boxes_ices_chains : Layers::gems_bombs_mechanics;
}

}

BoardSketch::BoardSketch(const std::vector<std::string>& rows)
{
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        // Row 0 is the last string, because the drawing starts at the top.
        std::istringstream words(rows[rows.size() - 1 - row]);
        int column = 0;
        for (std::string word; words >> word; ++column)
        {
            // A hole gets no tile at all, but the loop still counts its column, so the words after
            // it keep their places.
            if (word == "#")
                continue;
            // The plain cell goes down first, since a river tile in the same word belongs to the
            // same layer and must replace it.
            Put(Layers::cells, "cell_1", {column, row});
            for (const std::string& part : StringFunctions::Split(word, '+'))
                if (const std::string tile = TileOfWord(part); tile.starts_with("barrier_"))
                    Add({Layers::barriers, tile, {column, row}}); // a wall is an object on its cell's side
                else if (tile != ".")
                    Put(LayerForTile(tile, tiles[Layers::gems_bombs_mechanics].contains({column, row})), tile, {column, row});
        }
    }
}

// Takes letters as well as full tile names. A second tile on the same layer and cell replaces the
// first, and a cell beyond the largest board throws.
BoardSketch& BoardSketch::Put(const std::string& layer, const std::string& tile, Vec2i at)
{
    if (glm::clamp(at, Vec2i(0), Parametres::boardMaxSize - 1) != at)
        throw std::runtime_error(fmt::format("no board has a cell {}, {}", at.x, at.y));
    tiles[layer][{at.x, at.y}] = TileOfWord(tile);
    return *this;
}

BoardSketch& BoardSketch::Add(SketchedObject object)
{
    objects.push_back(std::move(object));
    return *this;
}

BoardSketch& BoardSketch::Set(const std::string& name, const std::string& value)
{
    SetProperty(properties, name, value);
    return *this;
}

BoardSketch& BoardSketch::SetOnLayer(const std::string& objectLayer, const std::string& name, const std::string& value)
{
    SetProperty(layerProperties[objectLayer], name, value);
    return *this;
}

// The step's number is the name of a property on the marker layer, so a second remark for a step
// replaces the first.
BoardSketch& BoardSketch::Step(int step, const std::string& remark)
{
    return SetOnLayer(Layers::tutorial_markers, std::to_string(step), remark);
}

BoardSketch& BoardSketch::Mark(int step, Vec2i at, const std::vector<std::string>& settings)
{
    Properties marker{{"tag", std::to_string(step)}};
    for (const std::string& setting : settings)
        marker.emplace_back(setting, "true");
    return Add({.layer = Layers::tutorial_markers, .tile = "marker_training", .at = at, .properties = marker});
}

LevelSketch::LevelSketch(const std::vector<std::string>& rows)
{
    AddBoard(rows, {});
    Moves(30).Colours("rgbypw").Goal("WhiteGem", 999);
    // The default goal must not count: the caller's first Goal then overwrites it instead of
    // becoming the second.
    goals = 0;
}

// The boards live in a deque, so the returned reference stays good when more boards are added at
// the end.
BoardSketch& LevelSketch::AddBoard(const std::vector<std::string>& rows, Vec2 offset)
{
    BoardSketch& added = boards.emplace_back(rows);
    added.offset = offset;
    return added.Set("id", std::to_string(boards.size() - 1));
}

LevelSketch& LevelSketch::Set(const std::string& name, const std::string& value)
{
    SetProperty(properties, name, value);
    return *this;
}

// From the second call on, each one writes the second goal, so a third replaces it.
LevelSketch& LevelSketch::Goal(const std::string& name, int count)
{
    const std::string property = goals++ == 0 ? "Collect_FirstTarget" : "Collect_SecondTarget";
    return Set(property, name).Set(property + "_Count", std::to_string(count));
}

LevelSketch& LevelSketch::Moves(int moves)
{
    return Set("Limit_Type", "moves").Set("Limit_Moves", std::to_string(moves));
}

LevelSketch& LevelSketch::Seconds(int seconds)
{
    return Set("Limit_Type", "timer").Set("Limit_Timer", std::to_string(seconds));
}

// Writes all six chances, so a new choice fully replaces the old one: "rgb" gives red, green and
// blue 20 each and the rest 0. Other letters are ignored.
LevelSketch& LevelSketch::Colours(std::string_view letters)
{
    constexpr std::pair<char, const char*> chances[] = {{'b', "chanceBerry"}, {'g', "chanceClover"},   {'p', "chanceFlower"},
                                                        {'r', "chancePen"},   {'w', "chanceMushroom"}, {'y', "chanceEye"}};
    for (const auto& [letter, property] : chances)
        Set(property, letters.find(letter) == std::string_view::npos ? "0" : "20");
    return *this;
}

std::string LevelSketch::ToTmx() const
{
    pugi::xml_document document;
    const auto map = AppendElement(document, "map",
                                   {{"version", "1.8"},
                                    {"orientation", "orthogonal"},
                                    {"width", fmt::to_string(Parametres::boardMaxSize.x)},
                                    {"height", fmt::to_string(Parametres::boardMaxSize.y)},
                                    {"tilewidth", fmt::to_string(Parametres::cellSizePixels.x)},
                                    {"tileheight", fmt::to_string(Parametres::cellSizePixels.y)}});
    AppendProperties(map, properties);
    for (int set = 0; set < std::ssize(TileSets::all); ++set)
        AppendElement(map, "tileset",
                      {{"firstgid", fmt::to_string(1 + set * gidsPerTileSet)},
                       {"source", fmt::format("../TileSets/{}.tsx", TileSets::all[set])}});
    for (const BoardSketch& each : boards)
        AppendBoard(map, each);
    // Numbering has to wait until all boards are in place. Groups and both kinds of layer share
    // one count across the boards, while objects have their own.
    NumberElements(map, "group | group/layer | group/objectgroup", "nextlayerid");
    NumberElements(map, "group/objectgroup/object", "nextobjectid");

    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

std::filesystem::path LevelSketch::WriteTo(const std::filesystem::path& folder) const
{
    for (const std::string name : TileSets::all)
        Files::WriteAtomically(folder / "TileSets" / (name + ".tsx"), TileSetText(name), Files::Durability::Lazy);
    // The level refers to "../TileSets/", so its folder must lie next to that one. The name is
    // fixed: another sketch written below the same folder replaces this one.
    auto file = folder / "Sketches" / "sketch.tmx";
    Files::WriteAtomically(file, ToTmx(), Files::Durability::Lazy);
    return file;
}

LevelSketch LevelSketch::FullBoardWithTwoColourBombs()
{
    std::vector<std::string> rows;
    for (int row = 0; row < Parametres::boardMaxSize.y; ++row)
    {
        std::string& words = rows.emplace_back();
        for (int column = 0; column < Parametres::boardMaxSize.x; ++column)
            words += std::string(column == 0 ? "" : " ") + "rgbyp"[(column + 2 * row) % 5];
    }
    // A letter and a space take two characters, so column 5 starts at 10, and three characters
    // cover columns 5 and 6. Index 4 from the top is row 3 from the bottom when the board has
    // eight rows.
    rows[4].replace(10, 3, "C C");
    return LevelSketch(rows).Colours("rgbyp");
}

}
