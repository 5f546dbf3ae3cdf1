#pragma once

#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

/// The base of controls. It shrinks under a press and springs back, in its picture only: its pose is left to the game.
class Selectable : public CanvasElement, public PressHandler, public HoverHandler
{
public:
    static void Describe(Description<Selectable>& d);
    void OnAnimate() override;
    void OnDisable() override;
    void AdjustLook(CanvasLook& look) const override;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    /// Its own flag, and that of every group above it.
    bool IsInteractable() const;
    bool isPressed() const { return isHeld && isHovered; }

    bool interactable = true;
    float pressedScale = 0.92f;
    float hoverScale = 1.03f;
    Color pressedTint{0.9f, 0.87f, 0.93f};
    Color disabledTint{0.7f, 0.66f, 0.78f};

private:
    bool isHeld = false;
    bool isHovered = false;
    float shownScale = 1.0f;
    float scaleSpeed = 0.0f;
};

}
