/*
 * Answers for a day by asking its mission graph.
 */
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"

namespace game
{

std::vector<BaseNodePtr> Day::GetNodes() const
{
    return missionListGraph.GetBaseNodesOrderedByConnections();
}

std::vector<MissionNodePtr> Day::GetMissionNodes() const
{
    return missionListGraph.GetMissionNodesOrderedByConnections();
}

int Day::GetMaxStage() const
{
    int total = 0;
    // Order does not matter to a sum: missions of 2 and 3 stages give 5.
    for (const auto& mission : missionListGraph.GetMissionNodes())
        total += mission->count();
    return total;
}

}
