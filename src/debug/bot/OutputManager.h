#pragma once

#include "board/files/LevelType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game
{

/// One run of a level: a line of a statistic file.
struct LevelResult
{
    /// A field that is missing reads as 0.
    static LevelResult Parse(const std::string& line);
    std::string OutputFormat() const;

    bool isWin = false;
    int moves = 0;
    /// The moves beyond the limit that a lost run needed.
    int movesForWin = 0;
};

/// The sum of a level's runs.
class StatisticData
{
public:
    /// No statistics: every figure reads 0.
    StatisticData() = default;
    explicit StatisticData(const std::vector<LevelResult>& results);

    int GetWins() const { return wins; }
    int GetLoses() const { return loses; }
    int GetGames() const { return wins + loses; }
    int GetAverageMoves() const { return Share(wonMoves + lostMoves, GetGames()); }
    int GetAverageMovesWins() const { return Share(wonMoves, wins); }
    int GetAverageMovesForWin() const { return Share(movesForWin, loses); }
    /// The percentage of games won.
    int GetPerfomance() const { return Share(wins * 100LL, GetGames()); }

private:
    static int Share(long long sum, int count) { return count > 0 && sum > 0 ? static_cast<int>(sum / count) : 0; }

    int wins = 0;
    int loses = 0;
    long long wonMoves = 0;
    long long lostMoves = 0;
    long long movesForWin = 0;
};

/// The testers' files of results, one for each level and kind of player.
struct OutputManager
{
    static std::filesystem::path staticsticFolder();
    static std::filesystem::path GetPath(LevelType levelType, int level, bool isBot);

    /// Appends a run. A file of another version is started anew.
    static bool OutputStatistic(LevelType levelType, int level, const std::string& version, bool isWin, int moves,
                                int movesForWin, bool isBot);
    /// An empty version accepts any file.
    static StatisticData InputStatistic(LevelType levelType, int level, const std::string& version, bool isBot);
    static void DeleteStatisticFiles();
};

}
