/*
 * Keeps one reaction at a time running on a board object: Launch stops whatever runs or waits,
 * while StartQueued chains the new routine behind the current handle.
 */
#include "covers/base/ObjectCoroutineController.h"

#include "engine/describe/Description.h"

namespace game
{

namespace
{

Routine RunAfter(TrackedCoroutine first, Routine routine)
{
    if (first)
        co_await first;
    co_await std::move(routine);
}

}

TrackedCoroutine ObjectCoroutineController::Launch(Routine routine)
{
    Stop();
    return currentCoroutine = StartCoroutine(std::move(routine));
}

TrackedCoroutine ObjectCoroutineController::StartQueued(Routine routine)
{
    if (!currentCoroutine.keepWaiting())
        return Launch(std::move(routine));
    // The new handle takes this one's place in currentCoroutine, so Stop could not reach the
    // running routine unless it were kept here.
    earlier.push_back(currentCoroutine);
    // WaitAndLaunch takes its copy of the old handle before the assignment overwrites it.
    return currentCoroutine = StartCoroutine(WaitAndLaunch(std::move(routine)));
}

void ObjectCoroutineController::Stop()
{
    for (const auto& routine : std::exchange(earlier, {}))
        routine.Stop();
    std::exchange(currentCoroutine, {}).Stop();
}

Routine ObjectCoroutineController::WaitCurrentCoroutine()
{
    return RunAfter(currentCoroutine, Routine::Done());
}

Routine ObjectCoroutineController::WaitAndLaunch(Routine routine)
{
    return RunAfter(currentCoroutine, std::move(routine));
}

}

template class engine::Registered<game::ObjectCoroutineController>;
