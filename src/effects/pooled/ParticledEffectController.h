#pragma once

#include "board/generation/PoolObject.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "level/status/StaticAreaHolder.h"

namespace engine
{
class ParticleSystem;
class TrailRenderer;
}

namespace game
{
/// Particles that run until a timer or their owner stops them, die out, and go back to the pool or are destroyed.
class ParticledEffectController : public CustomSceneBehaviour, public PoolObject
{
public:
    static void Describe(Description<ParticledEffectController>& d);
    void OnEnable() override;
    void OnDisable() override;
    void AddToPool() override;

    /// Emits, and starts the timer.
    void Activate();
    /// Stops emitting, but stays.
    void Pause();
    /// Stops emitting, and finishes once the last particles have died.
    void Disactivate();
    void DeferredDestroy(float seconds);
    virtual void Finish();

    float timeBeforeDestroy() const { return timeWait; }

    /// Its place in the pool.
    std::string kind;
    std::string name;
    bool usePool = false;
    /// It stops by itself after `waitingTime`.
    bool byTime = false;
    /// Its timer waits for `Activate`.
    bool needActivate = false;
    float waitingTime = 0.0f;
    /// The board isn't at rest while it lives.
    bool holdStaticArea = false;

protected:
    virtual void Start();
    virtual Routine StartTimer();
    virtual Routine Crush(float seconds);

private:
    struct Emitter
    {
        Ref<ParticleSystem> system;
        bool emitsAtStart;
    };

    void SetEmission(bool enabled);

    std::vector<Emitter> emitters;
    bool hasStarted = false;
    float timeWait = 0.0f;
    TrackedCoroutine timerCoroutine;
    StaticAreaHolder staticHolder{true};
};

/// The same with a trail, which fades while the particles die out.
class ParticledEffectControllerWithTrail final : public ParticledEffectController
{
public:
    static void Describe(Description<ParticledEffectControllerWithTrail>& d);
    void OnWake() override;

private:
    void Start() override;
    Routine Crush(float seconds) override;

    Ref<TrailRenderer> trail;
    Color startColor;
    Color endColor;
};
}
