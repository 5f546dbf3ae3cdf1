#pragma once

#include <memory>

namespace game
{
class BaseNode;
class MissionNode;

/// Nodes are shared with the graph that holds them, so that a list of missions keeps its chapter's graph alive and a
/// routine can take one by value.
using BaseNodePtr = std::shared_ptr<BaseNode>;
using MissionNodePtr = std::shared_ptr<MissionNode>;

}
