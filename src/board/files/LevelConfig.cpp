/*
 * Gives out the number of levels and the coins for winning one, from the configured asset once it
 * can be had and from built-in defaults until then.
 */
#include "board/files/LevelConfig.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"

namespace game
{

void LevelConfig::Describe(Description<LevelConfig>& d)
{
    d.Field("NormalLevelCoins", &LevelConfig::NormalLevelCoins);
    d.Field("HardLevelCoins", &LevelConfig::HardLevelCoins);
    d.Field("MaxLevel", &LevelConfig::MaxLevel);
    d.Field("MaxLevelInTestMode", &LevelConfig::MaxLevelInTestMode);
}

const AssetRef<LevelConfig>& LevelConfig::instance()
{
    static const auto defaults = std::make_shared<LevelConfig>();
    Instantiate();
    return loaded ? loaded : defaults;
}

void LevelConfig::Instantiate()
{
    // Once an asset is held, it is kept and never looked up again.
    if (loaded || !AssetBundlesManager::isInstantiated())
        return;
    loaded = std::dynamic_pointer_cast<LevelConfig>(ExternalSettingsDefinition::instance()->levelConfig);
    // The bundle is asked only when the external settings hold no config. If neither has one yet,
    // `loaded` stays null and the next call of `instance()` tries again.
    if (!loaded && AssetBundlesManager::instance()->areBundlesLoaded())
        loaded = AssetBundlesManager::instance()->LoadResource<LevelConfig>(Bundles::Data::common(), GetCacheIdentifier());
}

int LevelConfig::GetMaxLevel() const
{
    return DebugMode::enabled() ? MaxLevelInTestMode : MaxLevel;
}

}

template class engine::Registered<game::LevelConfig>;
