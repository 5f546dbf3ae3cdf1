#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CellController;
class GemController;

/// Turns touches, or the mouse while no finger is down, into the swipes and taps of the turn engine.
class ClickController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<ClickController>& d);

    /// The axis along which the pointer went farther; a tie is vertical.
    static Direction GetDirection(Vec2 start, Vec2 end);

private:
    /// A finger or the mouse as it stands in this frame.
    struct Pointer
    {
        int fingerId;
        Vec2 screenPosition;
        bool began;
        bool moved;
        bool ended;
    };

    /// A place that the pointer visited, and what was there.
    struct Spot
    {
        Vec2 point{};
        Ref<CellController> cell;
        Ref<GemController> gem;
    };

    static constexpr int noFinger = -1;

    void OnUpdate() override;

    bool CanUpdate();
    bool CanHandleTouch(int fingerId) const;
    bool CanStartPress() const;
    void InputHandler(const Pointer& pointer);
    void InputBeganHandler(const Pointer& pointer);
    void InputSwipeHandler(const Pointer& pointer);
    void InputEndedHandler(const Pointer& pointer);
    void EndPress();
    void SwipeHandler(const Spot& end);
    void ClickHandler(const Spot& end);
    void AutoResetAfterHandle();
    static Spot SpotAt(Vec2 screenPosition);

    void StopWaitForLongTap();
    Routine WaitForLongTap();
    void ClickDebug(const Spot& spot);

    float secondsToLongTap = 1.5f;
    Spot press;
    int currentFingerID = noFinger;
    bool isClicking = false;
    /// A swipe fired in this frame.
    bool isSwiped = false;
    /// Frames of input still to skip after a swipe.
    int countAfterChange = 0;
    TrackedCoroutine longTapWait;
};
}
