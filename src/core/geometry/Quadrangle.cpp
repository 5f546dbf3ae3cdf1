/*
 * Sorts four loose corners into named ones, then moves them for a margin and tests points against
 * the sides they span.
 */
#include "core/geometry/Quadrangle.h"

#include <algorithm>
#include <tuple>

namespace game
{

namespace
{

/// The two corners furthest along x in the given direction: the lower one, then the upper one.
std::pair<Vec2, Vec2> OutermostCorners(const std::vector<Vec2>& corners, float direction)
{
    // Both searches start at corner 0 and move only to a corner strictly further out, the second
    // skipping the first's choice. Corner 0 must therefore not be the outermost itself, or it is
    // chosen twice.
    std::array<size_t, 2> chosen{0, 0};
    for (size_t& choice : chosen)
        for (size_t i = 0; i < corners.size(); ++i)
            if (i != chosen[0] && i != chosen[1] && corners[i].x * direction > corners[choice].x * direction)
                choice = i;

    // The checked access throws on an empty list.
    const Vec2 first = corners.at(chosen[0]);
    const Vec2 second = corners.at(chosen[1]);
    return {first.x < second.x ? first : second, first.x > second.x ? first : second};
}

}

Quadrangle::Quadrangle(const std::vector<Vec2>& corners)
{
    std::tie(leftDown, leftUp) = OutermostCorners(corners, -1);
    std::tie(rightDown, rightUp) = OutermostCorners(corners, 1);
}

void Quadrangle::SetMargin(float margin)
{
    // All directions are taken before any corner moves. Corners slide along their sides: with
    // margin 1, the corner (0, 0) of an upright square goes to (-1, -1).
    const Vec2 bottom = margin * Normalized(rightDown - leftDown);
    const Vec2 top = margin * Normalized(rightUp - leftUp);
    const Vec2 left = margin * Normalized(leftUp - leftDown);
    const Vec2 right = margin * Normalized(rightUp - rightDown);
    leftDown -= bottom + left;
    leftUp += left - top;
    rightUp += top + right;
    rightDown += bottom - right;
}

bool Quadrangle::Contains(Vec2 point) const
{
    // Accepting none or all four makes either winding work. A point on a side gives 0 and counts
    // as left, so the border is inside for counterclockwise corners and outside for clockwise
    // ones.
    const auto sidesWithPointOnLeft =
        std::ranges::count_if(GetSides(), [point](const Side& side) { return ContainProduct(side[0], side[1], point) >= 0; });
    return sidesWithPointOnLeft == 0 || sidesWithPointOnLeft == 4;
}

std::array<Quadrangle::Side, 4> Quadrangle::GetSides() const
{
    return {Side{leftDown, rightDown}, Side{rightDown, rightUp}, Side{rightUp, leftUp}, Side{leftUp, leftDown}};
}

float Quadrangle::ContainProduct(Vec2 startSide, Vec2 endSide, Vec2 point)
{
    return (endSide.x - startSide.x) * (point.y - startSide.y) - (endSide.y - startSide.y) * (point.x - startSide.x);
}

}
