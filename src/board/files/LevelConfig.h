#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace game
{

/// How many levels there are, and what winning one pays.
class LevelConfig final : public SettingsAsset
{
public:
    static void Describe(Description<LevelConfig>& d);

    /// The defaults below stand in until the asset can be had.
    static const AssetRef<LevelConfig>& instance();
    static void Instantiate();
    static std::string GetCacheIdentifier() { return "LevelConfig"; }

    int GetMaxLevel() const;

    int NormalLevelCoins = 50;
    int HardLevelCoins = 100;
    int MaxLevel = 473;
    int MaxLevelInTestMode = 473;

private:
    static inline AssetRef<LevelConfig> loaded;
};

}
