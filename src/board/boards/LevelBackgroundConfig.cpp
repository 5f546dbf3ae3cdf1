/*
 * Picks a level's background prefab by name from a table of level ranges, with a fixed default for
 * levels that no row covers.
 */
#include "board/boards/LevelBackgroundConfig.h"

#include "engine/describe/Description.h"

namespace game
{

void LevelBackgroundConfig::Level::Describe(Description<Level>& d)
{
    d.Field("namePrefab", &Level::namePrefab);
    d.Field("startLevel", &Level::startLevel);
    d.Field("endLevel", &Level::endLevel);
}

void LevelBackgroundConfig::Describe(Description<LevelBackgroundConfig>& d)
{
    d.Field("levels", &LevelBackgroundConfig::levels);
}

std::string LevelBackgroundConfig::GetPrefabName(int level) const
{
    // With rows 1 to 10 and 10 to 20, level 10 belongs to the second.
    for (const Level& row : levels)
        if (row.startLevel <= level && level < row.endLevel)
            return row.namePrefab;
    return "Background_Default";
}

}

template class engine::Registered<game::LevelBackgroundConfig>;
