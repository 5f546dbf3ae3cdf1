/*
 * Converts between a count of ticks and calendar fields, text and time zones. The date library
 * does the calendar arithmetic, while Calendar supplies the zone offsets that conversions and ISO
 * text need. Sums and differences with a time span end in operator+, whose result is clamped to
 * the years 1 to 9999. Parse checks a text against each layout's shape before the date library
 * reads it.
 */
#include "engine/platform/DateTime.h"

#include "engine/platform/Calendar.h"

#include <algorithm>
#include <date/date.h>
#include <fmt/format.h>
#include <sstream>
#include <stdexcept>

namespace engine
{
namespace
{
using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

constexpr int lastYear = 9999;
constexpr date::sys_days firstDay = date::year(1) / 1 / 1;
constexpr date::sys_days dayAfterLast = date::year(lastYear + 1) / 1 / 1;
// The last tick of 31 December 9999: the day after it, in ticks from the first day, less one.
constexpr std::int64_t lastTick = TickDuration(dayAfterLast - firstDay).count() - 1;
constexpr std::size_t fractionDigits = 7;

date::sys_days DayOf(std::int64_t ticks)
{
    // The count is never negative, so the division rounds down to the day: 864000000000 ticks, one
    // full day, give 2 January of the year 1.
    return firstDay + date::days(static_cast<int>(ticks / TimeSpan::ticksPerDay));
}

std::string FractionOf(std::int64_t ticks)
{
    // Leading zeros matter because these are decimal places: 5 ticks are "0000005", a quarter of a
    // second is "2500000".
    return fmt::format("{:0{}}", ticks % TimeSpan::ticksPerSecond, fractionDigits);
}

/// The offset at a local reading: a first guess finds the moment, whose own offset is right across a change of summer time.
TimeSpan OffsetAtLocal(DateTime local)
{
    // Where clocks go from +1 to +2 at 01:00 UTC, a local 01:30 is first looked up as 01:30 UTC
    // and gets +2. That points to 23:30 UTC the day before, whose offset of +1 is the right one.
    return Calendar::UtcOffset(local - Calendar::UtcOffset(local));
}

struct DateLayout
{
    const char* pattern;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// Dots put the day first and slashes the month: 03.04.2024 is 3 April, 03/04/2024 is 4 March.
// Layouts without a stated kind give a reading without a zone.
constexpr DateLayout dateLayouts[] = {{"%FT%TZ", DateTimeKind::Utc},
                                      {"%FT%T%Ez", DateTimeKind::Local},
                                      {"%FT%T"},
                                      {"%F %T"},
                                      {"%F %R"},
                                      {"%F"},
                                      {"%d.%m.%Y %T"},
                                      {"%d.%m.%Y %R"},
                                      {"%d.%m.%Y"},
                                      {"%m/%d/%Y %T"},
                                      {"%m/%d/%Y %R"},
                                      {"%m/%d/%Y"}};
}

// Clamping here is what makes arithmetic stop at the ends of the calendar: a negative count
// becomes 0.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : count(std::clamp<std::int64_t>(ticks, 0, lastTick)), zone(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : zone(kind)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The year and month are tested first, and the chain stops at the first failure, so
    // DaysInMonth is asked only about a real month. Second 60 is refused too, so a leap second
    // cannot be expressed.
    if (!within(year, 1, lastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    const date::sys_days midnight = date::year(year) / month / day;
    count = TickDuration(midnight - firstDay).count() + TimeSpan(hour, minute, second).ticks();
}

DateTime DateTime::MaxValue()
{
    return DateTime(lastTick);
}

DateTime DateTime::UnixEpoch()
{
    return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month)
{
    // The library resolves "last" with leap years in mind: February has 29 days in 2024 and 28 in
    // 1900.
    return static_cast<int>(static_cast<unsigned>((date::year(year) / month / date::last).day()));
}

namespace
{
/// Whether the text has the layout's shape. The date library reads the seconds into a number that it leaves unset when
/// they are not there, and converts that number all the same, so only a text of the right shape may reach it.
bool HasShapeOf(std::string_view text, std::string_view pattern)
{
    // The position in the text, shared by the helpers below. It moves forward as they match and
    // never goes back.
    std::size_t at = 0;
    // Takes as many digits as it finds, up to the upper limit. A digit beyond that stays for the
    // next step, which then fails on it.
    const auto digits = [&](std::size_t fewest, std::size_t most) {
        std::size_t count = 0;
        for (; at < text.size() && count < most && text[at] >= '0' && text[at] <= '9'; ++at)
            ++count;
        return count >= fewest;
    };
    const auto literal = [&](char expected) { return at < text.size() && text[at] == expected && (++at, true); };
    const auto time = [&](bool withSeconds) {
        if (!digits(1, 2) || !literal(':') || !digits(1, 2))
            return false;
        // A point after the seconds must be followed by one to seven digits, as many as a tick can
        // hold. An eighth is left over and fails the text.
        return !withSeconds || (literal(':') && digits(1, 2) && (!literal('.') || digits(1, fractionDigits)));
    };

    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] != '%')
        {
            if (!literal(pattern[i]))
                return false;
            continue;
        }
        // A field name is one character, or two when it starts with E. Skipping its length here
        // leaves the loop's own step to pass the percent sign.
        const std::string_view field = pattern.substr(i + 1, pattern.substr(i + 1).starts_with('E') ? 2 : 1);
        i += field.size();
        // The last branch serves both day and month. An offset fits as "+02:00" or "+02", but
        // "+0200" does not, because its last two digits are left over.
        const bool fits = field == "F"    ? digits(1, 4) && literal('-') && digits(1, 2) && literal('-') && digits(1, 2)
                          : field == "T"  ? time(true)
                          : field == "R"  ? time(false)
                          : field == "Ez" ? (literal('+') || literal('-')) && digits(2, 2) && (!literal(':') || digits(2, 2))
                          : field == "Y"  ? digits(1, 4)
                                          : digits(1, 2);
        if (!fits)
            return false;
    }
    // Text left over after the pattern means another layout, so "2024-03-09 18:05" does not pass
    // for a bare date.
    return at == text.size();
}
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    for (const auto& [pattern, kind] : dateLayouts)
    {
        if (!HasShapeOf(text, pattern))
            continue;
        std::istringstream stream{std::string(text)};
        // Keeps the result independent of the global locale the program may have set.
        stream.imbue(std::locale::classic());
        date::sys_time<TickDuration> moment;
        // The right shape can still name no real date, such as 2024-02-30, and the library then
        // fails the stream.
        if (!date::from_stream(stream, pattern, moment) || stream.peek() != std::istringstream::traits_type::eof())
            continue;
        const auto ticks = (moment - firstDay).count();
        // The parser has taken a stated offset out, which leaves UTC.
        if (kind == DateTimeKind::Local)
            return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
        return DateTime(ticks, kind);
    }
    return std::nullopt;
}

int DateTime::year() const
{
    return static_cast<int>(date::year_month_day(DayOf(count)).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(count)).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(count)).day()));
}

int DateTime::dayOfWeek() const
{
    return static_cast<int>(date::weekday(DayOf(count)).c_encoding());
}

int DateTime::dayOfYear() const
{
    // Whole days since this year's first midnight, counted from 1: 31 December 2024 gives 366.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::AddMonths(int months) const
{
    // Months are numbered in one row from the year 0, so that 12 is January of the year 1. For 31
    // January 2024 plus one month the index is 24289, which splits into 2024 and February, and the
    // day drops to 29.
    const int index = std::clamp(year() * 12 + month() - 1 + months, 12, lastYear * 12 + 11);
    const int newYear = index / 12;
    const int newMonth = index % 12 + 1;
    // The constructor takes whole seconds at most, so the time of day is added separately to keep
    // its fraction.
    return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth)), 0, 0, 0, zone) + timeOfDay();
}

DateTime DateTime::ToUniversalTime() const
{
    // The same count is relabelled as UTC and the offset taken off: 20:05 local at +2 becomes
    // 18:05 UTC.
    return zone == DateTimeKind::Utc ? *this : DateTime(count, DateTimeKind::Utc) - OffsetAtLocal(*this);
}

DateTime DateTime::ToLocalTime() const
{
    return zone == DateTimeKind::Local ? *this : DateTime(count, DateTimeKind::Local) + Calendar::UtcOffset(*this);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // The division cuts towards zero, so half a second before 1970 gives 0, not -1.
    return (ToUniversalTime() - UnixEpoch()).ticks() / TimeSpan::ticksPerSecond;
}

std::string DateTime::ToIsoString() const
{
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    const std::string fraction = FractionOf(count);
    // Trailing zeros are cut, which turns "2500000" into ".25". A whole second has no other digit
    // and gets no point at all.
    if (const auto lastDigit = fraction.find_last_not_of('0'); lastDigit != std::string::npos)
        text += "." + fraction.substr(0, lastDigit + 1);
    if (zone == DateTimeKind::Utc)
        text += 'Z';
    if (zone == DateTimeKind::Local)
    {
        const TimeSpan offset = OffsetAtLocal(*this);
        // The sign comes from the whole offset, because the hours alone lose it: minus 30 minutes
        // has 0 hours and must read "-00:30".
        text +=
            fmt::format("{}{:02}:{:02}", offset.ticks() < 0 ? '-' : '+', std::abs(offset.hours()), std::abs(offset.minutes()));
    }
    return text;
}

std::string DateTime::ToString(std::string_view format) const
{
    std::string text;
    while (!format.empty())
    {
        const char letter = format.front();
        // When the rest of the format is one repeated letter the search finds nothing and returns
        // a huge position, which the minimum turns into the remaining length.
        const std::size_t run = std::min(format.find_first_not_of(letter), format.size());
        // One or two y give the year within its century, 24 for 2024. For the other numeric fields
        // the run is a least width and cuts nothing: "d" writes 9 as "9" and "dd" as "09".
        const std::pair<char, int> fields[] = {{'y', run <= 2 ? year() % 100 : year()},
                                               {'M', month()},
                                               {'d', day()},
                                               {'H', hour()},
                                               {'m', minute()},
                                               {'s', second()}};
        // A run of f is cut rather than rounded: "fff" takes the first three of the seven digits,
        // and a run above seven yields seven.
        if (const auto field = std::ranges::find(fields, letter, &std::pair<char, int>::first); field != std::end(fields))
            text += fmt::format("{:0{}}", field->second, run);
        else if (letter == 'f')
            text += FractionOf(count).substr(0, run);
        else
            text.append(run, letter);
        format.remove_prefix(run);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // The span is clamped before the addition, so the sum stays within twice the calendar's
    // length, which 64 bits hold. The constructor then clamps the result.
    return DateTime(count + std::clamp(span.ticks(), -lastTick, lastTick), zone);
}
}
