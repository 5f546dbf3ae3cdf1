/*
 * Builds waits that end on a time limit or on the caller's condition, whichever comes first, and
 * names the tracked ones.
 */
#include "core/frame/Waits.h"

#include <fmt/format.h>

namespace game
{

std::string TrackedWait::GetName() const
{
    return fmt::format("[{}] {}", host.IsEmpty() ? 0 : host->InstanceId(),
                       !tag.empty() ? tag
                       : host       ? host->Class().name
                                    : "null");
}

Wait WaitForSecondsOrStatus(float time, std::function<bool()> conditionToEnd)
{
    return Until([timeLeft = time, conditionToEnd = std::move(conditionToEnd)]() mutable {
        // Each poll takes off one frame's time, so the count is right only when polled once a
        // frame.
        timeLeft -= Time::Delta();
        return timeLeft <= 0.0f || conditionToEnd();
    });
}

Wait WaitForSecondsRealtimeOrStatus(float time, std::function<bool()> conditionToEnd)
{
    return Until([time, firstStep = Time::Step(), conditionToEnd = std::move(conditionToEnd)] {
        // The cast comes before the division to keep fractions: at 60 steps a second, 90 steps
        // would be 1.5 seconds.
        return static_cast<float>(Time::Step() - firstStep) / Time::stepsPerSecond >= time || conditionToEnd();
    });
}

void CoroutinesFunctions::StartCoroutineSync(Routine routine)
{
    std::move(routine).RunWithoutWaiting();
}

}
