/*
 * Tests ExportCalls and ExportCallFieldText against a real Workspace in a temporary folder. The
 * fixture writes a settings database with two users and one carrier, then opens call files written
 * into its Calls subfolder. Each test sets the export options through the fake dialog's edit
 * callback and runs the export. It then compares the written file, line by line, with the
 * workspace's own cell texts or with literal strings. The notifier and progress recorders show
 * what the user was told and how far the progress bar stepped.
 */
#include "core/workspace/calls_export.h"

#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_builder.h"
#include "core/textio/fake_text_table_dialogs.h"
#include "core/workspace/workspace.h"
#include "support/call_file_writer.h"
#include "support/print_qstring.h"
#include "support/recording_notifier.h"
#include "support/recording_progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace korvel {
namespace {

using test::MakeFileCall;

using test::RecordingProgress;

// Builds a time on the given day of March 2024; the minute defaults to 0.
PackedDateTime At(uint8_t day, uint8_t hour, uint8_t minute = 0)
{
    return PackedDateTime{PackedDate{2024, 3, day}, hour, minute};
}

// Local calls cost 0.10 a minute; Ann has extension 100, Bob 101.
class CallsExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Calls subfolder must exist before Open writes a call file into it.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Calls")));
        test::UDBuilder b = Office();
        // Writes the built settings to korvel.dat, which LoadSettings then reads; the test takes 0
        // as success.
        ASSERT_EQ(0, b.Build().Exchange(true, dir_.filePath(QStringLiteral("korvel.dat"))));
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());
    }

    // Static, so the currency test can change the builder's data before building its own database.
    static test::UDBuilder Office()
    {
        test::UDBuilder b;
        b.Carrier(0, "Telco")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Bob", "Support")
            .Trunk(1, 0, "Main")
            .Prefix(0, "", 0);
        // 0.10 per 60 seconds: a 120 s call costs 0.20, a 60 s call 0.10 and a 30 s call 0.05.
        b.Data().carriers[0].localRate = test::MakeRate(0.10, 60);
        return b;
    }

    // Every test uses the same file name, so a second Open overwrites the earlier file before
    // opening it.
    void Open(std::vector<CallFileRecord> calls)
    {
        const QString path = dir_.filePath(QStringLiteral("Calls/2024_03.kvl"));
        ASSERT_TRUE(test::WriteCallFile(path, calls));
        ASSERT_TRUE(ws_.OpenCallFiles({path}));
    }

    void OpenFour()
    {
        // The durations are 120, 60, 30 and 600 seconds on March 1 to 4, so the list's date order
        // matches this order.
        std::vector<CallFileRecord> calls = {
            MakeFileCall("5551234", 100, 1, At(1, 9), 120),
            MakeFileCall("5552222", 101, 1, At(2, 10, 5), 60),
            MakeFileCall("5553333", 101, 1, At(3, 11), 30),
            MakeFileCall("5554444", 100, 1, At(4, 12), 600),
        };
        // 75 seconds of ringing appear as 0:01:15 in the Excel-friendly export; the other calls
        // keep no ring time and show 0:00:00.
        calls[0].ringTime = 75;
        Open(calls);
    }

    // Exports with only these fields active, in this order.
    static void OnlyFields(TextTableOptions& o, const std::vector<int>& fields)
    {
        // The chosen fields come first, active and 8 wide. Every other field already in
        // o.positions follows, inactive, so the list still names each field once. For example,
        // {kColCost} gives cost active, then all the rest switched off.
        std::vector<TextTablePosition> positions;
        for (const int f : fields)
            positions.push_back({f, true, 0, 8});
        for (const TextTablePosition& p : o.positions) {
            if (std::find(fields.begin(), fields.end(), p.field) == fields.end())
                positions.push_back({p.field, false, 0, 8});
        }
        o.positions = positions;
    }

    QStringList ExportedLines()
    {
        QFile f(outPath_);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        // The export is read as Latin-1 and split on newlines. Because every line ends in '\n',
        // the last piece is empty; it is checked and dropped.
        QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.last().isEmpty());
        lines.removeLast();
        return lines;
    }

    QTemporaryDir dir_;
    // Members are built in declaration order, so dir_ exists before these paths are taken from it.
    // ws_ comes after the profile, notifier and progress it is given.
    QString outPath_ = dir_.filePath(QStringLiteral("calls.csv"));
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
    RecordingProgress progress_;
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
    test::FakeTextTableDialogs dialogs_;
};

TEST_F(CallsExportTest, DefaultsWriteEveryColumnSeparatedInListOrder)
{
    OpenFour();
    // Clears what opening the file recorded, so the progress checks below see only the export.
    progress_ = RecordingProgress();
    dialogs_.exportPath = outPath_;
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));

    // The options dialog was shown every column name, starting with "Date".
    ASSERT_EQ(kColumnTypeCount, dialogs_.shownNames.size());
    EXPECT_EQ(QStringLiteral("Date"), dialogs_.shownNames[0]);
    // The chosen path is stored in the profile under ListCalls/File.
    EXPECT_EQ(outPath_, profile_.GetString(QStringLiteral("ListCalls"), QStringLiteral("File")));
    QStringList expected;
    // With default options, each of the four rows is every column type's cell text joined by ';'.
    for (uint32_t row = 0; row < 4; ++row) {
        QStringList cells;
        for (int type = 0; type < kColumnTypeCount; ++type)
            cells << ws_.CellText(row, type);
        expected << cells.join(QLatin1Char(';'));
    }
    EXPECT_EQ(expected, ExportedLines());
    EXPECT_TRUE(expected[0].startsWith(ws_.CellText(0, kColDate)));

    // One message with the count "4". The progress is started with a total of 4 rows, stepped once
    // at row 0 and ended once.
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrRecordsExported, notifier_.messages[0].id);
    EXPECT_EQ(QStringList{"4"}, notifier_.messages[0].args);
    EXPECT_EQ(kStrProgressExporting, progress_.textId);
    EXPECT_EQ(4, progress_.total);
    EXPECT_EQ(std::vector<int>{0}, progress_.steps);
    EXPECT_EQ(1, progress_.ends);
}

TEST_F(CallsExportTest, SelectedRecordsOnlyKeepsListOrder)
{
    OpenFour();
    dialogs_.exportPath = outPath_;
    dialogs_.edit = [](TextTableOptions& o) {
        o.exportSelected = true;
        OnlyFields(o, {kColDialedNumber});
    };
    // The selection is unsorted, and row 99 is past the four visible rows. The export writes rows
    // 0, 1 and 3 in list order, ignores 99 and reports 3 records.
    const uint32_t selected[] = {3, 0, 1, 99};
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, selected));
    EXPECT_EQ((QStringList{ws_.CellText(0, kColDialedNumber), ws_.CellText(1, kColDialedNumber),
                           ws_.CellText(3, kColDialedNumber)}),
              ExportedLines());
    EXPECT_EQ(QStringList{"3"}, notifier_.messages.back().args);

    // Without the option the selection does not matter.
    dialogs_.edit = [](TextTableOptions& o) { o.exportSelected = false; };
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, selected));
    EXPECT_EQ(4, ExportedLines().size());
}

TEST_F(CallsExportTest, ExcelFriendlyTextsForDateTimeNumberCostAndRingTime)
{
    OpenFour();
    ASSERT_EQ(QStringLiteral("5551234"), ws_.CellText(0, kColDialedNumber));
    dialogs_.exportPath = outPath_;
    const std::vector<int> fields = {kColDate, kColTime,     kColDialedNumber,
                                     kColCost, kColRingtime, kColEmployee};
    // Excel-friendly output with six columns in this order: date, time, dialed number, cost, ring
    // time, employee.
    dialogs_.edit = [&](TextTableOptions& o) {
        o.excelFriendly = true;
        OnlyFields(o, fields);
    };
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
    const QStringList lines = ExportedLines();
    ASSERT_EQ(4, lines.size());
    // Excel-friendly texts: the date as 03/01/24, the time as 09:00, and the dialed number
    // followed by a no-break space (0xA0). The cost is 0.20 for 120 s, and the 75 s ring time is
    // 0:01:15.
    EXPECT_EQ(QStringLiteral("03/01/24;09:00;5551234") + QChar(0xA0) +
                  QStringLiteral(";0.20;0:01:15;Ann"),
              lines[0]);
    EXPECT_EQ(QStringLiteral("03/02/24;10:05;5552222") + QChar(0xA0) +
                  QStringLiteral(";0.10;0:00:00;Bob"),
              lines[1]);

    // The list's own texts in the plain format.
    dialogs_.edit = [&](TextTableOptions& o) {
        o.excelFriendly = false;
        OnlyFields(o, fields);
    };
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
    QStringList cells;
    for (const int type : fields)
        cells << ws_.CellText(0, type);
    EXPECT_EQ(cells.join(QLatin1Char(';')), ExportedLines()[0]);
    // The plain export of the same row differs from the Excel-friendly line.
    EXPECT_NE(ExportedLines()[0], lines[0]);
}

TEST_F(CallsExportTest, ExcelFriendlyKeepsFormulaLikeTextsAsTextAndNumbersAsNumbers)
{
    OpenFour();
    // ctx is built on a copy of the settings. The loop renames users[0] in that copy after ctx
    // exists and expects the new name in the output, so ctx reads this copy and not the
    // workspace's data.
    const CallTextContext base = ws_.TextContext();
    CUserData userData = base.userData;
    const CallTextContext ctx{userData, base.prefs, base.texts};
    const struct {
        int column;
        const char* text;
        const char* excel;
    } cases[] = {
        {kColEmployee, "=1+2", R"("'=1+2")"},
        {kColEmployee, "+49", R"("'+49")"},
        {kColEmployee, "-x", R"("'-x")"},
        {kColEmployee, "@me", R"("'@me")"},
        {kColEmployee, R"x(=HYPERLINK("u"))x", R"x("'=HYPERLINK(""u"")")x"},
        {kColEmployee, "Ann", "Ann"},
        {kColEmployee, "a=b", "a=b"},
        {kColContact, "=cmd", R"("'=cmd")"},
        {kColAcc, "-5", R"("'-5")"},
    };
    for (const auto& c : cases) {
        CallRecord call = ws_.Store().Visible(0);
        // Employee 0 makes the employee column read users[0].name, which the loop overwrites.
        call.employee = 0;
        call.contact = -1;
        // All three buffers are zeroed each round. The memcpy below copies no terminator, so this
        // zeroing ends the string and leaves no tail from a longer earlier case.
        std::memset(userData.users[0].name, 0, sizeof userData.users[0].name);
        std::memset(call.partyName, 0, sizeof call.partyName);
        std::memset(call.accountCode, 0, sizeof call.accountCode);
        // Picks the buffer that the tested column reads.
        char* field = c.column == kColEmployee  ? userData.users[0].name
                      : c.column == kColContact ? call.partyName
                                                : call.accountCode;
        std::memcpy(field, c.text, std::strlen(c.text));
        // The bool selects Excel-friendly output; plain output must return the text unchanged.
        EXPECT_EQ(QString::fromLatin1(c.excel), ExportCallFieldText(ctx, call, c.column, true))
            << c.text;
        EXPECT_EQ(QString::fromLatin1(c.text), ExportCallFieldText(ctx, call, c.column, false))
            << c.text;
    }

    // A minus in a number column is a negative value.
    CallRecord call = ws_.Store().Visible(0);
    // A negative cost of -0.2 gives "-0.20" and -60 s gives "-0:01:00", unquoted, unlike a text
    // starting with '-'.
    call.cost = -0.2;
    call.duration = -60;
    EXPECT_EQ(QStringLiteral("-0.20"), ExportCallFieldText(ctx, call, kColCost, true));
    EXPECT_EQ(QStringLiteral("-0:01:00"), ExportCallFieldText(ctx, call, kColDuration, true));
}

TEST_F(CallsExportTest, ExcelFriendlyFileQuotesAFormulaLikeCallerName)
{
    // The sixth argument of 1 makes this an incoming call with no dialed number; its party name
    // fills the contact column.
    CallFileRecord incoming = MakeFileCall("", 100, 1, At(1, 9), 60, 1);
    std::memcpy(incoming.partyName, "=2+3", 4);
    Open({incoming});
    ASSERT_EQ(QStringLiteral("=2+3"), ws_.CellText(0, kColContact));
    dialogs_.exportPath = outPath_;
    dialogs_.edit = [](TextTableOptions& o) {
        o.excelFriendly = true;
        OnlyFields(o, {kColContact, kColExt});
    };
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
    // Only the contact is quoted; the extension 100 stays a bare number.
    EXPECT_EQ(QStringList{QStringLiteral(R"("'=2+3";100)")}, ExportedLines());

    dialogs_.edit = [](TextTableOptions& o) {
        o.excelFriendly = false;
        OnlyFields(o, {kColContact, kColExt});
    };
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
    EXPECT_EQ(QStringList{QStringLiteral("=2+3;100")}, ExportedLines());
}

TEST_F(CallsExportTest, ExcelFriendlyCostHasAPointWhateverTheCurrencysSeparator)
{
    // A currency of the settings' own that writes "1.234,50 EUR".
    test::UDBuilder b = Office();
    UDCurrency& euro = b.Data().header.mainCurrency;
    std::strcpy(euro.symbol, "EUR");
    std::strcpy(euro.decimalSymbol, ",");
    std::strcpy(euro.groupSymbol, ".");
    // The currency writes the symbol after the amount with a comma for decimals, as the check
    // "0,20 EUR" below confirms.
    euro.symbolPosition = 3;
    euro.decimals = 2;
    euro.groupSize = 3;
    b.Data().header.overrideLocale = 1;
    ASSERT_EQ(0, b.Build().Exchange(true, dir_.filePath(QStringLiteral("korvel.dat"))));
    // Loads the rewritten database into the workspace that SetUp already loaded.
    ASSERT_TRUE(ws_.LoadSettings());
    // 0.10 a minute: 0.20, 0.05 and 1234.50.
    Open({MakeFileCall("5551234", 100, 1, At(1, 9), 120),
          MakeFileCall("5552222", 101, 1, At(2, 10), 30),
          MakeFileCall("5553333", 100, 1, At(3, 11), 740700)});
    ASSERT_EQ(QStringLiteral("0,20 EUR"), ws_.CellText(0, kColCost));

    dialogs_.exportPath = outPath_;
    struct Case {
        bool excel;
        QStringList costs;
    };
    // Excel-friendly costs use a point, no grouping and no symbol. Plain costs are the list's own
    // currency texts.
    const Case cases[] = {
        {true, {QStringLiteral("0.20"), QStringLiteral("0.05"), QStringLiteral("1234.50")}},
        {false, {ws_.CellText(0, kColCost), ws_.CellText(1, kColCost), ws_.CellText(2, kColCost)}},
    };
    for (const Case& c : cases) {
        dialogs_.edit = [&](TextTableOptions& o) {
            o.excelFriendly = c.excel;
            OnlyFields(o, {kColCost});
        };
        ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
        EXPECT_EQ(c.costs, ExportedLines()) << "Excel friendly: " << c.excel;
    }
}

TEST_F(CallsExportTest, FixedWidthAlignsByTheColumnsAlignment)
{
    OpenFour();
    dialogs_.exportPath = outPath_;
    // Both columns are 5 wide. The extension is right aligned as "  100" and the name left aligned
    // as "Ann  ", each followed by a space.
    dialogs_.edit = [](TextTableOptions& o) {
        o.separatorType = kSeparatorFixedWidth;
        OnlyFields(o, {kColExt, kColEmployee});
        o.positions[0].size = 5;
        o.positions[1].size = 5;
    };
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
    EXPECT_EQ(QStringLiteral("  100 Ann   "), ExportedLines()[0]);
}

TEST_F(CallsExportTest, NothingHappensWithoutVisibleCallsOrAfterCancel)
{
    dialogs_.exportPath = outPath_;
    // With no calls open, the export returns false before any dialog step.
    EXPECT_FALSE(ExportCalls(ws_, dialogs_, {}));
    EXPECT_TRUE(dialogs_.steps.isEmpty());

    OpenFour();
    progress_ = RecordingProgress();
    // Cancelling the options dialog writes no file and sends no message. The progress total stays
    // -1, so progress was never started.
    dialogs_.acceptOptions = false;
    EXPECT_FALSE(ExportCalls(ws_, dialogs_, {}));
    EXPECT_FALSE(QFile::exists(outPath_));
    EXPECT_TRUE(notifier_.messages.empty());
    EXPECT_EQ(-1, progress_.total);
}

TEST_F(CallsExportTest, ProgressStepsEvery500Rows)
{
    // With 1001 rows, progress steps at rows 0, 500 and 1000, and every row is written.
    Open(test::MakeFileCalls(1001));
    ASSERT_EQ(1001u, ws_.Store().visibleCount);
    progress_ = RecordingProgress();
    dialogs_.exportPath = outPath_;
    ASSERT_TRUE(ExportCalls(ws_, dialogs_, {}));
    EXPECT_EQ(1001, progress_.total);
    EXPECT_EQ((std::vector<int>{0, 500, 1000}), progress_.steps);
    EXPECT_EQ(1001, ExportedLines().size());
}

}  // namespace
}  // namespace korvel
