/*
 * Gathers stateless helpers for numbers, vectors, colours, rectangles and curved paths. The vector
 * forms mostly treat each coordinate by itself, MinCoord is MaxCoord with its flags inverted, and
 * the span forms of the Bezier functions first turn their points into a cubic. Random values come
 * from the Random::Looks() stream, so they leave the play dice alone.
 */
#include "core/geometry/Functions.h"

#include "core/geometry/BezierPath.h"
#include "engine/math/Random.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace game::Functions
{

namespace
{

float PickCoord(float a, float b, bool larger)
{
    return larger ? std::max(a, b) : std::min(a, b);
}

float DrawBetween(float a, float b)
{
    return engine::Random::Looks().Range(a, b);
}

BezierPath CubicThrough(std::span<const Vec3> points)
{
    if (points.size() < 3)
        throw std::invalid_argument("A Bezier curve needs at least three points");
    // With three points the middle one serves as both inner controls, which pulls harder than the
    // quadratic: for heights 0, 1, 0 the middle of the curve is at 0.75, not 0.5. Any count but
    // four uses the first three points.
    return points.size() == 4 ? BezierPath({points[0], points[1], points[2], points[3]})
                              : BezierPath({points[0], points[1], points[1], points[2]});
}

}

float SmoothLerp(float ratio)
{
    // Maps 0, 0.5 and 1 to themselves with level ends. The ratio isn't clamped, and past 1 the
    // sine turns back down.
    return (std::sin(pi * ratio - pi / 2) + 1) * 0.5f;
}

float SmoothLerp2(float ratio)
{
    // Steepest in the middle, and slightly outside the range at its ends: about -0.002 at 0 and
    // 1.002 at 1.
    return 0.5f + std::atan(pi * ratio - pi / 2) * 0.5f;
}

float GetTune()
{
    constexpr float longestFrame = 3;
    // A frame twice as long as deltaTime gives 2; the cap keeps one long stall from causing a huge
    // step.
    return std::min(Time::Delta() / deltaTime, longestFrame);
}

Direction OppositeDirection(Direction direction)
{
    return static_cast<Direction>(GetOppositeDirection(static_cast<int>(direction)));
}

int GetOppositeDirection(int way)
{
    // Opposite directions have to be numbered as negatives of each other; 0 is its own opposite.
    return -way;
}

int Sign(float value)
{
    return (value > 0) - (value < 0);
}

float Distance(float a, float b)
{
    return std::abs(a - b);
}

float MinMax(float value, float a, float b)
{
    // The upper bound is applied last, so b wins if the bounds are swapped.
    return std::min(std::max(value, a), b);
}

bool IsBetween(float value, float a, float b, bool leftInc, bool rightInc)
{
    return (leftInc ? value >= a : value > a) && (rightInc ? value <= b : value < b);
}

float Round(float value, std::span<const float> targetPoints)
{
    if (targetPoints.empty())
        return value;
    // On a tie the earlier point wins: 5 between 4 and 6 gives 4.
    return *std::ranges::min_element(targetPoints, {}, [value](float point) { return Distance(point, value); });
}

int GetMaxIndex(std::span<const int> values)
{
    const auto largest = std::ranges::max_element(values);
    // The first of equal maxima wins. An empty list, or one with nothing above zero, also gives 0,
    // so 0 alone doesn't prove a positive first element.
    return largest != values.end() && *largest > 0 ? static_cast<int>(largest - values.begin()) : 0;
}

int GetSumOfElements(std::span<const int> values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

bool ContainIndexInMask(int mask, int index)
{
    // The index wraps at 32, so 33 tests bit 1; this also keeps the shift within the width of the
    // type.
    return (static_cast<unsigned>(mask) >> (index & 31) & 1) != 0;
}

std::vector<std::vector<int>> InitIntArray(int columns, int rows)
{
    // Indexed as [column][row], with zeros throughout.
    return std::vector(columns, std::vector<int>(rows));
}

std::vector<std::vector<std::string>> InitStringArray(int columns, int rows)
{
    return std::vector(columns, std::vector<std::string>(rows));
}

Vec2 Abs(Vec2 a)
{
    return {std::abs(a.x), std::abs(a.y)};
}

Vec3 Abs(Vec3 a)
{
    return {std::abs(a.x), std::abs(a.y), std::abs(a.z)};
}

Vec2 MaxCoord(Vec2 a, Vec2 b, bool xmax, bool ymax)
{
    // Each flag picks the larger value on its own axis: (1, 2) and (3, 5) with true and false give
    // (3, 2), which is neither input.
    return {PickCoord(a.x, b.x, xmax), PickCoord(a.y, b.y, ymax)};
}

Vec3 MaxCoord(Vec3 a, Vec3 b, bool xmax, bool ymax, bool zmax)
{
    return {PickCoord(a.x, b.x, xmax), PickCoord(a.y, b.y, ymax), PickCoord(a.z, b.z, zmax)};
}

Vec2 MinCoord(Vec2 a, Vec2 b, bool xmin, bool ymin)
{
    return MaxCoord(a, b, !xmin, !ymin);
}

Vec3 MinCoord(Vec3 a, Vec3 b, bool xmin, bool ymin, bool zmin)
{
    return MaxCoord(a, b, !xmin, !ymin, !zmin);
}

bool Less(Vec2 a, Vec2 b)
{
    // Equal coordinates pass, and both axes must agree: of (1, 5) and (2, 3) neither is Less than
    // the other, so a false result doesn't mean the reverse order.
    return a.x <= b.x && a.y <= b.y;
}

bool Less(Vec3 a, Vec3 b)
{
    return a.x <= b.x && a.y <= b.y && a.z <= b.z;
}

bool IsBetween(Vec2 point, Vec2 a, Vec2 b)
{
    // The corner a must be the lower one on both axes, otherwise no point is between.
    return Less(a, point) && Less(point, b);
}

bool IsBetween(Vec3 point, Vec3 a, Vec3 b)
{
    return Less(a, point) && Less(point, b);
}

Vec2 Random(Vec2 a, Vec2 b)
{
    return {DrawBetween(a.x, b.x), DrawBetween(a.y, b.y)};
}

Vec3 Random(Vec3 a, Vec3 b)
{
    return {DrawBetween(a.x, b.x), DrawBetween(a.y, b.y), DrawBetween(a.z, b.z)};
}

Color Random(Color a, Color b)
{
    return {DrawBetween(a.r, b.r), DrawBetween(a.g, b.g), DrawBetween(a.b, b.b), DrawBetween(a.a, b.a)};
}

bool IsInRadius(Vec2 point, Vec2 center, float radius)
{
    return glm::distance(point, center) <= radius;
}

bool IsInRect(Vec2 point, Vec2 leftDown, Vec2 rightUp)
{
    return IsBetween(point, leftDown, rightUp);
}

bool IsInRect(Vec2 point, Vec2 leftDown, float width, float height)
{
    return IsInRect(point, leftDown, leftDown + Vec2(width, height));
}

bool IsInRectByCenter(Vec2 point, Vec2 center, float width, float height)
{
    const Vec2 half(width / 2, height / 2);
    return IsInRect(point, center - half, center + half);
}

Vec3 Rotate(Vec3 point, float degrees)
{
    const float sine = std::sin(degrees * degreesToRadians);
    const float cosine = std::cos(degrees * degreesToRadians);
    // Positive degrees turn clockwise when y points up: (1, 0) by 90 becomes (0, -1). z is kept.
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine, point.z};
}

Vec3 CoordMultiply(Vec3 a, Vec3 b)
{
    return a * b;
}

Vec3 ChangeXY(Vec3 a)
{
    return {a.y, a.x, a.z};
}

Color ChangeAlpha(Color color, float newAlpha)
{
    return {color.r, color.g, color.b, newAlpha};
}

Color ColorToAlpha(Color color)
{
    return ChangeAlpha(color, 0);
}

bool Contains(std::span<const Color> colors, Color element)
{
    constexpr float sameColorDistance = 0.00001f;
    return std::ranges::any_of(colors, [element](Color color) {
        // All four channels count, alpha included, and the small tolerance lets colours that
        // differ by rounding match.
        return glm::length(glm::vec4(color.r - element.r, color.g - element.g, color.b - element.b, color.a - element.a)) <
               sameColorDistance;
    });
}

Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
{
    const float u = 1 - t;
    // The four weights add up to 1. Unlike BezierPath::GetPoint, this doesn't clamp t, so values
    // outside 0..1 run on past the ends.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2)
{
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 CalculateBezierPoint(float t, std::span<const Vec3> points)
{
    const auto cubic = CubicThrough(points).points;
    return CalculateBezierPoint(t, cubic[0], cubic[1], cubic[2], cubic[3]);
}

float CalculateBezierLength(std::span<const Vec3> points)
{
    return CubicThrough(points).GetLength();
}

float CalculateBezierLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
{
    return BezierPath({p0, p1, p2, p3}).GetLength();
}

float CalculateBezierLength(Vec3 p0, Vec3 p1, Vec3 p2)
{
    // The middle point is doubled as in CubicThrough, so both three-point length forms measure the
    // same cubic.
    return CalculateBezierLength(p0, p1, p1, p2);
}

float HalfParabola(std::string_view coefficient, Vec3 top, Vec3 end, bool isAlongX)
{
    // With the axes exchanged, the coefficients returned describe x as a function of y.
    if (!isAlongX)
        return HalfParabola(coefficient, ChangeXY(top), ChangeXY(end), true);

    // y = a (x - top.x)^2 + top.y, multiplied out.
    const float a = (end.y - top.y) / ((end.x - top.x) * (end.x - top.x));
    // Top (2, 4) and end (4, 0) give a = -1, b = 4 and c = 0. The end must differ from the top in
    // x, as a divides by the square of that distance.
    if (coefficient == "b")
        return -2 * a * top.x;
    if (coefficient == "c")
        return a * top.x * top.x + top.y;
    return a;
}

float ApproximateLengthParabola(Vec2 start, Vec2 end, float a, float b, float c)
{
    // Two chords through the curve's point at the middle x stand in for the arc. From (0, 0) to
    // (4, 0) on y = -x^2 + 4x the middle is (2, 4), and the result about 8.94.
    const float x = (start.x + end.x) / 2;
    const Vec2 middle(x, a * x * x + b * x + c);
    return glm::distance(start, middle) + glm::distance(end, middle);
}

}
