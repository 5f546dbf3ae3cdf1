/*
 * Carries a special gem from its placement through its appearance and idle time to the pool, and
 * keeps sprite, animator and carried effects in step. Placement records whether the appearance is
 * minimal, and Init then arms the twitch timer and, on levels that ask for it, the automatic
 * blast. Effects run through PlayAnimation, and animationObject names the one that currently owns
 * the special. The steps that wait for an effect or end it compare against that field, so an
 * effect that has been replaced can't disturb its successor.
 */
#include "specials/base/BombCrushController.h"

#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "core/services/Presentation.h"
#include "covers/portals/GemInPortalController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "specials/base/BombsCounter.h"

namespace game
{
namespace
{
constexpr const char* idleTrigger = "Idle";
constexpr const char* standTrigger = "Stand";
constexpr const char* twitchTrigger = "Twitch";
constexpr const char* hintTrigger = "Hint";

constexpr float fewestSecondsToTwitch = 10.0f;
constexpr float mostSecondsToTwitch = 20.0f;
constexpr float secondsFrozenInAppearance = 0.1f;
}

void BombCrushController::Describe(Description<BombCrushController>& d)
{
    d.Inherit<GemController>();
    d.Field("appearanceTime", &BombCrushController::appearanceTime);
    d.Field("animatorController", &BombCrushController::animatorController);
    d.Field("aura", &BombCrushController::aura);
    d.Field("picture", &BombCrushController::mySpriteRenderer);
}

std::string BombCrushController::kind() const
{
    return Kinds::Bombs;
}

std::string BombCrushController::namebaseName() const
{
    return "Bomb";
}

std::string BombCrushController::spriteBundle() const
{
    return "bombs";
}

std::string BombCrushController::spriteName() const
{
    return "bomb_line_icon";
}

std::string BombCrushController::iconName() const
{
    return spriteName();
}

void BombCrushController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool isMinAppearance)
{
    // Set ahead of the base placement, which is passed false in either case: the field is what
    // Init, Appearance and TakeAppearEffect read.
    this->isMinAppearance = isMinAppearance;
    GemController::AddToBoard(column, row, container, false);
    if (!isMinAppearance)
        Counters::instance()->bombs().AddGenerates(bombType, 1);
}

bool BombCrushController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    SetSprite();
    RestartTwitchTimer();
    if (const auto status = SceneController::Status(); status && status->isAutoExplode() && !isMinAppearance)
        StartCoroutine(WaitBeforeAutoCrush());
    return true;
}

void BombCrushController::ResetFields()
{
    GemController::ResetFields();
    // Only the board is carried over. The owed kind, the position and the cell block go back to
    // their defaults, so a reused special owes nothing.
    bombPlacer = {.board = board};
    isAppearance = isInAppearanceAnimation = isFogCarrier = isActivated = false;
    SetSpriteDisplay(true);
}

void BombCrushController::SetInitialState()
{
    // Not in the reset, which also runs in the middle of the placement that has just asked for it.
    isMinAppearance = false;
    GemController::SetInitialState();
}

void BombCrushController::UpdateByObservable(int key, float deltaTime)
{
    // The timer is asked last, only on the matching key and with the special left alone. When a
    // twitch is due, the base update is skipped for that call.
    if (key != framesBeforeUpdate || !IsLeftAlone() || !effectTimer.Check())
    {
        GemController::UpdateByObservable(key, deltaTime);
        return;
    }
    StartCoroutine(LaunchEffect());
    RestartTwitchTimer();
}

bool BombCrushController::IsLeftAlone() const
{
    // The order matters: readiness is tested before the status is dereferenced, and the board
    // before its own flag.
    return SceneController::IsReady() && !SceneController::Status()->isInterrupted() && board && board->ready && canBeAnimated &&
           !isAbsorbed && !animated() && !isMove && !change() && !blocked() && !destroyed() && !isUnderLongWave;
}

void BombCrushController::RestartTwitchTimer()
{
    effectTimer.SetTargetTimer(Random::Looks().Range(fewestSecondsToTwitch, mostSecondsToTwitch));
    effectTimer.Start();
}

bool BombCrushController::OnDestroyActions()
{
    // Noted even when the base refuses below, whereas the entry among the working specials is
    // given back only when it accepts.
    destroyActionsCalled = true;
    if (!GemController::OnDestroyActions())
        return false;
    DicreaseWorkCounter();
    return true;
}

// Goes past GemController's step only if the destroy actions have run, the object is inactive and
// no entry among the working specials is held. If one of these fails, the full step runs.
void BombCrushController::OnDestroy()
{
    // The level has already been told of a special that is parked in the pool.
    if (destroyActionsCalled && !Owner().ActiveSelf() && !isActivated)
        CustomSceneBehaviour::OnDestroy(); // NOLINT(bugprone-parent-virtual-call)
    else
        GemController::OnDestroy();
}

void BombCrushController::AddToPool()
{
    // Under the name that it is asked for: the two line bombs share their `namebaseName`.
    if (const auto generation = SceneController::Generation())
        generation->AddToPool(kind(), EnumName(bombType) + "Bomb", OwnerRef());
}

void BombCrushController::SetColor(Color color, bool withPartner)
{
    GemController::SetColor(color, withPartner);
    // The aura takes over the alpha alone and keeps its own tint.
    if (aura)
        aura->color.a = color.a;
}

void BombCrushController::SetSpriteDisplay(bool enable)
{
    SwitchAnimator(enable);
    SetEnbaleEffects(enable);
    GemController::SetSpriteDisplay(enable);
}

void BombCrushController::SetAnimationEnable(bool status)
{
    SwitchAnimator(status);
    SetEnbaleEffects(status);
    GemController::SetAnimationEnable(status);
}

void BombCrushController::SetNullAlpha()
{
    DisableAnimator();
    SetEnbaleEffects(false);
    GemController::SetNullAlpha();
}

void BombCrushController::SetAbsorbed(bool absorbed)
{
    GemController::SetAbsorbed(absorbed);
    SwitchAnimator(!absorbed);
}

void BombCrushController::StopAnimation()
{
    GemController::StopAnimation();
    // The field is cleared before the effect is finished. ShowEffect's wait then ends, and
    // EndEffect finds that the effect is no longer the current one and doesn't finish it a second
    // time.
    if (const auto effect = std::exchange(animationObject, nullptr))
        effect->Finish();
}

Ref<GemInPortalController> BombCrushController::PostProcessInPortalCopy(const Ref<GemInPortalController>& copy)
{
    DestroyImmediate(copy->GetComponentInChildren<Animator>());
    return copy;
}

void BombCrushController::SwitchAnimator(bool enable)
{
    if (!animatorController)
        return;
    animatorController->SetEnabled(enable);
    // This happens on switching off as well as on, so a twitch or hint requested earlier can't
    // fire later. Whoever switches the animator on has to ask for the idle again, as Appearance
    // and DropAppearance do.
    for (const char* trigger : {idleTrigger, standTrigger, twitchTrigger, hintTrigger})
        animatorController->ResetTrigger(trigger);
}

void BombCrushController::Trigger(const char* trigger)
{
    if (!animatorController || !canBeAnimated)
        return;
    // Enabling must come first, because it resets all four triggers and would wipe out the one set
    // below.
    EnableAnimator();
    animatorController->SetTrigger(trigger);
}

void BombCrushController::StartIdle()
{
    Trigger(idleTrigger);
}

void BombCrushController::StartTwitch()
{
    Trigger(twitchTrigger);
}

void BombCrushController::SetHint()
{
    Trigger(hintTrigger);
}

Routine BombCrushController::LaunchEffect()
{
    if (canBeAnimated)
        StartTwitch();
    co_return;
}

// Without an effect the routine is already done and the sprite is neither hidden nor shown, so
// callers may pass on a null from GetAppearAnimation.
Routine BombCrushController::PlayAnimation(const Ref<AnimatedEffectController>& effect, bool disablingSprite, bool enablingSprite)
{
    if (!effect)
        return Routine::Done();
    // The closure keeps its own reference to the special and tests it, since the special may be
    // gone when the ending runs.
    auto finish = [self = Bomb(this), effect, enablingSprite] {
        if (self)
            self->EndEffect(effect, enablingSprite);
    };
    return GemEffectsDatabase::Animate(this, ShowEffect(effect, disablingSprite), {.finish = std::move(finish)});
}

// The effect is taken by value because the wait's condition refers to it across frames.
Routine BombCrushController::ShowEffect(Ref<AnimatedEffectController> effect, bool disablingSprite)
{
    if (disablingSprite)
        SetSpriteDisplay(false);
    // Claiming the special before the launch also ends the wait of an earlier effect, whose
    // condition no longer holds.
    animationObject = effect;
    effect->Launch();
    // Ends when the effect is gone, has played out, or has lost the special to StopAnimation or to
    // another effect.
    co_await While([&] { return effect && animationObject == effect && effect->isPlaying(); });
}

void BombCrushController::EndEffect(const Ref<AnimatedEffectController>& effect, bool enablingSprite)
{
    if (animationObject == effect)
    {
        animationObject = nullptr;
        if (effect)
            effect->Finish();
    }
    // A newer effect that has taken the special over keeps the sprite hidden.
    if (enablingSprite && !(animationObject && animationObject->isActive()))
        SetSpriteDisplay(true);
}

bool BombCrushController::IsAnimatedByObject() const
{
    return static_cast<bool>(animationObject);
}

Routine BombCrushController::Appearance()
{
    // Leaves before anything is frozen or switched off, so there is nothing to restore.
    if (Presentation::silent())
        co_return;

    SetFrozen(true, this);
    SetAnimationEnable(false);
    isInAppearanceAnimation = true;
    // A minimal appearance never raises isAppearance and leaves the contraction as it is.
    if (!isMinAppearance)
    {
        isAppearance = true;
        SetContraction(false);
    }
    // Started alongside rather than awaited, so that the freeze lasts 0.1 seconds however long the
    // effect is. The rest of the effect is awaited further down.
    const TrackedCoroutine animation = StartCoroutine(AppearanceAnimation());
    co_await Seconds(secondsFrozenInAppearance);

    SetFrozen(false, this);
    // Requested after the thaw, so that the search meets the special unfrozen.
    SceneController::RequestMatchSearch();
    isAppearance = false;
    co_await animation;

    isInAppearanceAnimation = false;
    SetAnimationEnable(true);
    SetContraction(true);
    // Comes after the animator is switched on, which would drop the trigger. If another effect has
    // taken over in the meantime, the idle is left out.
    if (!IsAnimatedByObject())
        StartIdle();
}

Routine BombCrushController::AppearanceAnimation()
{
    // Ends an effect that is still running before the new one claims the special.
    StopAnimation();
    co_await PlayAnimation(GetAppearAnimation(), true, true);
}

// A kind without an override appears with no effect, since PlayAnimation finishes at once on null.
Ref<AnimatedEffectController> BombCrushController::GetAppearAnimation()
{
    return nullptr;
}

// May answer null, which PlayAnimation accepts.
Ref<AnimatedEffectController> BombCrushController::TakeAppearEffect(const std::string& effectsKind)
{
    const auto effect = SceneController::Generation()->GetSceneObjectWithInstantiate(
        effectsKind, isMinAppearance ? "MinAppearance" : "Appearance", Owner().Position() - Vec3(0.0f, 0.0f, 1.0f),
        spriteTransform->Rotation(), OwnerRef(), false, true);
    return effect ? effect->GetComponent<AnimatedEffectController>() : nullptr;
}

Routine BombCrushController::DropAppearance(bool changeScale)
{
    SetAnimationEnable(false);
    co_await GemController::DropAppearance(changeScale);
    SetAnimationEnable(true);
    StartIdle();
}

Routine BombCrushController::HintMainCoroutine(Vec2i direction, bool isIncrease)
{
    return GemEffectsDatabase::HintMainCoroutine(this, direction, isIncrease, false);
}

// The pause after the hint is part of the routine, so awaiting it takes hintTime plus
// betweenHintTime. When the hint is refused it ends at once, without either wait.
Routine BombCrushController::HintCoroutine(bool /*isIncrease*/)
{
    if (!canBeAnimated || animated() || change() || destroyed())
        co_return;
    SetHint();
    co_await Seconds(hintTime);
    co_await Seconds(betweenHintTime);
}

// Specials don't wobble, and the finished routine lets an awaiting caller go straight on.
Routine BombCrushController::WobbleByDragonfly(Ref<GemController> /*dragonfly*/, float /*time*/, float /*offset*/)
{
    return Routine::Done();
}
}

template class engine::Registered<game::BombCrushController>;
