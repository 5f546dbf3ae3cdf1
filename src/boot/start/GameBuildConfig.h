#pragma once

#include "core/Game.h"

namespace game
{
/// The switches that make a build one for level designers, sound designers or testers.
class GameBuildConfig final : public SettingsAsset
{
public:
    static void Describe(Description<GameBuildConfig>& d);

    /// Never empty: a build that has lost the asset is an ordinary one.
    static const AssetRef<GameBuildConfig>& instance();
    static std::string GetCacheIdentifier() { return "GameBuildConfig"; }

    bool LevelDesignerBuild = false;
    bool SoundManagerBuild = false;
    bool DebugBuild = false;
};
}
