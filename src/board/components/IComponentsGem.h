#pragma once

#include "board/components/GemComponent.h"

namespace game
{
/// What a board object that is assembled from gem components offers beyond a GemController. It may take several cells.
class IComponentsGem
{
public:
    virtual ~IComponentsGem() = default;

    virtual Vec3 GetPositionForHighlight() const = 0;
    virtual Vec3 GetScaleForHighlight() const = 0;
    virtual std::vector<Ref<CellController>> GetTakenCells() const = 0;
    /// Whether a point of the world lies on it.
    virtual bool IsVectorInGem(Vec3 position) const = 0;

    /// The member of exactly this class, not of a derived one. With `addAnyway` a missing one is added, to be asked last.
    template <class T>
    Ref<T> TryGetGemComponent(bool addAnyway = false)
    {
        for (const auto& member : gemComponents)
            if (member && member->Class().type == typeid(T))
                return member.As<T>();
        return addAnyway ? AddGemComponent(ClassOf<T>()).template As<T>() : nullptr;
    }

protected:
    virtual Ref<GemComponent> AddGemComponent(const ClassInfo& componentClass) = 0;

    /// The members, in the order in which they are asked.
    std::vector<Ref<GemComponent>> gemComponents;
};
}
