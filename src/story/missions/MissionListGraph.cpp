/*
 * Resolves the graph name in a chapter's data to the graph asset itself.
 */
#include "story/missions/MissionListGraph.h"

#include "engine/assets/Assets.h"
#include "engine/describe/Data.h"
#include "engine/graph/NodeGraph.h"

namespace game
{

MissionListGraph MissionListGraph::Read(const Data& data)
{
    return MissionListGraph(Assets::Require<NodeGraph>(data.String(), data));
}

}
