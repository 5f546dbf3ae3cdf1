#pragma once

#include "board/generation/PoolObject.h"
#include "effects/pooled/IFlyingGemTarget.h"
#include "effects/pooled/flights/CurvedFlight.h"

namespace game
{
/// The picture of a collected gem, flying into a potion or a predatory flower. The level waits for its arrival.
class GemToGemEffectController : public CurvedFlight, public PoolObject
{
public:
    static void Describe(Description<GemToGemEffectController>& d);

    GemToGemEffectController& Init(const Ref<IFlyingGemTarget>& newTarget, const AssetRef<Sprite>& picture);
    void Activate();
    /// The target counts the gem at once, and nothing flies.
    void FastActivateForBot(const Ref<IFlyingGemTarget>& newTarget);
    void EnableParticles(bool enabled);
    /// Only the variants have a place in the pool.
    void AddToPool() override {}

protected:
    virtual void PlaySound() {}
    virtual void PlaySplash();
    /// Makes the "Splash" of that kind, so much nearer than the target.
    void SplashOnTarget(const std::string& kind, float nearer) const;
    bool hasTarget() const { return target && target->IsNotNull(); }

    Ref<IFlyingGemTarget> target;

private:
    Routine Play();
    Routine Travel();
    float DepthAt(float ratio, float depthOfPath) const override;

    /// They emit only during the flight.
    std::vector<Ref<ParticleSystem>> particleSystemsToEnable;
    float secondsBeforeDestroy = 0.0f;
};

class GemToFlowerEffectController final : public GemToGemEffectController
{
public:
    static void Describe(Description<GemToFlowerEffectController>& d);
    void AddToPool() override;

private:
    void PlaySound() override;
    void PlaySplash() override;
};
}
