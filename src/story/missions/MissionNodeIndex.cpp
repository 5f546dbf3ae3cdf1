/*
 * Answers which day holds a mission and which missions share that day or come before it. All
 * queries read one index, loaded on first use, and start by looking up the mission itself.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/log/Logger.h"
#include "story/missions/MissionNodeIndexMap.h"

namespace game
{

MissionNodeIndexMap& MissionNodeIndexMap::instance()
{
    // The initialiser runs once, so an empty index made after a failed load stays for the rest of
    // the run; the common bundle must be available before the first call.
    static const AssetRef<MissionNodeIndexMap> map = [] {
        AssetRef<MissionNodeIndexMap> loaded =
            AssetBundlesManager::instance()->LoadResource<MissionNodeIndexMap>(Bundles::Data::common(), assetName, true);
        return loaded ? loaded : std::make_shared<MissionNodeIndexMap>();
    }();
    return *map;
}

bool MissionNodeIndexMap::TryGetInfo(int missionId, MissionNodeIndexInfo& info) const
{
    if (missionId < 0)
        return false;
    const auto found = dictionary.find(missionId);
    if (found == dictionary.end())
        return false;
    info = found->second;
    return true;
}

std::vector<int> MissionNodeIndexMap::GetAllMissionIdsInPreviousDays(int missionId) const
{
    std::vector<int> ids;
    MissionNodeIndexInfo own;
    if (!TryGetInfo(missionId, own))
        return ids;
    // Compares days, not ids: for a mission of day 3 this takes those of days 1 and 2.
    for (const auto& [id, info] : dictionary)
        if (own.IsInNextDay(&info))
            ids.push_back(id);
    return ids;
}

std::vector<int> MissionNodeIndexMap::GetAllMissionIdsInSameDay(int missionId) const
{
    std::vector<int> ids;
    MissionNodeIndexInfo own;
    if (!TryGetInfo(missionId, own))
        return ids;
    for (const auto& [id, info] : dictionary)
        if (info.dayNumber == own.dayNumber)
            ids.push_back(id);
    return ids;
}

}
