/*
 * Evaluates a curve by the number of its control points and estimates its length from chords
 * between samples.
 */
#include "core/geometry/BezierPath.h"

#include "core/geometry/Functions.h"

namespace game
{

Vec3 BezierPath::GetPoint(float t) const
{
    t = Functions::MinMax(t, 0, 1);
    switch (points.size())
    {
    case 0:
        return {0, 0, 0};
    case 1:
        return points[0];
    case 2:
        return points[0] + (points[1] - points[0]) * t;
    case 3:
        return Functions::CalculateBezierPoint(t, points[0], points[1], points[2]);
    // Points after the fourth have no effect.
    default:
        return Functions::CalculateBezierPoint(t, points[0], points[1], points[2], points[3]);
    }
}

float BezierPath::GetLength() const
{
    float length = 0;
    Vec2 previous(GetPoint(0));
    // A straight line of length 10 measures 8, as the samples stop at 0.8; the Vec2 conversion
    // leaves z out.
    for (const float t : {0.2f, 0.4f, 0.6f, 0.8f})
    {
        const Vec2 point(GetPoint(t));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

}
