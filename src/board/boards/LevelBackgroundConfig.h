#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace game
{

/// Which background each stretch of levels has. The first row that fits wins.
struct LevelBackgroundConfig final : SettingsAsset
{
    struct Level
    {
        static void Describe(Description<Level>& d);

        std::string namePrefab;
        int startLevel = 0;
        /// The first level that is past the row.
        int endLevel = 0;
    };

    static void Describe(Description<LevelBackgroundConfig>& d);

    std::string GetPrefabName(int level) const;

    std::vector<Level> levels;
};

}
