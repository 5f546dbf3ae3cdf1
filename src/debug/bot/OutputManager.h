#pragma once

#include "board/files/LevelType.h"
#include <string>

namespace game
{

/// The testers' files of results, one for each level and kind of player.
struct OutputManager
{
    static bool OutputStatistic(LevelType levelType, int level, const std::string& version, bool isWin, int moves,
                                int movesForWin, bool isBot);
};

}
