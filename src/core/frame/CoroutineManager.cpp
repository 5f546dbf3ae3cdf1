/*
 * Lists each routine that outlasts its first step under its host until it ends or the host is
 * destroyed. StartRoutine starts the routine and then a Watch on the manager, which awaits it,
 * delists it and calls its stop subscribers. OnSceneObjectDestroy takes the other way out,
 * removing a host's whole entry and stopping what was in it.
 */
#include "core/frame/CoroutineManager.h"

#include "core/frame/CustomSceneBehaviour.h"
#include "core/frame/SingletonGoInstancer.h"

namespace game
{
namespace
{

/// Lets go of a watched routine's stop actions when the watch ends, whether it saw the routine end or was given up with its
/// scene: unrun, they would keep their own holders alive.
struct ForgetStopActions
{
    explicit ForgetStopActions(const TrackedCoroutine& routine) : routine(routine) {}
    ForgetStopActions(const ForgetStopActions&) = delete;
    ForgetStopActions& operator=(const ForgetStopActions&) = delete;
    ~ForgetStopActions() { routine.ForgetOnStopSubscribers(); }

    // A reference, so the routine must outlive the guard; in Watch it is a parameter of the same
    // coroutine frame.
    const TrackedCoroutine& routine;
};

}

void CustomSceneBehaviour::OnDestroy()
{
    CoroutineManager::OnSceneObjectDestroy(this);
}

TrackedCoroutine CustomSceneBehaviour::StartCoroutine(Routine routine, std::string tag)
{
    return CoroutineManager::StartRoutine(this, std::move(routine), std::move(tag));
}

Ref<CoroutineManager> CoroutineManager::instance()
{
    return SingletonGoInstancer<CoroutineManager>::Lasting(current, "", "CoroutineManager");
}

// The manager itself becomes the host, so the routine is listed under the manager.
TrackedCoroutine CoroutineManager::StartRoutine(Routine routine, std::string tag)
{
    return StartRoutine(instance(), std::move(routine), std::move(tag));
}

TrackedCoroutine CoroutineManager::StartRoutine(const Ref<Component>& host, Routine routine, std::string tag)
{
    if (FullNames && tag.empty())
        tag = routine.Name();
    // The first step may clear the reference that the caller passed.
    const Ref<Component> heldHost = host; // NOLINT(performance-unnecessary-copy-initialization)
    TrackedCoroutine tracked(heldHost, std::move(routine), std::move(tag));
    // A routine that is already over is never listed, and neither signal is raised for it.
    if (tracked.keepWaiting())
        instance()->StartCoroutine(Watch(heldHost, tracked));
    return tracked;
}

Routine CoroutineManager::Watch(Ref<Component> host, TrackedCoroutine routine)
{
    const ForgetStopActions forget(routine);
    SceneObjectsCoroutines[host].push_back(routine);
    RunningCoroutinesAdded(host, routine);
    co_await routine;

    // OnSceneObjectDestroy may have taken the entry during the wait. It raises the removal signal
    // itself, so finding no entry here avoids a second one.
    if (const auto entry = SceneObjectsCoroutines.find(host); entry != SceneObjectsCoroutines.end())
    {
        std::erase(entry->second, routine);
        // Of two routines on a host, the first to end leaves the entry in place and the second
        // erases it.
        if (entry->second.empty())
            SceneObjectsCoroutines.erase(entry);
        RunningCoroutinesRemoved(host, routine);
    }
    routine.InvokeOnStopSubscribers();
}

void CoroutineManager::OnSceneObjectDestroy(const Ref<Component>& host)
{
    // Extracting the entry first means that whatever a stop sets off cannot change the vector
    // being walked.
    const auto entry = SceneObjectsCoroutines.extract(host);
    if (!entry)
        return;
    for (const TrackedCoroutine& routine : entry.mapped())
    {
        routine.Stop(true);
        RunningCoroutinesRemoved(host, routine);
    }
}

}

template class engine::Registered<game::CoroutineManager>;
