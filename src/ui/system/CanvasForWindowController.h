#pragma once

#include "core/Game.h"

namespace game
{

/// On the root of a window's template: puts its canvas before the camera, and in front of the older windows.
class CanvasForWindowController final : public Component
{
public:
    static void Describe(Description<CanvasForWindowController>& d);
    void OnWake() override;

    void Init();
    void DicreaseCanvasSortingLayer();
    std::string GetCacheIdentifier() const { return Owner().Name(); }

private:
    /// The scaler's match on wide screens and on squarish ones. Left out, the whole layout stays in view on any screen.
    std::optional<float> minScale;
    std::optional<float> maxScale;
};

}
