#pragma once

#include "core/Game.h"

namespace game
{
/// Names a mission in the content.
struct MissionNodeIdHolder
{
    static void Describe(Description<MissionNodeIdHolder>& d);

    /// -1 for none.
    int missionId = -1;
};

/// The settings of the game as a whole.
class GameConfig final : public SettingsAsset
{
public:
    static void Describe(Description<GameConfig>& d);

    /// The bundles' asset, or the build's until they have loaded. Never empty.
    static AssetRef<GameConfig> instance();
    static std::string GetCacheIdentifier() { return "GameConfig"; }

    bool isLastMissionSet() const { return lastMission.missionId >= 0; }
    bool isLastMissionInDevelopBuildSet() const { return lastMissionInDevelopBuild.missionId >= 0; }

    /// Where the released story ends, for players and for testers.
    MissionNodeIdHolder lastMission;
    MissionNodeIdHolder lastMissionInDevelopBuild;
    std::string Match3InterfaceSortingLayer = "ScreenUI";
    std::string LocationInterfaceSortingLayer = "UI";
    /// How many lives a refill gives, and for how many coins.
    int countAddFullHeart = 0;
    int costFullHeart = 0;

    // The settings of other parts of the game. Each owner casts its record to the class it knows.
    AssetRef<SettingsAsset> advertisementConfig;
    AssetRef<SettingsAsset> levelBackgroundConfig;
    AssetRef<SettingsAsset> welcomeBackBonusConfig;
    AssetRef<SettingsAsset> safeEventConfig;
    AssetRef<SettingsAsset> reviewsConfig;
};
}
