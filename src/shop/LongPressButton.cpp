/*
 * Turns a press held for holdSeconds into a signal and a content callback, through a coroutine
 * that a press starts in debug mode and a release stops.
 */
#include "shop/LongPressButton.h"

#include "debug/DebugMode.h"
#include "engine/describe/Description.h"

namespace game
{

void LongPressButton::Describe(Description<LongPressButton>& d)
{
    d.Field("holdSeconds", &LongPressButton::holdSeconds);
    d.Field("onLongPress", &LongPressButton::onLongPress);
}

void LongPressButton::OnPointerDown(const PointerEventData& /*event*/)
{
    wasLongPressed = false;
    holding.Stop();
    // Read as the press begins: nothing of the debug mode outlives the run.
    if (DebugMode::enabled())
        holding = StartCoroutine(Holding());
}

void LongPressButton::OnPointerUp(const PointerEventData& /*event*/)
{
    holding.Stop();
}

Routine LongPressButton::Holding()
{
    co_await Seconds(holdSeconds);
    // Set before the listeners run, so one that calls TakeLongPress from the signal already gets
    // true.
    wasLongPressed = true;
    longPressed();
    onLongPress();
}

}

template class engine::Registered<game::LongPressButton>;
