#pragma once

#include "core/Game.h"

namespace game
{

/// How many levels there are.
class LevelConfig final : public SettingsAsset
{
public:
    static const AssetRef<LevelConfig>& Instance();

    int GetMaxLevel() const;

    int NormalLevelCoins = 50;
    int HardLevelCoins = 100;
};

}
