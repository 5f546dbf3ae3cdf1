#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace game
{

/// The mark that fills under a long press on a changeable object, and follows its world point as the view moves.
class InputPointerController : public Component, public IObserverModified<int>
{
public:
    static void Describe(Description<InputPointerController>& d);
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// From 0 (empty) to 1 (full).
    void SetRect(float progress);
    /// A screen point, or a world point when isMousePosition is off.
    void SetPosition(Vec3 point);
    /// Puts the mark back over its world point.
    void SetPosition();

    static constexpr int framesBeforeUpdate = 2;

    Ref<RectTransform> maskRect;
    Ref<RectTransform> rect;
    bool isMousePosition = true;
    Vec2 sizeDelta{0.0f};
    Ref<RectTransform> canvasRect;
    Vec3 position{0.0f};
};

}
