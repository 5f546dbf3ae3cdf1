/*
 * Counts, from a level's tile layers, how many objects its goals need when the level data gives no
 * fixed number. `FillAutoCounts` walks the goals, lets `NeedsAutoCount` pick those to be counted,
 * and adds up one number per board. That number comes from the goal's mechanic if it has one,
 * otherwise from the fog count or from `CountGoalObjects`. The boards are only read; the results
 * go into the copy of the targets that is returned.
 */
#include "board/files/TileMapLevelLoader.h"

#include "board/files/BoardPieces.h"
#include "board/files/BoardTileMap.h"
#include "board/files/PathController.h"
#include "board/goals/ScoreController.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/base/Strings.h"
#include "mechanics/base/MechanicsInfo.h"

namespace game
{

namespace
{

using TileTest = std::function<bool(const std::string&)>;

int CountTiles(const BoardTileMap::Grid& grid, const TileTest& counts)
{
    // Empty strings are skipped before the test runs, so a test that accepts everything still
    // counts only cells with a tile.
    int count = 0;
    for (const auto& column : grid)
        for (const std::string& tile : column)
            count += !tile.empty() && counts(tile);
    return count;
}

int CountInFirstGrassLayer(const BoardTileMap& board, const TileTest& counts)
{
    // Only the front layer is searched. The check for an empty list must come first, as `front()`
    // needs an element.
    return board.grassLayers.empty() ? 0 : CountTiles(board.grassLayers.front().second, counts);
}

/// Counts as the board itself will, once it is built.
int CountGoalObjects(const BoardTileMap& board, const std::string& goal)
{
    const std::string namebase = PathController::GetNamebaseName(goal);
    // The first kind of piece that gives an answer ends the search, even when its answer is 0.
    for (const BoardPieces* pieces : BoardPieces::All())
        if (const auto count = pieces->CountForGoal(board, namebase))
            return *count;
    if (namebase == Kinds::Barrier)
        return static_cast<int>(board.barriers.size());

    // A box is judged by the box comparison alone, and the early return keeps it from the tests
    // below.
    const auto counts = [&](const std::string& tile) {
        const std::string name = PathController::GetNamebaseName(tile);
        if (name.starts_with("Box"))
            return ScoreController::CompareKeyBoxNameAndBoxName(namebase, name);
        // On the board a jelly with a star is a jelly too, and counts for both goals.
        return TileMapLevelLoader::CheckItemWithCounter(tile, goal) || (namebase == Kinds::Jelly && name == Kinds::JellyStar) ||
               (namebase == Kinds::Emerland && engine::ToLower(tile).starts_with("dirt_emerland"));
    };
    // The layers are added up, so a cell with a match in two of them counts twice.
    return CountInFirstGrassLayer(board, counts) + CountTiles(board.mechanics, counts) + CountTiles(board.covers, counts);
}

}

bool TileMapLevelLoader::NeedsAutoCount(const LevelTargets& targets, std::size_t goal)
{
    // The shorter list sets the limit: with three names and two counts, goal 2 gives false and
    // `counts[2]` is never read.
    return goal < std::min(targets.names.size(), targets.counts.size()) &&
           (targets.counts[goal] < 0 || DoesMechanicDependOnLives(targets.names[goal]));
}

LevelTargets TileMapLevelLoader::FillAutoCounts(LevelTargets targets, const Boards& boards)
{
    for (std::size_t goal = 0; goal < targets.names.size(); ++goal)
    {
        const std::string& name = targets.names[goal];
        if (name.empty())
            Logger::LogError("name is null or empty");
        if (name.empty() || !NeedsAutoCount(targets, goal))
            continue;

        const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName(name);
        const bool isFog =
            ExternalSettingsDefinition::instance()->fixCheckForAutoCountFog && CheckItemWithCounter(name, Kinds::Fog);
        // The sum must start from 0. A marker of -1 left in place would turn five objects into 4,
        // and for a goal that depends on lives the old number would be added on top.
        int& count = targets.counts[goal] = 0;
        for (const auto& board : boards)
            if (mechanic)
                count += mechanic->CountForTarget(*board);
            else
                count += isFog ? CountForFog(*board) : CountGoalObjects(*board, name);
    }
    return targets;
}

int TileMapLevelLoader::CountForFog(const BoardTileMap& board)
{
    // Fog counts the other way round, by the cells it doesn't cover yet: 81 cells with 30 fog
    // tiles give 51.
    return CountTiles(board.cells, [](const std::string&) { return true; }) -
           CountInFirstGrassLayer(board, [](const std::string& tile) { return CheckItemWithCounter(tile, Kinds::Fog); });
}

bool TileMapLevelLoader::CheckItemWithCounter(const std::string& item, const std::string& counter)
{
    // Only the item is cut down to its namebase, so apart from an exact match the counter has to
    // be a namebase already, in any case. An empty item matches nothing, not even an empty
    // counter.
    return !item.empty() &&
           (item == counter || engine::ToLower(PathController::GetNamebaseName(item)) == engine::ToLower(counter));
}

bool TileMapLevelLoader::DoesMechanicDependOnLives(const std::string& targetName)
{
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName(targetName);
    return mechanic && mechanic->CounterDependsOnLives();
}

}
