/*
 * Tells the current UTC and local time and the zone's offset, from the device or from values put
 * in its place. UtcNow reads a clock and adds the shift; Now hands that reading to DateTime, which
 * asks UtcOffset here for the difference. The replacements and the shift are shared by the whole
 * process.
 */
#include "engine/platform/Calendar.h"

#include <chrono>
#include <ctime>

namespace engine
{
namespace
{
std::function<DateTime()> injectedClock;
TimeSpan clockShift;
std::optional<TimeSpan> injectedUtcOffset;

DateTime DeviceUtcNow()
{
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, hence the division.
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
}
}

DateTime Calendar::UtcNow()
{
    const DateTime reading = injectedClock ? injectedClock() : DeviceUtcNow();
    // The clock's ticks are relabelled as UTC, whatever kind its reading carried.
    return DateTime(reading.ticks(), DateTimeKind::Utc) + clockShift;
}

DateTime Calendar::Now()
{
    return UtcNow().ToLocalTime();
}

TimeSpan Calendar::UtcOffset(DateTime utc)
{
    if (injectedUtcOffset)
        return *injectedUtcOffset;
    const std::time_t moment = (utc - DateTime::UnixEpoch()).ticks() / TimeSpan::ticksPerSecond;
    std::tm local{};
    localtime_r(&moment, &local);
    // Whole minutes, as a written offset has: zones before 1900 are off by seconds.
    return TimeSpan(0, static_cast<int>(local.tm_gmtoff / 60), 0);
}

void Calendar::SetClock(std::function<DateTime()> clock)
{
    injectedClock = std::move(clock);
    clockShift = {};
}

void Calendar::Freeze(DateTime utc)
{
    SetClock([utc] { return utc; });
}

void Calendar::Advance(TimeSpan span)
{
    clockShift += span;
}

void Calendar::SetUtcOffset(std::optional<TimeSpan> offset)
{
    injectedUtcOffset = offset;
}
}
