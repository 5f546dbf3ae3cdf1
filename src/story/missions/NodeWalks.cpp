/*
 * Walks the links between mission nodes and puts a day's graph in playing order. A link gives a
 * bare node, so each step first finds the shared pointer that the graph holds. The filtered walks
 * read progress from the save through CheckFilterCriteria, so their results change as the player
 * advances. The ordering looks at links alone and places a node once all its predecessors are
 * placed.
 */
#include "engine/graph/NodeGraph.h"
#include "story/missions/BaseNodeFunctions.h"
#include "story/missions/MissionListGraph.h"
#include "story/missions/MissionNode.h"

#include <algorithm>
#include <deque>
#include <set>

namespace game
{
namespace
{
/// The graph keeps its nodes shared; a link only knows the node, so the share is found among the graph's own.
std::shared_ptr<GraphNode> Shared(const GraphNode* node)
{
    // Null for no node and for one outside a graph. The search is linear, so each link followed
    // costs a pass over the graph's nodes.
    if (!node || !node->graph())
        return nullptr;
    for (const auto& held : node->graph()->nodes())
        if (held.get() == node)
            return held;
    return nullptr;
}

// Null also for a graph node of another kind, which the walks then pass over.
BaseNodePtr SharedBase(const GraphNode* node)
{
    return std::dynamic_pointer_cast<BaseNode>(Shared(node));
}

/// The nodes of the walk from its start down to where it is: a link back to one of them closes a cycle, which the walk does
/// not follow again. A node reached along two separate ways is still walked along each.
using WalkPath = std::set<const BaseNode*>;

// Depth first: a mission that passes the filter is added before those beyond it. If A leads to B
// and C, and both lead to D, a walk from A with All gives B, D, C, D, so the result can hold a
// mission more than once.
void WalkWithForks(const BaseNode* from, std::string_view port, BaseNodeFunctions::MissionSearchFilter filter,
                   std::vector<MissionNodePtr>& found, WalkPath& path)
{
    if (!from || !path.insert(from).second)
        return;
    for (const GraphLink& link : from->Links(port))
    {
        const BaseNodePtr node = SharedBase(link.node);
        if (!node || path.contains(node.get()))
            continue;
        // A cutscene has no progress to filter by, so the walk passes through it without adding
        // anything.
        if (dynamic_cast<const CutsceneNode*>(node.get()))
            WalkWithForks(node.get(), port, filter, found, path);
        else if (auto mission = std::dynamic_pointer_cast<MissionNode>(node))
        {
            // This also cuts off everything behind the mission on this way, even missions that
            // would pass the filter.
            if (!BaseNodeFunctions::CheckFilterCriteria(mission.get(), filter))
                continue;
            found.push_back(mission);
            WalkWithForks(mission.get(), port, filter, found, path);
        }
    }
    // Taking the node off again is what lets a separate way reach it later; the set holds the
    // current path, not all visited nodes.
    path.erase(from);
}

// Recurses through cutscenes only. With missions A, B, C in a row, asking from C looks at B and
// never at A, even when B fails the filter.
void PreviousMissions(const BaseNode* baseNode, BaseNodeFunctions::MissionSearchFilter filter, std::vector<MissionNodePtr>& found,
                      WalkPath& path)
{
    if (!baseNode || !path.insert(baseNode).second)
        return;
    for (const GraphLink& link : baseNode->Links(BaseNode::prevPort))
    {
        const BaseNodePtr node = SharedBase(link.node);
        if (!node)
            continue;
        if (dynamic_cast<const CutsceneNode*>(node.get()))
            PreviousMissions(node.get(), BaseNodeFunctions::MissionSearchFilter::Uncompleted, found, path);
        else if (auto mission = std::dynamic_pointer_cast<MissionNode>(node);
                 mission && BaseNodeFunctions::CheckFilterCriteria(mission.get(), filter))
            found.push_back(std::move(mission));
    }
    path.erase(baseNode);
}
}

bool BaseNodeFunctions::CheckFilterCriteria(const MissionNode* missionNode, MissionSearchFilter filter)
{
    if (!missionNode)
        return false;
    switch (filter)
    {
    case MissionSearchFilter::UncompletedAndNotStarted:
        // A mission at stage 1 is uncompleted but started, so it fails here and passes
        // Uncompleted.
        return !missionNode->completed() && missionNode->currentStage() == 0;
    case MissionSearchFilter::Uncompleted:
        return !missionNode->completed();
    case MissionSearchFilter::StartedOrCompleted:
        // For stages from 0 up, the exact opposite of UncompletedAndNotStarted.
        return missionNode->completed() || missionNode->currentStage() > 0;
    case MissionSearchFilter::Completed:
        return missionNode->completed();
    case MissionSearchFilter::All:
        return true;
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    return false;
}

std::vector<MissionNodePtr> BaseNodeFunctions::GetMissionNodes(const std::vector<BaseNodePtr>& nodes)
{
    std::vector<MissionNodePtr> missions;
    for (const auto& node : nodes)
        if (auto mission = std::dynamic_pointer_cast<MissionNode>(node))
            missions.push_back(std::move(mission));
    return missions;
}

std::vector<MissionNodePtr> BaseNodeFunctions::GetNextMissionsConsiderFork(const BaseNode* baseNode, MissionSearchFilter filter)
{
    std::vector<MissionNodePtr> found;
    WalkPath path;
    WalkWithForks(baseNode, BaseNode::nextPort, filter, found, path);
    return found;
}

std::vector<MissionNodePtr> BaseNodeFunctions::GetPreviousMissionsConsiderFork(const BaseNode* baseNode,
                                                                               MissionSearchFilter filter)
{
    std::vector<MissionNodePtr> found;
    WalkPath path;
    WalkWithForks(baseNode, BaseNode::prevPort, filter, found, path);
    return found;
}

std::vector<MissionNodePtr> BaseNodeFunctions::GetPreviousMissions(const BaseNode* baseNode, MissionSearchFilter filter)
{
    std::vector<MissionNodePtr> found;
    WalkPath path;
    PreviousMissions(baseNode, filter, found, path);
    return found;
}

std::vector<BaseNodePtr> MissionListGraph::GetNodes() const
{
    std::vector<BaseNodePtr> nodes;
    if (!graph)
        return nodes;
    for (const auto& node : graph->nodes())
        if (auto base = std::dynamic_pointer_cast<BaseNode>(node))
            nodes.push_back(std::move(base));
    return nodes;
}

std::vector<MissionNodePtr> MissionListGraph::GetMissionNodes() const
{
    return BaseNodeFunctions::GetMissionNodes(GetNodes());
}

std::vector<BaseNodePtr> MissionListGraph::GetStartNodes() const
{
    std::vector<BaseNodePtr> starts;
    for (auto& node : GetNodes())
        if (node->Links(BaseNode::prevPort).empty())
            starts.push_back(node);
    return starts;
}

std::vector<BaseNodePtr> MissionListGraph::GetBaseNodesOrderedByConnections() const
{
    std::vector<BaseNodePtr> result;
    const std::vector<BaseNodePtr> nodes = GetNodes();
    if (nodes.empty())
        return result;
    std::set<const GraphNode*> visited;
    std::set<const GraphNode*> placed;
    std::deque<BaseNodePtr> queue;
    for (auto& start : GetStartNodes())
    {
        visited.insert(start.get());
        queue.push_back(start);
    }
    // Keeps a node with several predecessors from standing in the queue twice at once.
    const auto isQueued = [&](const GraphNode* node) {
        return std::ranges::any_of(queue, [node](const BaseNodePtr& held) { return held.get() == node; });
    };
    while (!queue.empty())
    {
        const BaseNodePtr node = queue.front();
        queue.pop_front();
        // A node waits until the last of the nodes before it has been placed; that one queues it again.
        const auto links = node->Links(BaseNode::prevPort);
        // If A leads to D and B, and B to D, the queue after A is D, B. D is dropped because B is
        // not placed, B queues it again, and the result is A, B, D. Nodes in a cycle wait for each
        // other and are left out of the result.
        if (std::ranges::any_of(links, [&](const GraphLink& link) { return !placed.contains(link.node); }))
            continue;
        for (const GraphLink& link : node->Links(BaseNode::nextPort))
            if (auto next = SharedBase(link.node); next && !visited.contains(next.get()) && !isQueued(next.get()))
                queue.push_back(std::move(next));
        placed.insert(node.get());
        result.push_back(node);
    }
    return result;
}

std::vector<MissionNodePtr> MissionListGraph::GetMissionNodesOrderedByConnections() const
{
    // Filtered after the ordering, since cutscene nodes may carry the connection between two
    // missions.
    return BaseNodeFunctions::GetMissionNodes(GetBaseNodesOrderedByConnections());
}

}
