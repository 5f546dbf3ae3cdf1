#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// The short jolt that the board gives when a special explodes.
class BoardCodeAnimationController final : public CustomSceneBehaviour
{
public:
    void OnDisable() override { StopCurrentAnimation(); }

    /// Starts over from the resting pose, so that jolts never add up.
    void PlayBombExplode(float delay);
    void StopCurrentAnimation();

private:
    struct Pose
    {
        Vec3 position;
        Vec3 angles;
    };

    Routine BombExplodeCoroutine(float delay);
    void RestoreCoordinates();

    TrackedCoroutine currentAnimation;
    std::optional<Pose> restingPose;
};

}
