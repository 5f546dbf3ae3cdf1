/*
 * Answers with the debug clock, the last server time or, on request, local UTC, in that order.
 */
#include "shop/rewards/ServerTime.h"

#include "core/services/TimeController.h"
#include "debug/DebugMode.h"
#include "server/ServerManager.h"

namespace game
{
std::optional<DateTime> ServerTime::Now()
{
    // The testers' flag has no effect unless debug mode is enabled too.
    if (fromDebugClock && DebugMode::enabled())
        return TimeController::UtcNow();
    return ServerManager::LastServerTime;
}

std::optional<DateTime> ServerTime::Now(bool localIfNoServer)
{
    if (const auto time = Now())
        return time;
    if (localIfNoServer)
        return TimeController::UtcNow();
    return std::nullopt;
}
}
