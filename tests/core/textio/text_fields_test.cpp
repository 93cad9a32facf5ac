/*
 * Checks the field parsers used by text import: clock times with an optional am/pm mark, the flag
 * test and the Excel text marker.
 */
#include "core/textio/text_fields.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ParseImportTime, ReadsTwelveAndTwentyFourHourClockTexts)
{
    struct Case {
        const char* text;
        int hour;
        int minute;
    };
    // Hours above 23 and minutes above 59 are capped, and 12 with am becomes 0. Pm adds 12 only
    // below 12, the minute takes at most two digits ("07:305" gives 30), and a mark after a blank
    // is not read.
    const Case cases[] = {
        {"7:5", 7, 5},        {"12:30pm", 12, 30}, {"12:00am", 0, 0}, {"1:05PM", 13, 5},
        {"11:59 PM", 11, 59}, {"25:70", 23, 59},   {"24:00", 23, 0},  {"23:10pm", 23, 10},
        {"12:05a", 0, 5},     {"11:30a", 11, 30},  {"07:305", 7, 30}, {"0:0", 0, 0},
    };
    for (const Case& c : cases) {
        int hour = -1;
        int minute = -1;
        ParseImportTime(QString::fromLatin1(c.text), hour, minute);
        EXPECT_EQ(c.hour, hour) << c.text;
        EXPECT_EQ(c.minute, minute) << c.text;
    }
}

TEST(ParseImportTime, LeavesTheTimeWithoutBothNumbers)
{
    // Each text lacks a one- or two-digit hour at its start, the colon or a minute digit, so the
    // preset 4:44 must stay untouched.
    for (const char* text : {"9", "", ":30", "7:", "7-30", " 7:30", "123:45", "a7:30", "7:x"}) {
        int hour = 4;
        int minute = 44;
        ParseImportTime(QString::fromLatin1(text), hour, minute);
        EXPECT_EQ(4, hour) << text;
        EXPECT_EQ(44, minute) << text;
    }
}

TEST(ParseImportFlag, IsSetByAOneAnywhere)
{
    for (const char* text : {"1", "01", "yes1", " 1 "})
        EXPECT_TRUE(ParseImportFlag(QString::fromLatin1(text))) << text;
    for (const char* text : {"0", "no", "", "yes", "2"})
        EXPECT_FALSE(ParseImportFlag(QString::fromLatin1(text))) << text;
}

TEST(ExcelText, AppendsANoBreakSpaceToNonEmptyTexts)
{
    EXPECT_EQ(QStringLiteral("0049301234") + QChar(0xA0), ExcelText(QStringLiteral("0049301234")));
    EXPECT_TRUE(ExcelText(QString()).isEmpty());
}

}  // namespace
}  // namespace korvel
