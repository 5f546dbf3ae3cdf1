/*
 * Shows the dragonfly's states: it switches between a standing and a flying picture, starts
 * effects, and runs timed changes of scale, position and colour as coroutines. ShowLook chooses
 * the picture that spriteTransform refers to, and Dissapear later scales that same picture, while
 * the other routines scale the owner object itself. The sprite depends on two shared fields,
 * kindOfPairBomb and isFogCarrier, so a change to either shows only after SetSprite has run.
 */
#include "specials/dragonfly/DragonflyController.h"

#include "core/geometry/Functions.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/ParticleController.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"
#include "specials/dragonfly/DragonflySpritesController.h"

namespace game
{
namespace
{
constexpr Vec3 flyingScale{1.2f, 1.2f, 1.0f};
constexpr Vec3 flyingLift{0.0f, 0.0f, -0.5f};
constexpr Vec3 shrunkScale{0.8f, 0.8f, 1.0f};
constexpr Vec3 shrunkOffset{-0.1f, -0.1f, 0.0f};

constexpr float swellSeconds = 0.2f;
constexpr float swollenSeconds = 0.1f;
constexpr float collapseSeconds = 0.15f;

constexpr float halfFlashSeconds = 0.1f;
constexpr float flashScale = 1.4f;
constexpr float vanishSeconds = 0.1f;
constexpr float vanishScale = 1.2f;
}

void DragonflyController::SetSprite()
{
    if (sprites)
        sprites->SetSprite(kindOfPairBomb, isFogCarrier);
}

void DragonflyController::SetColor(Color color, bool withPartner)
{
    BombCrushController::SetColor(color, withPartner);
    if (sprites)
        sprites->SetColor(color);
}

void DragonflyController::ShowLook(const Ref<SceneObject>& look)
{
    // At most one picture shows: a look that is neither of the two hides both.
    standingLook->SetActive(look == standingLook);
    flyingLook->SetActive(look == flyingLook);
    spriteTransform = look;
    // A fade reaches only the pictures that show.
    SetColor(GetColor());
}

void DragonflyController::StartFlitter()
{
    flyingLook->GetComponent<Animation>()->Play("DragonFlitter");
}

Ref<AnimatedEffectController> DragonflyController::GetAppearAnimation()
{
    return TakeAppearEffect(effectsKind);
}

Ref<AnimatedEffectController> DragonflyController::GetRiseAnimation()
{
    const auto rise = ShowEffect("Rise", Owner().Position());
    if (!rise)
        return nullptr;
    // The effect carries its own sprite, so it needs the same kind and fog state as the dragonfly.
    rise->GetComponent<DragonflyRiseController>()->SetSprite(kindOfPairBomb, isFogCarrier);
    return rise->GetComponent<AnimatedEffectController>();
}

Routine DragonflyController::Expand(float time)
{
    // The lift comes at once and is relative, and only the scale takes time. AntiExpand restores
    // the scale but not this lift, so a second Expand lowers z by another 0.5.
    Owner().SetPosition(Owner().Position() + flyingLift);
    co_await CommonOperations::Scaling(OwnerRef(), Owner().LocalScale(), flyingScale, time);
}

Routine DragonflyController::Shrink(float time)
{
    // The move runs beside the awaited scaling and is given the same time. Its end point is fixed
    // here, from the position at the call.
    StartCoroutine(CommonOperations::Moving(OwnerRef(), Owner().Position(), Owner().Position() + shrunkOffset, time));
    co_await CommonOperations::Scaling(OwnerRef(), Owner().LocalScale(), shrunkScale, time);
}

Routine DragonflyController::AntiExpand(float time)
{
    co_await CommonOperations::Scaling(OwnerRef(), Owner().LocalScale(), Vec3(1.0f), time);
}

Routine DragonflyController::ExpandAndShrink(float bigSize, float smallSize)
{
    co_await CommonOperations::Scaling(OwnerRef(), Owner().LocalScale(), Vec3(bigSize), swellSeconds, true);
    co_await Seconds(swollenSeconds);
    // The fourth power holds the big size and then drops fast: from 1.4 to 0.8, half the time
    // gives a weight of 0.0625 and a scale of 1.3625.
    co_await CommonOperations::EachFrame(
        collapseSeconds, [&](float ratio) { Owner().SetLocalScale(Vec3(Lerp(bigSize, smallSize, std::pow(ratio, 4.0f)))); });
}

Routine DragonflyController::ChangeSprite(KindBomb type)
{
    // Any other kind leaves kindOfPairBomb as it was, but the sprite is still set and the flash
    // still plays.
    if (type == KindBomb::Horizontal || type == KindBomb::Vertical || type == KindBomb::Wrapped || type == KindBomb::Dragonfly)
        kindOfPairBomb = type;
    // Comes before the silent return, so that a run without presentation also ends with the new
    // sprite.
    SetSprite();
    if (Presentation::silent())
        co_return;

    AttachEffect("Absorb", -1.0f);
    // The colour is captured before the flash changes it, so strength 0 gives it back; strength 1
    // gives white at scale 1.4.
    const auto flash = [this, color = GetColor()](Vec3 restScale, float strength) {
        Owner().SetLocalScale(Lerp(restScale, Vec3(flashScale), strength));
        SetColor(Lerp(color, Color::White(), strength));
    };
    const Vec3 startScale = Owner().LocalScale();
    co_await CommonOperations::EachFrame(halfFlashSeconds, [&](float ratio) { flash(startScale, ratio); });
    // Ends at scale 1 and not at startScale: a dragonfly at 1.2 grows to 1.4 and then settles at
    // 1.0.
    co_await CommonOperations::EachFrame(halfFlashSeconds, [&](float ratio) { flash(Vec3(1.0f), 1.0f - ratio); });
}

Routine DragonflyController::Dissapear()
{
    HideTargetMark();
    // Comes before the silent return, because without presentation no later step would hide the
    // sprite.
    SetSpriteDisplay(false);
    if (Presentation::silent())
        co_return;

    SoundManager::instance()->PlayBombExplode(bombType);
    if (const auto burst = ShowEffect("DragonflyExplode", Owner().Position() - Vec3(0.0f, 0.0f, 1.0f)))
        burst->GetComponent<ParticleController>()->ActivateOrDisactivateAndLoseParent();

    DisableFlyMode();
    const Vec3 scale = spriteTransform->LocalScale();
    // The fade starts from the present alpha, so a half transparent picture does not jump to
    // opaque first.
    const float alpha = GetColor().a;
    co_await CommonOperations::EachFrame(vanishSeconds, [&](float ratio) {
        spriteTransform->SetLocalScale(Lerp(scale, Vec3(vanishScale), ratio));
        SetAlpha(Lerp(alpha, 0.0f, ratio));
    });
    // Not merely transparent: a fade of the board would bring it back.
    SetSpriteDisplay(false);
}
}
