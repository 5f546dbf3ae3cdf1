/*
 * Turns events in an object's life into animator parameters and waits for the resulting states.
 * Appearing and being released go through InitAnimator, which brings the parameters up to date.
 * Hits and destruction run as animations handed to GemEffectsDatabase, and both end up setting
 * "Lives". A destroyed object that a goal wants then flies to its counter, optionally giving up
 * its cells on the way. Routines that take over an effect set the status to OneCall before their
 * first wait.
 */
#include "board/components/AnimatorGemComponent.h"

#include "board/components/IComponentsGem.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/components/SingleCellGemComponent.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "core/services/Presentation.h"
#include "core/tween/AnimatorFunctions.h"
#include "covers/portals/GemInPortalController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/render/SortingGroup.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float secondsOfAnimatedFade = 0.5f;
constexpr float secondsBeforeHitShows = 0.06f;
constexpr int livesWhenFadedOut = -1;
}

void AnimatorGemComponent::Describe(Description<AnimatorGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("animator", &AnimatorGemComponent::animator);
    d.Field("maxTimeToWaitForAnimations", &AnimatorGemComponent::maxTimeToWaitForAnimations);
    d.Field("overrideClickEffect", &AnimatorGemComponent::overrideClickEffect);
    d.Field("overrideVibrateEffect", &AnimatorGemComponent::overrideVibrateEffect);
    d.Field("overrideFadeOutEffect", &AnimatorGemComponent::overrideFadeOutEffect);
    d.Field("callLivesChanged", &AnimatorGemComponent::callLivesChanged);
    d.Field("callInstantlyAppear", &AnimatorGemComponent::callInstantlyAppear);
    d.Field("callAbsorbed", &AnimatorGemComponent::callAbsorbed);
    d.Field("callBeginDestroyTrigger", &AnimatorGemComponent::callBeginDestroyTrigger);
    d.Field("setDestroyingNotCounted", &AnimatorGemComponent::setDestroyingNotCounted);
    d.Field("callDestroyNotCounted", &AnimatorGemComponent::callDestroyNotCounted);
    d.Field("waitForLiveChanging", &AnimatorGemComponent::waitForLiveChanging);
    d.Field("maxTimeToWaitForLiveChanging", &AnimatorGemComponent::maxTimeToWaitForLiveChanging);
    d.Field("moveToCounter", &AnimatorGemComponent::moveToCounter);
    d.Field("callBeforeMovingToCounter", &AnimatorGemComponent::callBeforeMovingToCounter);
    d.Field("callMovingToCounter", &AnimatorGemComponent::callMovingToCounter);
    d.Field("callFinishedMovingToCounter", &AnimatorGemComponent::callFinishedMovingToCounter);
    d.Field("sortingGroup", &AnimatorGemComponent::sortingGroup);
    d.Field("moveToCounterDuration", &AnimatorGemComponent::moveToCounterDuration);
    d.Field("useCurve", &AnimatorGemComponent::useCurve);
    d.Field("moveToCounterCurve", &AnimatorGemComponent::moveToCounterCurve);
    d.Field("moveToCounterEase", &AnimatorGemComponent::moveToCounterEase);
    d.Field("changeScale", &AnimatorGemComponent::changeScale);
    d.Field("targetScale", &AnimatorGemComponent::targetScale);
    d.Field("freeCellBeforeMoveToCounter", &AnimatorGemComponent::freeCellBeforeMoveToCounter);
    d.Field("freeCellDelay", &AnimatorGemComponent::freeCellDelay);
}

void AnimatorGemComponent::SetTrigger(const char* trigger)
{
    if (animator)
        animator->SetTrigger(trigger);
}

void AnimatorGemComponent::SetBool(const char* parameter, bool value)
{
    if (animator)
        animator->SetBool(parameter, value);
}

Routine AnimatorGemComponent::PlayTrigger(std::string trigger)
{
    if (animator)
        co_await AnimatorFunctions::SetTriggerAndWaitForEnd(animator, trigger, maxTimeToWaitForAnimations);
}

void AnimatorGemComponent::SetAnimatorsEnabled(bool enable)
{
    if (animator)
        animator->SetEnabled(enable);
}

void AnimatorGemComponent::InitAnimator(bool instantlyAppear)
{
    if (animator)
        animator->keepStateOnDisable = true;
    SetAnimatorsEnabled(true);
    if (callInstantlyAppear)
        SetBool("instantlyAppear", instantlyAppear);
    if (callAbsorbed)
        SetBool("absorbed", gemController()->isAbsorbed);
    // The count is only brought up to date here, so no "livesChanged" is sent for a hit that did
    // not happen.
    UpdateLivesParameter(gemController()->lives, false);
    OnInitAnimator();
}

void AnimatorGemComponent::AnnounceLivesChange()
{
    if (!callLivesChanged)
        return;
    SetTrigger("livesChanged");
    OnLivesChanged();
}

void AnimatorGemComponent::UpdateLivesParameter(int lives, bool invokeLivesChanged)
{
    if (animator)
        animator->SetInteger("Lives", lives);
    // Asking for the announcement is not enough: AnnounceLivesChange stays silent unless
    // callLivesChanged is on.
    if (invokeLivesChanged)
        AnnounceLivesChange();
}

Routine AnimatorGemComponent::UpdateLivesParameterAndWaitForEnd(int value, float maxTimeToWaitFor, bool invokeLivesChanged)
{
    // Announced before the integer is set, because the wait below would otherwise hold the
    // announcement back until the state has ended.
    if (invokeLivesChanged)
        AnnounceLivesChange();
    if (animator)
        co_await AnimatorFunctions::SetIntegerAndWaitForNextStateEnd(animator, "Lives", value, maxTimeToWaitFor);
}

GemComponent::OverrideStatus AnimatorGemComponent::OnBoardPrepare()
{
    InitAnimator(true);
    return None;
}

GemComponent::OverrideStatus AnimatorGemComponent::SetAbsorbed(bool isAbsorbed)
{
    // Nothing to do on being absorbed; only the release has to bring the animator up to date.
    if (isAbsorbed)
        return None;
    InitAnimator(true);
    // The host still counts as held: it learns of its release after its components.
    if (callAbsorbed)
        SetBool("absorbed", false);
    return None;
}

GemComponent::OverrideStatus AnimatorGemComponent::SetColor(Color color, bool /*withPartner*/)
{
    // The colour itself is not applied. Any visible alpha just refreshes the animator, and an
    // alpha of zero leaves it as it is.
    if (color.a > 0.0f)
        InitAnimator(true);
    return None;
}

Routine AnimatorGemComponent::DropAppearance(bool /*changeScale*/, StatusHolder /*status*/)
{
    InitAnimator(true);
    co_return;
}

Routine AnimatorGemComponent::FadingCoroutine(float /*time*/, float /*startAlpha*/, float targetAlpha, bool /*smooth*/,
                                              StatusHolder status)
{
    // Only the exact targets 1 and 0 are handled. A fade to 0.5 returns with the status untouched,
    // as does a fade to 0 without overrideFadeOutEffect, which also switches the animator off.
    if (targetAlpha == 1.0f)
        InitAnimator(false);
    else if (targetAlpha == 0.0f)
    {
        SetAnimatorsEnabled(overrideFadeOutEffect);
        if (!overrideFadeOutEffect)
            co_return;
        UpdateLivesParameter(livesWhenFadedOut, true);
    }
    else
        co_return;
    *status = OneCall;
    // The animator sets the pace, so the wait is fixed and the requested time is ignored.
    co_await Seconds(secondsOfAnimatedFade);
}

GemComponent::Answer<Ref<GemInPortalController>> AnimatorGemComponent::PostProcessInPortalCopy(
    const Ref<GemInPortalController>& controller)
{
    if (controller)
        Destroy(controller->GetComponentInChildren<Animator>());
    return {controller};
}

Routine AnimatorGemComponent::VibrateCoroutine(bool /*ignoreDestroyed*/, StatusHolder status)
{
    // When the override is on, the effect is claimed even without an animator; SetTrigger then
    // does nothing.
    if (!overrideVibrateEffect)
        co_return;
    *status = OneCall;
    SetTrigger("vibrate");
}

Routine AnimatorGemComponent::ClickEffect(StatusHolder status)
{
    if (!overrideClickEffect)
        co_return;
    *status = OneCall;
    SetTrigger("click");
}

GemComponent::OverrideStatus AnimatorGemComponent::DamageActions(DestroyType type)
{
    // The lives are read now and passed by value, so a further hit during the pauses does not
    // change the number that this one shows. The caller does not wait for the animation.
    gemController()->StartCoroutine(Hit(gemController()->lives, type));
    return OneCall;
}

Routine AnimatorGemComponent::Hit(int currentLives, DestroyType type)
{
    // The component may be gone by the time the animation finishes, hence the test before the
    // field is cleared.
    const auto forget = [self = Ref(this)] {
        if (self)
            self->hitAnimation = nullptr;
    };
    // The local pointer shares ownership, so the animation outlives the clearing or replacing of
    // hitAnimation while Play is awaited.
    const auto animation = hitAnimation =
        GemEffectsDatabase::Register(gemController(), ShowHit(currentLives, type), {.finish = forget});
    co_await animation->Play();
}

Routine AnimatorGemComponent::ShowHit(int currentLives, DestroyType type)
{
    // The match, if the hit came from one, is waited for first; the short pause and the new
    // "Lives" value follow.
    co_await gemController()->WaitIfByMatch(type);
    co_await Presentation::Pause(secondsBeforeHitShows);
    co_await UpdateLivesParameterAndWaitForEnd(currentLives, maxTimeToWaitForAnimations, true);
}

bool AnimatorGemComponent::IsThatCounts() const
{
    const auto goals = SceneController::Goals();
    // Without goals nothing counts, so destruction takes the not-counted path.
    return goals && goals->IsThatCounts(gemController()->namebaseName());
}

Routine AnimatorGemComponent::DestroyingCoroutine(DestroyType /*type*/, StatusHolder status)
{
    *status = OneCall;
    co_await GemEffectsDatabase::Animate(gemController(), ShowDestruction());
}

Routine AnimatorGemComponent::ShowDestruction()
{
    // Asked once, before any wait, so a goal that changes during the animations cannot send one
    // object down both paths.
    const bool counts = IsThatCounts();
    if (callBeginDestroyTrigger)
        co_await PlayTrigger("beginDestroy");
    if (!counts && setDestroyingNotCounted)
        SetBool("destroyingNotCounted", true);
    if (!counts && callDestroyNotCounted)
        co_await PlayTrigger("destroyNotCounted");

    // Either way "Lives" becomes 0. With the switch on, the flight to the counter starts only
    // after the resulting state ends or the time limit runs out; otherwise it starts at once.
    if (waitForLiveChanging)
        co_await UpdateLivesParameterAndWaitForEnd(0, maxTimeToWaitForLiveChanging, true);
    else
        UpdateLivesParameter(0, true);
    if (counts)
        co_await MoveToCounterIfNeed(OwnerRef());
}

Routine AnimatorGemComponent::MoveToCounterIfNeed(Ref<SceneObject> transformToMoveToCounter)
{
    if (!moveToCounter)
        co_return;
    if (callBeforeMovingToCounter)
        co_await PlayTrigger("beforeMovingToCounter");
    // Unlike the triggers before and after it, this one is not awaited, so its animation plays
    // during the flight.
    if (callMovingToCounter)
        SetTrigger("movingToCounter");
    // Runs alongside the flight. With a flight of 0.6 seconds and a delay of 0.2, the cells are
    // given up while 0.4 seconds of flight remain.
    StartCoroutine(FreeCellsWithDelayIfNeed());

    // The flight gets its own copy of the curve, so it does not depend on this component's field.
    // A null curve is passed when useCurve is off or no curve is set.
    const auto curve = useCurve && moveToCounterCurve ? std::make_shared<const AnimationCurve>(*moveToCounterCurve) : nullptr;
    co_await GemEffectsDatabase::MoveToCounter(transformToMoveToCounter, gemController()->namebaseName(), curve,
                                               moveToCounterEase, moveToCounterDuration,
                                               changeScale ? std::optional(targetScale) : std::nullopt, sortingGroup);
    if (callFinishedMovingToCounter)
        co_await PlayTrigger("finishedMovingToCounter");
}

Routine AnimatorGemComponent::FreeCellsWithDelayIfNeed()
{
    if (!freeCellBeforeMoveToCounter || !componentsGem())
        co_return;
    if (freeCellDelay > 0.0f)
        co_await Seconds(freeCellDelay);
    // The component for several cells is looked for first, and the one for a single cell only if
    // that is missing.
    if (const auto cells = componentsGem()->TryGetGemComponent<MultipleCellGemComponent>())
        cells->FreeCells();
    else if (const auto cell = componentsGem()->TryGetGemComponent<SingleCellGemComponent>())
        cell->FreeCell();
    // Comes after the cells are given up, so the board is marked as moving when they are already
    // free.
    SceneController::MarkBoardMoving();
}
}

template class engine::Registered<game::AnimatorGemComponent>;
