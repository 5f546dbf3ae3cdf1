#pragma once

#include "core/frame/CustomSceneBehaviour.h"
#include "engine/animation/Ease.h"

namespace game
{
class ParticleController;

/// The picture of an uncovered dragon, which rises, turns upright and flies into its goal counter.
class DragonInPanelController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<DragonInPanelController>& d);

    void Init(Vec3 startPosition, Vec3 counterPosition, Vec3 startScale, Vec3 uprightScale, int rotation, bool forceInvisible);
    Routine Appear(float time, bool fromZero);
    /// The whole flight, at whose end it is destroyed.
    Routine Collect();

private:
    Routine Rising();
    Routine Moving();

    /// Carries the scale, the turn on the board and the flight.
    Ref<SceneObject> container;
    Ref<SceneObject> spriteTransform;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ParticleController> particles;
    float waitBeforeStartAnimation = 0.2f;
    float risingScaleTime = 0.3f;
    float waitTimeBeforeRisingRotation = 0.1f;
    float risingRotatingTime = 0.3f;
    float waitTimeAfterScalingButBeforeMoving = 0.2f;
    float movingToCounterTime = 0.4f;
    float finalScalingTime = 0.2f;
    Ease risingScaleEasing = Ease::InOutSine;
    Ease risingRotationEasing = Ease::InOutSine;
    Ease movingScaleEasing = Ease::InOutSine;
    Ease movingEasing = Ease::InOutSine;

    Vec3 targetPosition{0.0f};
    Vec3 targetScale{1.0f};
};
}
