#pragma once

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

namespace game
{
/// An on/off control: an image that is tinted under a press, with a child "Icon" that shows the state.
class SwitchController : public Component, public PressHandler, public HoverHandler
{
public:
    static void Describe(Description<SwitchController>& d);
    void OnStart() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    virtual void Switch();
    /// Held for a second in the debug mode.
    virtual void Tap() {}
    void SetImages();

    bool isCheckable = true;
    bool isAcivate = false;

private:
    Color RestingColor() const { return isCheckable && !isAcivate ? disactiveColor : activeColor; }
    void EndPress();
    Routine WaitForHold();

    bool isClicked = false;
    AssetRef<Sprite> onImg;
    AssetRef<Sprite> offImg;
    // For the material under which grey is neutral.
    Color pressedColor{0.55f, 0.55f, 0.55f, 1.0f};
    Color activeColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color disactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    Ref<Image> background;
    Ref<Image> icon;
    RoutineHandle tapCoroutine;
};
}
