#pragma once

#include "core/Game.h"

namespace game
{

/// A running piece of work that the debug screens can list and stop.
class ITrackedCoroutine
{
public:
    virtual ~ITrackedCoroutine() = default;

    virtual std::string GetName() const = 0;
    virtual void Stop(bool objectDestroyed = false) const = 0;
};

/// A handle to a routine started through CoroutineManager; copies name the same routine.
/// An empty one tests false, and everything on it does nothing. Awaiting it polls it once a frame.
class TrackedCoroutine final : public ITrackedCoroutine
{
public:
    /// Names an on-stop callback, so that it can be taken back.
    using StopTicket = int;

    TrackedCoroutine() = default;
    TrackedCoroutine(std::nullptr_t) {}

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const TrackedCoroutine& other) const { return record == other.record; }

    /// Whether it still runs. One whose host was deactivated, or that failed, has ended.
    bool keepWaiting() const;
    bool terminated() const { return !keepWaiting(); }
    /// Whether it was stopped by the destruction of its host.
    bool objectDestroyed() const;

    /// The routine itself, as its host runs it: awaiting it goes on as it ends, with no poll between.
    RoutineHandle handle() const;

    std::string GetName() const override;
    void Stop(bool objectDestroyed = false) const override;
    /// Stops it and lets go of its host and tag.
    void ResetReferences() const;

    /// The action runs once, at most a frame after the end; never when the routine ended inside its start.
    StopTicket OnStop(std::function<void()> action) const;
    void RemoveOnStop(StopTicket ticket) const;
    void InvokeOnStopSubscribers() const;
    /// Drops the actions without running them: their routine was given up with its scene.
    void ForgetOnStopSubscribers() const;

private:
    friend class CoroutineManager;
    struct Record;

    TrackedCoroutine(const Ref<Component>& host, Routine routine, std::string tag);

    std::shared_ptr<Record> record;
};

}
