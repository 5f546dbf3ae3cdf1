#pragma once

#include <array>
#include <map>
#include <string>

namespace pugi
{
class xml_node;
}

namespace game
{

/// The tile sets as one level file sees them: what turns its gids into tile names.
class TileSets
{
public:
    /// Tile names by id. A tile is named after its picture's file.
    using Table = std::map<int, std::string>;

    static constexpr const char* cells = "Cells";
    static constexpr const char* mechanics = "Mechanics";
    static constexpr const char* gems = "Gems";
    static constexpr const char* markers = "Markers";
    static constexpr const char* bombs = "Bombs";
    static constexpr std::array all{cells, mechanics, gems, markers, bombs};

    /// Reads the root of a tile set file; an empty one gives an empty table.
    static Table ReadTable(const pugi::xml_node& tileSet);

    /// Takes the gid ranges from a map's references.
    void ReadReferences(const pugi::xml_node& map);
    /// Empty for a gid of another tile set. Throws a `LevelFileError` when the map doesn't refer to this one.
    std::string GetTileName(const std::string& tileSet, int gid) const;

    std::map<std::string, Table> dictionaryTileNamesByIndex;

private:
    /// The first gid of each tile set and that of the next, both included.
    std::map<std::string, std::pair<int, int>> firstgids;
};

}
