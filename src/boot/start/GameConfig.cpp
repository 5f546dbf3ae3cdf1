/*
 * Finds the game's settings in one of three places, in this order: the external settings, the
 * build's cached resources, and a default object. The choice is made again at each call of
 * instance, so two calls in one run can give different objects.
 */
#include "boot/start/GameConfig.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/resources/CacheManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/describe/Description.h"

namespace game
{
void MissionNodeIdHolder::Describe(Description<MissionNodeIdHolder>& d)
{
    d.Field("missionId", &MissionNodeIdHolder::missionId);
}

void GameConfig::Describe(Description<GameConfig>& d)
{
    d.Field("lastMission", &GameConfig::lastMission);
    d.Field("lastMissionInDevelopBuild", &GameConfig::lastMissionInDevelopBuild);
    d.Field("Match3InterfaceSortingLayer", &GameConfig::Match3InterfaceSortingLayer);
    d.Field("LocationInterfaceSortingLayer", &GameConfig::LocationInterfaceSortingLayer);
    d.Field("countAddFullHeart", &GameConfig::countAddFullHeart);
    d.Field("costFullHeart", &GameConfig::costFullHeart);
    d.Field("advertisementConfig", &GameConfig::advertisementConfig);
    d.Field("levelBackgroundConfig", &GameConfig::levelBackgroundConfig);
    d.Field("welcomeBackBonusConfig", &GameConfig::welcomeBackBonusConfig);
    d.Field("safeEventConfig", &GameConfig::safeEventConfig);
    d.Field("reviewsConfig", &GameConfig::reviewsConfig);
}

AssetRef<GameConfig> GameConfig::instance()
{
    // Not kept: an early reader would otherwise pin the build's values for the whole run.
    if (AssetBundlesManager::isInstantiated())
        if (auto external = std::dynamic_pointer_cast<GameConfig>(ExternalSettingsDefinition::instance()->gameConfig))
            return external;
    const auto shipped = CacheManager::instance()->TryLoadFromCache<GameConfig>(
        LocalResourcesCacheImplementator<GameConfig>(GetCacheIdentifier()), true);
    // A default is made anew for each call, so a change to one is not seen by the next caller. Its
    // mission ids are -1, which counts as not set.
    return shipped ? shipped : std::make_shared<GameConfig>();
}
}

template class engine::Registered<game::GameConfig>;
