#pragma once

#include "engine/platform/DateTime.h"

#include <functional>

namespace engine
{
/// The device's date and time. Tests and scripted plays replace it or move it.
class Calendar
{
public:
    static DateTime UtcNow();
    static DateTime Now();
    /// How far local time is ahead of UTC at that moment.
    static TimeSpan UtcOffset(DateTime utc);

    /// Reads UTC from `clock` from now on; an empty one restores the device's. Undoes earlier calls of Advance.
    static void SetClock(std::function<DateTime()> clock);
    /// Stops the clock at that moment, until it is advanced.
    static void Freeze(DateTime utc);
    static void Advance(TimeSpan span);
    /// A fixed zone in place of the device's.
    static void SetUtcOffset(std::optional<TimeSpan> offset);
};
}
