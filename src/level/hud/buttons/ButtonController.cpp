/*
 * Turns pointer events into presses, clicks and long taps for the level's buttons. A press lowers
 * the button, sets isClicked and, in debug mode, starts a timer; a release, a leaving pointer or
 * the timer's end goes through EndPress, which undoes all of that. Only a release leads to
 * ButtonAction. The animated variant adds a grey tint on top of the same events.
 */
#include "level/hud/buttons/ButtonController.h"

#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"

namespace game
{

namespace
{

constexpr Vec3 pressOffset{0.0f, -5.0f, 0.0f};
constexpr float longTapSeconds = 1.0f;

} // namespace

void ButtonController::Describe(Description<ButtonController>& d)
{
    d.Field("isActive", &ButtonController::isActive);
    d.Field("onLongTap", &ButtonController::onLongTap);
}

bool ButtonController::AreButtonsLocked()
{
    const auto status = SceneController::Status();
    // With no status object the buttons count as unlocked.
    return status && status->isTopButtonsLocked();
}

void ButtonController::OnWake()
{
    image = GetComponent<Image>();
    lastPosition = Owner().LocalPosition();
}

void ButtonController::OnPointerDown(const PointerEventData& /*eventData*/)
{
    if (AreButtonsLocked() || !isActive)
        return;
    // The resting place is read only when no press is under way. Otherwise a second press event
    // would take the lowered place for it: a button at 100 sinks to 95, and the next press would
    // sink it to 90.
    if (!isClicked)
        lastPosition = Owner().LocalPosition();
    Owner().SetLocalPosition(lastPosition + pressOffset);
    isClicked = true;
    StartTapHolding();
}

void ButtonController::OnPointerUp(const PointerEventData& /*eventData*/)
{
    // A pointer that left, or a long tap that has fired, has already cleared isClicked, so the
    // release that follows does nothing.
    if (AreButtonsLocked() || !isActive || !isClicked)
        return;
    SoundManager::instance()->PlayButtonClick();
    // The button is back in its resting state before its action runs.
    EndPress();
    ButtonAction();
}

void ButtonController::OnPointerExit(const PointerEventData& /*eventData*/)
{
    // The lock is not consulted here, so a button that was pressed before the lock still rises
    // when the pointer leaves.
    if (isActive && isClicked)
        EndPress();
}

void ButtonController::EndPress()
{
    Owner().SetLocalPosition(lastPosition);
    isClicked = false;
    EndTapHolding();
}

void ButtonController::StartTapHolding()
{
    // Any earlier timer is stopped first, so at most one runs for each button.
    EndTapHolding();
    if (DebugMode::enabled())
        tapHoldCoroutine = StartCoroutine(TabHoldTimerCoroutine());
}

void ButtonController::EndTapHolding()
{
    std::exchange(tapHoldCoroutine, nullptr).Stop();
}

Routine ButtonController::TabHoldTimerCoroutine()
{
    co_await Seconds(longTapSeconds);
    // Ends the press before the long tap acts, so that the later release is not also taken for a
    // click.
    EndPress();
    LongTap();
}

void ButtonAnimationController::Describe(Description<ButtonAnimationController>& d)
{
    d.Inherit<ButtonController>();
    d.Field("usualSprite", &ButtonAnimationController::usualSprite);
}

void ButtonAnimationController::OnWake()
{
    ButtonController::OnWake();
    // Overrides the described value, so this kind of button starts out active.
    isActive = true;
}

void ButtonAnimationController::OnPointerDown(const PointerEventData& eventData)
{
    ButtonController::OnPointerDown(eventData);
    Tint(true);
}

void ButtonAnimationController::OnPointerUp(const PointerEventData& eventData)
{
    ButtonController::OnPointerUp(eventData);
    SoundManager::instance()->PlayButtonClick();
    Tint(false);
}

void ButtonAnimationController::OnPointerExit(const PointerEventData& eventData)
{
    ButtonController::OnPointerExit(eventData);
    Tint(false);
}

void ButtonAnimationController::Tint(bool pressed)
{
    // With the plain material a press darkens the image from 1.0 to 0.7. With the other one it
    // brightens it slightly, from the neutral 0.5 to 0.55.
    const float atRest = usualSprite ? 1.0f : 0.5f;
    const float underPress = usualSprite ? 0.7f : 0.55f;
    const float grey = pressed ? underPress : atRest;
    image->color = {grey, grey, grey, 1.0f};
}

} // namespace game

template class engine::Registered<game::ButtonController>;
template class engine::Registered<game::ButtonAnimationController>;
