#pragma once

#include "core/Game.h"
#include "engine/describe/Callback.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

/// Turns the pointer's doings, a long tap among them, into operations that the content names.
class ButtonCustomController final : public Component, public PressHandler, public HoverHandler
{
public:
    static void Describe(Description<ButtonCustomController>& d);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    /// A press is in progress.
    bool isClicked() const { return clicked; }
    bool isInside() const { return inside; }
    void SetClicked(bool value) { clicked = value; }
    void SetInside(bool value) { inside = value; }
    /// Starts the long-tap timer.
    void StartWaiting();
    void EndWaiting();

private:
    Routine WaitForLongTap();

    float timeToTap = 1.0f;
    Callback StatusPressed;
    Callback StatusFree;
    Callback PointerDown;
    Callback PointerUp;
    Callback PointerClick;
    Callback PointerEnter;
    Callback PointerExit;
    Callback PointerLongTap;

    bool clicked = false;
    bool inside = false;
    RoutineHandle tapCoroutine;
};

} // namespace game
