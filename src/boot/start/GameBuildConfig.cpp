/*
 * Loads the build's switches from the shipped resources, once.
 */
#include "boot/start/GameBuildConfig.h"

#include "engine/describe/Description.h"

namespace game
{
void GameBuildConfig::Describe(Description<GameBuildConfig>& d)
{
    d.Field("LevelDesignerBuild", &GameBuildConfig::LevelDesignerBuild);
    d.Field("SoundManagerBuild", &GameBuildConfig::SoundManagerBuild);
    d.Field("DebugBuild", &GameBuildConfig::DebugBuild);
}

const AssetRef<GameBuildConfig>& GameBuildConfig::instance()
{
    // Both statics are set on the first call and kept for the run; without the asset, a default
    // with all three switches off serves instead.
    static const auto shipped = Assets::Pack(Assets::resources)->Load<GameBuildConfig>(GetCacheIdentifier());
    static const auto instance = shipped ? shipped : std::make_shared<GameBuildConfig>();
    return instance;
}
}

template class engine::Registered<game::GameBuildConfig>;
