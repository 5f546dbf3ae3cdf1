/*
 * Queues actions under a lock from whichever thread calls Perform, and runs them in order in the
 * host component's update.
 */
#include "core/services/ThreadFunctions.h"

#include "core/frame/SingletonGoInstancer.h"

#include <deque>
#include <mutex>
#include <thread>

namespace game
{
namespace
{

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex actionsLock;
std::deque<std::function<void()>> actions;

std::function<void()> TakeAction()
{
    // The lock covers only the taking, so a running action can call Perform itself without
    // deadlock.
    const std::lock_guard lock(actionsLock);
    if (actions.empty())
        return nullptr;
    auto action = std::move(actions.front());
    actions.pop_front();
    return action;
}

}

void ThreadFunctions::Instantiate()
{
    SingletonGoInstancer<ThreadFunctions>::Lasting(instance, "", "ThreadFunctions");
}

void ThreadFunctions::Perform(std::function<void()> action)
{
    if (std::this_thread::get_id() == mainThread)
        Instantiate();
    const std::lock_guard lock(actionsLock);
    // An empty action in the queue would look like its end to OnUpdate.
    if (action)
        actions.push_back(std::move(action));
}

void ThreadFunctions::OnWake()
{
    if (instance)
        return Destroy(OwnerRef());
    instance = this;
    KeepAcrossScenes(OwnerRef());
}

void ThreadFunctions::OnUpdate()
{
    while (const auto action = TakeAction())
        action();
}

}

template class engine::Registered<game::ThreadFunctions>;
