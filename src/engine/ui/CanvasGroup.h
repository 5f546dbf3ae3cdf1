#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine
{

/// Fades its object and everything below it, or takes them out of the pointer's reach.
class CanvasGroup final : public CanvasElement
{
public:
    static void Describe(Description<CanvasGroup>& d);
    void AdjustLook(CanvasLook& look) const override { look.tint.a *= Clamp01(alpha); }
    bool AdmitsPointer(Vec2) const override { return blocksRaycasts; }

    float alpha = 1.0f;
    /// While false, the controls in the group ignore the pointer, but still keep it from what lies behind them.
    bool interactable = true;
    /// While false, the pointer passes through the group.
    bool blocksRaycasts = true;
};

}
