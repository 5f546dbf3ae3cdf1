/*
 * Passes a component's enabling and its routines on to the world and the routine engine, and finds
 * described operations through its class.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineState.h"
#include "engine/scene/World.h"

namespace engine
{

void Component::SetEnabled(bool enabled)
{
    enabledSelf = enabled;
    if (IsAlive())
        detail::World::Get().RefreshHooks(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    return detail::RoutineState::Start(*this, std::move(routine));
}

void Component::StopAllCoroutines()
{
    // The list is emptied before the first Stop, so a change to hostedRoutines during the loop
    // cannot disturb it.
    for (const auto& routine : std::exchange(hostedRoutines, {}))
        routine->Stop();
}

bool Component::CallOperation(std::string_view operation, const Argument& argument)
{
    const Operation* found = Class().FindOperation(operation);
    if (found)
        (*found)(*this, argument);
    return found != nullptr;
}

}
