/*
 * Shows a bottle whose picture and animations follow its lives, and ends its last break with a
 * spread of fog. A crush with lives to spare becomes damage; the last one unblocks the cell, waits
 * for the shattering, counts the crush, launches the spreader and removes the bottle. Taps and
 * cracks share one ObjectCoroutineController, while the shattering runs apart from it.
 */
#include "covers/fog/FogBottleController.h"

#include "board/cells/CellController.h"
#include "board/gems/NameBase.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "covers/base/ObjectCoroutineController.h"
#include "covers/fog/FogController.h"
#include "covers/fog/FogOnLevelController.h"
#include "covers/fog/FogSpreaderController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
void FogBottleController::Describe(Description<FogBottleController>& d)
{
    d.Inherit<GemController>();
}

std::string FogBottleController::namebaseName() const
{
    return NameBase::FogBottle;
}

std::string FogBottleController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::fog();
}

bool FogBottleController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    // May be null. Taps and cracks are then left out, but damage and breaking still work.
    coroutine = GetComponent<ObjectCoroutineController>();
    FogOnLevelController::Enable();
    return true;
}

void FogBottleController::SetSprite()
{
    if (mySpriteRenderer)
        mySpriteRenderer->sprite =
            AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), fmt::format("fog_bottle_{}", lives));
    SetMask();
}

TrackedCoroutine FogBottleController::Click()
{
    // A tap on a breaking bottle would put it together again.
    return coroutine && !destroyed() && !Presentation::silent() ? coroutine->Launch(ClickEffect()) : TrackedCoroutine();
}

Routine FogBottleController::ClickEffect()
{
    SoundManager::instance()->PlayClickFogBottle();
    // With maxLives 5, only 5 and 1 have a click of their own. At 3 lives, Click_Simple plays and
    // is given the bottle's present picture.
    const bool hasOwnAnimation = lives == 1 || lives == maxLives;
    const std::string name = hasOwnAnimation ? fmt::format("Click_{}", lives) : "Click_Simple";
    const auto animation = animationObjectPlayer->PlayAnimation(FogController::effects, name, OwnerRef());
    // currentAnimation is read after PlayAnimation has started the effect, and the picture is set
    // before the wait, so that it shows during the animation.
    if (const auto& effect = animationObjectPlayer->currentAnimation; effect && !hasOwnAnimation)
        if (const auto picture = effect->GetComponentInChildren<SpriteRenderer>())
            picture->sprite = mySpriteRenderer->sprite;
    co_await animation;
}

void FogBottleController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    Counters::instance()->blockers().AddDamage(1);
    // The picture changes in silent mode too; only the crack is skipped.
    SetSprite();
    if (coroutine && !Presentation::silent())
        coroutine->Launch(Crack());
}

Routine FogBottleController::Crack()
{
    SoundManager::instance()->PlayCrackFogBottle();
    co_await animationObjectPlayer->PlayAnimation(FogController::effects, fmt::format("Damage_{}", lives), OwnerRef());
}

Routine FogBottleController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    if (lives > 1)
    {
        Damage(type);
        co_return;
    }
    BeforeCrushActions();
    const auto animation = Destroying(type);
    // The cell is unblocked before the wait, not after the bottle has finished shattering.
    if (const auto cell = myCell())
        cell->SetBlocked(false, this);
    co_await Presentation::Look(animation);
    AfterCrushActions();
    // Must come before Destruct, since the spread starts from the bottle's position and cell.
    LaunchSpread();
    Destruct();
}

Routine FogBottleController::CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type)
{
    // The target is ignored: the bottle breaks where it stands.
    return CrushCoroutine(type, std::nullopt);
}

Routine FogBottleController::DestroyingCoroutine(DestroyType /*type*/)
{
    return mySpriteRenderer ? GemEffectsDatabase::Animate(this, Shatter()) : Routine::Done();
}

Routine FogBottleController::Shatter()
{
    constexpr float secondsToShatter = 0.5f;
    // The bottle's own picture is hidden at once, and the effect at its place shows the break. The
    // half second after it holds back the fog and the removal.
    spriteTransform->SetActive(false);
    SoundManager::instance()->PlayCrackFogBottle();
    animationObjectPlayer->PlayAnimationAndHide(FogController::effects, "Crush", Owner().Position(), Owner().Rotation());
    co_await Seconds(secondsToShatter);
}

void FogBottleController::AfterCrushActions()
{
    Counters::instance()->blockers().AddCrush(1);
    GemController::AfterCrushActions();
}

void FogBottleController::LaunchSpread()
{
    const auto object = EffectPool::Make(FogController::effects, "Spreader", Owner().Position());
    // If the effect or its spreader is missing, no fog spreads, but the bottle is still removed.
    if (const auto spreader = object ? object->GetComponent<FogSpreaderController>() : nullptr)
        spreader->Launch(myCell());
}
}

template class engine::Registered<game::FogBottleController>;
