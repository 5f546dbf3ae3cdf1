/*
 * Stores a middle, a size and an angle, and works out the corners from them on demand, so that a
 * margin has only the size to change.
 */
#include "core/geometry/Rectangle.h"

#include "core/geometry/Functions.h"

namespace game
{

Rectangle::Rectangle(Vec2 middle, float width, float height, float rotation)
    : middle(middle), width(width), height(height), rotation(rotation)
{
}

Rectangle::Rectangle(Vec2 corner, Vec2 oppositeCorner, float rotation)
    : middle((corner + oppositeCorner) / 2.0f), rotation(rotation)
{
    // The absolute value lets the two opposite corners come in either order.
    const Vec2 diagonal = Functions::Abs(RotateVector(oppositeCorner - corner, -rotation));
    width = diagonal.x;
    height = diagonal.y;
}

Vec2 Rectangle::RotateVector(Vec2 vector, float angleDeg)
{
    if (!Functions::IsBetween(angleDeg, 0, 360, false, false))
        return vector;
    return Vec2(Functions::Rotate({vector.x, vector.y, 0}, angleDeg));
}

void Rectangle::SetMargin(float margin)
{
    // The margin applies on both sides: width 10 with margin 2 becomes 14.
    width += 2 * margin;
    height += 2 * margin;
}

bool Rectangle::Contains(Vec2 point) const
{
    return Functions::IsBetween(point, leftDown(), rightUp());
}

Vec2 Rectangle::Corner(float xSide, float ySide) const
{
    // The sides are -1 or 1: for middle (5, 5), size 4 by 2 and no rotation, (1, -1) gives (7, 4).
    return middle + RotateVector({xSide * width / 2, ySide * height / 2}, rotation);
}

}
