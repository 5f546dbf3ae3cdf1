#pragma once

#include "core/Game.h"

namespace game
{
class CellController;

/// A board object assembled from gem components, which may take several cells.
class IComponentsGem
{
public:
    virtual ~IComponentsGem() = default;

    virtual Vec3 GetPositionForHighlight() const = 0;
    virtual Vec3 GetScaleForHighlight() const = 0;
    virtual std::vector<Ref<CellController>> GetTakenCells() const = 0;
    /// Whether a point of the world lies on it.
    virtual bool IsVectorInGem(Vec3 position) const = 0;
};
}
