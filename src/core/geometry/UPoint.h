#pragma once

#include "core/geometry/PointInArray.h"

namespace game
{

/// Where a map object stands: on a cell, or at a free position.
struct UPoint
{
    UPoint() = default;
    UPoint(int x, int y, int rotation) : x(x), y(y), rotation(rotation) {}
    UPoint(float x, float y, int rotation) { SetUPoint(x, y, rotation); }

    PointInArray tilePosition() const { return {x, y}; }
    Vec2 uPosition() const { return {xU, yU}; }
    /// Looks at the cell only.
    bool isZero() const { return tilePosition().isZero(); }

    void SetUPoint(float freeX, float freeY, int newRotation)
    {
        xU = freeX;
        yU = freeY;
        rotation = newRotation;
        isEnginePoint = true;
    }
    void SetUPoint(int cellX, int cellY)
    {
        x = cellX;
        y = cellY;
    }

    bool operator==(const UPoint&) const = default;

    int x = 0;
    int y = 0;
    float xU = 0;
    float yU = 0;
    /// Set when the free position is the one that counts.
    bool isEnginePoint = false;
    int rotation = 45;
};

}
