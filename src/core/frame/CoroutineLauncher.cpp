/*
 * Starts routines on one host and keeps their handles, in a list or by key, to stop them together.
 * Ended routines are swept out when a later one starts, not as they end.
 */
#include "core/frame/CoroutineLauncher.h"

namespace game
{

RoutineHandle CoroutineLauncher::GetCoroutine(Routine routine) const
{
    return host ? host->StartCoroutine(std::move(routine)) : nullptr;
}

RoutineHandle CoroutineLauncherForList::Start(Routine routine)
{
    RoutineHandle handle = GetCoroutine(std::move(routine));
    CheckForNullAndRemove();
    if (handle)
        coroutines.push_back(handle);
    return handle;
}

void CoroutineLauncherForList::CheckForNullAndRemove()
{
    std::erase_if(coroutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
}

void CoroutineLauncherForList::StopAll()
{
    // The list is emptied before the first stop, so a stop that leads back here cannot disturb the
    // loop.
    for (const RoutineHandle& handle : std::exchange(coroutines, {}))
        handle.Stop();
}

RoutineHandle CoroutineLauncherForDict::Start(const std::string& type, Routine routine)
{
    RoutineHandle handle = GetCoroutine(std::move(routine));
    // If nothing was started, the routine already under this key keeps running.
    if (!handle)
        return handle;
    // This has to precede the assignment below, or it would stop the new routine instead of the
    // old.
    Stop(type);
    CheckForNullAndRemove();
    return coroutines[type] = handle;
}

void CoroutineLauncherForDict::Stop(const std::string& type)
{
    if (const auto entry = coroutines.extract(type))
        entry.mapped().Stop();
}

void CoroutineLauncherForDict::CheckForNullAndRemove()
{
    std::erase_if(coroutines, [](const auto& entry) { return !entry.second.IsRunning(); });
}

void CoroutineLauncherForDict::StopAll()
{
    for (const auto& [type, handle] : std::exchange(coroutines, {}))
        handle.Stop();
}

void LocalCoroutineManager::StopAll()
{
    for (CoroutineLauncher* launcher : launchers())
        launcher->StopAll();
}

}
