/*
 * Times work in several ways: CheckingTimer moves on only when it is polled, CooldownAction is
 * called back by UpdateManager, and the remaining delays run as coroutines on a host.
 * CumulativeDelay and the cooldown both start over on a new request, but the first then acts once
 * per request and the second once for all.
 */
#include "core/flags/Delays.h"

#include "core/flags/CheckingTimer.h"
#include "core/frame/CoroutineManager.h"
#include "core/frame/UpdateManager.h"

namespace game
{
namespace
{

// Both parameters are taken by value, so they live in the coroutine's frame until the wait is
// over; references could dangle by then.
Routine RunAfter(Wait wait, std::function<void()> action)
{
    co_await std::move(wait);
    if (action)
        action();
}

}

void CheckingTimer::Start()
{
    lastTime = detail::Clock::Get().now;
    currentTime = 0.0f;
}

bool CheckingTimer::Check()
{
    const double now = detail::Clock::Get().now;
    // The subtraction is done in double and only the small difference is narrowed. After Start at
    // 10.0, checks at 10.4 and 10.9 add 0.4 and 0.5.
    currentTime += static_cast<float>(now - std::exchange(lastTime, now));
    return done();
}

CooldownAction::CooldownAction(float cooldownSeconds, std::function<void()> action)
    : scheduler(UpdateManager::instance()), cooldownSeconds(cooldownSeconds), action(std::move(action))
{
    scheduler->AddObserver(this, framesBeforeUpdate);
}

void CooldownAction::IncrementRequests()
{
    ++requests;
    elapsedSeconds = 0.0f;
}

void CooldownAction::Destroy()
{
    if (scheduler)
        scheduler->RemoveObserver(this, framesBeforeUpdate);
}

void CooldownAction::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    if (requests == 0)
        return;
    // The first check of a run has no earlier reading, so it estimates the span from the current
    // frame: at 0.02 s a frame, ten frames give 0.2 s.
    elapsedSeconds += lastTime ? Time::Unscaled() - *lastTime : Time::UnscaledDelta() * framesBeforeUpdate;
    lastTime = Time::Unscaled();
    if (elapsedSeconds < cooldownSeconds)
        return;
    // The state is cleared before the action runs, so a request made inside the action begins a
    // new cooldown.
    elapsedSeconds = 0.0f;
    requests = 0;
    lastTime.reset();
    action();
}

CumulativeDelay::CumulativeDelay(Ref<Component> host, float time, std::function<void()> action)
    : host(std::move(host)), time(time), action(std::move(action))
{
}

void CumulativeDelay::Start(std::optional<float> newTime)
{
    // A time given here also becomes the default of later starts. Three starts in quick succession
    // run the action three times, after the last one's delay.
    time = newTime.value_or(time);
    IncreaseRepeats();
    StopWaiting();
    StartWaiting();
}

void CumulativeDelay::Stop()
{
    StopWaiting();
    ResetRepeats();
}

void CumulativeDelay::StartWaiting()
{
    if (host)
        waiting = host->StartCoroutine(WaitAndAct());
}

void CumulativeDelay::StopWaiting()
{
    std::exchange(waiting, nullptr).Stop();
}

Routine CumulativeDelay::WaitAndAct()
{
    if (time != 0.0f)
        co_await Seconds(time);
    // Forgetting the handle first keeps a Start or Stop called by the action from stopping this
    // very routine.
    waiting = nullptr;
    for (int repeats = std::exchange(actionRepeats, 0); repeats > 0; --repeats)
        action();
}

void FunctionsDelay::StartMethodDelay(std::function<void()> onMethode, float delay, bool timeScale)
{
    CoroutineManager::instance()->StartCoroutine(RunAfter(timeScale ? Seconds(delay) : RealSeconds(delay), std::move(onMethode)));
}

void FunctionsDelay::StartMethodDelayFrames(std::function<void()> onMethode, int countFrame)
{
    StartMethodDelayFrames(CoroutineManager::instance(), std::move(onMethode), countFrame);
}

void FunctionsDelay::StartMethodDelayFrames(const Ref<Component>& host, std::function<void()> onMethode, int countFrame)
{
    // Without a host the action is dropped, never run.
    if (host)
        host->StartCoroutine(RunAfter(Frames(countFrame), std::move(onMethode)));
}

}
