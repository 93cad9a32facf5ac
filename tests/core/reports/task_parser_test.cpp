/*
 * Tests the parsing of report tasks at three levels: a scan that pulls quoted keyword values out
 * of text, the reading of dates and numbers from those values, and ParseTask. ParseTask checks a
 * whole task, given inline or as an @-named file resolved against a home folder, and returns
 * either the task's fields or an error code with the argument at fault. Named dates are resolved
 * against a now passed in, so every case fixes the clock. The fixture stores one saved filter for
 * the filter keyword to name.
 */
#include "core/reports/task_parser.h"

#include "core/filter/call_filter.h"
#include "core/filter/filter_state.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

// Narrows plain ints into the packed fields, so expected values can be written as literal numbers.
PackedDateTime At(int y, int m, int d, int h, int min)
{
    return PackedDateTime{
        PackedDate{static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d)},
        static_cast<uint8_t>(h), static_cast<uint8_t>(min)};
}

// Noon by default; the yesterday cases pass times at the very start and end of a day to show that
// the hour does not move the date.
QDateTime Now(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// A task holding the four keywords the error cases show to be required: from, to, report and out.
const QString kFull = QStringLiteral(R"(from="20240101" to="20240131" report="sum" out="x")");

// --- The keyword scan ---------------------------------------------------------------------

TEST(TaskKeywordScan, ReadsEveryKeywordInAnyOrderAndCase)
{
    // Keyword names match in any case and order, and the value is everything between the quotes
    // after the keyword's "=", with surrounding blanks trimmed.
    const TaskValues v = ScanTaskKeywords(QStringLiteral(
        R"(DETAIL=" Ann Lee " out="r.htm" Type="2" report="summary" calls="/data/c" )"
        R"(filter="Mine" to="20240131" from="20240101")"));
    EXPECT_EQ(QStringLiteral("20240101"), v[kTaskFrom]);
    EXPECT_EQ(QStringLiteral("20240131"), v[kTaskTo]);
    EXPECT_EQ(QStringLiteral("/data/c"), v[kTaskCalls]);
    EXPECT_EQ(QStringLiteral("Mine"), v[kTaskFilter]);
    EXPECT_EQ(QStringLiteral("summary"), v[kTaskReport]);
    EXPECT_EQ(QStringLiteral("r.htm"), v[kTaskOut]);
    EXPECT_EQ(QStringLiteral("2"), v[kTaskType]);
    EXPECT_EQ(QStringLiteral("Ann Lee"), v[kTaskDetail]);  // blanks inside the quotes trimmed
}

// The scan looks for the keyword's letters anywhere in the text, then takes the quoted value after
// the next "=", so a keyword found inside another value can read a neighbour's value. A missing
// "=", missing quotes or an unclosed quote all give an empty value.
TEST(TaskKeywordScan, FindsKeywordsAsPlainTextInsideValues)
{
    struct Case {
        const char* text;
        int keyword;
        const char* value;
    } cases[] = {
        // "to" is first found inside "today"; the next "=" is its own.
        {R"(from="today" to="yesterday")", kTaskTo, "yesterday"},
        {R"(from="today" to="yesterday")", kTaskFrom, "today"},
        // "to" inside "totals" reads on at the "=" of "from".
        {R"(report="totals" from="20240101" to="20240131")", kTaskTo, "20240101"},
        // "out" inside a calls path takes the value after the next "=".
        {R"(calls="/home/outbox" out="r")", kTaskOut, "r"},
        {R"(from "20240101")", kTaskFrom, ""},  // no "="
        {R"(from=20240101)", kTaskFrom, ""},    // no quotes
        {R"(from="20240101)", kTaskFrom, ""},   // no closing quote
        {R"(out="")", kTaskOut, ""},
        {"", kTaskReport, ""},
    };
    for (const Case& c : cases) {
        const TaskValues v = ScanTaskKeywords(QString::fromUtf8(c.text));
        EXPECT_EQ(QString::fromUtf8(c.value), v[c.keyword]) << c.text;
    }
}

TEST(TaskKeywordScan, KeepsPositionsWhenLowerCasingChangesLength)
{
    // U+0130 lower-cases to two characters under full case mapping; the scan must not shift.
    const TaskValues v =
        ScanTaskKeywords(QStringLiteral("detail=\"\u0130\u0130\u0130\" out=\"abc\" report=\"r\""));
    // Both values lie after the three expanding characters, so any shift in positions would show
    // in them.
    EXPECT_EQ(QStringLiteral("abc"), v[kTaskOut]);
    EXPECT_EQ(QStringLiteral("r"), v[kTaskReport]);
}

// --- Date forms ---------------------------------------------------------------------------

TEST(TaskDates, NamedFormsAndDigitForms)
{
    // current and previous name the first or last minute of this or the previous month, and today
    // and yesterday name a day. Eight digits give a date at 00:00 as a start or 23:59 as an end,
    // and twelve digits give the exact minute either way. Month ends follow leap years: February
    // 2024 ends on the 29th, February 2023 on the 28th.
    struct Case {
        const char* value;
        bool end;
        QDateTime now;
        PackedDateTime want;
    } cases[] = {
        {"current", false, Now(2024, 2, 10), At(2024, 2, 1, 0, 0)},
        {"current", true, Now(2024, 2, 10), At(2024, 2, 29, 23, 59)},  // leap year
        {"CURRENT", true, Now(2023, 2, 10), At(2023, 2, 28, 23, 59)},
        {"previous", false, Now(2024, 1, 15), At(2023, 12, 1, 0, 0)},
        {"previous", true, Now(2024, 1, 15), At(2023, 12, 31, 23, 59)},
        {"Previous", true, Now(2024, 3, 31), At(2024, 2, 29, 23, 59)},
        {"today", true, Now(2024, 12, 31), At(2024, 12, 31, 23, 59)},
        {"Today", false, Now(2024, 12, 31), At(2024, 12, 31, 0, 0)},
        {"yesterday", false, Now(2024, 3, 1, 0, 30), At(2024, 2, 29, 0, 0)},
        {"yesterday", true, Now(2024, 1, 1, 23, 59), At(2023, 12, 31, 23, 59)},
        {"20240315", false, Now(2000, 1, 1), At(2024, 3, 15, 0, 0)},
        {"20240315", true, Now(2000, 1, 1), At(2024, 3, 15, 23, 59)},
        {"202403151230", true, Now(2000, 1, 1), At(2024, 3, 15, 12, 30)},
        {"202403150705", false, Now(2000, 1, 1), At(2024, 3, 15, 7, 5)},
        // sscanf-style fields: blanks before a field do not count toward its width.
        {"2024 3 5", false, Now(2000, 1, 1), At(2024, 3, 5, 0, 0)},
    };
    for (const Case& c : cases) {
        const PackedDateTime got = TaskDateTime(QString::fromUtf8(c.value), c.end, c.now);
        EXPECT_EQ(c.want, got) << c.value << (c.end ? " as end" : " as start");
    }
}

TEST(TaskDates, MalformedValuesAreInvalid)
{
    // Only eight or twelve characters are read, and the date and time must exist; years 1979 and
    // 2100 are both refused, and unknown words such as tomorrow give an invalid result.
    const char* bad[] = {
        "202413011200",  // month 13
        "2024010112",    // ten characters: nothing is read
        "20240230",      // 30 February
        "2024013",       // seven characters
        "2024011",       // no day
        "2024010125xx",  // twelve characters, hour 25 and no minute
        "202401011",     // nine characters
        "abcdefgh",
        "19790101",  // before 1980
        "21000101",     "2024-1-5", "", "tomorrow",
    };
    for (const char* value : bad) {
        const PackedDateTime got = TaskDateTime(QString::fromUtf8(value), false, Now(2024, 5, 5));
        EXPECT_FALSE(IsValidDateTime(got)) << value;
    }
}

// Leading blanks are skipped, reading stops at the first non-digit, no digits give 0, and a value
// too large for int stops at 2147483647.
TEST(TaskNumber, ReadsLikeAtoi)
{
    EXPECT_EQ(3, TaskNumber(QStringLiteral("3")));
    EXPECT_EQ(7, TaskNumber(QStringLiteral(" 7abc")));
    EXPECT_EQ(-2, TaskNumber(QStringLiteral("-2")));
    EXPECT_EQ(0, TaskNumber(QStringLiteral("x9")));
    EXPECT_EQ(0, TaskNumber(QString()));
    EXPECT_EQ(2147483647, TaskNumber(QStringLiteral("99999999999999999999")));
}

// --- Whole tasks --------------------------------------------------------------------------

class TaskParseTest : public ::testing::Test {
protected:
    // Saved filter 0 is named Outgoing only, so filter="Outgoing only" resolves to index 0 and any
    // other name is invalid.
    void SetUp() override
    {
        SavedFilter saved{};
        QStringToAnsi(QStringLiteral("Outgoing only"), saved.name);
        ResetFilter(saved.filter);
        filters_.SetSavedFilters({saved});
    }

    // The temporary folder is the home folder that @-names and the calls path are resolved
    // against; unless a case passes its own clock, now is 10 February 2024 at noon.
    TaskParseResult Parse(const QString& text, const QDateTime& now = Now(2024, 2, 10))
    {
        return ParseTask(text, dir_.path(), now, filters_);
    }

    void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    FilterState filters_;
};

// Keywords left out take these defaults: no calls folder, filter index -1, type 0 and an empty
// detail.
TEST_F(TaskParseTest, FullTaskWithDefaults)
{
    const TaskParseResult r = Parse(kFull);
    ASSERT_EQ(kTaskOk, r.error);
    EXPECT_EQ(At(2024, 1, 1, 0, 0), r.task.from);
    EXPECT_EQ(At(2024, 1, 31, 23, 59), r.task.to);
    EXPECT_EQ(QStringLiteral("sum"), r.task.report);
    EXPECT_EQ(QStringLiteral("x"), r.task.out);
    EXPECT_TRUE(r.task.callsFolder.isEmpty());
    EXPECT_EQ(-1, r.task.filterIndex);
    EXPECT_EQ(0, r.task.type);
    EXPECT_TRUE(r.task.detail.isEmpty());
}

// A calls folder gains a trailing slash when it lacks one and keeps its own when it has one.
TEST_F(TaskParseTest, OptionalValues)
{
    const TaskParseResult r =
        Parse(kFull + QStringLiteral(
                          R"( calls="/srv/calls" filter="Outgoing only" type="1" detail="Ann")"));
    ASSERT_EQ(kTaskOk, r.error) << r.argument.toStdString();
    EXPECT_EQ(QStringLiteral("/srv/calls/"), r.task.callsFolder);
    EXPECT_EQ(0, r.task.filterIndex);
    EXPECT_EQ(1, r.task.type);
    EXPECT_EQ(QStringLiteral("Ann"), r.task.detail);

    const TaskParseResult slash = Parse(kFull + QStringLiteral(R"( calls="/srv/calls/")"));
    EXPECT_EQ(QStringLiteral("/srv/calls/"), slash.task.callsFolder);
}

TEST_F(TaskParseTest, Errors)
{
    // For a missing keyword, argument is the keyword with "..." as its value. For an invalid one,
    // it is the keyword with its value as written. On success it is empty. A value of only blanks
    // counts as missing.
    struct Case {
        const char* text;
        int error;
        const char* argument;
    } cases[] = {
        // The last missing keyword in keyword order is named.
        {R"(from="20240101" to="20240131")", kTaskArgumentMissing, R"(out="...")"},
        {"", kTaskArgumentMissing, R"(out="...")"},
        {R"(to="20240131" report="r" out="x")", kTaskArgumentMissing, R"(from="...")"},
        {R"(from="20240101" to="20240131" report="" out="x")", kTaskArgumentMissing,
         R"(report="...")"},
        {R"(from="20240101" to="20240131" report="r" out=" ")", kTaskArgumentMissing,
         R"(out="...")"},
        // Missing arguments are reported before invalid ones.
        {R"(from="bad" to="20240131" report="r")", kTaskArgumentMissing, R"(out="...")"},
        {R"(from="202413011200" to="20240131" report="r" out="x")", kTaskArgumentInvalid,
         R"(from="202413011200")"},
        {R"(from="2024010112" to="20240131" report="r" out="x")", kTaskArgumentInvalid,
         R"(from="2024010112")"},
        {R"(from="20240101" to="20240132" report="r" out="x")", kTaskArgumentInvalid,
         R"(to="20240132")"},
        // The first invalid value in keyword order stops the task.
        {R"(to="bad" from="worse" report="r" out="x")", kTaskArgumentInvalid, R"(from="worse")"},
        {R"(from="20240101" to="20240131" report="r" out="x" filter="Nope")", kTaskArgumentInvalid,
         R"(filter="Nope")"},
        // Templates come only from the Reports folder; the output may go anywhere.
        {R"(from="20240101" to="20240131" report="../r" out="x")", kTaskArgumentInvalid,
         R"(report="../r")"},
        {R"(from="20240101" to="20240131" report="a/../../r" out="x")", kTaskArgumentInvalid,
         R"(report="a/../../r")"},
        {R"(from="20240101" to="20240131" report="/etc/r" out="x")", kTaskArgumentInvalid,
         R"(report="/etc/r")"},
        {R"(from="20240101" to="20240131" report="a/../r" out="../x")", kTaskOk, ""},
        {R"(from="20240101" to="20240131" report="sub/r" out="/tmp/x")", kTaskOk, ""},
    };
    for (const Case& c : cases) {
        const TaskParseResult r = Parse(QString::fromUtf8(c.text));
        EXPECT_EQ(c.error, r.error) << c.text;
        EXPECT_EQ(QString::fromUtf8(c.argument), r.argument) << c.text;
    }
}

// previous, read in January, reaches back to December of the year before.
TEST_F(TaskParseTest, NamedDatesAcrossTheYear)
{
    const TaskParseResult r = Parse(
        QStringLiteral(R"(from="previous" to="previous" report="r" out="x")"), Now(2024, 1, 20));
    ASSERT_EQ(kTaskOk, r.error);
    EXPECT_EQ(At(2023, 12, 1, 0, 0), r.task.from);
    EXPECT_EQ(At(2023, 12, 31, 23, 59), r.task.to);

    const TaskParseResult today =
        Parse(QStringLiteral(R"(from="today" to="today" report="r" out="x")"), Now(2024, 5, 6));
    ASSERT_EQ(kTaskOk, today.error);
    EXPECT_EQ(At(2024, 5, 6, 0, 0), today.task.from);
    EXPECT_EQ(At(2024, 5, 6, 23, 59), today.task.to);
}

// After @ there may be blanks and quotes around the name, and a trailing newline in the file is
// harmless.
TEST_F(TaskParseTest, TaskFileInTheHomeFolder)
{
    WriteFile(dir_.filePath(QStringLiteral("monthly.task")), kFull.toUtf8() + "\n");
    for (const char* text : {"@monthly.task", "  @\"monthly.task\"  ", "@ monthly.task"}) {
        const TaskParseResult r = Parse(QString::fromUtf8(text));
        EXPECT_EQ(kTaskOk, r.error) << text;
        EXPECT_EQ(QStringLiteral("x"), r.task.out) << text;
    }
}

// A path after @ that already names a full location is used as given, not joined to the home
// folder.
TEST_F(TaskParseTest, TaskFileWithFolderAndEncodings)
{
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("sub")));
    const QString path = dir_.filePath(QStringLiteral("sub/t.txt"));
    // Windows-1252 "Müller"; the task files of the old program are ANSI text.
    WriteFile(path, kFull.toLatin1() + " detail=\"M\xFCller\"");
    TaskParseResult r = Parse(QStringLiteral("@") + path);
    ASSERT_EQ(kTaskOk, r.error);
    EXPECT_EQ(QStringLiteral("M\u00fcller"), r.task.detail);

    // The same name written as UTF-8 bytes reads back as the same text, so both encodings lead to
    // one result.
    WriteFile(path, kFull.toUtf8() + " detail=\"M\xC3\xBCller\"");
    r = Parse(QStringLiteral("@") + path);
    EXPECT_EQ(QStringLiteral("M\u00fcller"), r.task.detail);

    // Text after a NUL is not part of the task.
    WriteFile(path,
              QByteArray(R"(from="20240101" to="20240131" report="r")") + '\0' + R"( out="x")");
    r = Parse(QStringLiteral("@") + path);
    EXPECT_EQ(kTaskArgumentMissing, r.error);
}

// With 2044 bytes of text before it, out="x" fills bytes 2045 to 2051 and its opening quote falls
// at byte 2049, so out counts as missing. Three bytes shorter, the whole task ends exactly at byte
// 2048 and parses.
TEST_F(TaskParseTest, TaskFileIsReadUpTo2048Bytes)
{
    const QString path = dir_.filePath(QStringLiteral("long.task"));
    QByteArray text = R"(from="20240101" to="20240131" report="r" )";
    text += QByteArray(2048 - text.size() - 4, ' ');
    WriteFile(path, text + R"(out="x")");  // the quotes lie beyond byte 2048
    TaskParseResult r = Parse(QStringLiteral("@long.task"));
    EXPECT_EQ(kTaskArgumentMissing, r.error);
    EXPECT_EQ(QStringLiteral(R"(out="...")"), r.argument);

    WriteFile(path, text.left(text.size() - 3) + R"(out="x")");  // ends exactly at 2048
    r = Parse(QStringLiteral("@long.task"));
    EXPECT_EQ(kTaskOk, r.error);
}

// The error carries the full native path of the file that was tried, and a bare @ resolves to the
// home folder itself, which cannot be read as a task file.
TEST_F(TaskParseTest, UnreadableTaskFileIsError1WithItsPath)
{
    TaskParseResult r = Parse(QStringLiteral("@missing.task"));
    EXPECT_EQ(kTaskFileUnreadable, r.error);
    EXPECT_EQ(QDir::toNativeSeparators(dir_.filePath(QStringLiteral("missing.task"))), r.argument);

    r = Parse(QStringLiteral("@"));  // names the home folder itself
    EXPECT_EQ(kTaskFileUnreadable, r.error);
}

}  // namespace
}  // namespace korvel
