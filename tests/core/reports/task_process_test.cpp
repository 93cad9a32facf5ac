/*
 * Tests ProcessTask and FindTaskCallFiles against a temporary home folder that holds a settings
 * file built with UDBuilder, a text template in Reports and call files written under Calls. Each
 * test writes call files, runs a task string through Process, which pins the home folder, the
 * current time and the report time, and then checks several things: the report text, the call
 * files read, the calls left loaded in the workspace and the messages collected by the recording
 * notifier. SetUp must create the folders, the settings file and the template before the workspace
 * loads its state and settings.
 */
#include "core/reports/task.h"

#include "core/filter/call_filter.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_builder.h"
#include "core/workspace/workspace.h"
#include "support/call_file_writer.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using test::MakeFileCall;
using test::WriteCallFile;

// Minutes are always 0, and the default hour 9 keeps each call inside its day, so day-boundary
// checks depend only on the day given.
PackedDateTime At(int month, int day, int hour = 9)
{
    return PackedDateTime{PackedDate{2024, static_cast<uint8_t>(month), static_cast<uint8_t>(day)},
                          static_cast<uint8_t>(hour), 0};
}

// The period, the detail, the number of calls and each call's extension and day.
const char kTemplate[] =
    "<report type=\"txt\">"
    "<var field=\"from_date\" modifier=\"year\"/><text>-</text>"
    "<var field=\"from_date\" modifier=\"month\"/><text>-</text>"
    "<var field=\"from_date\" modifier=\"day\"/><text> </text>"
    "<var field=\"from_time\" modifier=\"hour\"/><text>:</text>"
    "<var field=\"from_time\" modifier=\"min\"/><text>..</text>"
    "<var field=\"to_date\" modifier=\"year\"/><text>-</text>"
    "<var field=\"to_date\" modifier=\"month\"/><text>-</text>"
    "<var field=\"to_date\" modifier=\"day\"/><text> </text>"
    "<var field=\"to_time\" modifier=\"hour\"/><text>:</text>"
    "<var field=\"to_time\" modifier=\"min\"/><text> [</text>"
    "<var field=\"report_detail\"/><text>] n=</text><var field=\"total\"/><text>:</text>"
    "<record><text> </text><var field=\"ext\"/><text>@</text>"
    "<var field=\"date\" modifier=\"month\"/><text>/</text>"
    "<var field=\"date\" modifier=\"day\"/></record>"
    "</report>";

// Two employees named Ann in different departments, Bob, one carrier; every number is local.
class ProcessTaskTest : public ::testing::Test {
protected:
    // The Calls and Reports folders and korvel.dat must exist before ws_ loads its settings, so
    // every step asserts.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Calls")));
        ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Reports")));
        // Extensions 100 and 102 are both named Ann but sit in different departments, which the
        // employee-department test relies on.
        test::UDBuilder b;
        b.Carrier(0, "Telco")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Bob", "Support")
            .User(102, "", "Ann", "Support")
            .Trunk(1, 0, "Main")
            .Prefix(0, "", 0);
        // Building the user data must return 0 from Exchange, or no test may run.
        ASSERT_EQ(0, b.Build().Exchange(true, path(QStringLiteral("korvel.dat"))));
        // Saved as Reports/t.xml, so tasks name this template report="t".
        Write(QStringLiteral("Reports/t.xml"), kTemplate);
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());
    }

    QString home() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void Calls(const char* name, const std::vector<CallFileRecord>& calls)
    {
        ASSERT_TRUE(WriteCallFile(path(QStringLiteral("Calls/") + QLatin1String(name)), calls));
    }

    // With the default now in April, "previous" resolves to March. reportTime stays fixed even
    // when a test passes another now.
    TaskResult Process(const QString& task,
                       const QDateTime& now = QDateTime(QDate(2024, 4, 10), QTime(12, 0)))
    {
        TaskOptions options;
        options.homeFolder = home();
        options.now = now;
        options.reportTime = QDateTime(QDate(2024, 4, 10), QTime(12, 0));
        options.languageName = QStringLiteral("English");
        return ProcessTask(ws_, task, options);
    }

    // An unreadable or missing report yields an empty string, so content checks fail by mismatch
    // instead of erroring.
    QString Output(const TaskResult& r)
    {
        QFile f(r.report.path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Members are built in declaration order, so dir_ must come first: profile_ and ws_ take paths
    // from it in their initialisers.
    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
    NullProgress progress_;
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
};

// Selection goes by file name alone. A month's file wins over its daily files, and a month with no
// monthly file falls back to its daily files within the period.
TEST_F(ProcessTaskTest, MonthlyFilesWinOverDailyFiles)
{
    Calls("2024_01.kvl", {MakeFileCall("5551234", 100, 1, At(1, 20), 60)});
    Calls("2024_02.kvl", {MakeFileCall("5551234", 101, 1, At(2, 2), 60)});
    Calls("2024_02_03.kvl", {MakeFileCall("5551234", 101, 1, At(2, 3), 60)});
    Calls("2024_03_01.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60)});
    Calls("2024_03_02.kvl", {MakeFileCall("5551234", 100, 1, At(3, 2), 60)});
    Calls("2024_03_05.kvl", {MakeFileCall("5551234", 100, 1, At(3, 5), 60)});
    // This December file holds a March call, yet it is picked only for the December period, which
    // shows that contents are not read.
    Calls("2023_12_31.kvl", {MakeFileCall("5551234", 100, 1, At(3, 5), 60)});
    const QString folder = path(QStringLiteral("Calls/"));
    struct Case {
        PackedDate from, to;
        const char* files;
    };
    // The last two cases give nothing: one for a reversed period, the other for a month with no
    // files.
    const Case cases[] = {
        {{2024, 1, 15}, {2024, 2, 10}, "2024_01.kvl 2024_02.kvl"},
        // The monthly file of February hides its daily file.
        {{2024, 2, 3}, {2024, 2, 3}, "2024_02.kvl"},
        {{2024, 3, 1}, {2024, 3, 4}, "2024_03_01.kvl 2024_03_02.kvl"},
        // The period's first and last days are both read.
        {{2024, 3, 2}, {2024, 3, 5}, "2024_03_02.kvl 2024_03_05.kvl"},
        {{2024, 3, 5}, {2024, 3, 5}, "2024_03_05.kvl"},
        {{2023, 12, 30}, {2023, 12, 31}, "2023_12_31.kvl"},
        {{2024, 3, 4}, {2024, 3, 1}, ""},
        {{2024, 4, 1}, {2024, 4, 30}, ""},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const QString& f : FindTaskCallFiles(folder, c.from, c.to))
            names << QFileInfo(f).fileName();
        // Names are joined in the returned order, so the order is checked as well as the set.
        EXPECT_EQ(QString::fromLatin1(c.files), names.join(u' '))
            << c.from.year << '-' << int(c.from.month) << '-' << int(c.from.day) << ".."
            << int(c.to.month) << '-' << int(c.to.day);
    }
}

// The default now falls in April, so "previous" reads only March's monthly file and skips
// February's.
TEST_F(ProcessTaskTest, PreviousMonthReadsItsFileAndStatesThePeriod)
{
    Calls("2024_02.kvl", {MakeFileCall("5551234", 101, 1, At(2, 2), 60)});
    Calls("2024_03.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60),
                          MakeFileCall("5551234", 101, 1, At(3, 31), 60)});
    const TaskResult r =
        Process(QStringLiteral(R"(from="previous" to="previous" report="t" out="march")"));
    ASSERT_TRUE(r.Written()) << r.report.code;
    EXPECT_TRUE(notifier_.messages.empty());
    EXPECT_EQ(QStringList{path(QStringLiteral("Calls/2024_03.kvl"))}, r.callFiles);
    EXPECT_EQ(path(QStringLiteral("Reports/march.txt")), r.report.path);
    // The period runs from 0:0 on the first day to 23:59 on the last. Minutes are unpadded because
    // the template gives no width or zerofill. The detail is empty, so the brackets are empty.
    EXPECT_EQ(QStringLiteral("2024-3-1 0:0..2024-3-31 23:59 [] n=2: 100@3/1 101@3/31"), Output(r));
    // After the task, the workspace's last file is the call file the task opened.
    EXPECT_EQ(path(QStringLiteral("Calls/2024_03.kvl")), ws_.LastFile());
}

// March has no monthly file, so its two daily files are read, and the April daily file stays out.
TEST_F(ProcessTaskTest, DailyFilesWhenTheMonthHasNoFile)
{
    Calls("2024_03_01.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60)});
    Calls("2024_03_15.kvl", {MakeFileCall("5551234", 101, 1, At(3, 15), 60)});
    Calls("2024_04_01.kvl", {MakeFileCall("5551234", 101, 1, At(4, 1), 60)});
    const TaskResult r =
        Process(QStringLiteral(R"(from="previous" to="previous" report="t" out="march.txt")"));
    ASSERT_TRUE(r.Written());
    EXPECT_EQ(2, r.callFiles.size());
    EXPECT_TRUE(Output(r).endsWith(QStringLiteral("n=2: 100@3/1 101@3/15")));
}

// The calls sit at 23:00 on the 9th and at 8:00 and 14:00 on the 10th. Against the 8:00..12:00
// period, only the 8:00 call of extension 101 is counted, so the start bound is inclusive.
TEST_F(ProcessTaskTest, CallsFolderAndReportPeriodNarrowTheCalls)
{
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(WriteCallFile(path(QStringLiteral("elsewhere/2024_03.kvl")),
                              {MakeFileCall("5551234", 100, 1, At(3, 9, 23), 60),
                               MakeFileCall("5551234", 101, 1, At(3, 10, 8), 60),
                               MakeFileCall("5551234", 102, 1, At(3, 10, 14), 60)}));
    // Keywords are found anywhere, folder names included: the paths come last.
    const TaskResult r =
        Process(QStringLiteral(R"(from="202403100800" to="202403101200" report="t" )"
                               R"(out="%1/out.txt" calls="%2")")
                    .arg(home(), path(QStringLiteral("elsewhere"))));
    ASSERT_TRUE(r.Written());
    // An out path that is absolute is used as given, not placed under Reports.
    EXPECT_EQ(path(QStringLiteral("out.txt")), r.report.path);
    EXPECT_EQ(QStringLiteral("2024-3-10 8:0..2024-3-10 12:0 [] n=1: 101@3/10"), Output(r));
}

// The saved filter has incoming set to 0. The second call, made with an extra argument of 1, is
// the one it drops.
TEST_F(ProcessTaskTest, NamedFilterIsAppliedAfterOpening)
{
    SavedFilter outgoingOnly{};
    QStringToAnsi(QStringLiteral("Outgoing"), outgoingOnly.name);
    ResetFilter(outgoingOnly.filter);
    outgoingOnly.filter.incoming = 0;
    ws_.SetSavedFilters({outgoingOnly});
    Calls("2024_03.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60),
                          MakeFileCall("5551234", 101, 1, At(3, 2), 60, 1)});
    const TaskResult r = Process(
        QStringLiteral(R"(from="previous" to="previous" filter="Outgoing" report="t" out="o")"));
    ASSERT_TRUE(r.Written());
    EXPECT_TRUE(Output(r).endsWith(QStringLiteral("n=1: 100@3/1")));
    // The named filter stays current in the workspace after the task, leaving one visible call.
    EXPECT_EQ(0, int32_t{ws_.Filter().Current().incoming});
    EXPECT_EQ(1u, ws_.Store().visibleCount);
}

// A task of type 1 with detail "Bob" keeps only extension 101's calls and prints the detail inside
// the brackets.
TEST_F(ProcessTaskTest, EmployeeTaskTakesTheFirstRecordsDepartment)
{
    // Ann of extension 100 is in Sales, Ann of extension 102 in Support.
    EXPECT_EQ(QStringLiteral("Sales"),
              TaskEmployeeDepartment(ws_.UserData(), QStringLiteral("Ann")));
    // A name with no user record gives a null string, not an empty one.
    EXPECT_TRUE(TaskEmployeeDepartment(ws_.UserData(), QStringLiteral("Nobody")).isNull());

    Calls("2024_03.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60),
                          MakeFileCall("5551234", 101, 1, At(3, 2), 60),
                          MakeFileCall("5551234", 101, 1, At(3, 3), 60)});
    const TaskResult r = Process(QStringLiteral(
        R"(from="previous" to="previous" report="t" out="bob" type="1" detail="Bob")"));
    ASSERT_TRUE(r.Written());
    EXPECT_TRUE(Output(r).endsWith(QStringLiteral("[Bob] n=2: 101@3/2 101@3/3")));
}

// Each bad task must report its own error and message, leave the March file loaded with its one
// call, and write no report.
TEST_F(ProcessTaskTest, ErrorsShowTheirMessageAndChangeNothing)
{
    Calls("2024_03.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60)});
    ASSERT_TRUE(ws_.OpenCallFiles({path(QStringLiteral("Calls/2024_03.kvl"))}));
    Calls("2024_02.kvl", {MakeFileCall("5551234", 100, 1, At(2, 1), 60)});
    struct Case {
        QByteArray task;
        int error;
        int message;
        QString argument;
    };
    // A template beside Reports/ exists, so "../t" and the absolute path are refused for their
    // place, not because a file is missing.
    Write(QStringLiteral("t.xml"), kTemplate);
    // In order, the cases are: out is missing, February 30 is not a date, the filter name is
    // unknown, the task file is absent, and the report lies outside Reports, given once relatively
    // and once by absolute path.
    const Case cases[] = {
        {R"(from="20240201" to="20240229" report="t")", kTaskArgumentMissing,
         kStrTaskArgumentMissing, QStringLiteral(R"(out="...")")},
        {R"(from="20240201" to="20240230" report="t" out="x")", kTaskArgumentInvalid,
         kStrTaskArgumentInvalid, QStringLiteral(R"(to="20240230")")},
        {R"(from="20240201" to="20240229" report="t" out="x" filter="None")", kTaskArgumentInvalid,
         kStrTaskArgumentInvalid, QStringLiteral(R"(filter="None")")},
        {"@absent.task", kTaskFileUnreadable, kStrErrorOpeningFile,
         QDir::toNativeSeparators(path(QStringLiteral("absent.task")))},
        // The template beside Reports/ exists but is not one of the reports.
        {R"(from="20240201" to="20240229" report="../t" out="x")", kTaskArgumentInvalid,
         kStrTaskArgumentInvalid, QStringLiteral(R"(report="../t")")},
        {(R"(from="20240201" to="20240229" out="x" report=")" + path(QStringLiteral("t")) + R"(")")
             .toUtf8(),
         kTaskArgumentInvalid, kStrTaskArgumentInvalid,
         QStringLiteral(R"(report="%1")").arg(path(QStringLiteral("t")))},
    };
    for (const Case& c : cases) {
        // Messages are cleared on every pass, so each case is held to exactly one error message.
        notifier_.messages.clear();
        const TaskResult r = Process(QString::fromUtf8(c.task));
        EXPECT_EQ(c.error, r.error) << c.task.constData();
        EXPECT_FALSE(r.generated) << c.task.constData();
        ASSERT_EQ(1u, notifier_.messages.size()) << c.task.constData();
        EXPECT_EQ(c.message, notifier_.messages[0].id) << c.task.constData();
        EXPECT_EQ(QStringList{c.argument}, notifier_.messages[0].args) << c.task.constData();
        EXPECT_EQ(MessageIcon::Error, notifier_.messages[0].icon);
        // The March file stays open.
        EXPECT_EQ(path(QStringLiteral("Calls/2024_03.kvl")), ws_.LastFile()) << c.task.constData();
        EXPECT_EQ(1u, ws_.Store().count) << c.task.constData();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Reports/x.txt"))));
}

// When no file matches the period, the loaded calls are kept rather than cleared.
TEST_F(ProcessTaskTest, PeriodWithoutFilesKeepsTheLoadedCalls)
{
    Calls("2024_03.kvl", {MakeFileCall("5551234", 100, 1, At(3, 1), 60)});
    ASSERT_TRUE(ws_.OpenCallFiles({path(QStringLiteral("Calls/2024_03.kvl"))}));
    const TaskResult r =
        Process(QStringLiteral(R"(from="20230101" to="20230131" report="t" out="empty")"));
    // The report is still written, counting only the calls within its own period.
    ASSERT_TRUE(r.Written());
    EXPECT_TRUE(r.callFiles.isEmpty());
    EXPECT_EQ(1u, ws_.Store().count);
    // The report's own period leaves the March call out.
    EXPECT_TRUE(Output(r).endsWith(QStringLiteral("n=0:")));
}

// The task ends with kTaskCallFilesFailed before any report is generated, and it leaves a message.
TEST_F(ProcessTaskTest, UnreadableCallFileStopsTheTask)
{
    Write(QStringLiteral("Calls/2024_03.kvl"), QByteArray(100, 'x'));  // not whole records
    const TaskResult r =
        Process(QStringLiteral(R"(from="previous" to="previous" report="t" out="broken")"));
    EXPECT_EQ(kTaskCallFilesFailed, r.error);
    EXPECT_FALSE(r.generated);
    EXPECT_FALSE(notifier_.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Reports/broken.txt"))));
}

// A missing template is not a task error. The task reports success and generation, while the
// generator shows kStrErrorOpeningFile and nothing is written.
TEST_F(ProcessTaskTest, TemplateErrorsComeFromTheGenerator)
{
    const TaskResult r =
        Process(QStringLiteral(R"(from="previous" to="previous" report="absent" out="a")"));
    EXPECT_EQ(kTaskOk, r.error);
    EXPECT_TRUE(r.generated);
    EXPECT_FALSE(r.Written());
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorOpeningFile, notifier_.messages[0].id);
}

}  // namespace
}  // namespace korvel
