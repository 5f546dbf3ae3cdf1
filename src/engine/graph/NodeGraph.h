#pragma once

#include "engine/Forward.h"
#include "engine/assets/Asset.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class GraphNode;
class NodeGraph;

/// The other end of a link: the node there and its port. Valid for as long as the graph is.
struct GraphLink
{
    GraphNode* node = nullptr;
    std::string port;
};

/// A named port of a node, with its links in the order that its graph gives them.
struct GraphPort
{
    enum class Kind
    {
        Input,
        Output
    };

    std::string name;
    Kind kind = Kind::Input;
    std::vector<GraphLink> links;
};

/// A node of a graph that content describes. Its class gives it its ports, and its described fields are read from the
/// node's record; the graph links the ports.
class GraphNode
{
public:
    virtual ~GraphNode() = default;
    GraphNode() = default;
    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;

    const std::string& name() const { return nodeName; }
    const NodeGraph* graph() const { return owner; }
    const std::vector<GraphPort>& ports() const { return portList; }
    /// None when it has no port of that name.
    const GraphPort* Port(std::string_view name) const;
    /// The links of that port, in order; none when it has no such port.
    std::span<const GraphLink> Links(std::string_view port) const;
    /// The nodes that its inputs come from, and those that its outputs go to, in the order of ports and links, each once.
    std::vector<GraphNode*> Predecessors() const;
    std::vector<GraphNode*> Successors() const;

protected:
    /// For the constructors of node classes.
    void AddPort(std::string name, GraphPort::Kind kind);

private:
    friend class NodeGraph;

    GraphPort* FindPort(std::string_view name);
    std::vector<GraphNode*> Neighbours(GraphPort::Kind kind) const;

    std::string nodeName;
    const NodeGraph* owner = nullptr;
    std::vector<GraphPort> portList;
};

/// Nodes with named ports, and links from outputs to inputs. docs/content.md gives the format of a `.graph.json`.
///
/// A graph read from content has no cycle, and every node is reached from a start node, one whose inputs have no link.
class NodeGraph final : public Asset
{
public:
    static constexpr const char* suffix = ".graph.json";
    static AssetRef<NodeGraph> Load(const AssetFile& file);
    /// Throws a ContentError that names the place of the first fault: an unknown class, field, node or port, a link
    /// that does not go from an output to an input, or a fault of the graph's shape.
    static std::shared_ptr<NodeGraph> Read(const Data& data);

    /// In the order of the content.
    const std::vector<std::shared_ptr<GraphNode>>& nodes() const { return nodeList; }
    /// None when there is no node of that name.
    GraphNode* Find(std::string_view name) const;
    /// The nodes none of whose inputs has a link, in order.
    std::vector<GraphNode*> StartNodes() const;
    /// A fault of a graph's shape, at the node that shows it.
    struct Problem
    {
        const GraphNode* node = nullptr;
        std::string text;
    };

    /// Each cycle, and each node that no start node reaches. Empty for a sound graph.
    std::vector<Problem> Problems() const;

    /// For tools and tests that build a graph in code.
    GraphNode& Add(std::string name, std::shared_ptr<GraphNode> node);
    void Link(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input);

private:
    std::vector<std::shared_ptr<GraphNode>> nodeList;
};

}
