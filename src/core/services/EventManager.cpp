/*
 * Delivers named messages to listeners held in one static table per parameter kind. Raises and
 * queries both go through Listeners, which prunes handlers whose object is gone and returns a
 * copy.
 */
#include "core/services/EventManager.h"

namespace game
{

template <class... Parameters>
std::vector<EventManager::Handler<Parameters...>> EventManager::Listeners(const std::string& message)
{
    // Uses find rather than indexing, so that asking about an unknown message adds no entry.
    const auto entry = Handlers<Parameters...>().find(message);
    if (entry == Handlers<Parameters...>().end())
        return {};
    std::erase_if(entry->second, [](const auto& handler) { return !handler.object; });
    return entry->second;
}

void EventManager::Invoke(const std::string& message)
{
    // The loop runs over a copy, so a handler may add or remove listeners; the change counts from
    // the next raise.
    for (const auto& handler : Listeners<>(message))
        handler.call();
}

void EventManager::Invoke(const std::string& message, const std::any& argument)
{
    if (!argument.has_value())
        return;
    for (const auto& handler : Listeners<const std::any&>(message))
        handler.call(argument);
}

void EventManager::Invoke(const std::string& message, const EventArguments& arguments)
{
    for (const auto& handler : Listeners<const EventArguments&>(message))
        handler.call(arguments);
}

bool EventManager::CanBeInvoked(const std::string& message)
{
    return !Listeners<>(message).empty();
}

bool EventManager::CanBeInvokedArg(const std::string& message, const std::any& argument)
{
    return argument.has_value() && !Listeners<const std::any&>(message).empty();
}

bool EventManager::CanBeInvokedArgs(const std::string& message)
{
    return !Listeners<const EventArguments&>(message).empty();
}

void EventManager::ClearAllEvents()
{
    Handlers<>().clear();
    Handlers<const std::any&>().clear();
    Handlers<const EventArguments&>().clear();
}

}
