/*
 * Translates the gids of a map's layers into tile names. `ReadReferences` must run first to set
 * the gid range of each tile set, and `dictionaryTileNamesByIndex` must hold the tables made by
 * `ReadTable`. `GetTileName` then joins the two.
 */
#include "board/files/TileSets.h"

#include "board/files/LevelProperties.h"
#include "engine/tilemap/TiledMap.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <limits>

namespace game
{

namespace
{

int ReadWholeAttribute(const pugi::xml_node& element, const char* name)
{
    return LevelProperty{name, element.attribute(name).value()}.Integer();
}

}

TileSets::Table TileSets::ReadTable(const pugi::xml_node& tileSet)
{
    Table table;
    // If an id occurs twice, the later tile replaces the earlier one.
    for (const pugi::xml_node tile : tileSet.children("tile"))
        table[ReadWholeAttribute(tile, "id")] =
            engine::TiledTileSet::PictureName(tile.child("image").attribute("source").value());
    return table;
}

void TileSets::ReadReferences(const pugi::xml_node& map)
{
    std::vector<std::pair<int, std::string>> references;
    for (const pugi::xml_node reference : map.children("tileset"))
    {
        // A reference that lacks either attribute gets -1, which `GetTileName` answers with an
        // empty name instead of an error.
        const bool isWhole = reference.attribute("source") && reference.attribute("firstgid");
        references.emplace_back(isWhole ? ReadWholeAttribute(reference, "firstgid") : -1,
                                engine::TiledTileSet::PictureName(reference.attribute("source").value()));
    }
    // Each range ends where the next begins, so the order matters: firstgids 101 and 1 become {1,
    // 101} and {101, max}.
    std::ranges::sort(references);

    firstgids.clear();
    for (std::size_t i = 0; i < references.size(); ++i)
        firstgids[references[i].second] = {references[i].first,
                                           i + 1 < references.size() ? references[i + 1].first : std::numeric_limits<int>::max()};
}

std::string TileSets::GetTileName(const std::string& tileSet, int gid) const
{
    const auto range = firstgids.find(tileSet);
    if (range == firstgids.end())
        throw LevelFileError(fmt::format(R"(a layer needs the tile set "{}", which the map doesn't refer to)", tileSet));

    const auto [first, last] = range->second;
    const auto table = dictionaryTileNamesByIndex.find(tileSet);
    if (gid <= 0 || gid < first || gid > last || first < 0 || table == dictionaryTileNamesByIndex.end())
        return "";
    // Ids count from the start of the set: with a first gid of 101, gid 105 is id 4.
    const auto tile = table->second.find(gid - first);
    return tile == table->second.end() ? "" : tile->second;
}

}
