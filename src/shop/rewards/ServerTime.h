#pragma once

#include "engine/platform/DateTime.h"

#include <optional>

namespace game
{
/// The game server's clock, which the date rules of rewards trust. Testers can let the debug clock stand in for it.
class ServerTime
{
public:
    /// None while no server has told the time.
    static std::optional<engine::DateTime> Now();
    /// The server's time, or the local UTC time when asked to stand in for a missing one.
    static std::optional<engine::DateTime> Now(bool localIfNoServer);

    /// Set by testers in the debug mode: the debug clock answers as the server would.
    static inline bool fromDebugClock = false;
};
}
