/*
 * Parses colours, wraps and compares numbers, moves values by limited steps and converts between
 * angles and quaternions. The Vec2 and Vec3 overloads share the templates in the unnamed
 * namespace. DeltaAngle and ToEuler both rest on Repeat, so a change to its range reaches them
 * too. Nothing here keeps state between calls.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <limits>

namespace engine
{
namespace
{

constexpr float shortestVector = 1e-5f;

template <class V>
V MoveVectorTowards(V from, V to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The test for zero keeps a negative step from dividing by a distance of nothing.
    return distance == 0.0f || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

template <class V>
V NormalizedVector(V vector)
{
    const float length = glm::length(vector);
    return length > shortestVector ? vector / length : V(0.0f);
}

/// Degrees in [0, 360), rounded so that a right angle survives the way through a quaternion.
float TidyDegrees(float radians)
{
    constexpr float stepsPerDegree = 1000.0f;
    // Rounded before it is wrapped: 359.9999 becomes 360 and then 0, while the other order could
    // return 360 itself.
    return Repeat(std::round(radians * radiansToDegrees * stepsPerDegree) / stepsPerDegree, 360.0f);
}

}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    // The parser stops at the first character that is no hex digit, so "#12345g" is caught by
    // where it ended.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Makes room for an opaque alpha: "#ff8000" becomes ff8000ff, and both forms are then read by
    // the same shifts.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length)
{
    if (length <= 0.0f)
        return 0.0f;
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to the full length, which belongs to the next turn and so
    // gives 0.
    return wrapped > 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360.0f);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

int RoundToInt(float value)
{
    return static_cast<int>(std::lrint(value));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    return MoveVectorTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return MoveVectorTowards(from, to, maxStep);
}

Vec2 Normalized(Vec2 vector)
{
    return NormalizedVector(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return NormalizedVector(vector);
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger number. Its small floor lets two zeros pass the strict
    // comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool Approximately(Vec2 a, Vec2 b)
{
    return glm::distance(a, b) < shortestVector;
}

bool Approximately(Vec3 a, Vec3 b)
{
    return glm::distance(a, b) < shortestVector;
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * degreesToRadians;
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0.0f && degrees.y == 0.0f)
        return aboutZ;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(const Quat& rotation)
{
    // Indexed by column, then row. As cosX is never negative, x comes out between -90 and 90
    // before wrapping, so angles given to FromEuler may return as others that mean the same
    // rotation.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis.
    if (cosX < 1e-4f)
        return {TidyDegrees(x), TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    return {TidyDegrees(x), TidyDegrees(std::atan2(m[2][0], m[2][2])), TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

}
