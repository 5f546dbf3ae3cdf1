#pragma once

#include "engine/platform/TimeSpan.h"

#include <optional>
#include <string_view>

namespace engine
{
enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local
};

/// A clock reading in ticks of 100 nanoseconds since 1 January of the year 1, and the kind of zone it was read in.
/// Comparison and subtraction look at the reading alone. Arithmetic stops at the ends of the calendar (years 1 to 9999).
/// The present moment comes from Calendar.
class DateTime
{
public:
    /// The minimum date.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static int DaysInMonth(int year, int month);
    /// Reads ISO 8601 ("Z" gives UTC, an offset gives local time, neither gives no zone), "dd.MM.yyyy" and "MM/dd/yyyy",
    /// each with or without a time of day.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t ticks() const { return count; }
    constexpr DateTimeKind kind() const { return zone; }
    int year() const;
    int month() const;
    int day() const;
    /// Sunday is 0.
    int dayOfWeek() const;
    /// 1 January is 1.
    int dayOfYear() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    TimeSpan timeOfDay() const { return TimeSpan(count % TimeSpan::ticksPerDay); }
    /// The midnight at which this day began.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the target month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// A reading without a zone is taken as local.
    DateTime ToUniversalTime() const;
    /// A reading without a zone is taken as UTC.
    DateTime ToLocalTime() const;
    std::int64_t ToUnixSeconds() const;

    /// The form that Parse gives back unchanged: "2024-03-09T18:05:00.25Z".
    std::string ToIsoString() const;
    /// Runs of y, M, d, H, m, s and f are fields, padded to the run's length; all else is copied.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(count - other.count); }
    constexpr bool operator==(const DateTime& other) const { return count == other.count; }
    constexpr auto operator<=>(const DateTime& other) const { return count <=> other.count; }

private:
    std::int64_t count = 0;
    DateTimeKind zone = DateTimeKind::Unspecified;
};
}
