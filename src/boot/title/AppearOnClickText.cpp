/*
 * Shows a hint that fades in on Activate and goes by itself when the wait for a second tap runs
 * out. The active flag is switched by exchange, so a repeated call starts nothing and gives
 * nullptr.
 */
#include "boot/title/AppearOnClickText.h"

#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

namespace game
{
void AppearOnClickText::Describe(Description<AppearOnClickText>& d)
{
    d.Field("canvasGroup", &AppearOnClickText::canvasGroup);
    d.Field("timeWaitingForSecondClick", &AppearOnClickText::timeWaitingForSecondClick);
}

void AppearOnClickText::Init()
{
    if (const auto label = GetComponent<Text>())
        label->text = LocaleController::instance().GetLabel("skipIntro");
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
}

RoutineHandle AppearOnClickText::Activate()
{
    if (std::exchange(active, true))
        return nullptr;
    // An earlier wait may still be running after Disactivate, and would hide the new hint too
    // soon.
    waitingSecondClickCoroutine.Stop();
    waitingSecondClickCoroutine = StartCoroutine(WaitForSecondClick());
    return FadeTo(1.0f);
}

RoutineHandle AppearOnClickText::Disactivate()
{
    return std::exchange(active, false) ? FadeTo(0.0f) : nullptr;
}

void AppearOnClickText::StopCoroutines()
{
    currentAnimation.Stop();
    waitingSecondClickCoroutine.Stop();
}

RoutineHandle AppearOnClickText::FadeTo(float alpha)
{
    constexpr float fadeSeconds = 0.5f;
    currentAnimation.Stop();
    // Starts from the present alpha, so a fade turned round halfway doesn't jump.
    if (canvasGroup)
        currentAnimation = StartCoroutine(CommonOperations::ChangeAlpha(canvasGroup, canvasGroup->alpha, alpha, fadeSeconds));
    return currentAnimation;
}

Routine AppearOnClickText::WaitForSecondClick()
{
    co_await Seconds(timeWaitingForSecondClick);
    // If the hint was dismissed in the meantime, the flag is already down and this changes
    // nothing.
    Disactivate();
}
}

template class engine::Registered<game::AppearOnClickText>;
