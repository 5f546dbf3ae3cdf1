#pragma once

#include "effects/pooled/AnimatedEffectController.h"

namespace game
{
/// The sparks that stream in from one side or from both while two specials meet.
class BombAbsorbEffectController final : public AnimatedEffectController
{
public:
    enum class Variations
    {
        both,
        onlyLeft,
        onlyRight,
        none
    };

    enum class Durations
    {
        longTime,
        shortTime,
        flashTime
    };

    static void Describe(Description<BombAbsorbEffectController>& d);

    /// The effect waits until one of these is called.
    void SetParametres(Variations sides = Variations::both, Durations length = Durations::longTime);
    /// With the side that a slide from `start` to `end` comes from.
    void SetParametres(Vec2 start, Vec2 end, Durations length);
    /// For how many seconds it emits.
    float GetTime() const;

protected:
    Routine LaunchCoroutine() override;

private:
    void EnableSides();
    /// Answers how long the last particles live.
    float DisableParticles();

    bool isReady = false;
    Variations variant = Variations::both;
    Durations duration = Durations::longTime;
    Ref<ParticleSystem> left;
    Ref<ParticleSystem> right;
};
}
