#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class Animation;
class Skeleton;
}

namespace game
{

class LightBallHeroController;

enum class HeroPosition
{
    Left,
    Right
};

/// The hero as she casts the bonus of a won level. She only shows: the level decides what she casts, and where.
class HeroLevelEndController final : public CustomSceneBehaviour
{
public:
    /// The glow has so many steps, from out to full.
    static constexpr int levels = 4;

    static void Describe(Description<HeroLevelEndController>& d);

    /// Sets her up out of sight, at a random side.
    void Init();
    void SetInitialState();
    void SetRandomPosition();
    void ChangePosition();
    bool visible() const { return isVisible; }
    /// Her casting hand.
    Vec3 pointPosition() const;

    // Coming and going.

    Routine PlayAppear();
    /// She will come back from the other side.
    Routine PlayDisappear();
    Routine PlayDisappearAndDestroy();
    Routine PlayAnimation(std::string nameAnimation);
    void StopAnimation();
    Routine WaitHeroAnimation();
    Routine WaitEffectAnimation();
    Routine WaitWhileVisible();
    /// Destroys her once she has left.
    Routine Crush();
    void Destroy() { StartCoroutine(Crush()); }

    // Her gestures. Once she applauds, she ignores requests for others.

    void PlayMarionetteAnimation(int track, const std::string& name, bool loop);
    void PlayMarionetteAnimationAfter(int track, const std::string& name, bool loop);
    void StopMarionetteAnimation();
    void PlayIdleMarionetteAnimation(bool after);
    void PlayLaunchBombsMarionetteAnimation() { PlayMarionetteAnimation(0, "waving_level_end", true); }
    void PlayLaunchDragonfliesMarionetteAnimation() { PlayMarionetteAnimation(0, "waving_bees", true); }
    void PlayExplodeMarionetteAnimation() { PlayMarionetteAnimation(0, GetRandomNameAnimationForExplode(), false); }
    static std::string GetRandomNameAnimationForExplode();
    void StartApplauseNow();
    void StartApplauseAfter();
    TrackedCoroutine PlayExplodeMarionetteAnimationAndApplause();
    TrackedCoroutine PlayExplodeMarionetteAnimationAndDisappear();

    // The glow in her hand.

    void PlayShine();
    /// Leaves a small glow.
    void StopShine();
    void DisableShine();
    void IncreaseLevel();
    void DicreaseLevel();
    Routine ChangeLevel(int targetLevel);
    Routine ChangeLevel(int startLevel, int targetLevel);

    // Light balls. A blank one leaves nothing where it lands.

    Routine LaunchLightball(int column, int row);
    Routine LaunchBlankLightball(int column, int row);
    Routine LaunchBlankLightball(Vec3 targetPosition);
    /// Sends them off the screen, each at an angle of its own.
    void LaunchBlankLightballs(int count);
    Vec3 GenerateRandomPoint(std::vector<int>& angleExceptions) const;
    Vec3 GenerateRandomPoint() const;
    /// A point beyond the screen, so many degrees clockwise of straight right from her hand.
    Vec3 GeneratePoint(float angle) const;

private:
    void Clap();
    void KeepApplauding();
    Routine WaitForTime(float time);
    Routine WaitAfterExplodeAndDisappear();
    void StartGlowChange(int targetLevel);
    Ref<LightBallHeroController> CreateLightBall() const;
    Vec3 LightBallStart() const { return {Vec2(pointPosition()), 0.0f}; }
    Routine Cast(const Ref<LightBallHeroController>& ball);

    Ref<Canvas> canvas;
    Ref<SceneObject> character;
    Ref<Skeleton> marionetteAnimation;
    Ref<Animation> animationController;
    Ref<SceneObject> point;
    std::vector<Ref<SceneObject>> effects;

    TrackedCoroutine effectCoroutine;
    TrackedCoroutine heroCoroutine;
    Subscription gestureEvents;
    HeroPosition position = HeroPosition::Left;
    int clapCounter = 0;
    /// Counts on past both ends of the glow's steps.
    int levelCount = 0;
    bool lockAnimations = false;
    bool isVisible = false;
};

}
