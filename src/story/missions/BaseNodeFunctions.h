/*
 * Collects the missions around a node of the mission graph, filtered by the progress that each
 * mission reads from the save.
 */
#pragma once

#include "story/missions/NodeRefs.h"

#include <vector>

namespace game
{

/// Walks of the mission graph across its forks.
class BaseNodeFunctions
{
public:
    enum class MissionSearchFilter
    {
        UncompletedAndNotStarted,
        Uncompleted,
        StartedOrCompleted,
        Completed,
        All
    };

    /// False for no node.
    static bool CheckFilterCriteria(const MissionNode* missionNode, MissionSearchFilter filter);
    static std::vector<MissionNodePtr> GetMissionNodes(const std::vector<BaseNodePtr>& nodes);
    // Goes on past a mission that passes the filter; one that fails it ends that branch.
    static std::vector<MissionNodePtr> GetNextMissionsConsiderFork(const BaseNode* baseNode, MissionSearchFilter filter);
    static std::vector<MissionNodePtr> GetPreviousMissionsConsiderFork(const BaseNode* baseNode, MissionSearchFilter filter);
    // Stops at the nearest mission on each way back.
    static std::vector<MissionNodePtr> GetPreviousMissions(const BaseNode* baseNode, MissionSearchFilter filter);
    static std::vector<MissionNodePtr> GetIncompletedPreviousMissions(const BaseNode* baseNode)
    {
        return GetPreviousMissions(baseNode, MissionSearchFilter::Uncompleted);
    }
};

}
