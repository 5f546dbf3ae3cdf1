/*
 * Loads two tables from the common bundle, when boosters open and which icons rewards have, and
 * answers lookups in them. The queries on openings all end in Where, which returns copies in table
 * order, so changing a result leaves the table as it was. If a table can't be loaded, an empty one
 * takes its place and callers need no null check.
 */
#include "board/boosters/BoosterIssues.h"

#include "boot/bundles/Bundles.h"
#include "boot/resources/LoadManager.h"
#include "core/log/Logger.h"
#include "core/util/CollectionsFunctions.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"

namespace game
{

void BoosterIssueInfo::Describe(Description<BoosterIssueInfo>& d)
{
    d.Field("type", &BoosterIssueInfo::type);
    d.Field("initialCount", &BoosterIssueInfo::initialCount);
    d.Field("levelAvailableFrom", &BoosterIssueInfo::levelAvailableFrom);
    d.Field("showNotificationWindow", &BoosterIssueInfo::showNotificationWindow);
    d.Field("updateIconsImmediatelyAfterOpening", &BoosterIssueInfo::updateIconsImmediatelyAfterOpening);
}

void BoosterIssues::Describe(Description<BoosterIssues>& d)
{
    d.Field("issues", &BoosterIssues::all);
}

AssetRef<BoosterIssues> BoosterIssues::CreateScriptableObject()
{
    const auto table =
        LoadManager::instance()->LoadResource<BoosterIssues>(LoadSettings::Bundle("BoosterIssues", Bundles::Data::common()));
    return table ? table : std::make_shared<BoosterIssues>();
}

std::vector<BoosterIssueInfo> BoosterIssues::Where(const std::function<bool(const BoosterIssueInfo&)>& test) const
{
    std::vector<BoosterIssueInfo> found;
    std::ranges::copy_if(all, std::back_inserter(found), test);
    return found;
}

// With several records of one type the first in the table wins. With none, a default record comes
// back: level 0, count 0 and `type` Booster1, whatever type was asked for.
BoosterIssueInfo BoosterIssues::FirstByType(Boosters type) const
{
    return CollectionsFunctions::TryGetValue(ByType(type), 0).value_or(BoosterIssueInfo());
}

std::vector<BoosterIssueInfo> BoosterIssues::ByType(Boosters type) const
{
    return Where([type](const BoosterIssueInfo& issue) { return issue.type == type; });
}

std::vector<BoosterIssueInfo> BoosterIssues::AvailableByLevel(int level) const
{
    return Where([level](const BoosterIssueInfo& issue) { return issue.IsAvaiable(level); });
}

// The match is exact: winning level 9 finds the records with 10, not those with 8 or 11.
std::vector<BoosterIssueInfo> BoosterIssues::OpenedOnCurrentLevel(int currentLevel) const
{
    return Where([currentLevel](const BoosterIssueInfo& issue) { return issue.levelAvailableFrom == currentLevel + 1; });
}

void BoostersConfig::Describe(Description<BoostersConfig>& d)
{
    d.Field("Boosters", &BoostersConfig::icons);
}

const AssetRef<BoostersConfig>& BoostersConfig::instance()
{
    static AssetRef<BoostersConfig> config;
    if (!config)
        config = LoadManager::instance()->LoadResource<BoostersConfig>(
            LoadSettings::Bundle(GetCacheIdentifier(), Bundles::Data::common(), true));
    if (!config)
    {
        Logger::LogError("Can't find BoostersConfig in bundle!!!");
        // The empty config stays in the static, so a failed load is logged once and not tried
        // again.
        config = std::make_shared<BoostersConfig>();
    }
    return config;
}

// Null for a missing entry and also for an entry that holds no sprite. DoesHaveSprite looks only
// at the key, so it is true for the second.
AssetRef<Sprite> BoostersConfig::GetSprite(Boosters boosterType) const
{
    return CollectionsFunctions::ValueUnder(icons, boosterType).value_or(nullptr);
}

}

template class engine::Registered<game::BoosterIssues>;
template class engine::Registered<game::BoostersConfig>;
