/*
 * Tracks a routine through a record that all copies of a handle share, so a stop or a subscription
 * made on one copy shows on the others. The constructor starts the routine on its host straight
 * away. On-stop actions are just stored here: Stop doesn't call them itself,
 * InvokeOnStopSubscribers does.
 */
#include "core/frame/TrackedCoroutine.h"

#include "engine/platform/Calendar.h"

#include <fmt/format.h>

namespace game
{

struct TrackedCoroutine::Record
{
    int number = 0;
    std::string tag;
    DateTime startedUtc;
    RoutineHandle hostCoroutine;
    std::vector<std::function<void()>> onStopSubscribers;
    bool objectDestroyed = false;
};

TrackedCoroutine::TrackedCoroutine(const Ref<Component>& host, Routine routine, std::string tag)
{
    static int started = 0;
    record = std::make_shared<Record>(Record{++started, std::move(tag), Calendar::UtcNow()});
    // With a null host the routine is never started, yet the record exists and the handle tests
    // true.
    if (host)
        record->hostCoroutine = host->StartCoroutine(std::move(routine));
}

bool TrackedCoroutine::keepWaiting() const
{
    return record && record->hostCoroutine.IsRunning();
}

bool TrackedCoroutine::objectDestroyed() const
{
    return record && record->objectDestroyed;
}

RoutineHandle TrackedCoroutine::handle() const
{
    return record ? record->hostCoroutine : RoutineHandle();
}

std::string TrackedCoroutine::GetName() const
{
    if (!record)
        return "";
    // Reads like "7 14:05:09 | fade (2)", or "7 14:05:09 | (2)" when the tag is empty.
    return fmt::format("{} {} | {}{}({})", record->number, record->startedUtc.ToLocalTime().ToString("HH:mm:ss"), record->tag,
                       record->tag.empty() ? "" : " ", record->hostCoroutine.WaitCount());
}

void TrackedCoroutine::Stop(bool objectDestroyed) const
{
    // The stopped routine's locals may reset the very handle that this is called on.
    if (const auto held = record)
    {
        // Set before the stop, so that whatever runs while the routine is torn down can already
        // read the reason.
        held->objectDestroyed = objectDestroyed;
        held->hostCoroutine.Stop();
    }
}

void TrackedCoroutine::ResetReferences() const
{
    if (record)
        record->tag.clear();
    Stop();
}

TrackedCoroutine::StopTicket TrackedCoroutine::OnStop(std::function<void()> action) const
{
    if (!record)
        return -1;
    record->onStopSubscribers.push_back(std::move(action));
    return static_cast<StopTicket>(record->onStopSubscribers.size()) - 1;
}

void TrackedCoroutine::RemoveOnStop(StopTicket ticket) const
{
    // A ticket is an index into the list, so the slot is emptied and not erased, which would shift
    // the later tickets.
    if (record && ticket >= 0 && ticket < static_cast<StopTicket>(record->onStopSubscribers.size()))
        record->onStopSubscribers[ticket] = nullptr;
}

void TrackedCoroutine::InvokeOnStopSubscribers() const
{
    if (!record)
        return;
    // The list is taken out first: an action that calls this again repeats nothing, and one that
    // subscribes goes into a fresh list, where tickets start at 0 again.
    for (const auto& action : std::exchange(record->onStopSubscribers, {}))
        if (action)
            action();
}

void TrackedCoroutine::ForgetOnStopSubscribers() const
{
    // An action may hold what holds this record, such as the animation that runs the routine.
    if (record)
    {
        const auto dropped = std::exchange(record->onStopSubscribers, {});
    }
}

}
