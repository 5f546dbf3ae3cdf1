/*
 * Checks that date text survives a round trip through the parser, that arithmetic follows the
 * calendar and clamps at both ends of its range, and that the clock can be held still and moved by
 * hand. The zone offset and the frozen time are static state of Calendar, so the tests that depend
 * on them set them first.
 */
#include "engine/platform/Calendar.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DateTime, SavedDatesComeBackWithTheirTicksAndZone)
{
    // Has to match the -03:30 of the last entry below: that text comes back as Local, and a Local
    // date prints with this offset.
    Calendar::SetUtcOffset(TimeSpan(-3, -30, 0));
    const std::pair<const char*, DateTimeKind> dates[] = {{"0001-01-01T00:00:00", DateTimeKind::Unspecified},
                                                          {"9999-12-31T23:59:59.9999999", DateTimeKind::Unspecified},
                                                          {"2024-02-29T18:05:00.25Z", DateTimeKind::Utc},
                                                          {"2024-02-29T18:05:00.0000001-03:30", DateTimeKind::Local}};
    for (const auto& [text, kind] : dates)
    {
        const auto date = DateTime::Parse(text);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->kind(), kind) << text;
        EXPECT_EQ(date->ToIsoString(), text);
    }
    // 01:00 at +03:00 is 22:00 UTC on the day before, which in a leap year is 29 February.
    EXPECT_EQ(DateTime::Parse("2024-03-01T01:00:00+03:00")->ToUniversalTime().ToIsoString(), "2024-02-29T22:00:00Z");
    EXPECT_EQ(DateTime::Parse("09.03.2024 07:05:00")->ToString("d/M/yy HH:mm:ss.ff"), "9/3/24 07:05:00.00");
    EXPECT_EQ(DateTime::Parse("2024-3-1 7:05")->ToIsoString(), "2024-03-01T07:05:00");
    // A time cut short once had its seconds read from nowhere.
    for (const char* nonsense : {"", "soon", "2023-02-29T00:00:00", "2024-01-01T25:00:00", "2024-01-01T00:00:00 and more",
                                 "2007-01-01T0/:00:00", "2007-01-01T00:00:", "2007-01-01T00:00:00.", "01.01.2007 00:0x"})
        EXPECT_FALSE(DateTime::Parse(nonsense)) << nonsense;
}

TEST(DateTime, ArithmeticKnowsTheCalendarAndStopsAtItsEnds)
{
    // The 719,162 days from 0001-01-01 to 1970-01-01, times 864,000,000,000 ticks of 100 ns a day.
    EXPECT_EQ(DateTime::UnixEpoch().ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 3, 10).dayOfWeek(), 0);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    // The span is some 63.8 billion seconds, far past what an int holds, so the result stops at
    // the maximum instead of wrapping.
    EXPECT_EQ((DateTime(2024, 1, 1) - DateTime()).wholeSeconds(), std::numeric_limits<int>::max());
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, AFrozenCalendarMovesOnlyWhenItIsAdvanced)
{
    Calendar::Freeze(DateTime(2024, 6, 1, 23, 0, 0));
    Calendar::SetUtcOffset(TimeSpan(2, 0, 0));
    // 23:00 becomes 23:30 UTC, and two hours ahead of that it is already 01:30 on the next day.
    Calendar::Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Calendar::UtcNow().ToIsoString(), "2024-06-01T23:30:00Z");
    EXPECT_EQ(Calendar::Now().ToIsoString(), "2024-06-02T01:30:00+02:00");
}
