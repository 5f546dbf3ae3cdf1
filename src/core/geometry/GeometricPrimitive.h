#pragma once

#include "core/Game.h"

#include <span>
#include <vector>

namespace game
{

/// A plane shape that knows what lies inside it.
class GeometricPrimitive
{
public:
    virtual ~GeometricPrimitive() = default;

    virtual std::vector<Vec2> corners() const { return {}; }
    void SetPadding(float padding) { SetMargin(-padding); }
    /// Grows the shape outwards; a negative margin shrinks it.
    virtual void SetMargin(float /*margin*/) {}
    virtual bool Contains(Vec2 /*point*/) const { return false; }

    bool Contains(const GeometricPrimitive& quad) const;
    /// Whether either shape holds a corner of the other. Shapes that only cross do not count.
    bool Intersects(const GeometricPrimitive& quad) const;
    static bool IsTherePointInsideRect(const GeometricPrimitive& rect, std::span<const Vec2> points);
};

}
