#pragma once

#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace game
{

class BoardTileMap;
class GenerationChance;
class TileSets;
struct LevelLimitations;
struct LevelTargets;

/// What is wrong in a level file that still reads: the loader plays it with what the reading gave, and says what is wrong,
/// and the packer refuses such a file, so that none ships. Each answer is a list of sentences, empty for a sound file.
namespace LevelFileCheck
{
/// The map's own size and the level's properties, as they were read.
std::vector<std::string> FaultsOfLevel(const pugi::xml_node& map, const LevelTargets& targets,
                                       const LevelLimitations& limitations, const GenerationChance& chances);
/// One board: its size, the gids of its tile layers, and whether any gem can appear on it.
std::vector<std::string> FaultsOfBoard(const pugi::xml_node& element, const TileSets& tileSets, const BoardTileMap& board,
                                       const GenerationChance& levelChances);
}

}
