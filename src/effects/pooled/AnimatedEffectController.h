#pragma once

#include "board/generation/PoolObject.h"
#include "core/flags/CheckingTimer.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/IObserverModified.h"

namespace engine
{
class Animation;
}

namespace game
{
class UpdateManager;

/// An effect that plays its object's clip, or else its particle system, once; then it goes back to the pool or is destroyed.
class AnimatedEffectController : public CustomSceneBehaviour, public PoolObject, public IObserverModified<int>
{
public:
    static constexpr const char* bundle = "effects";
    static constexpr int framesToPass = 10;

    static void Describe(Description<AnimatedEffectController>& d);
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;
    void AddToPool() override;

    /// Plays it from its beginning; none when it isn't active.
    virtual TrackedCoroutine Launch();
    virtual Routine LaunchCoroutine();
    virtual Routine WaitAndDestroy();
    /// Stops it and returns it to the pool, if it is active.
    virtual void Finish();

    /// Also for later launches.
    void SetScale(float x, float y, float z);
    /// Cuts short the wait between the end of its play and its finish.
    void StopWaitingAndDestroy();
    /// Stops it where it is.
    void DefaultState();
    void ResetFlags() { _isPlaying = false; }

    bool isActive() const { return IsAlive() && Owner().ActiveInHierarchy(); }
    bool isPlaying() const { return _isPlaying && isActive(); }
    bool isTimerSet() const { return destroyTimer > 0.0f; }
    /// Waits for the end of its play.
    Routine playing();
    /// Changes when it is put away. Whoever keeps it over a wait compares this, lest it has been handed to another.
    int lifeId() const { return timesPutAway; }

    /// Its place in the pool.
    std::string kind;
    std::string name;
    bool usePool = false;
    /// Launches each time it is enabled.
    bool autoStart = true;
    /// Finishes two frames after its play.
    bool autoDestroy = true;
    /// Above 0, it finishes after so many seconds, playing or not.
    float destroyTimer = 0.0f;
    Vec3 scale{1.0f};
    /// For derived effects to apply.
    Vec3 rotate{0.0f};

protected:
    /// The clip or the particles, to their end.
    Routine PlayCoroutine();
    void StopMyCoroutines();

    Ref<Animation> animationComponent;
    TrackedCoroutine playCoroutine;
    TrackedCoroutine waitCororutine;
    TrackedCoroutine launchCoroutine;
    bool _isPlaying = false;

private:
    void LeaveScheduler();

    CheckingTimer timer;
    Ref<UpdateManager> scheduler;
    int timesPutAway = 0;
};
}
