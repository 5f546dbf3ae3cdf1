#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"

namespace game
{

/// Runs its action once, when the cooldown has passed in unscaled time since the last of any number of requests.
class CooldownAction final : public IObserverModified<int>
{
public:
    CooldownAction(float cooldownSeconds, std::function<void()> action);
    CooldownAction(const CooldownAction&) = delete;
    ~CooldownAction() { Destroy(); }

    void IncrementRequests();
    void Destroy();
    void UpdateByObservable(int key, float deltaTime) override;

private:
    static constexpr int framesBeforeUpdate = 10;

    Ref<class UpdateManager> scheduler;
    float cooldownSeconds;
    std::function<void()> action;
    float elapsedSeconds = 0.0f;
    std::optional<float> lastTime;
    int requests = 0;
};

/// A delay that starts over with each request, and then runs its action once for each. Its host holds it by value.
class CumulativeDelay
{
public:
    CumulativeDelay() = default;
    CumulativeDelay(Ref<Component> host, float time, std::function<void()> action);

    void Start(std::optional<float> newTime = std::nullopt);
    void IncreaseRepeats() { ++actionRepeats; }
    void ResetRepeats() { actionRepeats = 0; }
    void Stop();
    void StartWaiting();
    void StopWaiting();

    const Ref<Component>& RoutineOwner() const { return host; }

private:
    Routine WaitAndAct();

    Ref<Component> host;
    float time = 0.0f;
    std::function<void()> action;
    RoutineHandle waiting;
    int actionRepeats = 0;
};

/// One-shot delays. Those without a host outlive the scene, so their actions capture references and test them.
namespace FunctionsDelay
{
/// In unscaled time unless `timeScale` is set; a delay of 0 costs a frame.
void StartMethodDelay(std::function<void()> onMethode, float delay, bool timeScale = false);
void StartMethodDelayFrames(std::function<void()> onMethode, int countFrame);
void StartMethodDelayFrames(const Ref<Component>& host, std::function<void()> onMethode, int countFrame);
}

}
