/*
 * Builds a graph of named nodes from content and checks its shape. Read adds the nodes first, then
 * joins their ports through Link, and last asks Problems for cycles and for nodes that no start
 * node reaches. Each link is stored at both of its ports, so the graph can be walked either way
 * through Predecessors and Successors. The graph owns its nodes, while links and search results
 * hold plain pointers to them.
 */
#include "engine/graph/NodeGraph.h"

#include "engine/assets/AssetPack.h"
#include "engine/base/Fault.h"
#include "engine/describe/Description.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace engine
{
namespace
{

/// "node.port", or just "node" for its only port of the kind.
std::pair<GraphNode*, std::string> ReadEnd(const Data& end, const NodeGraph& graph, GraphPort::Kind kind)
{
    // The first dot parts node from port, so "mix.out" gives node mix and port "out". The port is
    // not looked up here; Link does that, and checks its kind too.
    const std::string& text = end.String();
    const std::size_t dot = text.find('.');
    GraphNode* node = graph.Find(text.substr(0, dot));
    if (!node)
        end.Fail("there is no node " + text.substr(0, dot));
    if (dot != std::string::npos)
        return {node, text.substr(dot + 1)};

    // The short form works only when the node has exactly one port of the wanted kind; none or
    // several fail.
    std::vector<std::string> candidates;
    for (const GraphPort& port : node->ports())
        if (port.kind == kind)
            candidates.push_back(port.name);
    if (candidates.size() != 1)
        end.Fail(fmt::format("{} has {} {} ports; name one", node->name(), candidates.size(),
                             kind == GraphPort::Kind::Input ? "input" : "output"));
    return {node, candidates.front()};
}

/// The strongly connected parts of the graph, by Tarjan's walk: each of more than one node, or with a link to itself, is
/// a cycle.
class Cycles
{
public:
    // A walk covers just what its first node leads to, so a new one starts at each node not yet
    // seen.
    explicit Cycles(const NodeGraph& graph)
    {
        for (const auto& node : graph.nodes())
            if (!index.contains(node.get()))
                Visit(node.get());
    }

    std::vector<std::vector<GraphNode*>> found;

private:
    // `index` numbers the nodes as they are first met, and `lowest` is the smallest number known
    // to be reachable among nodes still on the stack. For a to b to c and back to a, the numbers
    // are 0, 1, 2; c finds a on the stack and takes 0, b and a follow, and a, whose lowest is its
    // own, takes all three off as one cycle.
    void Visit(GraphNode* node)
    {
        const int own = next++;
        index[node] = own;
        lowest[node] = own;
        stack.push_back(node);
        // A successor that was seen but has left the stack belongs to a finished part. It must not
        // lower this node's value, or two separate parts would merge.
        for (GraphNode* successor : node->Successors())
            if (!index.contains(successor))
            {
                Visit(successor);
                lowest[node] = std::min(lowest[node], lowest[successor]);
            }
            else if (std::ranges::find(stack, successor) != stack.end())
                lowest[node] = std::min(lowest[node], index[successor]);
        if (lowest[node] != own)
            return;

        // What lies above the node on the stack was met after it and found no part of its own, so
        // it belongs to this one.
        const auto begin = std::ranges::find(stack, node);
        std::vector<GraphNode*> part(begin, stack.end());
        stack.erase(begin, stack.end());
        const auto successors = node->Successors();
        // A part of one node is a cycle only if the node links to itself.
        if (part.size() > 1 || std::ranges::find(successors, node) != successors.end())
        {
            // The node met first comes to the front, where Problems takes it as the one to blame.
            std::ranges::sort(part, {}, [this](GraphNode* member) { return index[member]; });
            found.push_back(std::move(part));
        }
    }

    std::map<GraphNode*, int> index;
    std::map<GraphNode*, int> lowest;
    std::vector<GraphNode*> stack;
    int next = 0;
};

std::string Names(const std::vector<GraphNode*>& nodes)
{
    std::string names;
    for (const GraphNode* node : nodes)
        names += (names.empty() ? "" : ", ") + node->name();
    return names;
}

}

const GraphPort* GraphNode::Port(std::string_view name) const
{
    const auto found = std::ranges::find(portList, name, &GraphPort::name);
    return found == portList.end() ? nullptr : &*found;
}

GraphPort* GraphNode::FindPort(std::string_view name)
{
    return const_cast<GraphPort*>(std::as_const(*this).Port(name));
}

// The span looks into the port's own list, so a later Link at that port can leave it dangling.
std::span<const GraphLink> GraphNode::Links(std::string_view port) const
{
    const GraphPort* found = Port(port);
    return found ? std::span<const GraphLink>(found->links) : std::span<const GraphLink>();
}

// Several links to the same node give it once, at the place of the first.
std::vector<GraphNode*> GraphNode::Neighbours(GraphPort::Kind kind) const
{
    std::vector<GraphNode*> neighbours;
    for (const GraphPort& port : portList)
        if (port.kind == kind)
            for (const GraphLink& link : port.links)
                if (std::ranges::find(neighbours, link.node) == neighbours.end())
                    neighbours.push_back(link.node);
    return neighbours;
}

std::vector<GraphNode*> GraphNode::Predecessors() const
{
    return Neighbours(GraphPort::Kind::Input);
}

std::vector<GraphNode*> GraphNode::Successors() const
{
    return Neighbours(GraphPort::Kind::Output);
}

// Links keep a node and a port name rather than a pointer to a port, so growth of this list does
// not break them.
void GraphNode::AddPort(std::string name, GraphPort::Kind kind)
{
    portList.push_back({std::move(name), kind, {}});
}

template class AssetKind<NodeGraph>;

AssetRef<NodeGraph> NodeGraph::Load(const AssetFile& file)
{
    return Read(file.Json());
}

std::shared_ptr<NodeGraph> NodeGraph::Read(const Data& data)
{
    data.AllowOnly({"nodes", "links"});
    auto graph = std::make_shared<NodeGraph>();
    for (const auto& [name, record] : data["nodes"].Members())
    {
        // A dot in a name would make ReadEnd split it in the wrong place.
        if (name.empty() || name.find('.') != std::string::npos)
            record.Fail("a node's name is not empty and holds no \".\"");
        graph->Add(name, ReadOfNamedClass<GraphNode>(record));
    }

    // Links wait until every node is in the graph, as an end may name any of them.
    for (const Data& link : data["links"].Items())
    {
        const auto ends = link.Items();
        if (ends.size() != 2)
            link.Fail("a link is [\"node.output\", \"node.input\"]");
        const auto [from, output] = ReadEnd(ends[0], *graph, GraphPort::Kind::Output);
        const auto [to, input] = ReadEnd(ends[1], *graph, GraphPort::Kind::Input);
        // Link knows the ports but not the place in the content, so its error is raised again at
        // the link's record.
        try
        {
            graph->Link(*from, output, *to, input);
        }
        catch (const ContentError& error)
        {
            link.Fail(error.what());
        }
    }

    if (const auto problems = graph->Problems(); !problems.empty())
        data["nodes"][problems.front().node->name()].Fail(problems.front().text);
    return graph;
}

GraphNode* NodeGraph::Find(std::string_view name) const
{
    // The projection reads `nodeName` through the shared pointer, as std::invoke allows for a
    // pointer to a member.
    const auto found = std::ranges::find(nodeList, name, &GraphNode::nodeName);
    return found == nodeList.end() ? nullptr : found->get();
}

std::vector<GraphNode*> NodeGraph::StartNodes() const
{
    std::vector<GraphNode*> starts;
    for (const auto& node : nodeList)
        if (node->Predecessors().empty())
            starts.push_back(node.get());
    return starts;
}

// For links c to d, d to c and d to e, c is reported for the cycle and e for being unreached; d
// gets no report of its own.
std::vector<NodeGraph::Problem> NodeGraph::Problems() const
{
    std::vector<Problem> problems;
    std::set<const GraphNode*> onCycles;
    // The loop keeps the temporary Cycles alive because `found` is a data member; a getter that
    // returned a reference would not ensure that in every language standard.
    for (const auto& cycle : Cycles(*this).found)
    {
        problems.push_back({cycle.front(), fmt::format("{} lies on a cycle of {}", cycle.front()->name(), Names(cycle))});
        onCycles.insert(cycle.begin(), cycle.end());
    }

    std::set<const GraphNode*> reached;
    std::vector<GraphNode*> waiting = StartNodes();
    while (!waiting.empty())
    {
        GraphNode* node = waiting.back();
        waiting.pop_back();
        // A node's successors are added only on its first visit, which ends the walk even when a
        // start node leads into a cycle.
        if (reached.insert(node).second)
            std::ranges::copy(node->Successors(), std::back_inserter(waiting));
    }
    // An unreached node has a predecessor, itself unreached, and so on back; in a finite graph
    // that path must run into a cycle, as the message says.
    for (const auto& node : nodeList)
        if (!reached.contains(node.get()) && !onCycles.contains(node.get()))
            problems.push_back({node.get(), fmt::format("{} is reached from no start node, only from a cycle", node->name())});
    return problems;
}

GraphNode& NodeGraph::Add(std::string name, std::shared_ptr<GraphNode> node)
{
    if (Find(name))
        throw ContentError("there is another node " + name);
    node->nodeName = std::move(name);
    // The node keeps the graph's address, so the graph must stay where it is once it has nodes.
    node->owner = this;
    return *nodeList.emplace_back(std::move(node));
}

void NodeGraph::Link(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input)
{
    GraphPort* out = from.FindPort(output);
    GraphPort* in = to.FindPort(input);
    if (!out || out->kind != GraphPort::Kind::Output)
        throw ContentError(fmt::format("{} has no output {}", from.name(), output));
    if (!in || in->kind != GraphPort::Kind::Input)
        throw ContentError(fmt::format("{} has no input {}", to.name(), input));
    // Both ports are checked before either changes, so a failed link leaves the graph as it was.
    // The two entries mirror each other and must be added together.
    out->links.push_back({&to, std::string(input)});
    in->links.push_back({&from, std::string(output)});
}

}
