#pragma once

#include "engine/math/Math.h"

namespace game
{
/// What a goal object on the board offers to the gems that fly into it.
class IFlyingGemTarget
{
public:
    virtual ~IFlyingGemTarget() = default;

    /// A gem is on its way.
    virtual void IncreaseCounter() = 0;
    /// A gem has arrived.
    virtual void DecreaseCounter() = 0;
    virtual engine::Vec3 GetPositionToCollect() const = 0;
    virtual engine::Vec3 GetPosition() const = 0;
    /// Whether the target still exists.
    virtual bool IsNotNull() const = 0;
};
}
