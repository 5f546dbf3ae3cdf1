#pragma once

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

namespace game
{
class LocationMapController;
class SlicedTableController;

/// The base of the HUD's buttons and counters: it answers a tap, shows a number, and slides in and out.
class LocationMapInterfaceController : public Component, public PressHandler, public HoverHandler
{
public:
    static void Describe(Description<LocationMapInterfaceController>& d);
    void OnWake() override;
    void OnStart() override { FitBackground(); }
    void OnUpdate() override { CheckClick(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData&) override { SetPressed(true); }
    void OnPointerUp(const PointerEventData&) override { SetPressed(false); }
    void OnPointerExit(const PointerEventData&) override { SetPressed(false); }
    void OnPointerEnter(const PointerEventData& event) override;

    void SetText(float value);
    void SetText(const std::string& value);
    /// With a space before the last three digits.
    virtual void SetText(int value);
    /// Counts on from the number that is shown, as a reward flies in.
    void Add(int value) { LocationMapInterfaceController::SetText(lastValue + value); }

    // A new appearance or disappearance replaces one that is running.
    virtual Routine Appear(float time) { return Appear(time, startPosition); }
    Routine Appear(float time, Vec2 position);
    virtual Routine Disappear(float time) { return Disappear(time, targetPosition); }
    Routine Disappear(float time, Vec2 position);
    /// At once.
    void Disappear();

    Vec3 GetPosition() const { return Owner().Position(); }
    /// Where flying rewards land: on the first child.
    Vec3 GetImagePosition() const { return Owner().Child(0)->Position(); }

    bool visible = false;
    int lastValue = 0;
    /// Its anchored position when it is shown, and when it is hidden.
    Vec2 startPosition{0.0f};
    Vec2 targetPosition{0.0f};
    Ref<RectTransform> rect;
    Ref<Text> text;
    Ref<Image> image;

protected:
    /// A tap, while the map takes taps.
    virtual void OnClick() {}
    /// Twice a second while it is held in the debug mode.
    virtual void AddValueOnDebugMode() {}
    void FitBackground();

    /// Empty outside the map's scene.
    Ref<LocationMapController> mapController;

private:
    void CheckClick();
    void SetPressed(bool pressed);
    void SetVisible(bool shown);
    Routine Slide(Vec2 from, Vec2 to, float time);

    Ref<CanvasGroup> group;
    Ref<SlicedTableController> slicedController;
    bool isClicked = false;
    float timer = 0.0f;
    std::vector<RoutineHandle> appearanceCoroutines;
};

}
