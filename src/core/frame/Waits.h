#pragma once

#include "core/frame/TrackedCoroutine.h"

namespace game
{

/// The result that a routine hands back to its caller, who passes it a shared pointer to one.
template <class T>
struct CoroutineResult
{
    T Object{};
};

/// A wait for a condition that can be named and broken off; copies name the same wait.
/// Where neither is needed, the engine's Until and While do the same.
class TrackedWait : public ITrackedCoroutine
{
public:
    bool keepWaiting() const { return !*forceStop && m_Predicate() != endsWhen; }
    std::string GetName() const override;
    void Stop(bool /*objectDestroyed*/ = false) const override { *forceStop = true; }

protected:
    TrackedWait(Ref<Component> host, std::function<bool()> predicate, std::string tag, bool endsWhen)
        : host(std::move(host)), m_Predicate(std::move(predicate)), tag(std::move(tag)), endsWhen(endsWhen)
    {
    }

private:
    Ref<Component> host;
    std::function<bool()> m_Predicate;
    std::string tag;
    bool endsWhen;
    std::shared_ptr<bool> forceStop = std::make_shared<bool>(false);
};

class TrackedWaitUntil final : public TrackedWait
{
public:
    TrackedWaitUntil(Ref<Component> host, std::function<bool()> predicate, std::string tag = "")
        : TrackedWait(std::move(host), std::move(predicate), std::move(tag), true)
    {
    }
};

class TrackedWaitWhile final : public TrackedWait
{
public:
    TrackedWaitWhile(Ref<Component> host, std::function<bool()> predicate, std::string tag = "")
        : TrackedWait(std::move(host), std::move(predicate), std::move(tag), false)
    {
    }
};

/// Ends after the scaled time, or as soon as the condition holds.
Wait WaitForSecondsOrStatus(float time, std::function<bool()> conditionToEnd);
/// The same in unscaled time, counted from this call.
Wait WaitForSecondsRealtimeOrStatus(float time, std::function<bool()> conditionToEnd);

namespace CoroutinesFunctions
{
/// Runs a routine to its end inside the call, skipping its waits.
void StartCoroutineSync(Routine routine);
}

}
