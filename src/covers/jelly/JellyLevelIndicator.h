#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class AnimatedEffectController;

/// The ring on a jelly that tells its lives. It plays one animation at a time.
class JellyLevelIndicator : public CustomSceneBehaviour
{
public:
    /// The kind of the jelly's effect templates.
    static constexpr const char* effects = "JellyEffects";

    void SetSpriteByLives(int lives);
    TrackedCoroutine PlayClick(int lives);
    /// `lives` is what the hit has left.
    TrackedCoroutine PlayDamage(int lives);

protected:
    /// It shows the lives above `x`, up to `y`.
    virtual Vec2i liveBoundary() const { return {1, 5}; }
    /// The effect that stands for its own little dip, if any.
    virtual std::string GetAnimationClickName(int /*lives*/) const { return ""; }

private:
    TrackedCoroutine LaunchAnimation(Routine routine);
    void StopCurrentAnimation();
    Routine AnimationCoroutine(std::string name);
    Routine DamageCoroutineDefault();

    TrackedCoroutine currentAnimation;
    Ref<AnimatedEffectController> currentEffect;
};

/// Also shows the last life, on which a tap makes the star twirl.
class JellyWithStarLevelIndicator final : public JellyLevelIndicator
{
protected:
    Vec2i liveBoundary() const override { return {0, 5}; }
    std::string GetAnimationClickName(int lives) const override { return lives == 1 ? "JellyClick" : ""; }
};
}
