#pragma once

#include "board/files/LevelTargets.h"

#include <memory>

namespace game
{

class BoardTileMap;
class GenerationChance;

/// Reads a level file, and keeps what it said for as long as the level runs.
class TileMapLevelLoader
{
public:
    static std::string GetLevelNameByNumber(int level, bool includeLeadingZeros);
    static LevelDataForWindow LoadLevelDataForWindow(LevelType levelType, int level);

    std::string GetCurrentLevelName() const;
    bool LoadLevel(LevelType levelType, int level);
    bool LoadLevelExternal(const std::string& path);
    LevelTargets LoadLevelTargets(LevelType levelType, int level);
    LevelDifficulty LoadLevelDifficulty(LevelType levelType, int level);

    /// Sorted by id.
    std::vector<std::shared_ptr<BoardTileMap>> listBoards;
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;
    LevelTargets levelTargets;
    LevelLimitations levelLimitations;
    std::shared_ptr<GenerationChance> generationChances;
};

}
