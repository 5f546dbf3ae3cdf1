#pragma once

#include "core/geometry/GeometricPrimitive.h"

namespace game
{

/// A rectangle that may be turned clockwise about its middle.
class Rectangle final : public GeometricPrimitive
{
public:
    Rectangle(Vec2 middle, float width, float height, float rotation);
    Rectangle(Vec2 corner, Vec2 oppositeCorner, float rotation);

    /// Turns clockwise by an angle strictly between 0 and 360; any other angle changes nothing.
    static Vec2 RotateVector(Vec2 vector, float angleDeg);

    Vec2 size() const { return {width, height}; }
    Vec2 leftDown() const { return Corner(-1, -1); }
    Vec2 leftUp() const { return Corner(-1, 1); }
    Vec2 rightDown() const { return Corner(1, -1); }
    Vec2 rightUp() const { return Corner(1, 1); }

    std::vector<Vec2> corners() const override { return {leftDown(), leftUp(), rightDown(), rightUp()}; }
    void SetMargin(float margin) override;
    /// Tests the upright box between two opposite corners, so it is exact only without rotation.
    bool Contains(Vec2 point) const override;
    using GeometricPrimitive::Contains;

    Vec2 middle;
    float width = 0;
    float height = 0;
    float rotation;

private:
    Vec2 Corner(float xSide, float ySide) const;
};

}
