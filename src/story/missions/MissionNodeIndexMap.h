#pragma once

#include "core/Game.h"

#include <map>
#include <vector>

namespace game
{

/// The day that holds a mission.
struct MissionNodeIndexInfo
{
    static void Describe(Description<MissionNodeIndexInfo>& d);

    MissionNodeIndexInfo() = default;
    explicit MissionNodeIndexInfo(int dayNumber) : dayNumber(dayNumber) {}

    /// True when the other is missing or lies on an earlier day.
    bool IsInNextDay(const MissionNodeIndexInfo* other) const { return !other || other->dayNumber < dayNumber; }

    int dayNumber = 0;
};

/// For every mission of the content, the day that holds it. The build derives it from the chapters.
class MissionNodeIndexMap final : public SettingsAsset
{
public:
    static void Describe(Description<MissionNodeIndexMap>& d);

    static constexpr const char* assetName = "MissionNodeIndexMap";

    /// Loaded once from the common bundle; empty when it is missing.
    static MissionNodeIndexMap& instance();

    /// False for a negative id.
    bool TryGetInfo(int missionId, MissionNodeIndexInfo& info) const;
    /// In the order of the ids; empty for an unknown mission.
    std::vector<int> GetAllMissionIdsInPreviousDays(int missionId) const;
    /// The mission itself included.
    std::vector<int> GetAllMissionIdsInSameDay(int missionId) const;

    std::map<int, MissionNodeIndexInfo> dictionary;
};

// A reference to one mission is the `MissionNodeIdHolder` of the game's configuration.

/// A reference to one day's graph with the ids of its missions, for save fixes that complete whole days.
struct MissionListGraphHolder
{
    static void Describe(Description<MissionListGraphHolder>& d);

    std::string asset;
    std::vector<int> missionIds;
};

}
