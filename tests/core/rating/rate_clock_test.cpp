// The rating clock's calendar must agree with QDate everywhere calls can lie.
#include "core/rating/rate_clock.h"

#include <QDate>
#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(CivilDate, AgreesWithQDateAcrossCenturies)
{
    // Offsets from QDate's Julian day of 1970-01-01, so both calendars count days from the same
    // origin as DaysFromCivil.
    const qint64 epoch = QDate(1970, 1, 1).toJulianDay();
    // About 410 years either side of 1970, crossing the century leap rules of 1600 through 2300.
    for (int64_t days = -150000; days <= 150000; days += 7) {
        const QDate q = QDate::fromJulianDay(epoch + days);
        const CivilDate d = CivilFromDays(days);
        ASSERT_EQ(q.year(), d.year) << days;
        ASSERT_EQ(q.month(), d.month) << days;
        ASSERT_EQ(q.day(), d.day) << days;
        // The inverse must return the same day count, so the two conversions round-trip.
        ASSERT_EQ(days, DaysFromCivil(d.year, d.month, d.day));
        // QDate numbers Monday 1 to Sunday 7, so the clock's weekday is one less.
        ASSERT_EQ(q.dayOfWeek() - 1, WeekdayFromDays(days)) << days;  // Monday 0
    }
}

TEST(CivilDate, OutOfRangeMonthsAndDaysRollOver)
{
    // Month 13 is the next January and month 0 the previous December. Day 0 is the last day of the
    // month before, and 29 February 2003 is 1 March.
    EXPECT_EQ(DaysFromCivil(2004, 1, 1), DaysFromCivil(2003, 13, 1));
    EXPECT_EQ(DaysFromCivil(2002, 12, 1), DaysFromCivil(2003, 0, 1));
    EXPECT_EQ(DaysFromCivil(2003, 4, 30), DaysFromCivil(2003, 5, 0));
    EXPECT_EQ(DaysFromCivil(2003, 3, 1), DaysFromCivil(2003, 2, 29));
}

// Dates as a damaged file may hold them: the clock's date is always the normal form of its day.
TEST(RateClock, StartsOnTheNormalFormOfAnyDate)
{
    // Years at both ends of uint16_t plus century and leap years, with months 0 to 14 and days 0
    // to 32, most of them invalid.
    for (const uint16_t year : {uint16_t(0), uint16_t(1), uint16_t(1900), uint16_t(2000),
                                uint16_t(2003), uint16_t(2004), uint16_t(65535)})
        for (uint8_t month = 0; month <= 14; ++month)
            for (uint8_t day = 0; day <= 32; ++day) {
                const uint8_t hour = day % 26;  // 24 and 25 roll into the next day
                const RateClock clock = RateClock::Start({{year, month, day}, hour, 59});
                const CivilDate expected = CivilFromDays(clock.dayNumber);
                // Hours of 24 and 25 add one day and keep their remainder: hour 25 gives the next
                // day and second 1 × 3600 + 59 × 60 = 7140.
                ASSERT_EQ(DaysFromCivil(year, month, day) + hour / 24, clock.dayNumber);
                ASSERT_EQ(hour % 24 * 3600 + 59 * 60, clock.second);
                ASSERT_EQ(expected.year, clock.date.year);
                ASSERT_EQ(expected.month, clock.date.month);
                ASSERT_EQ(expected.day, clock.date.day) << year << "-" << int(month);
            }
}

struct AdvanceCase {
    PackedDateTime start;
    int64_t seconds;
    CivilDate date;
    int hour, minute, second;
};

TEST(RateClock, AdvancesAcrossMidnightMonthAndYearEnds)
{
    // The 400-day case spans 29 February 2004: 366 days reach 2004-05-05, and 34 more give
    // 2004-06-08.
    const AdvanceCase cases[] = {
        {{{2003, 5, 5}, 23, 59}, 60, {2003, 5, 6}, 0, 0, 0},
        {{{2003, 5, 5}, 23, 59}, 59, {2003, 5, 5}, 23, 59, 59},
        {{{2003, 4, 30}, 23, 0}, 3600 + 61, {2003, 5, 1}, 0, 1, 1},
        {{{2003, 12, 31}, 23, 59}, 120, {2004, 1, 1}, 0, 1, 0},
        {{{2004, 2, 28}, 12, 0}, 86400, {2004, 2, 29}, 12, 0, 0},
        {{{2003, 2, 28}, 12, 0}, 86400, {2003, 3, 1}, 12, 0, 0},
        {{{2003, 5, 5}, 0, 0}, -1, {2003, 5, 4}, 23, 59, 59},
        {{{2003, 1, 1}, 0, 30}, -3600, {2002, 12, 31}, 23, 30, 0},
        {{{2003, 5, 5}, 10, 0}, 400LL * 86400, {2004, 6, 8}, 10, 0, 0},
    };
    for (const AdvanceCase& c : cases) {
        RateClock clock = RateClock::Start(c.start);
        clock.Advance(c.seconds);
        EXPECT_EQ(c.date.year, clock.date.year) << c.seconds;
        EXPECT_EQ(c.date.month, clock.date.month) << c.seconds;
        EXPECT_EQ(c.date.day, clock.date.day) << c.seconds;
        EXPECT_EQ(c.hour, clock.Hour()) << c.seconds;
        EXPECT_EQ(c.minute, clock.Minute()) << c.seconds;
        EXPECT_EQ(c.second, clock.Second()) << c.seconds;
        EXPECT_EQ(DaysFromCivil(c.date.year, c.date.month, c.date.day), clock.dayNumber);
    }
}

}  // namespace
}  // namespace korvel
