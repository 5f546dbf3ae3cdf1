/*
 * Animates the picture that stands in for a dragon on its way to the goal counter. Init must come
 * first, as it stores the scale and the position at which the later steps aim; Appear then fades
 * the picture in, and Collect rises, moves and finally destroys the object.
 */
#include "mechanics/dragon/DragonInPanelController.h"

#include "core/tween/CommonOperations.h"
#include "effects/pooled/ParticleController.h"
#include "engine/animation/Tween.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
// Added to the upright scale, so (1, 1, 1) grows to (1.8, 1.8, 1); the scale in flight below is
// absolute.
constexpr Vec3 growthWhileRising{0.8f, 0.8f, 0.0f};
constexpr Vec3 scaleInFlight{0.1f, 0.1f, 1.0f};
}

void DragonInPanelController::Describe(Description<DragonInPanelController>& d)
{
    using Self = DragonInPanelController;
    d.Field("container", &Self::container);
    d.Field("spriteTransform", &Self::spriteTransform);
    d.Field("spriteRenderer", &Self::spriteRenderer);
    d.Field("particles", &Self::particles);
    d.Field("waitBeforeStartAnimation", &Self::waitBeforeStartAnimation);
    d.Field("risingScaleTime", &Self::risingScaleTime);
    d.Field("waitTimeBeforeRisingRotation", &Self::waitTimeBeforeRisingRotation);
    d.Field("risingRotatingTime", &Self::risingRotatingTime);
    d.Field("waitTimeAfterScalingButBeforeMoving", &Self::waitTimeAfterScalingButBeforeMoving);
    d.Field("movingToCounterTime", &Self::movingToCounterTime);
    d.Field("finalScalingTime", &Self::finalScalingTime);
    d.Field("risingScaleEasing", &Self::risingScaleEasing);
    d.Field("risingRotationEasing", &Self::risingRotationEasing);
    d.Field("movingScaleEasing", &Self::movingScaleEasing);
    d.Field("movingEasing", &Self::movingEasing);
}

void DragonInPanelController::Init(Vec3 startPosition, Vec3 counterPosition, Vec3 startScale, Vec3 uprightScale, int rotation,
                                   bool forceInvisible)
{
    // Both ends share the smaller depth, so z does not change on the way: 2 and -1 give -1.
    const float depth = std::min(startPosition.z, counterPosition.z);
    targetPosition = Vec3(Vec2(counterPosition), depth);
    targetScale = uprightScale;
    Owner().SetPosition(Vec3(Vec2(startPosition), depth));
    container->SetLocalScale(startScale);
    container->SetLocalEuler({0.0f, 0.0f, static_cast<float>(rotation)});
    if (forceInvisible)
        spriteRenderer->color.a = 0.0f;
}

Routine DragonInPanelController::Appear(float time, bool fromZero)
{
    // Without fromZero the fade goes on from the present alpha, with no jump.
    return CommonOperations::ChangeAlpha(spriteRenderer, fromZero ? 0.0f : spriteRenderer->color.a, 1.0f, time);
}

Routine DragonInPanelController::Collect()
{
    SoundManager::instance()->PlayCollectTargets();
    co_await Seconds(waitBeforeStartAnimation);
    co_await Rising();
    co_await Moving();
    // Must precede Destroy, which would take particles still parented to the picture with it.
    if (particles)
        particles->ActivateOrDisactivateAndLoseParent();
    Destroy(OwnerRef());
}

Routine DragonInPanelController::Rising()
{
    // Awaited last so that it overlaps the turn: by default the growth takes 0.3 seconds, and the
    // turn runs from 0.1 to 0.4.
    const Tween growing = Tween::Scale(container, targetScale + growthWhileRising, risingScaleTime).SetEase(risingScaleEasing);
    co_await Seconds(waitTimeBeforeRisingRotation);
    co_await Tween::Rotate(spriteTransform, Vec3(0.0f), risingRotatingTime).SetEase(risingRotationEasing);
    co_await growing;
}

Routine DragonInPanelController::Moving()
{
    // With the defaults the shrinking ends after 0.2 seconds, just as the move begins; the last
    // wait matters when finalScalingTime outlasts the move.
    const Tween shrinking = Tween::Scale(container, scaleInFlight, finalScalingTime).SetEase(movingScaleEasing);
    co_await Seconds(waitTimeAfterScalingButBeforeMoving);
    co_await Tween::Move(container, targetPosition, movingToCounterTime).SetEase(movingEasing);
    co_await shrinking;
}
}

template class engine::Registered<game::DragonInPanelController>;
