/*
 * Represents a span as a single signed 64-bit tick count, from which the parts, totals,
 * comparisons and sums are derived. Parts such as `hours()` are what is left after the larger
 * units, while totals such as `totalHours()` express the whole span in one unit. Construction from
 * integers is exact; the `From...` functions that take a double round.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine
{
/// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan
{
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    // 10,000,000 ticks; a day comes to 864,000,000,000, so these must stay 64-bit.
    static constexpr std::int64_t ticksPerSecond = ticksPerMillisecond * 1000;
    static constexpr std::int64_t ticksPerMinute = ticksPerSecond * 60;
    static constexpr std::int64_t ticksPerHour = ticksPerMinute * 60;
    static constexpr std::int64_t ticksPerDay = ticksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number isn't silently taken for ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : count(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The parts needn't be within their usual ranges: 90 minutes read back as 1 hour and 30
    // minutes. Each int is multiplied by a 64-bit constant, so the products are 64-bit too.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : count(days * ticksPerDay + hours * ticksPerHour + minutes * ticksPerMinute + seconds * ticksPerSecond)
    {
    }

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t ticks() const { return count; }
    // Not wrapped, being the largest unit. Even the longest count is under 11 million days, which
    // fits an int.
    constexpr int days() const { return static_cast<int>(count / ticksPerDay); }
    // Division and remainder truncate towards zero, so in a negative span the parts are negative
    // or zero: minus 90 minutes gives -1 hour and -30 minutes.
    constexpr int hours() const { return static_cast<int>(count / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(count / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(count / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(count / ticksPerMillisecond % 1000); }

    // Converted before dividing, so fractions survive: 90 minutes are 1.5 hours. Counts beyond
    // 2^53 ticks may lose their last digits in a double.
    constexpr double totalDays() const { return static_cast<double>(count) / ticksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(count) / ticksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(count) / ticksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(count) / ticksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(count) / ticksPerMillisecond; }
    /// Truncated, and held within the range of an int: the span from the minimum date to today does not fit one.
    int wholeSeconds() const;

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-count); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(count + other.count); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(count - other.count); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the tick counts, so 60 seconds equal 1 minute; the defaulted form supplies == as
    // well.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t count = 0;
};
}
