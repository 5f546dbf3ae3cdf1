#pragma once

#include "core/Game.h"

#include <variant>

/// Procedural motion composed of nodes: time goes in, a position comes out.
namespace game::NodeAnimationGenerator
{

class AnimationGraph;
class Node;

/// What a port gives; nothing for a port that the node doesn't have.
using Value = std::variant<std::monostate, bool, float, Vec3>;

/// An input of a node: the output that is connected to it, or else a value of its own.
class InputPort
{
public:
    InputPort(Node* owner, std::string_view name, Value initial);
    InputPort(const InputPort&) = delete;
    InputPort& operator=(const InputPort&) = delete;

    void Connect(Node& node, std::string port = "output");
    /// Whether asking this input would ask that node.
    bool DependsOn(const Node& node) const;

    std::string_view name;
    Value own;

protected:
    Value Get() const;

private:
    Node* source = nullptr;
    std::string sourcePort;
};

template <class T>
class Input final : public InputPort
{
public:
    Input(Node* owner, std::string_view name, T initial = T(0)) : InputPort(owner, name, initial) {}

    /// An output of another type reads as zero.
    T operator()() const
    {
        const Value value = Get();
        return std::holds_alternative<T>(value) ? std::get<T>(value) : T(0);
    }
};

class Node
{
public:
    virtual ~Node() = default;

    /// Called once it has joined its graph.
    virtual void Init() {}
    virtual Value GetValue(std::string_view port) { return port == "output" ? Output() : Value(); }

    const AnimationGraph* graph = nullptr;
    std::vector<InputPort*> inputs;

protected:
    virtual Value Output() { return {}; }
};

/// A node whose path an editor can plot.
class AnimationNodeBase : public Node
{
public:
    static void Describe(Description<AnimationNodeBase>& d);
    void Init() override;

    float graphScale = 10;
    Vec3 graphOffset{0};
    float graphStopTime = 100;
    bool showGraph = false;
};

/// Named nodes and the connections between them. docs/animation.md gives the format.
class AnimationGraph final : public Asset
{
public:
    /// The stretch of time over which the graph is sampled.
    struct Settings
    {
        static void Describe(Description<Settings>& d);

        float startTime = 0;
        float endTime = 5;
        float timeStep = 0.1f;
    };

    static constexpr const char* suffix = ".motion.json";
    static AssetRef<AnimationGraph> Load(const AssetFile& file);

    float currentTime = 0;
    Settings settings;
    std::map<std::string, std::shared_ptr<Node>> nodes;
};

}
