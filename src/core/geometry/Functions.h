#pragma once

#include "core/Game.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game
{

enum class Direction;

/// Arithmetic on numbers, colours, vectors and curves. A namespace, so that other headers can add helpers to it.
namespace Functions
{

/// The frame time for which per-frame speeds are written.
inline constexpr float deltaTime = 0.01667f;
/// The neutral tint of board objects, whose material doubles it.
inline const Color normalColor{0.5f, 0.5f, 0.5f, 1.0f};
inline const Color alphaColor{1.0f, 1.0f, 1.0f, 0.0f};
inline const Color halfAlphaColor{1.0f, 1.0f, 1.0f, 0.5f};

/// The sine ease. The ratio is not clamped.
float SmoothLerp(float ratio);
/// An arctangent ease, which overshoots both ends slightly.
float SmoothLerp2(float ratio);
/// How many nominal frames this frame counts for, three at most.
float GetTune();

Direction OppositeDirection(Direction direction);
int GetOppositeDirection(int way);
int Sign(float value);
float Distance(float a, float b);
/// Clamps; the upper bound wins when the two cross.
float MinMax(float value, float a, float b);
bool IsBetween(float value, float a, float b, bool leftInc, bool rightInc);
/// The first of the nearest target points; the value itself when there are none.
float Round(float value, std::span<const float> targetPoints);
/// The index of the first largest element if that is above zero, else 0.
int GetMaxIndex(std::span<const int> values);
int GetSumOfElements(std::span<const int> values);
bool ContainIndexInMask(int mask, int index);
std::vector<std::vector<int>> InitIntArray(int columns, int rows);
std::vector<std::vector<std::string>> InitStringArray(int columns, int rows);

template <class Array>
bool IsEqualArrays(const Array& array1, const Array& array2)
{
    return std::ranges::equal(array1, array2);
}

Vec2 Abs(Vec2 a);
Vec3 Abs(Vec3 a);
/// Per component, the larger where its flag is set and the smaller elsewhere.
Vec2 MaxCoord(Vec2 a, Vec2 b, bool xmax, bool ymax);
Vec3 MaxCoord(Vec3 a, Vec3 b, bool xmax, bool ymax, bool zmax);
Vec2 MinCoord(Vec2 a, Vec2 b, bool xmin, bool ymin);
Vec3 MinCoord(Vec3 a, Vec3 b, bool xmin, bool ymin, bool zmin);
/// Whether no component of a exceeds that of b.
bool Less(Vec2 a, Vec2 b);
bool Less(Vec3 a, Vec3 b);
bool IsBetween(Vec2 point, Vec2 a, Vec2 b);
bool IsBetween(Vec3 point, Vec3 a, Vec3 b);
/// Each component drawn on its own, from the generator of looks.
Vec2 Random(Vec2 a, Vec2 b);
Vec3 Random(Vec3 a, Vec3 b);
Color Random(Color a, Color b);
bool IsInRadius(Vec2 point, Vec2 center, float radius);
bool IsInRect(Vec2 point, Vec2 leftDown, Vec2 rightUp);
bool IsInRect(Vec2 point, Vec2 leftDown, float width, float height);
bool IsInRectByCenter(Vec2 point, Vec2 center, float width, float height);
/// Turns the point clockwise about the z axis.
Vec3 Rotate(Vec3 point, float degrees);
Vec3 CoordMultiply(Vec3 a, Vec3 b);
Vec3 ChangeXY(Vec3 a);

Color ChangeAlpha(Color color, float newAlpha);
Color ColorToAlpha(Color color);
bool Contains(std::span<const Color> colors, Color element);

Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// Always a cubic: unless there are four points it takes the first three and doubles the middle one.
Vec3 CalculateBezierPoint(float t, std::span<const Vec3> points);
/// An estimate in the plane that leaves out the last fifth of the curve. Flight times are tuned to it.
float CalculateBezierLength(std::span<const Vec3> points);
float CalculateBezierLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
float CalculateBezierLength(Vec3 p0, Vec3 p1, Vec3 p2);
/// The coefficient "a", "b" or "c" of the parabola with its vertex at top that passes through end.
float HalfParabola(std::string_view coefficient, Vec3 top, Vec3 end, bool isAlongX);
float ApproximateLengthParabola(Vec2 start, Vec2 end, float a, float b, float c);

}

}
