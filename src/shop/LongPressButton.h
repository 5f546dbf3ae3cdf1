#pragma once

#include "core/Game.h"
#include "engine/base/Signal.h"
#include "engine/describe/Callback.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

/// A tester's long press on a button: held for a second while the debug mode is on. Beside a Button on one object,
/// the release that ends a long press still clicks, so a listener tells the two apart by `wasLongPressed`.
class LongPressButton final : public Component, public PressHandler
{
public:
    static void Describe(Description<LongPressButton>& d);
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    /// Whether the last press was a long one; asking clears it.
    bool TakeLongPress() { return std::exchange(wasLongPressed, false); }

    /// What code listens with, and what the content names.
    Signal<> longPressed;
    Callback onLongPress;
    float holdSeconds = 1.0f;

private:
    Routine Holding();

    RoutineHandle holding;
    bool wasLongPressed = false;
};

}
