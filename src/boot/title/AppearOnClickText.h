#pragma once

#include "core/Game.h"

namespace game
{
/// The hint that a first tap on the intro brings up: while it is active, a second tap skips the movie.
class AppearOnClickText final : public Component
{
public:
    static void Describe(Description<AppearOnClickText>& d);

    void Init();
    /// Each gives its fade, or nothing when there is nothing to change.
    RoutineHandle Activate();
    RoutineHandle Disactivate();
    void Stop() { active = false; }
    void StopCoroutines();

    bool active = false;

private:
    RoutineHandle FadeTo(float alpha);
    Routine WaitForSecondClick();

    Ref<CanvasGroup> canvasGroup;
    float timeWaitingForSecondClick = 2.0f;
    RoutineHandle waitingSecondClickCoroutine;
    RoutineHandle currentAnimation;
};
}
