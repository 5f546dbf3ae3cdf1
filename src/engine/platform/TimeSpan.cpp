/*
 * Converts fractional units to ticks, and spans to whole seconds and text. The `From...` functions
 * share `SpanOfUnits`, which rounds to the nearest tick and bounds the result.
 */
#include "engine/platform/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace engine
{
namespace
{
TimeSpan SpanOfUnits(double units, std::int64_t ticksPerUnit)
{
    // Longer than the calendar, yet short enough to be added to any date without overflow.
    constexpr double longest = 4e18;
    // NaN would pass through the clamp and has no meaningful rounding, so it becomes a zero span.
    // Infinities end at the bounds; 1.5 seconds become 15,000,000 ticks.
    if (std::isnan(units))
        return {};
    return TimeSpan(std::llround(std::clamp(units * static_cast<double>(ticksPerUnit), -longest, longest)));
}
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return SpanOfUnits(milliseconds, ticksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return SpanOfUnits(seconds, ticksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return SpanOfUnits(minutes, ticksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return SpanOfUnits(hours, ticksPerHour);
}

TimeSpan TimeSpan::FromDays(double days)
{
    return SpanOfUnits(days, ticksPerDay);
}

int TimeSpan::wholeSeconds() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, because narrowing first would wrap.
    return static_cast<int>(std::clamp<std::int64_t>(count / ticksPerSecond, Limits::min(), Limits::max()));
}

std::string TimeSpan::ToString() const
{
    // The sign is written once, from the whole count, since each part carries it too. Minus half a
    // second has only zero parts yet gives "-00:00:00.5000000"; a day, 2 h, 3 min and 4 s give
    // "1.02:03:04".
    std::string text = count < 0 ? "-" : "";
    if (days() != 0)
        text += fmt::format("{}.", std::abs(days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(hours()), std::abs(minutes()), std::abs(seconds()));
    if (const auto fraction = std::abs(count % ticksPerSecond))
        text += fmt::format(".{:07}", fraction);
    return text;
}
}
