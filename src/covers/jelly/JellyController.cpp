/*
 * Runs a jelly from setup to burst and keeps its level indicator in step with its lives. Clicks
 * and damage play a quiver of the jelly together with the indicator's own animation, launched
 * through the object's coroutine component. A crush goes through BreakOpen, which starts the burst
 * and unblocks the cell, while the held gem is released in two steps around the wait. The sprites
 * controller at the end decides which neighbours count as jelly to join.
 */
#include "covers/jelly/JellyController.h"

#include "board/cells/CellController.h"
#include "board/generation/GenerationController.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/ObjectCoroutineController.h"
#include "covers/jelly/JellyLevelIndicator.h"
#include "covers/jelly/JellyOnLevelController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float scaleOfHeldGem = 0.9f;
constexpr float quiverScale = 1.01f;
constexpr float quiverStepSeconds = 0.075f;
constexpr float secondsOfBurst = 0.5f;
}

void JellyController::Describe(Description<JellyController>& d)
{
    d.Inherit<CoverController>();
    d.Field("spritesController", &JellyController::spritesController);
    d.Field("levelIndicator", &JellyController::levelIndicator);
}

bool JellyController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!CoverController::Init(anyway, useLaunchAnimation))
        return false;
    // Can be null; Click and DamageActions test for it and then play no quiver.
    coroutine = GetComponent<ObjectCoroutineController>();
    // Setting lives to their own value looks idle, but it goes through the override and gives the
    // indicator its first ring.
    SetLives(lives);
    SetSprite();
    // JellyDestroyer checks this component, so blasts splash onto jelly only once a jelly has been
    // set up.
    if (const auto addOns = SceneController::AddOns())
        addOns->SetEnabled<JellyOnLevelController>(true);
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(JellyLevelIndicator::effects);
    return true;
}

void JellyController::AbsorbGem(const Ref<GemController>& gem)
{
    CoverController::AbsorbGem(gem);
    // The factor applies to the gem's present scale, so a gem at 0.8 is held at 0.72.
    if (const auto held = absorbedGem())
        held->Owner().SetLocalScale(held->Owner().LocalScale() * scaleOfHeldGem);
}

void JellyController::StartReleaseOfAbsorbedGem()
{
    // The rotation is updated while the jelly still holds the gem, before the base call starts
    // letting it go.
    if (const auto held = absorbedGem())
        held->UpdateRotation();
    CoverController::StartReleaseOfAbsorbedGem();
}

TrackedCoroutine JellyController::Click()
{
    return coroutine ? coroutine->Launch(ClickEffect()) : TrackedCoroutine();
}

Routine JellyController::ClickEffect()
{
    PreClickActions();
    SoundManager::instance()->PlayClickJelly();
    // PlayClick runs as the argument is evaluated, so the indicator is already moving when the
    // quiver starts.
    co_await Quiver(levelIndicator->PlayClick(lives));
    PostClickActions();
}

Routine JellyController::Quiver(TrackedCoroutine indicatorAnimation)
{
    // Three scales need two durations: up to 1.01 and back to 1, 0.075 seconds each. Starting from
    // the present scale avoids a jump if an earlier quiver was cut short.
    const std::vector scales{spriteTransform->LocalScale(), Vec3(quiverScale), Vec3(1.0f)};
    co_await CommonOperations::Scaling(spriteTransform, scales, std::vector(2, quiverStepSeconds));
    co_await indicatorAnimation;
}

void JellyController::SetLives(int value)
{
    CoverController::SetLives(value);
    // Reads lives after the base call instead of value, so the ring shows what was actually
    // stored.
    levelIndicator->SetSpriteByLives(lives);
}

void JellyController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    Counters::instance()->blockers().AddDamage(1);
    // The damage is counted before this exit, so silent play keeps the same totals.
    if (Presentation::silent())
        return;
    SoundManager::instance()->PlayCrackJelly();
    if (coroutine)
        coroutine->Launch(Quiver(levelIndicator->PlayDamage(lives)));
}

TrackedCoroutine JellyController::BreakOpen(DestroyType type)
{
    BeforeCrushActions();
    // The burst is only started here. The cell is unblocked while it still plays, and the caller
    // decides whether to wait.
    const auto animation = Destroying(type);
    UpdateOwnAndNeighbourSprites();
    if (const auto cell = myCell())
        cell->SetBlocked(false, this);
    return animation;
}

Routine JellyController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    const auto animation = BreakOpen(type);
    StartReleaseOfAbsorbedGem();
    // The handle is empty when no animation plays, and the release then finishes at once.
    if (animation)
        co_await animation;
    FinishReleaseOfAbsorbedGem();
    AfterCrushActions();
    Counters::instance()->blockers().AddCrush(1);
    Destruct();
}

Routine JellyController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, ShowBurst());
}

Routine JellyController::ShowBurst()
{
    SoundManager::instance()->PlayCrackJelly();
    SetSpriteDisplay(false);
    EffectPool::Make(JellyLevelIndicator::effects, "Crush", Owner().Position());
    // The effect is separate from the hidden jelly, so this fixed wait alone decides how long the
    // burst holds up the crush.
    co_await Seconds(secondsOfBurst);
}

bool JellySpritesController::CheckIfGemIsNeighbour(const Ref<GemController>& gem) const
{
    // The cast gives null for anything but jelly, and jelly that is destroyed or unavailable no
    // longer joins.
    const auto jelly = gem.As<JellyController>();
    return jelly && jelly->CanBeCountedAsNeighbour(false);
}
}

template class engine::Registered<game::JellyController>;
template class engine::Registered<game::JellySpritesController>;
