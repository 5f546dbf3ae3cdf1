#pragma once

#include "core/tween/graph/AnimationGraph.h"
#include "engine/animation/AnimationCurve.h"

namespace game::NodeAnimationGenerator
{

/// Hands out the graph's current time through the port "time".
struct TimeNode final : Node
{
    Value GetValue(std::string_view port) override;
};

/// The graph's result, whichever port is asked.
struct OutputNode final : AnimationNodeBase
{
    static void Describe(Description<OutputNode>& d);
    Value GetValue(std::string_view) override { return pos(); }

    Input<Vec3> pos{this, "pos"};
    AnimationGraph::Settings settings;
};

struct MathNode final : Node
{
    enum class Action
    {
        ADD,
        MULTIPLY,
        DIVIDE,
        SUBTRACT
    };

    static void Describe(Description<MathNode>& d);
    Value Output() override;

    Input<float> a{this, "a"}, b{this, "b"};
    Action action = Action::ADD;
};

/// Keeps a number within a range by stopping, wrapping or bouncing at its ends.
struct ClampNode final : Node
{
    enum class Method
    {
        CLAMP,
        REPEAT,
        PING_PONG
    };

    static void Describe(Description<ClampNode>& d);
    /// Both give min when the range is empty.
    static float Repeat(float t, float min, float max);
    static float PingPong(float t, float min, float max);
    Value Output() override;

    Input<float> value{this, "value"}, min{this, "min"}, max{this, "max"};
    Method method = Method::CLAMP;
};

struct CombineNode final : AnimationNodeBase
{
    Value Output() override { return Vec3{x(), y(), z()}; }

    Input<float> x{this, "x"}, y{this, "y"}, z{this, "z"};
};

/// Answers the ports "x", "y" and "z".
struct SplitNode final : Node
{
    Value GetValue(std::string_view port) override;

    Input<Vec3> vector{this, "vector"};
};

template <class T, class Base>
struct LerpNodeOf final : Base
{
    Value Output() override { return glm::mix(a(), b(), glm::clamp(t(), 0.0f, 1.0f)); }

    Input<T> a{this, "a"}, b{this, "b"};
    Input<float> t{this, "t"};
};
using LerpNode = LerpNodeOf<float, Node>;
using VectorLerpNode = LerpNodeOf<Vec3, AnimationNodeBase>;

/// Carries a value from one range into another, stopping at the ends.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
Vec3 Remap(Vec3 value, Vec3 oldMin, Vec3 oldMax, Vec3 newMin, Vec3 newMax);

template <class T, class Base>
struct RemapNodeOf final : Base
{
    Value Output() override { return Remap(value(), oldMin(), oldMax(), newMin(), newMax()); }

    Input<T> value{this, "value"}, oldMin{this, "oldMin"}, oldMax{this, "oldMax"}, newMin{this, "newMin"}, newMax{this, "newMax"};
};
using RemapNode = RemapNodeOf<float, Node>;
using RemapVectorNode = RemapNodeOf<Vec3, AnimationNodeBase>;

struct CompareNode final : Node
{
    enum class Condition
    {
        EQUAL,
        NOT_EQUAL,
        LESS,
        LESS_OR_EQUAL,
        GREATER,
        GREATER_OR_EQUAL
    };

    static void Describe(Description<CompareNode>& d);
    Value Output() override;

    Input<float> a{this, "a"}, b{this, "b"};
    Condition condition = Condition::GREATER;
};

struct BranchNode final : Node
{
    Value Output() override { return predicate() ? trueValue() : falseValue(); }

    Input<bool> predicate{this, "predicate"};
    Input<float> trueValue{this, "trueValue", 1}, falseValue{this, "falseValue"};
};

/// Perlin noise, from about 0 to 1.
struct NoiseNode final : Node
{
    Value Output() override;

    Input<float> x{this, "x"}, y{this, "y"};
};

struct CurvesNode final : AnimationNodeBase
{
    static void Describe(Description<CurvesNode>& d);
    Value Output() override;

    Input<float> t{this, "t"};
    AnimationCurve x, y, z;
};

/// The point at t radians on a turned ellipse.
struct EllipsNode final : AnimationNodeBase
{
    Value Output() override;

    Input<Vec3> center{this, "center"}, rotation{this, "rotation"};
    Input<float> radiusX{this, "radiusX"}, radiusY{this, "radiusY"}, t{this, "t"};
};

struct VectorAddNode final : AnimationNodeBase
{
    Value Output() override { return a() + b(); }

    Input<Vec3> a{this, "a"}, b{this, "b"};
};

struct MultiplyVectorWithFloatNode final : AnimationNodeBase
{
    Value Output() override { return a() * b(); }

    Input<Vec3> a{this, "a"};
    Input<float> b{this, "b"};
};

/// How fast the vector has changed since the node was last asked.
struct VelocityNode final : AnimationNodeBase
{
    static void Describe(Description<VelocityNode>& d);
    Value Output() override;

    Input<Vec3> vector{this, "vector"};
    Input<float> t{this, "t"};
    Vec3 prevVector{};
    float prevT = 0;
};

struct RotateVectorNode final : AnimationNodeBase
{
    Value Output() override;

    Input<Vec3> vector{this, "vector"}, rotation{this, "rotation"};
};

}
