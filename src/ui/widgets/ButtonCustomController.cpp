/*
 * Turns raw pointer events into press, click, hover and long-tap callbacks. A press sets `clicked`
 * and starts a timer; the release clicks only if `clicked` still holds, and both leaving the
 * button and a completed hold clear it.
 */
#include "ui/widgets/ButtonCustomController.h"

#include "engine/describe/Description.h"
#include "engine/routine/Time.h"

namespace game
{

void ButtonCustomController::Describe(Description<ButtonCustomController>& d)
{
    d.Field("timeToTap", &ButtonCustomController::timeToTap);
    d.Field("StatusPressed", &ButtonCustomController::StatusPressed);
    d.Field("StatusFree", &ButtonCustomController::StatusFree);
    d.Field("PointerDown", &ButtonCustomController::PointerDown);
    d.Field("PointerUp", &ButtonCustomController::PointerUp);
    d.Field("PointerClick", &ButtonCustomController::PointerClick);
    d.Field("PointerEnter", &ButtonCustomController::PointerEnter);
    d.Field("PointerExit", &ButtonCustomController::PointerExit);
    d.Field("PointerLongTap", &ButtonCustomController::PointerLongTap);
}

void ButtonCustomController::OnPointerDown(const PointerEventData& /*eventData*/)
{
    StartWaiting();
    // Set after the timer starts, or a hold time of 0, which fires at once, would cancel the
    // click.
    clicked = true;
    PointerDown();
    StatusPressed();
}

void ButtonCustomController::OnPointerUp(const PointerEventData& /*eventData*/)
{
    EndWaiting();
    if (std::exchange(clicked, false))
    {
        PointerUp();
        PointerClick();
    }
    // Runs on every release, so after a long tap StatusFree is called a second time.
    StatusFree();
}

void ButtonCustomController::OnPointerEnter(const PointerEventData& /*eventData*/)
{
    inside = true;
    PointerEnter();
}

void ButtonCustomController::OnPointerExit(const PointerEventData& /*eventData*/)
{
    EndWaiting();
    clicked = inside = false;
    StatusFree();
    PointerExit();
}

void ButtonCustomController::StartWaiting()
{
    EndWaiting();
    tapCoroutine = StartCoroutine(WaitForLongTap());
}

void ButtonCustomController::EndWaiting()
{
    std::exchange(tapCoroutine, nullptr).Stop();
}

// With a timeToTap of 0.5 and frames of 0.2 seconds, `held` goes 0.2, 0.4, 0.6, and the long tap
// fires two frames after the press.
Routine ButtonCustomController::WaitForLongTap()
{
    // The press's own frame counts, so that a hold time of 0 fires inside the press, which then goes on as a plain one.
    for (float held = Time::Delta(); held < timeToTap; held += Time::Delta())
        co_await NextFrame();
    clicked = false;
    StatusFree();
    PointerLongTap();
}

} // namespace game

template class engine::Registered<game::ButtonCustomController>;
