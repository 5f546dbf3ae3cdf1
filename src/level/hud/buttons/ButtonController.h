#pragma once

#include "core/Game.h"
#include "engine/describe/Callback.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

/// A button of the level's interface: it sinks under a press and acts on the release, unless the level has locked its buttons.
class ButtonController : public Component, public PressHandler, public HoverHandler
{
public:
    static void Describe(Description<ButtonController>& d);
    static bool AreButtonsLocked();

    void OnWake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    /// Held for a second in the debug mode.
    virtual void LongTap() { onLongTap(); }
    /// What a completed click does.
    virtual void ButtonAction() {}

    void SetActive(bool status) { isActive = status; }

protected:
    void StartTapHolding();
    void EndTapHolding();

    Ref<Image> image;
    bool isActive = false;
    bool isClicked = false;

private:
    void EndPress();
    Routine TabHoldTimerCoroutine();

    Vec3 lastPosition{0.0f};
    RoutineHandle tapHoldCoroutine;
    Callback onLongTap;
};

/// A button that also changes its tint under a press.
class ButtonAnimationController : public ButtonController
{
public:
    static void Describe(Description<ButtonAnimationController>& d);

    void OnWake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    void Tint(bool pressed);

    /// The image has the plain material; otherwise the one for which grey is neutral.
    bool usualSprite = false;
};

} // namespace game
