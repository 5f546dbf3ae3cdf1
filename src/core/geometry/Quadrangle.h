#pragma once

#include "core/geometry/GeometricPrimitive.h"

#include <array>

namespace game
{

/// A convex shape of four corners, such as a map area seen at an angle.
class Quadrangle final : public GeometricPrimitive
{
public:
    using Side = std::array<Vec2, 2>;

    /// Names the corners by their x alone, which suits a diamond whose first corner is its top or bottom.
    explicit Quadrangle(const std::vector<Vec2>& corners);

    std::vector<Vec2> corners() const override { return {leftDown, leftUp, rightDown, rightUp}; }
    void SetMargin(float margin) override;
    bool Contains(Vec2 point) const override;
    using GeometricPrimitive::Contains;

    std::array<Side, 4> GetSides() const;
    /// Positive when the point lies to the left of the side.
    static float ContainProduct(Vec2 startSide, Vec2 endSide, Vec2 point);

    Vec2 leftDown{};
    Vec2 leftUp{};
    Vec2 rightUp{};
    Vec2 rightDown{};
};

}
