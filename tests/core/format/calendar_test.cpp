// Week start, day names, the derived date/time formats and the date arithmetic.
#include "core/format/calendar.h"

#include "support/print_qstring.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Builds the calendar for one locale and puts the test default back afterwards.
class CalendarLocale {
public:
    // Rebuilds the shared calendar for the given locale. The destructor rebuilds it for US
    // English, so later tests see the default again.
    explicit CalendarLocale(const QLocale& locale) { InitCalendar(locale); }
    ~CalendarLocale() { InitCalendar(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST(CalendarWeek, DayNamesStartWithTheLocalesFirstDay)
{
    {
        CalendarLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
        // Weekday numbers are 1 for Sunday and 7 for Saturday, and DayName(1) is always the
        // locale's first day.
        EXPECT_EQ(Calendar().firstDayOfWeek, 1);
        const char* expected[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                   "Thursday", "Friday", "Saturday"};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(DayName(i + 1), QString::fromLatin1(expected[i])) << i;
    }
    {
        CalendarLocale de(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Calendar().firstDayOfWeek, 2);
        const char* expected[7] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                   "Freitag", "Samstag",  "Sonntag"};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(DayName(i + 1), QString::fromLatin1(expected[i])) << i;
    }
    {
        // Iran's week starts on Saturday: the one start that is neither Sunday nor Monday.
        const QLocale fa(QLocale::Persian, QLocale::Iran);
        CalendarLocale iran(fa);
        EXPECT_EQ(Calendar().firstDayOfWeek, 7);
        // QLocale numbers days 1 for Monday to 7 for Sunday. With a Saturday start, DayName(1) is
        // day 6, DayName(2) is day 7 (Sunday), and DayName(7) is day 5 (Friday).
        EXPECT_EQ(DayName(1), fa.standaloneDayName(6));
        EXPECT_EQ(DayName(2), fa.standaloneDayName(7));
        EXPECT_EQ(DayName(7), fa.standaloneDayName(5));
    }
    // These two checks run after the scopes have closed, under the restored default. Indexes
    // outside 1..7 give an empty name.
    EXPECT_TRUE(DayName(0).isEmpty());
    EXPECT_TRUE(DayName(8).isEmpty());
}

TEST(CalendarFormats, FollowTheLocale)
{
    {
        CalendarLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
        // All formats are read from the shared calendar that InitCalendar filled in for this
        // locale.
        EXPECT_EQ(Calendar().longDateFormat, "dddd, MMMM d, yyyy");
        EXPECT_EQ(Calendar().dayMonthFormat, "dddd, MMMM d");
        EXPECT_EQ(Calendar().shortDateFormat, "M/d/yyyy");
        EXPECT_EQ(Calendar().timeFormat, "h:mm AP");
        EXPECT_EQ(Calendar().timePickerFormat, "h:mm AP");
    }
    {
        CalendarLocale de(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Calendar().dayMonthFormat, "dddd, d. MMMM");
        EXPECT_EQ(Calendar().shortDateFormat, "dd.MM.yyyy");
        EXPECT_EQ(Calendar().timeFormat, "HH:mm");
        EXPECT_EQ(Calendar().timePickerFormat, "HH:mm");
    }
}

TEST(CalendarFormats, DayMonthFormatDropsTheYear)
{
    const struct {
        const char* longFormat;
        const char* dayMonth;
    } cases[] = {
        {"dddd, MMMM d, yyyy", "dddd, MMMM d"},
        {"dddd d MMMM yyyy", "dddd d MMMM"},
        {"d MMMM", "d MMMM"},
        // The word that joins month and year goes with the year.
        {"dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' MMMM"},
        // A "y" inside quotes is text, not the year.
        {"d 'day' MMMM yyyy", "d 'day' MMMM"},
        // Year first or inside: the year and its joint go, the day and month stay.
        {"yyyy. MMMM d., dddd", "MMMM d., dddd"},
        {"yyyy\u5e74M\u6708d\u65e5dddd", "M\u6708d\u65e5dddd"},
        {"dddd, yyyy. 'gada' d. MMMM", "dddd, d. MMMM"},
        {"MMMM yyyy", "MMMM"},
    };
    // Removes the year together with the text or punctuation joining it to the month, and leaves
    // quoted text alone.
    for (const auto& c : cases)
        EXPECT_EQ(DayMonthFormatOf(QString::fromUtf8(c.longFormat)), QString::fromUtf8(c.dayMonth))
            << c.longFormat;
}

TEST(CalendarFormats, ShortDateGetsAFourDigitYear)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"M/d/yy", "M/d/yyyy"},
        {"dd.MM.yyyy", "dd.MM.yyyy"},
        {"yy. M. d.", "yyyy. M. d."},
        {"d 'yy' M yy", "d 'yy' M yyyy"},
    };
    // Widens only an unquoted "yy" to "yyyy". A quoted 'yy' and an existing "yyyy" are left as
    // they are.
    for (const auto& c : cases)
        EXPECT_EQ(FourDigitYearFormat(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
}

TEST(CalendarFormats, TimeFormatsWithoutSecondsAndPickerForms)
{
    // Drops the seconds, any fraction and the separator before them, while keeping the AM/PM
    // marker.
    EXPECT_EQ(TimeFormatWithoutSeconds("HH:mm:ss"), "HH:mm");
    EXPECT_EQ(TimeFormatWithoutSeconds("h:mm:ss AP"), "h:mm AP");
    EXPECT_EQ(TimeFormatWithoutSeconds("h:mm:ss.zzz"), "h:mm");
    EXPECT_EQ(TimeFormatWithoutSeconds("HH:mm"), "HH:mm");

    const struct {
        const char* in;
        const char* picker;
    } cases[] = {
        {"h:mm AP", "h:mm AP"}, {"hh:mm AP", "hh:mm AP"}, {"AP h:mm", "h:mm AP"},
        {"H:mm", "H:mm"},       {"HH:mm", "HH:mm"},       {"HH:mm:ss", "HH:mm"},
    };
    // Picker forms put AM/PM after the time, so "AP h:mm" becomes "h:mm AP", and they drop the
    // seconds.
    for (const auto& c : cases)
        EXPECT_EQ(TimePickerFormatOf(QString::fromLatin1(c.in)), QString::fromLatin1(c.picker))
            << c.in;
}

TEST(CalendarArithmetic, LeapYearsAndMonthLengths)
{
    // Leap years follow the Gregorian rule: divisible by 4, except centuries not divisible by 400.
    // So 2000 is a leap year and 1900 is not.
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2003));
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2003, 4), 30);
    EXPECT_EQ(DaysInMonth(2003, 12), 31);
    // Months outside 1..12 have 0 days.
    EXPECT_EQ(DaysInMonth(2003, 0), 0);
    EXPECT_EQ(DaysInMonth(2003, 13), 0);
}

TEST(CalendarArithmetic, ValidDateTimes)
{
    // Valid values run from 1980-01-01 00:00 to 2099-12-31 23:59. A date must exist in its month,
    // the hour must be below 24 and the minute below 60.
    const struct {
        PackedDateTime value;
        bool valid;
    } cases[] = {
        {{{2004, 2, 29}, 12, 0}, true},   {{{2003, 2, 29}, 12, 0}, false},
        {{{1980, 1, 1}, 0, 0}, true},     {{{1979, 12, 31}, 23, 59}, false},
        {{{1900, 6, 1}, 0, 0}, false},    {{{0, 6, 1}, 0, 0}, false},
        {{{2099, 12, 31}, 23, 59}, true}, {{{2100, 1, 1}, 0, 0}, false},
        {{{2005, 0, 1}, 0, 0}, false},    {{{2005, 13, 1}, 0, 0}, false},
        {{{2005, 4, 31}, 0, 0}, false},   {{{2005, 4, 0}, 0, 0}, false},
        {{{2005, 4, 1}, 24, 0}, false},   {{{2005, 4, 1}, 23, 60}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDateTime(c.value), c.valid)
            << c.value.date.year << "-" << int(c.value.date.month) << "-" << int(c.value.date.day)
            << " " << int(c.value.hour) << ":" << int(c.value.minute);
}

TEST(CalendarArithmetic, ComparisonsOrderFieldByField)
{
    const struct {
        PackedDateTime a;
        PackedDateTime b;
        int sign;
    } cases[] = {
        {{{2005, 4, 1}, 10, 0}, {{2005, 4, 1}, 10, 0}, 0},
        {{{2004, 12, 31}, 23, 59}, {{2005, 1, 1}, 0, 0}, -1},
        {{{2005, 2, 1}, 0, 0}, {{2005, 1, 31}, 23, 59}, 1},
        {{{2005, 1, 2}, 0, 0}, {{2005, 1, 1}, 23, 59}, 1},
        {{{2005, 1, 1}, 9, 59}, {{2005, 1, 1}, 10, 0}, -1},
        {{{2005, 1, 1}, 10, 1}, {{2005, 1, 1}, 10, 0}, 1},
    };
    // Only the sign of a comparison counts, since its magnitude is not fixed.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(CompareDateTime(c.a, c.b)), c.sign);
        // Swapping the arguments must flip the sign, and equal values must give 0 both ways.
        EXPECT_EQ(sign(CompareDateTime(c.b, c.a)), -c.sign);
    }
    EXPECT_EQ(CompareDate({2005, 1, 1}, {2005, 1, 1}), 0);
    EXPECT_LT(CompareDate({2005, 1, 1}, {2005, 1, 2}), 0);
    EXPECT_GT(CompareDate({2006, 1, 1}, {2005, 12, 31}), 0);
    EXPECT_LT(CompareTime(9, 59, 10, 0), 0);
    EXPECT_GT(CompareTime(10, 1, 10, 0), 0);
    EXPECT_EQ(CompareTime(10, 0, 10, 0), 0);
    // Time of day only: the dates do not count.
    EXPECT_LT(CompareTime(PackedDateTime{{2009, 1, 1}, 8, 0}, PackedDateTime{{2001, 1, 1}, 9, 0}),
              0);
}

}  // namespace
}  // namespace korvel
