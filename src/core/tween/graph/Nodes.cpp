/*
 * Computes what each kind of node gives for its inputs. A node pulls its inputs by calling them,
 * works out one value and returns it; an unknown port gives an empty value, which the asking input
 * reads as zero. Time comes in through TimeNode, so the graph's currentTime has to be set before
 * the result is pulled. VelocityNode alone keeps state between calls, so its answer depends on
 * when it was last asked.
 */
#include "core/tween/graph/Nodes.h"

#include "engine/describe/Description.h"

#include <glm/gtc/noise.hpp>

#include <cmath>

namespace game::NodeAnimationGenerator
{

Value TimeNode::GetValue(std::string_view port)
{
    // A reference without a port asks for "output", which gives nothing here, so a connection has
    // to name the port, as in "clock.time".
    return graph && port == "time" ? Value(graph->currentTime) : Value();
}

void OutputNode::Describe(Description<OutputNode>& d)
{
    d.Inherit<AnimationNodeBase>();
    d.Field("settings", &OutputNode::settings);
}

void MathNode::Describe(Description<MathNode>& d)
{
    d.Field("action", &MathNode::action);
}

Value MathNode::Output()
{
    const float left = a();
    const float right = b();
    switch (action)
    {
    case Action::ADD:
        return left + right;
    case Action::MULTIPLY:
        return left * right;
    case Action::DIVIDE:
        return left / right;
    case Action::SUBTRACT:
        return left - right;
    }
    return {};
}

void ClampNode::Describe(Description<ClampNode>& d)
{
    d.Field("method", &ClampNode::method);
}

float ClampNode::Repeat(float t, float min, float max)
{
    // The floored mod also wraps values below min: in the range 2 to 5, 7 gives 4 and 1 gives 4
    // too. The upper end itself wraps, so 5 gives 2. The clamp holds rounding errors inside the
    // range.
    return max > min ? min + glm::clamp(glm::mod(t - min, max - min), 0.0f, max - min) : min;
}

float ClampNode::PingPong(float t, float min, float max)
{
    // Wraps over twice the range and folds the upper half back at max. In the range 2 to 5, 6
    // stays 6 in the doubled range 2 to 8, lies 1 past max and gives 4, while 9 wraps to 3 and
    // stays 3.
    return max > min ? max - std::abs(Repeat(t, min, 2 * max - min) - max) : min;
}

Value ClampNode::Output()
{
    const float t = value();
    const float low = min();
    const float high = max();
    switch (method)
    {
    case Method::CLAMP:
        return t < low ? low : std::min(t, high);
    case Method::REPEAT:
        return Repeat(t, low, high);
    case Method::PING_PONG:
        return PingPong(t, low, high);
    }
    return {};
}

Value SplitNode::GetValue(std::string_view port)
{
    if (port != "x" && port != "y" && port != "z")
        return {};
    // The test above leaves only a single letter from x to z, which makes the index 0, 1 or 2.
    return vector()[port.front() - 'x'];
}

float Remap(float value, float oldMin, float oldMax, float newMin, float newMax)
{
    // An old range of no width would divide by zero, so it gives newMin. Otherwise 5 in 0 to 10
    // lands on 150 in 100 to 200, and 15 stops at 200. Reversed ranges work too, as the signs
    // cancel: 8 in 10 to 0 has a ratio of 0.2.
    const float ratio = oldMin == oldMax ? 0 : glm::clamp((value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
    return newMin + (newMax - newMin) * ratio;
}

Vec3 Remap(Vec3 value, Vec3 oldMin, Vec3 oldMax, Vec3 newMin, Vec3 newMax)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = Remap(value[axis], oldMin[axis], oldMax[axis], newMin[axis], newMax[axis]);
    return value;
}

void CompareNode::Describe(Description<CompareNode>& d)
{
    d.Field("condition", &CompareNode::condition);
}

Value CompareNode::Output()
{
    const float left = a();
    const float right = b();
    switch (condition)
    {
    case Condition::EQUAL:
        // The comparison is exact, so computed numbers that differ in the last bit count as
        // unequal.
        return left == right;
    case Condition::NOT_EQUAL:
        return left != right;
    case Condition::LESS:
        return left < right;
    case Condition::LESS_OR_EQUAL:
        return left <= right;
    case Condition::GREATER:
        return left > right;
    case Condition::GREATER_OR_EQUAL:
        return left >= right;
    }
    return {};
}

Value NoiseNode::Output()
{
    // Perlin noise runs from about -1 to 1, and this shifts it to 0 to 1. It is zero at whole
    // coordinates, so inputs that move in whole steps keep giving 0.5.
    return 0.5f + 0.5f * glm::perlin(glm::vec2{x(), y()});
}

void CurvesNode::Describe(Description<CurvesNode>& d)
{
    d.Inherit<AnimationNodeBase>();
    d.Field("x", &CurvesNode::x);
    d.Field("y", &CurvesNode::y);
    d.Field("z", &CurvesNode::z);
}

Value CurvesNode::Output()
{
    const float time = t();
    return Vec3{x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)};
}

Value EllipsNode::Output()
{
    const float angle = t();
    // The ellipse is turned about its own middle and only then moved, so the rotation doesn't
    // shift the center.
    return center() + FromEuler(rotation()) * Vec3{radiusX() * std::cos(angle), radiusY() * std::sin(angle), 0};
}

void VelocityNode::Describe(Description<VelocityNode>& d)
{
    d.Inherit<AnimationNodeBase>();
    d.Field("prevVector", &VelocityNode::prevVector);
    d.Field("prevT", &VelocityNode::prevT);
}

Value VelocityNode::Output()
{
    constexpr float zeroLength = 0.00001f;
    const Vec3 now = vector();
    const float time = t();
    // A previous vector of almost no length counts as no earlier sample, as does a previous time
    // of 0 below; either gives a velocity of zero.
    const Vec3 change = glm::length(prevVector) < zeroLength ? Vec3{} : now - prevVector;
    const float elapsed = prevT == 0 ? 0 : time - prevT;
    prevVector = now;
    prevT = time;
    // From (1, 0, 0) at time 1 to (3, 0, 0) at 1.5 the velocity is (4, 0, 0). Asking again at the
    // same time gives zero instead of dividing by zero.
    return elapsed != 0 ? change / elapsed : Vec3{};
}

Value RotateVectorNode::Output()
{
    return FromEuler(rotation()) * vector();
}

}
