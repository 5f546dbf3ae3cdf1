/*
 * Keeps the results of level runs as text files, one for each level type, level number and kind of
 * player, and sums them up. A file's first line is a version, and each further line holds one run
 * as three fields. Writing and reading share `GetPath` and the line format of `LevelResult`, so a
 * change to either has to suit both sides.
 */
#include "debug/bot/OutputManager.h"

#include "core/util/StringFunctions.h"
#include "engine/platform/Application.h"

#include <fmt/format.h>

#include <fstream>

namespace game
{

LevelResult LevelResult::Parse(const std::string& line)
{
    auto fields = StringFunctions::Split(line, ' ');
    // Short lines are filled up with empty fields and surplus ones are dropped, so the three
    // indexes below stay in range: "1 23" reads as a win in 23 moves with 0 beyond the limit.
    fields.resize(3);
    const auto field = [&fields](int index) { return StringFunctions::ParseNumber<int>(fields[index]).value_or(0); };
    return {field(0) > 0, field(1), field(2)};
}

std::string LevelResult::OutputFormat() const
{
    // `{:d}` writes the flag as 1 or 0, which `Parse` tests as a number; a plain `{}` would write
    // "true".
    return fmt::format("{:d} {} {}", isWin, moves, movesForWin);
}

StatisticData::StatisticData(const std::vector<LevelResult>& results)
{
    for (const LevelResult& result : results)
    {
        ++(result.isWin ? wins : loses);
        (result.isWin ? wonMoves : lostMoves) += result.moves;
        // `GetAverageMovesForWin` divides by the lost runs alone, so a won run must add nothing
        // here.
        movesForWin += result.isWin ? 0 : result.movesForWin;
    }
}

std::filesystem::path OutputManager::staticsticFolder()
{
    return engine::Application::persistentDataPath() / "Statistic";
}

std::filesystem::path OutputManager::GetPath(LevelType levelType, int level, bool isBot)
{
    return staticsticFolder() / engine::EnumName(levelType) / fmt::format("{}{}.stat", level, isBot ? "_Bot" : "");
}

bool OutputManager::OutputStatistic(LevelType levelType, int level, const std::string& version, bool isWin, int moves,
                                    int movesForWin, bool isBot)
{
    const auto path = GetPath(levelType, level, isBot);
    // This overload reports by code instead of throwing; a folder that couldn't be made then shows
    // as a failed write below.
    std::error_code showsInTheWrite;
    std::filesystem::create_directories(path.parent_path(), showsInTheWrite);

    std::string firstLine;
    // A missing or empty file fails `getline` and is treated like one of another version:
    // truncated, then given its version line before the first run.
    const bool isKept = std::getline(std::ifstream(path), firstLine) && firstLine == version;
    std::ofstream file(path, isKept ? std::ios::app : std::ios::trunc);
    if (!isKept)
        file << version << '\n';
    file << LevelResult{isWin, moves, movesForWin}.OutputFormat() << '\n';
    // Flushed before the test, since a buffered line could still fail after the result was
    // returned.
    return static_cast<bool>(file.flush());
}

StatisticData OutputManager::InputStatistic(LevelType levelType, int level, const std::string& version, bool isBot)
{
    std::ifstream file(GetPath(levelType, level, isBot));
    std::string line;
    if (!std::getline(file, line) || (!version.empty() && line != version))
        return {};
    std::vector<LevelResult> results;
    while (std::getline(file, line))
        results.push_back(LevelResult::Parse(line));
    return StatisticData(results);
}

void OutputManager::DeleteStatisticFiles()
{
    std::filesystem::remove_all(staticsticFolder());
}

}
