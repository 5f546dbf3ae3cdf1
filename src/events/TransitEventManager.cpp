#include "events/TransitEventManager.h"

#include "board/boosters/Boosters.h"
#include "core/log/Logger.h"
#include "events/SafeEventController.h"
#include "ui/system/WindowManager.h"

namespace game
{

TransitEventManager& TransitEventManager::instance()
{
    static const auto manager = std::make_shared<TransitEventManager>();
    return *manager;
}

void TransitEventManager::AddEvent(const std::string& name, int value)
{
    events.push_back({name, value});
}

Routine TransitEventManager::ExecuteEvents(bool wait)
{
    const auto isScreenTaken = [] { return WindowManager::instance()->IsOpened(true); };
    while (!events.empty())
    {
        co_await While(isScreenTaken);
        // Another run may have taken the last one meanwhile.
        if (events.empty())
            break;
        const Event event = events.front();
        events.pop_front();
        Show(event);
    }
    if (wait)
        co_await While(isScreenTaken);
}

void TransitEventManager::Show(const Event& event)
{
    if (event.name == "GetBooster")
        WindowManager::instance()->LaunchGetBooster(static_cast<Boosters>(event.value));
    else if (event.name == "NoLives")
        WindowManager::instance()->LaunchNoLives();
    else if (event.name == SafeEventController::openWindowEvent)
        WindowManager::instance()->LaunchVaultWindow();
    else if (event.name == SafeEventController::openWindowFirstEvent)
        WindowManager::instance()->LaunchVaultWindowFirst();
    else
        Logger::LogError("The map has no event called " + event.name);
}

}
