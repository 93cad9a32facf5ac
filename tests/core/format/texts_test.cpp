// Date, time, duration and line-number texts and file-dialog filters.
#include "core/format/texts.h"

#include "core/format/calendar.h"
#include "support/print_qstring.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Switches the shared calendar locale for one scope and puts en_US back afterwards, so later tests
// see the default.
class CalendarLocale {
public:
    explicit CalendarLocale(const QLocale& locale) { InitCalendar(locale); }
    ~CalendarLocale() { InitCalendar(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST(DateTexts, FollowTheCalendarsLocale)
{
    {
        CalendarLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(LongDateText({2024, 2, 29}), "Thursday, February 29, 2024");
        EXPECT_EQ(ShortDateText({2024, 3, 5}), "3/5/2024");
        EXPECT_EQ(TimeText(13, 5), "1:05 PM");
        EXPECT_EQ(TimeText(0, 0), "12:00 AM");
    }
    {
        CalendarLocale de(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(LongDateText({2024, 2, 29}), "Donnerstag, 29. Februar 2024");
        EXPECT_EQ(ShortDateText({2024, 3, 5}), "05.03.2024");
        EXPECT_EQ(TimeText(13, 5), "13:05");
        // With year 0, the weekday is that of 2000.
        EXPECT_EQ(DayMonthText({0, 2, 29}), "Dienstag, 29. Februar");
    }
}

TEST(DateTexts, DayMonthShowsTheTwentyNinthOfFebruaryWithoutAYear)
{
    CalendarLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
    // Holidays of every year have year 0; the text uses 2000, a leap year.
    EXPECT_EQ(DayMonthText({0, 2, 29}), "Tuesday, February 29");
    // The given year is not used either: 25 December is named as in 2000, a Monday.
    EXPECT_EQ(DayMonthText({2003, 12, 25}), "Monday, December 25");
}

// February 2003 has 28 days, month 13 and 31 April do not exist, and 24:00 and 10:60 are off the
// clock, so each gives empty text.
TEST(DateTexts, ImpossibleDatesAndTimesAreEmpty)
{
    EXPECT_TRUE(LongDateText({2003, 2, 29}).isEmpty());
    EXPECT_TRUE(ShortDateText({2003, 13, 1}).isEmpty());
    EXPECT_TRUE(DayMonthText({0, 4, 31}).isEmpty());
    EXPECT_TRUE(TimeText(24, 0).isEmpty());
    EXPECT_TRUE(TimeText(10, 60).isEmpty());
}

TEST(DurationTexts, HoursAreNotFoldedIntoDays)
{
    const struct {
        int64_t seconds;
        const char* duration;
        const char* ring;
    } cases[] = {
        {0, "0:00:00", "0:00"},
        {59, "0:00:59", "0:59"},
        {75, "0:01:15", "1:15"},
        {3600, "1:00:00", "60:00"},
        {25 * 3600 + 61, "25:01:01", "1501:01"},
    };
    // The ring time has no hour field and counts whole minutes: 25 h 1 min 1 s is 90061 s, which
    // is 1501 minutes and 1 second.
    for (const auto& c : cases) {
        EXPECT_EQ(DurationText(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(RingTimeText(c.seconds), c.ring) << c.seconds;
    }
}

TEST(NumberTexts, LineNumberForms)
{
    const struct {
        int64_t number;
        int index;
        const char* extension;
        const char* trunk;
    } cases[] = {
        {7, 0, "7", "7"},         {7, 1, "07", "07"},
        {7, 2, "007", "007"},     {7, 3, "0007", "0007"},
        {7, 4, "00007", "00007"}, {7, 5, "7", "000007"},  // the sixth form exists for trunks only
        {7, 9, "7", "7"},         {123456, 2, "123456", "123456"},
        {-1, 2, "", ""},          {0xFFFFFFFF, 2, "", ""},
    };
    // Form index n pads to n + 1 digits, and a longer number is not cut; index 9 adds no padding,
    // while -1 and 0xFFFFFFFF give empty text.
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionText(c.number, c.index), c.extension) << c.number << " @" << c.index;
        EXPECT_EQ(TrunkText(c.number, c.index), c.trunk) << c.number << " @" << c.index;
    }
    // NumberText picks the form index by kind: extensions use the first (2, three digits), trunks
    // the second (3, four digits), and plain numbers neither.
    EXPECT_EQ(NumberText(7, kNumberPlain, 2, 3), "7");
    EXPECT_EQ(NumberText(7, kNumberExtension, 2, 3), "007");
    EXPECT_EQ(NumberText(7, kNumberTrunk, 2, 3), "0007");
    EXPECT_EQ(NumberText(-1, kNumberTrunk, 2, 3), "");
}

TEST(FileDialogFilters, KindsInTheOrderGiven)
{
    // Filters are joined by ";;", and unknown kinds such as 7 and -1 are dropped.
    EXPECT_EQ(FileDialogFilter({kFileCalls, kFileAll}),
              "Call database files (*.kvl);;All files (*)");
    EXPECT_EQ(FileDialogFilter({kFileText, kFileCsv, kFileAll}),
              "Text files (*.txt);;CSV files (*.csv);;All files (*)");
    EXPECT_EQ(FileDialogFilter({kFileLanguage}), "Language files (*.lng)");
    EXPECT_EQ(FileDialogFilter({7, kFileCsv, -1}), "CSV files (*.csv)");
    EXPECT_EQ(FileKindExtension(kFileCalls), ".kvl");
    EXPECT_EQ(FileKindExtension(kFileAll), "");
}

}  // namespace
}  // namespace korvel
