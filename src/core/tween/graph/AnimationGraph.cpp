/*
 * Builds a graph of nodes from JSON and lets it be evaluated by pulling: asking a node for a port
 * makes it ask its inputs, and these ask the nodes connected to them, back to values of their own
 * or the graph's time. Load first creates all the nodes and then connects them. Connections are
 * plain pointers, which the graph keeps valid by owning the nodes in its map. Each new connection
 * is checked for a circle, since evaluation would never return from one.
 */
#include "core/tween/graph/AnimationGraph.h"

#include "core/tween/graph/Nodes.h"
#include "engine/describe/Description.h"

namespace game::NodeAnimationGenerator
{

namespace
{

// A fresh node whose concrete type is known only through its description. The instance pointer
// doesn't own anything and is good only as long as the node lives.
struct NewNode
{
    std::shared_ptr<Node> node;
    /// The whole object, which the description's fields are found from.
    void* instance;
    const ClassInfo& description;
};

template <class T>
NewNode MakeNode()
{
    const auto node = std::make_shared<T>();
    // The address is taken while the type is still T. A pointer converted to Node first could
    // point at a base part instead of the whole object.
    return {node, node.get(), ClassOf<T>()};
}

NewNode MakeNodeOfClass(const Data& className)
{
    // The table is built once, on the first call. A new node class can be loaded only after it has
    // an entry here, under the name that the data gives as its class.
    static const std::map<std::string, NewNode (*)()> makers{
        {"TimeNode", MakeNode<TimeNode>},
        {"OutputNode", MakeNode<OutputNode>},
        {"MathNode", MakeNode<MathNode>},
        {"ClampNode", MakeNode<ClampNode>},
        {"CombineNode", MakeNode<CombineNode>},
        {"LerpNode", MakeNode<LerpNode>},
        {"RemapNode", MakeNode<RemapNode>},
        {"CompareNode", MakeNode<CompareNode>},
        {"BranchNode", MakeNode<BranchNode>},
        {"NoiseNode", MakeNode<NoiseNode>},
        {"CurvesNode", MakeNode<CurvesNode>},
        {"EllipsNode", MakeNode<EllipsNode>},
        {"VectorAddNode", MakeNode<VectorAddNode>},
        {"MultiplyVectorWithFloatNode", MakeNode<MultiplyVectorWithFloatNode>},
        {"VelocityNode", MakeNode<VelocityNode>},
        {"VectorLerpNode", MakeNode<VectorLerpNode>},
        {"RemapVectorNode", MakeNode<RemapVectorNode>},
        {"RotateVectorNode", MakeNode<RotateVectorNode>},
        {"SplitNode", MakeNode<SplitNode>},
    };
    const auto found = makers.find(className.String());
    if (found == makers.end())
        className.Fail("unknown class " + className.String());
    return found->second();
}

/// An input is written as its value, or as "node" or "node.port".
void ReadInput(const Data& data, InputPort& input, const Node& owner, const AnimationGraph& graph)
{
    if (!data.IsString())
    {
        // The type of the initial value decides how the data is read. The input thus keeps its
        // type, which Input needs, as it reads any other type as zero.
        if (std::holds_alternative<bool>(input.own))
            input.own = data.Bool();
        else
            input.own = std::holds_alternative<float>(input.own) ? Value(data.Float()) : Value(data.As<Vec3>());
        return;
    }

    const std::string& text = data.String();
    const size_t dot = text.find('.');
    // Without a dot, substr takes the whole text, so "wave" means the port "output" of wave, and
    // "split.x" means the port x of split. The first dot divides the text, so a node with a dot in
    // its name can't be referred to.
    const auto source = graph.nodes.find(text.substr(0, dot));
    if (source == graph.nodes.end())
        data.Fail("there is no such node");
    input.Connect(*source->second, dot == std::string::npos ? "output" : text.substr(dot + 1));
    // The connection has to exist before this test, which follows it upstream. As each earlier
    // connection passed the same test, a circle can only run through the new one, and the search
    // ends at the owner.
    if (input.DependsOn(owner))
        data.Fail("the nodes feed each other in a circle");
}

}

InputPort::InputPort(Node* owner, std::string_view name, Value initial) : name(name), own(std::move(initial))
{
    // The owner keeps this port's address, so a port must stay where it was built. The name is
    // only a view, so its text must outlive the port; the nodes pass literals.
    owner->inputs.push_back(this);
}

void InputPort::Connect(Node& node, std::string port)
{
    source = &node;
    sourcePort = std::move(port);
}

bool InputPort::DependsOn(const Node& node) const
{
    return source && (source == &node ||
                      std::ranges::any_of(source->inputs, [&node](const InputPort* input) { return input->DependsOn(node); }));
}

Value InputPort::Get() const
{
    // Nothing is cached: a node that feeds two inputs is evaluated once for each.
    return source ? source->GetValue(sourcePort) : own;
}

void AnimationNodeBase::Describe(Description<AnimationNodeBase>& d)
{
    d.Field("graphScale", &AnimationNodeBase::graphScale);
    d.Field("graphOffset", &AnimationNodeBase::graphOffset);
    d.Field("graphStopTime", &AnimationNodeBase::graphStopTime);
    d.Field("showGraph", &AnimationNodeBase::showGraph);
}

void AnimationNodeBase::Init()
{
    // The settings must have been read by now. With the default settings, the stop time becomes 5
    // instead of 100.
    if (graph)
        graphStopTime = graph->settings.endTime;
}

void AnimationGraph::Settings::Describe(Description<Settings>& d)
{
    d.Field("startTime", &AnimationGraph::Settings::startTime);
    d.Field("endTime", &AnimationGraph::Settings::endTime);
    d.Field("timeStep", &AnimationGraph::Settings::timeStep);
}

AssetRef<AnimationGraph> AnimationGraph::Load(const AssetFile& file)
{
    const Data data = file.Json();
    data.AllowOnly({"settings", "nodes"});
    auto graph = std::make_shared<AnimationGraph>();
    // The settings come before the nodes because Init takes the end time from them.
    data.ReadIfPresent("settings", graph->settings);

    for (const auto& [name, fields] : data["nodes"].Members())
    {
        const auto [node, instance, description] = MakeNodeOfClass(fields["class"]);
        description.ReadFields(fields, instance, {"class", "inputs"});
        // Init looks at the graph, so the pointer has to be set first.
        node->graph = graph.get();
        node->Init();
        graph->nodes.emplace(name, node);
    }
    // Connecting waits for a second pass because an input may name a node that stands later in the
    // data.
    for (const auto& [name, node] : graph->nodes)
        for (const auto& [port, value] : data["nodes"][name]["inputs"].Members())
        {
            const auto input = std::ranges::find(node->inputs, port, &InputPort::name);
            if (input == node->inputs.end())
                value.Fail("the node has no such input");
            ReadInput(value, **input, *node, *graph);
        }
    return graph;
}

}

template class engine::AssetKind<game::NodeAnimationGenerator::AnimationGraph>;
