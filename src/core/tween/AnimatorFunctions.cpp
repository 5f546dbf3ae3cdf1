/*
 * Lets a routine wait until an animator has reacted to a parameter and played the resulting state
 * out. The parameter is set first and the state of that moment is remembered, so that the wait can
 * tell the old state from the one that follows. A run then polls one condition, or goes through
 * three phases in turn, until its time is spent.
 */
#include "core/tween/AnimatorFunctions.h"

#include "core/frame/Waits.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace game::AnimatorFunctions
{

namespace
{

bool IsOff(const Ref<Animator>& animator)
{
    return !animator || !animator->Enabled();
}

NameHash StateOf(const Ref<Animator>& animator)
{
    return animator ? animator->CurrentState().shortNameHash : NameHash();
}

/// Sets a parameter, and answers the state that the animator is in so far.
NameHash SetParameter(const Ref<Animator>& animator, NameHash parameter, int value)
{
    if (animator)
        animator->SetInteger(parameter, value);
    return StateOf(animator);
}

}

bool IsStateEnd(const Ref<Animator>& animator, bool returnTrueIfNonEnabled)
{
    if (IsOff(animator))
        return returnTrueIfNonEnabled;
    return !animator->IsInTransition() && animator->CurrentState().normalizedTime >= 1;
}

bool IsStateEnd(const Ref<Animator>& animator, NameHash state)
{
    // A disabled animator passes only if it stands in the state that was asked for.
    return StateOf(animator) == state && IsStateEnd(animator);
}

bool IsStateEnd(const Ref<Animator>& animator, const char* stateName)
{
    return IsStateEnd(animator, NameHash(stateName));
}

Routine SetIntegerAndWaitForEnd(Ref<Animator> animator, NameHash parameter, int value, float maxTimeToWaitFor,
                                bool checkForStateChange, std::function<void()> callback)
{
    const NameHash oldAnimState = SetParameter(animator, parameter, value);
    // The old state may itself be at its end, and would then finish the wait before the animator
    // has reacted. Either this frame or the comparison with the old state prevents that.
    if (!checkForStateChange)
        co_await NextFrame();
    co_await WaitingCoroutineInternal(animator, maxTimeToWaitFor, checkForStateChange, oldAnimState);
    // Runs after a timeout or a disabled animator too, since the wait does not say why it ended.
    if (callback)
        callback();
}

Routine SetIntegerAndWaitForNextStateEnd(Ref<Animator> animator, NameHash parameter, int value, float maxTimeToWaitFor)
{
    co_await WaitingForNextStateEnd(animator, maxTimeToWaitFor, SetParameter(animator, parameter, value));
}

// A trigger is a parameter that is set to 1.
Routine SetTriggerAndWaitForEnd(Ref<Animator> animator, NameHash trigger, float maxTimeToWaitFor)
{
    return SetIntegerAndWaitForEnd(std::move(animator), trigger, 1, maxTimeToWaitFor);
}

Routine SetTriggerAndWaitForNextStateEnd(Ref<Animator> animator, NameHash trigger, float maxTimeToWaitFor)
{
    return SetIntegerAndWaitForNextStateEnd(std::move(animator), trigger, 1, maxTimeToWaitFor);
}

Routine WaitingForNextStateEnd(Ref<Animator> animator, float maxTimeToWaitFor, NameHash oldAnimState)
{
    // One budget for all three phases: of 3 seconds, a first phase of 1 leaves about 2 for the
    // others.
    float budget = maxTimeToWaitFor;
    const auto phase = [&](std::function<bool()> isOver) {
        return WaitForSecondsOrStatus(budget, [&, isOver = std::move(isOver)] {
            budget -= Time::Delta();
            return IsOff(animator) || isOver();
        });
    };

    co_await phase([&] { return StateOf(animator) != oldAnimState; });
    co_await phase([&] { return !animator->IsInTransition(); });
    // Read once the transition is over. If this state gives way to another before its end, the
    // changed hash ends the last phase.
    const NameHash newAnimState = StateOf(animator);
    co_await phase([&] { return animator->CurrentState().normalizedTime >= 1 || StateOf(animator) != newAnimState; });
}

Routine WaitingCoroutineInternal(Ref<Animator> animator, float maxTimeToWaitFor, bool checkForStateChange, NameHash oldAnimState)
{
    co_await WaitForSecondsOrStatus(maxTimeToWaitFor, [&] {
        return IsOff(animator) || (!(checkForStateChange && StateOf(animator) == oldAnimState) && IsStateEnd(animator));
    });
}

Routine PlayToEnd(Ref<Animation> animation, std::string clip)
{
    // The animation may be destroyed during the wait, so the condition checks it again.
    if (animation && animation->Play(clip))
        co_await While([&] { return animation && animation->IsPlaying(clip); });
}

void SampleLastFrame(const Ref<Animation>& animation, const AnimationState& state)
{
    if (animation->IsPlaying(state.name))
        animation->Stop();
    animation->Sample(state.name, 1);
}

}
