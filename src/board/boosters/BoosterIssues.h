#pragma once

#include "board/boosters/Boosters.h"
#include "core/Game.h"

namespace game
{

/// The opening of one booster.
struct BoosterIssueInfo
{
    static void Describe(Description<BoosterIssueInfo>& d);

    bool IsAvaiable(int level) const { return level >= levelAvailableFrom; }

    Boosters type = Boosters::Booster1;
    int initialCount = 0;
    int levelAvailableFrom = 0;
    bool showNotificationWindow = false;
    bool updateIconsImmediatelyAfterOpening = false;
};

/// When each booster opens.
class BoosterIssues final : public SettingsAsset
{
public:
    static void Describe(Description<BoosterIssues>& d);
    /// The common bundle's table, or an empty one.
    static AssetRef<BoosterIssues> CreateScriptableObject();

    /// A booster without a record is available at every level.
    BoosterIssueInfo FirstByType(Boosters type) const;
    std::vector<BoosterIssueInfo> ByType(Boosters type) const;
    std::vector<BoosterIssueInfo> AvailableByLevel(int level) const;
    /// What winning this level opens.
    std::vector<BoosterIssueInfo> OpenedOnCurrentLevel(int currentLevel) const;

    std::vector<BoosterIssueInfo> all;

private:
    std::vector<BoosterIssueInfo> Where(const std::function<bool(const BoosterIssueInfo&)>& test) const;
};

/// The icon of each kind of reward.
class BoostersConfig final : public SettingsAsset
{
public:
    static void Describe(Description<BoostersConfig>& d);
    static const AssetRef<BoostersConfig>& instance();
    static std::string GetCacheIdentifier() { return "BoostersConfig"; }

    AssetRef<Sprite> GetSprite(Boosters boosterType) const;
    bool DoesHaveSprite(Boosters boosterType) const { return icons.contains(boosterType); }

private:
    std::map<Boosters, AssetRef<Sprite>> icons;
};

}
