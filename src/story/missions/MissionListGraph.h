#pragma once

#include "core/Game.h"
#include "story/missions/NodeRefs.h"

#include <vector>

namespace engine
{
class NodeGraph;
}

namespace game
{

/// The mission graph of one day, a graph asset that its chapter names. Nodes of other kinds are passed over by every
/// query.
class MissionListGraph
{
public:
    MissionListGraph() = default;
    explicit MissionListGraph(AssetRef<NodeGraph> graph) : graph(std::move(graph)) {}
    /// The graph's asset name.
    static MissionListGraph Read(const Data& data);

    explicit operator bool() const { return graph != nullptr; }

    /// In the graph's order.
    std::vector<BaseNodePtr> GetNodes() const;
    std::vector<MissionNodePtr> GetMissionNodes() const;
    /// The nodes whose "prev" is missing or has no link.
    std::vector<BaseNodePtr> GetStartNodes() const;
    /// Every node reached from a start node, each after all the nodes that lead to it.
    std::vector<BaseNodePtr> GetBaseNodesOrderedByConnections() const;
    std::vector<MissionNodePtr> GetMissionNodesOrderedByConnections() const;

    AssetRef<NodeGraph> graph;
};

}
