// Whole runs of korvel-task on a demo home folder made by korvel-demo: every shipped template
// against its golden file, in a fixed locale with the report date and time masked; and what
// the runner answers when the task, the database or the password is wrong.
//
// KORVEL_UPDATE_GOLDEN=1 writes the golden files that differ, prints each difference and fails,
// so that a new golden is always looked at before it is committed.
#include "core/calls/call_record.h"
#include "core/platform/ansi.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/settings/user_data.h"
#include "core/workspace/workspace.h"
#include "support/child_environment.h"
#include "support/file_size_limit.h"
#include "support/pdf_pages.h"
#include "support/print_qstring.h"
#include "support/recording_notifier.h"
#include "support/run_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace korvel {
namespace {

const QString kTemplateDir = QStringLiteral(KORVEL_TEMPLATE_DIR);
const QString kGoldenDir = QStringLiteral(KORVEL_GOLDEN_DIR);
const QString kActualDir = QStringLiteral(KORVEL_ACTUAL_DIR);

// The demo month range and a period inside it.
const QStringList kDemoArguments = {QStringLiteral("--calls"),  QStringLiteral("500"),
                                    QStringLiteral("--months"), QStringLiteral("2"),
                                    QStringLiteral("--seed"),   QStringLiteral("2024"),
                                    QStringLiteral("--end"),    QStringLiteral("2024-02")};
// Split on its one space by TaskArguments into the two arguments from=20240101 and to=20240229,
// which cover both demo months, the same months whose call files CoreTotals opens.
const QString kPeriod = QStringLiteral("from=20240101 to=20240229");

// Company texts with markup characters: an HTML report must show them, not obey them.
const char kProfile[] = "[Prefs]\n"
                        "CustomText0=Weber & Partner <Logistik> GmbH\n"
                        "CustomText1=Hanauer Landstrasse 120\\n60314 Frankfurt am Main\n"
                        "CustomText2=Phone +49 69 1234 560\n"
                        "CustomText3=Telephone cost report\n"
                        "CustomText4=Internal use only\n";

using test::ChildEnvironment;
using test::RunProgram;
using test::RunResult;

// The optional password goes to ChildEnvironment as it is: the password test passes both an unset
// one (std::nullopt) and an empty QString, and expects each to be refused, so the two cases are
// kept apart here.
RunResult RunTask(const QString& home, const QStringList& arguments,
                  const std::optional<QString>& password = std::nullopt)
{
    return RunProgram(QStringLiteral(KORVEL_TASK_EXE), arguments, ChildEnvironment(home, password));
}

// The shell hands korvel-task its arguments without quotes; a task file keeps them.
QStringList TaskArguments(const QString& report, const QString& out, const QString& extra = {})
{
    // Example: TaskArguments("summary", "s") gives four arguments, from=20240101 to=20240229
    // report=summary out=s; an extra of "filter=Nothing" adds a fifth.
    QStringList args = kPeriod.split(u' ');
    args << QStringLiteral("report=") + report << QStringLiteral("out=") + out;
    // Checked first because splitting an empty QString yields one empty part, which would reach
    // korvel-task as an empty extra argument.
    if (!extra.isEmpty())
        args << extra.split(u' ');
    return args;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, so a file such as Reports/summary.xml can be written into
    // a fresh temporary home.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Counts as success only when the file opens and every byte is written; a short write returns
    // false.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty bytes, so callers that must tell "missing" from
    // "empty" check existence on their own, as ExpectGolden does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TemplateNames()
{
    // Sorted by name and stripped of ".xml"; these names become both the test parameters and the
    // list the leftover-golden check compares against.
    QStringList names;
    for (const QFileInfo& f :
         QDir(kTemplateDir).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    return names;
}

// The demo home folder every golden run uses: made once per test program.
const QString& DemoHome()
{
    // Both statics live to the end of the test program, so the temporary folder and its contents
    // are shared by every test. The first call builds it, and later calls return the path at once.
    // Tests also write into it: reports, the blocked.pdf folder, and korvel.ini, which RunPdfTask
    // rewrites.
    static std::unique_ptr<QTemporaryDir> dir;
    static QString path;
    if (dir)
        return path;
    // The path is taken before the demo runs, so the demo writes into the folder this object owns
    // and removes at exit.
    dir = std::make_unique<QTemporaryDir>();
    path = dir->path();
    const RunResult demo = RunProgram(QStringLiteral(KORVEL_DEMO_EXE),
                                      QStringList{QStringLiteral("--out"), path} + kDemoArguments,
                                      ChildEnvironment(path));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; a failed demo run is reported and the path is still returned.
    EXPECT_EQ(0, demo.exitCode) << demo.err.toStdString();
    // Written after the demo has run, so this profile, with its markup characters, is the one
    // every later task reads.
    EXPECT_TRUE(WriteFile(path + QStringLiteral("/korvel.ini"), kProfile));
    // Each shipped template is copied into the home's Reports folder; the runner reads templates
    // only from inside Reports/, as the "../Reports/summary" error case shows.
    for (const QString& name : TemplateNames()) {
        const QString file = name + QStringLiteral(".xml");
        EXPECT_TRUE(WriteFile(path + QStringLiteral("/Reports/") + file,
                              ReadFile(kTemplateDir + u'/' + file)));
    }
    return path;
}

// The report's own date and time change with every run.
QByteArray Masked(const QByteArray& report)
{
    // The two capture groups keep the span tags and replace only their contents, so <span
    // class="stamp">any text</span> becomes <span class="stamp">(masked)</span>. Text in any other
    // element, or a stamp span holding a nested tag, is left as it is.
    static const QRegularExpression stamp(QStringLiteral("(<span class=\"stamp\">)[^<]*(</span>)"));
    return QString::fromUtf8(report).replace(stamp, QStringLiteral("\\1(masked)\\2")).toUtf8();
}

void ExpectGolden(const QString& fileName, const QByteArray& actual)
{
    const QString goldenPath = kGoldenDir + u'/' + fileName;
    // Any nonzero integer turns update mode on; qEnvironmentVariableIntValue gives 0 for an unset
    // variable or a non-number, so a value such as "yes" leaves the normal comparison in place.
    if (qEnvironmentVariableIntValue("KORVEL_UPDATE_GOLDEN") != 0) {
        const QByteArray old = ReadFile(goldenPath);
        // The existence check is needed because ReadFile returns empty bytes for a missing file:
        // without it, an empty output and a missing golden would count as equal and no file would
        // be written.
        if (QFileInfo::exists(goldenPath) && old == actual)
            return;
        // The previous golden is copied out so diff -u has two files to compare; for a brand-new
        // golden the .old copy is empty and the whole file shows as added.
        const QString oldCopy = kActualDir + u'/' + fileName + QStringLiteral(".old");
        ASSERT_TRUE(WriteFile(oldCopy, old));
        ASSERT_TRUE(WriteFile(goldenPath, actual)) << goldenPath.toStdString();
        // diff runs with the test's own environment so it is found on the normal PATH, not the
        // child environment given to korvel.
        const RunResult diff =
            RunProgram(QStringLiteral("diff"), {QStringLiteral("-u"), oldCopy, goldenPath},
                       QProcessEnvironment::systemEnvironment());
        // A non-fatal failure: the test continues, so one run rewrites every differing golden and
        // still fails, which forces the review.
        ADD_FAILURE() << "rewrote " << goldenPath.toStdString() << "; review the change:\n"
                      << diff.out.toStdString();
        return;
    }
    // Fatal here, returning from ExpectGolden, because the comparison below is meaningless without
    // a golden file.
    ASSERT_TRUE(QFileInfo::exists(goldenPath))
        << "no golden file " << goldenPath.toStdString()
        << "; write it with KORVEL_UPDATE_GOLDEN=1 and review it";
    const QByteArray golden = ReadFile(goldenPath);
    if (golden == actual)
        return;
    // The full actual output is saved for inspection; the return value of WriteFile is not
    // checked.
    const QString actualPath = kActualDir + u'/' + fileName;
    WriteFile(actualPath, actual);
    const QList<QByteArray> want = golden.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    qsizetype line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    ADD_FAILURE() << fileName.toStdString() << " differs from its golden file at line " << line + 1
                  << "\n  golden: " << (line < want.size() ? want[line].toStdString() : "<end>")
                  << "\n  actual: " << (line < got.size() ? got[line].toStdString() : "<end>")
                  << "\n  whole output: " << actualPath.toStdString();
}

// Runs a task that must write a report, and returns the report's masked text.
QByteArray WrittenReport(const RunResult& run, const QString& expectedPath)
{
    // EXPECT only, so the file is still read and masked even when the run failed. The failed
    // checks are reported, and the golden comparison then shows the difference as well.
    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    // Standard output must be exactly the written report's path and one newline, the runner's
    // whole answer on success.
    EXPECT_EQ(expectedPath + u'\n', run.out);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    return Masked(ReadFile(expectedPath));
}

QString OutputExtension(const QString& templateName)
{
    // The extension is chosen from the template text alone: only a template containing the exact
    // text <report type="csv" gives "csv"; every other template, including one with different
    // spacing or attribute order, gives "htm".
    const QByteArray text = ReadFile(kTemplateDir + u'/' + templateName + QStringLiteral(".xml"));
    return text.contains("<report type=\"csv\"") ? QStringLiteral("csv") : QStringLiteral("htm");
}

// --- Every shipped template against its golden file ---------------------------------------

class ShippedTemplate : public ::testing::TestWithParam<QString> {};

TEST_P(ShippedTemplate, MatchesGolden)
{
    const QString name = GetParam();
    const QString& home = DemoHome();
    // The out name equals the template name, and the runner adds the extension, so each report
    // lands at Reports/<template>.<ext> and compares against the golden of the same name.
    const QString fileName = name + u'.' + OutputExtension(name);
    const RunResult run = RunTask(home, TaskArguments(name, name));
    ExpectGolden(fileName, WrittenReport(run, home + QStringLiteral("/Reports/") + fileName));
}

// Each template name becomes a test name, so gtest's rule that parameter names hold only letters,
// digits and underscores also binds the template file names.
INSTANTIATE_TEST_SUITE_P(Reports, ShippedTemplate, ::testing::ValuesIn(TemplateNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

TEST(ShippedTemplates, CoverTheOfficeReportsAndHaveGoldens)
{
    const QStringList names = TemplateNames();
    // At least twelve shipped templates must be found, so an empty or wrong template folder fails
    // here instead of silently running no parameterised tests.
    EXPECT_GE(names.size(), 12);
    // A golden without a run is left over from a renamed or removed template.
    for (const QFileInfo& golden : QDir(kGoldenDir).entryInfoList(QDir::Files)) {
        const QString base = golden.completeBaseName();
        // one_employee is the only golden with no template of its own; the employee-task test
        // writes and checks it.
        EXPECT_TRUE(names.contains(base) || base == QStringLiteral("one_employee"))
            << golden.fileName().toStdString();
    }
}

// --- The runner's own answers -------------------------------------------------------------

// The first demo employee whose name holds no task keyword (a keyword is found anywhere).
QString PlainEmployeeName(const QString& home)
{
    // Exchange with false loads the database; a nonzero result is treated as failure and yields an
    // empty name, which the caller's ASSERT_FALSE reports.
    CUserData ud;
    if (ud.Exchange(false, home + QStringLiteral("/korvel.dat")) != 0)
        return QString();
    for (const UDUser& user : ud.users) {
        const QString name = AnsiToQString(user.name);
        // Case-insensitive substring matches: a name with "to" or "out" anywhere inside a longer
        // word is skipped too. Inside the single quoted task argument, such a name could be read
        // as a keyword, which is what the comment on this function warns of.
        bool plain = !name.isEmpty();
        for (const char* keyword :
             {"from", "to", "calls", "filter", "report", "out", "type", "detail"})
            plain = plain && !name.contains(QLatin1String(keyword), Qt::CaseInsensitive);
        if (plain)
            return name;
    }
    return QString();
}

TEST(KorvelTask, EmployeeTaskReportsThatEmployeeAlone)
{
    const QString& home = DemoHome();
    const QString employee = PlainEmployeeName(home);
    ASSERT_FALSE(employee.isEmpty());
    // One argument with the quotes kept, as a task file or a quoting shell gives it.
    const QString task = QStringLiteral(R"(from="20240101" to="20240229" report="employees" )"
                                        R"(out="one_employee" type="1" detail="%1")")
                             .arg(employee);
    const QString path = home + QStringLiteral("/Reports/one_employee.htm");
    const QByteArray report = WrittenReport(RunTask(home, {task}), path);
    // Exactly one employee heading of class pb10 must appear, so the detail value limited the
    // report to that employee.
    EXPECT_EQ(1, report.count("<h2 class=\"pb10\">")) << "exactly one employee group";
    EXPECT_TRUE(report.contains("<b>Employee:</b> " + employee.toUtf8()));
    // This output has its own golden, one_employee.htm, the one golden without a template that the
    // leftover check allows.
    ExpectGolden(QStringLiteral("one_employee.htm"), report);
}

TEST(KorvelTask, CompanyTextsAreEscapedInHtml)
{
    const QString& home = DemoHome();
    const QByteArray report = WrittenReport(
        RunTask(home, TaskArguments(QStringLiteral("summary"), QStringLiteral("escaped"))),
        home + QStringLiteral("/Reports/escaped.htm"));
    // CustomText0 of kProfile holds &, < and >, and each must appear escaped in the HTML report.
    EXPECT_TRUE(report.contains("Weber &amp; Partner &lt;Logistik&gt; GmbH"));
}

TEST(KorvelTask, TaskErrorsExitNonZeroWithTheirMessage)
{
    const QString& home = DemoHome();
    // The FIFO sits outside the home, in a folder removed at the end of the test; as the out path
    // it makes writing the report fail, and the checks at the end confirm the runner left it as a
    // FIFO rather than replacing it with a regular file.
    QTemporaryDir elsewhere;
    const QString fifo = elsewhere.filePath(QStringLiteral("pipe.htm"));
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(fifo).constData(), 0600));
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {kPeriod.split(u' ') << QStringLiteral("report=summary"), 2,
         "Missing command line argument:\nout=\"...\""},
        {{QStringLiteral("from=2024"), QStringLiteral("to=20240229"),
          QStringLiteral("report=summary"), QStringLiteral("out=bad")},
         2,
         "Invalid command line argument:\nfrom=\"2024\""},
        {TaskArguments(QStringLiteral("summary"), QStringLiteral("bad"),
                       QStringLiteral("filter=Nothing")),
         2, "Invalid command line argument:\nfilter=\"Nothing\""},
        {{QStringLiteral("@no_such.task")}, 2, "Error opening file!"},
        {TaskArguments(QStringLiteral("no_such_template"), QStringLiteral("bad")), 3,
         "Error opening file!"},
        // The template exists, but a task reads templates only from inside Reports/.
        {TaskArguments(QStringLiteral("../Reports/summary"), QStringLiteral("bad")), 2,
         "Invalid command line argument:\nreport=\"../Reports/summary\""},
        {TaskArguments(QStringLiteral("summary"), fifo), 3, "Error saving file!"},
        {{}, 2, "usage: korvel-task"},
    };
    // Every case must also start standard error with "korvel-task: " and write nothing to standard
    // output, since on success standard output holds the report path.
    for (const Case& c : cases) {
        const RunResult run = RunTask(home, c.args);
        const std::string args = c.args.join(u' ').toStdString();
        EXPECT_EQ(c.exitCode, run.exitCode) << args;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << args << "\n"
                                                                    << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvel-task: "))) << args;
        EXPECT_TRUE(run.out.isEmpty()) << args;
    }
    // The cases that use out=bad must leave no report behind, checked once after all cases have
    // run.
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Reports/bad.htm")));
    struct stat st {};
    ASSERT_EQ(0, ::lstat(QFile::encodeName(fifo).constData(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(KorvelTask, MissingDatabaseExitsWith1)
{
    // An empty temporary folder has no korvel.dat, which must give exit 1 and the database message
    // at the start of standard error.
    QTemporaryDir empty;
    const RunResult run =
        RunTask(empty.path(), TaskArguments(QStringLiteral("summary"), QStringLiteral("x")));
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvel-task: Database is missing or corrupt.")))
        << run.err.toStdString();
}

TEST(KorvelTask, PasswordFromTheEnvironmentWhenLoginIsRequired)
{
    // A home of its own, holding only the summary template and a copy of the demo database with
    // changed flags and passwords, so the shared demo home keeps its own database.
    QTemporaryDir dir;
    const QString home = dir.path();
    ASSERT_TRUE(WriteFile(home + QStringLiteral("/Reports/summary.xml"),
                          ReadFile(kTemplateDir + QStringLiteral("/summary.xml"))));
    // Loads the demo database, sets the two header flags, sets the passwords for user indices 0
    // and 3, and writes the result into this test's home; with true, Exchange writes. ASSERT
    // inside the lambda returns from the lambda only.
    const auto setUp = [&](bool loginRequired, bool operatorEnabled) {
        CUserData ud;
        ASSERT_EQ(0, ud.Exchange(false, DemoHome() + QStringLiteral("/korvel.dat")));
        ud.header.loginRequired = loginRequired ? 1 : 0;
        ud.header.operatorEnabled = operatorEnabled ? 1 : 0;
        ASSERT_TRUE(ud.SetPassword(0, QStringLiteral("Admin!")));
        ASSERT_TRUE(ud.SetPassword(3, QStringLiteral("op")));
        ASSERT_EQ(0, ud.Exchange(true, home + QStringLiteral("/korvel.dat")));
    };
    struct Case {
        bool loginRequired;
        bool operatorEnabled;
        std::optional<QString> password;
        int exitCode;
    } cases[] = {
        {true, true, std::nullopt, 1},
        {true, true, QStringLiteral("wrong"), 1},
        {true, true, QStringLiteral("admin!"), 1},  // case-sensitive
        {true, true, QString(), 1},
        {true, true, QStringLiteral("Admin!"), 0},
        {true, true, QStringLiteral("op"), 0},
        {true, false, QStringLiteral("op"), 1},  // a disabled level does not log in
        {false, true, std::nullopt, 0},
    };
    // Holds the flag pair last written to disk; the empty optional forces the first write. With
    // the cases in this order, the database is written three times: once for the six cases sharing
    // (true, true), then once each for the last two.
    std::optional<std::pair<bool, bool>> database;
    for (const Case& c : cases) {
        // Hashing passwords is slow on purpose: write a database only when it changes.
        if (database != std::make_pair(c.loginRequired, c.operatorEnabled)) {
            setUp(c.loginRequired, c.operatorEnabled);
            database = std::make_pair(c.loginRequired, c.operatorEnabled);
        }
        const RunResult run = RunTask(
            home, TaskArguments(QStringLiteral("summary"), QStringLiteral("s")), c.password);
        const std::string what = c.password ? c.password->toStdString() : "<unset>";
        EXPECT_EQ(c.exitCode, run.exitCode) << what << " " << run.err.toStdString();
        if (c.exitCode == 1) {
            // A refused password must produce exactly this one line on standard error and nothing
            // more.
            EXPECT_EQ(QStringLiteral("korvel-task: Invalid password!\n"), run.err) << what;
        }
    }
}

// korvel-task inherits a file-size limit that cuts the report's last write.
TEST(KorvelTask, AReportThatCannotBeWrittenWholeKeepsTheOldFileAndExits3)
{
    const QString& home = DemoHome();
    const QString path = home + QStringLiteral("/Reports/cut.htm");
    const QStringList args = TaskArguments(QStringLiteral("summary"), QStringLiteral("cut"));
    // A first, unlimited run measures the report's full size; the cut run then gets a limit one
    // byte smaller, so the report cannot be written whole.
    const qint64 size = WrittenReport(RunTask(home, args), path).size();
    ASSERT_GT(size, 1);
    const QByteArray old("the report of last month");
    // Stands in the place of an earlier report; after the failed run the file must still hold
    // exactly these bytes.
    ASSERT_TRUE(WriteFile(path, old));

    RunResult run;
    {
        // The limit is set in this process and inherited by the child; the braces end the
        // FileSizeLimit object's life right after this one run.
        const test::FileSizeLimit limit(static_cast<rlim_t>(size - 1));
        ASSERT_TRUE(limit.Set());
        run = RunTask(home, args);
    }
    EXPECT_EQ(3, run.exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Error saving file!"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(old, ReadFile(path));
    // Only cut.htm may match cut* in Reports, so the failed run must leave no second or partial
    // file beside it.
    const QDir reports(home + QStringLiteral("/Reports"));
    EXPECT_EQ(QStringList{QStringLiteral("cut.htm")},
              reports.entryList({QStringLiteral("cut*")}, QDir::Files));
}

// --- PDF beside the report ------------------------------------------------------------------

// korvel-task --pdf with the page setup of the profile: the written HTML and PDF paths.
RunResult RunPdfTask(const QString& home, const QString& report, const QString& out,
                     const QByteArray& pageSettings)
{
    // Rewrites the shared korvel.ini as kProfile plus a [PageSettings] section; the file keeps
    // these settings until the next rewrite, so each PDF test states its own page settings, empty
    // ones included.
    const QString ini = home + QStringLiteral("/korvel.ini");
    EXPECT_TRUE(WriteFile(ini, QByteArray(kProfile) + "[PageSettings]\n" + pageSettings));
    QStringList args = TaskArguments(report, out);
    // --pdf goes first because the runner accepts the option only before the task; the last case
    // of the unwritable-PDF test checks that it is refused after the task.
    args.prepend(QStringLiteral("--pdf"));
    QProcessEnvironment env = ChildEnvironment(home);
    // Cron has no display and no runtime folder: the PDF is made without them.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    return RunProgram(QStringLiteral(KORVEL_TASK_EXE), args, env);
}

std::vector<test::PdfPage> WrittenPdf(const RunResult& run, const QString& home,
                                      const QString& name)
{
    // On success standard output lists the HTML path and then the PDF path, each on its own line;
    // the PDF must start with the "%PDF-" signature before its pages are read.
    const QString reports = home + QStringLiteral("/Reports/");
    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    EXPECT_EQ(reports + name + QStringLiteral(".htm\n") + reports + name + QStringLiteral(".pdf\n"),
              run.out);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(ReadFile(reports + name + QStringLiteral(".pdf")).startsWith("%PDF-"));
    return test::ReadPdfPages(reports + name + QStringLiteral(".pdf"));
}

// The page number as the only word of the footer's right part on each page.
void ExpectRightFooterNumbers(const std::vector<test::PdfPage>& pages, const char* what)
{
    // Since the right footer word must have yMin greater than height minus 72, y grows down the
    // page: the chosen word has the largest yMax, and the largest xMax among equals, which makes
    // it the lowest word and the rightmost on that line.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const test::PdfPage& page = pages[i];
        const test::PdfWord* last = nullptr;
        for (const test::PdfWord& w : page.words)
            if (!last || w.yMax > last->yMax || (w.yMax == last->yMax && w.xMax > last->xMax))
                last = &w;
        ASSERT_NE(nullptr, last) << what << " page " << i + 1;
        EXPECT_EQ(QString::number(i + 1), last->text) << what << " page " << i + 1;
        // The number's right edge must sit within 3 points of 36 points from the page's right
        // edge; on A4, 595 points wide, that is near 559.
        EXPECT_NEAR(page.width - 36, last->xMax, 3) << what << " page " << i + 1;
        EXPECT_GT(last->yMin, page.height - 72) << what << " page " << i + 1;
    }
}

TEST(KorvelTaskPdf, PagesCarryTheirNumbersOnPortraitA4AndLandscapeLetter)
{
    const QString& home = DemoHome();
    // The same page-number settings are used for both runs. The A4 run also sets a header text
    // that must not appear on any page, since the page numbers take its place.
    const QByteArray numbers = "PageNo=1\nPagePos=1\nPageAlign=2\n";
    const auto a4 = WrittenPdf(
        RunPdfTask(home, QStringLiteral("call_list"), QStringLiteral("a4"),
                   numbers + "orientation=1\npaper_size=9\nheader=replaced by the numbers\n"),
        home, QStringLiteral("a4"));
    const auto letter =
        WrittenPdf(RunPdfTask(home, QStringLiteral("call_list"), QStringLiteral("letter"),
                              numbers + "orientation=2\npaper_size=1\n"),
                   home, QStringLiteral("letter"));
    // At least five pages each, so the footer numbers are checked well past the first page.
    ASSERT_GE(a4.size(), 5u);
    ASSERT_GE(letter.size(), 5u);
    for (const test::PdfPage& page : a4) {
        EXPECT_NEAR(595, page.width, 1);
        EXPECT_NEAR(842, page.height, 1);
        EXPECT_FALSE(page.Text().contains(QStringLiteral("replaced")));
    }
    for (const test::PdfPage& page : letter) {
        EXPECT_NEAR(792, page.width, 1);
        EXPECT_NEAR(612, page.height, 1);
    }
    ExpectRightFooterNumbers(a4, "A4");
    ExpectRightFooterNumbers(letter, "Letter");
    // Every call of the list is printed once.
    const auto rows = [](const std::vector<test::PdfPage>& pages) {
        int n = 0;
        for (const test::PdfPage& page : pages)
            n += page.Text().count(QStringLiteral(":00 "));
        return n;
    };
    EXPECT_EQ(rows(a4), rows(letter));
}

TEST(KorvelTaskPdf, EveryDepartmentStartsOnANewPage)
{
    const QString& home = DemoHome();
    const auto pages =
        WrittenPdf(RunPdfTask(home, QStringLiteral("departments"), QStringLiteral("dept"), ""),
                   home, QStringLiteral("dept"));
    const QByteArray html = ReadFile(home + QStringLiteral("/Reports/dept.htm"));
    // The digit after pb1 marks the heading: 0 is checked as a heading without a break, and any
    // other digit as one after a break. Example: <h2 class="pb11">Sales East</h2> gives words
    // "Sales" and "East", and some page must begin with the word "Sales".
    static const QRegularExpression heading(QStringLiteral("<h2 class=\"pb1(\\d)\">([^<]*)</h2>"));
    int headings = 0;
    for (auto m = heading.globalMatch(QString::fromUtf8(html)); m.hasNext();) {
        const QRegularExpressionMatch h = m.next();
        const QStringList words = h.captured(2).split(u' ', Qt::SkipEmptyParts);
        // After a break the heading is the first text of its page.
        if (h.captured(1) != QStringLiteral("0")) {
            bool first = false;
            for (const test::PdfPage& page : pages)
                first = first || (!page.words.empty() && page.words[0].text == words.value(0));
            EXPECT_TRUE(first) << h.captured(2).toStdString();
        }
        ++headings;
    }
    ASSERT_GE(headings, 3);
    // With at least three headings, the PDF must have at least as many pages as headings.
    EXPECT_GE(pages.size(), static_cast<std::size_t>(headings));
    EXPECT_TRUE(pages[0].Text().contains(QStringLiteral("Calls by department")));
}

// The images of a PDF (pdfimages -list): page number, width and height in pixels.
std::vector<std::array<int, 3>> PdfImages(const QString& pdf)
{
    const RunResult list = RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf},
                                      QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(0, list.exitCode) << list.err.toStdString();
    std::vector<std::array<int, 3>> images;
    // Two heading lines, then "page num type width height ...".
    for (const QString& line : list.out.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        images.push_back({f.value(0).toInt(), f.value(3).toInt(), f.value(4).toInt()});
    }
    return images;
}

TEST(KorvelTaskPdf, TheDepartmentsChartIsAnImageOnTheFirstPage)
{
    const QString& home = DemoHome();
    WrittenPdf(RunPdfTask(home, QStringLiteral("departments"), QStringLiteral("deptchart"), ""),
               home, QStringLiteral("deptchart"));
    const auto images = PdfImages(home + QStringLiteral("/Reports/deptchart.pdf"));
    // Exactly one image is allowed, and it must sit on page 1.
    ASSERT_EQ(1u, images.size());
    EXPECT_EQ(1, images[0][0]);
    // Drawn sharper than its 640 by 240 screen pixels, in its proportions.
    EXPECT_GE(images[0][1], 1280);
    EXPECT_NEAR(640.0 / 240, double(images[0][1]) / images[0][2], 0.01);
}

TEST(KorvelTaskPdf, APdfThatCannotBeWrittenSaysWhyAndExits3)
{
    const QString& home = DemoHome();
    const QString blocked = home + QStringLiteral("/Reports/blocked.pdf");
    // A folder made at the PDF's own path keeps the PDF from being written; the error must name
    // that path.
    ASSERT_TRUE(QDir().mkpath(blocked));
    RunResult run = RunPdfTask(home, QStringLiteral("summary"), QStringLiteral("blocked"), "");
    EXPECT_EQ(3, run.exitCode);
    EXPECT_TRUE(run.err.contains(QStringLiteral("korvel-task: Error saving file!")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(blocked)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    // A CSV template with --pdf must fail with exit 3 and write no PDF beside the CSV.
    run = RunPdfTask(home, QStringLiteral("call_export_csv"), QStringLiteral("list"), "");
    EXPECT_EQ(3, run.exitCode);
    EXPECT_TRUE(run.err.contains(QStringLiteral("list.csv is no HTML report")))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/Reports/list.pdf")));

    // The option stands before the task only.
    QStringList args = TaskArguments(QStringLiteral("summary"), QStringLiteral("late"));
    args << QStringLiteral("--pdf");
    run = RunTask(home, args);
    EXPECT_EQ(2, run.exitCode);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvel-task: unknown option --pdf")))
        << run.err.toStdString();
}

// --- Options, answered before a display, a home folder or an instance is looked for ---------

TEST(BothPrograms, AnswerTheirOptionsWithoutADisplayAndWithoutTouchingAnything)
{
    // HOME and XDG_RUNTIME_DIR point at fresh empty folders, and the display variables are
    // removed, so any file the programs create while answering an option would show in the checks
    // at the end.
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(runtime));
    QProcessEnvironment env = ChildEnvironment(home);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    const QString korvel = QStringLiteral(KORVEL_EXE);
    const QString task = QStringLiteral(KORVEL_TASK_EXE);
    struct Case {
        // A reference to korvel or task, the locals above, which outlive the loop over the cases.
        const QString& program;
        QStringList args;
        int exitCode;
        const char* out;  // what standard output holds
        const char* err;  // how standard error starts
    } cases[] = {
        {korvel, {QStringLiteral("--help")}, 0, "usage: korvel [file.kvl]", ""},
        {korvel, {QStringLiteral("-h")}, 0, "usage: korvel [file.kvl]", ""},
        {korvel,
         {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help")},
         0,
         "usage: korvel",
         ""},
        {korvel, {QStringLiteral("--version")}, 0, "korvel 2.1\n", ""},
        {korvel,
         {QStringLiteral("--bogus")},
         2,
         "",
         "korvel: unknown option --bogus\nTry 'korvel --help'"},
        {korvel,
         {QStringLiteral("-x"), QStringLiteral("a.kvl")},
         2,
         "",
         "korvel: unknown option -x"},
        {task, {QStringLiteral("--help")}, 0, "Exit status:\n  0  the report was written", ""},
        {task, {QStringLiteral("--help")}, 0, "@taskfile    reads the task from a file", ""},
        {task, {QStringLiteral("--help")}, 0, "  3  the report could not be made", ""},
        {task, {QStringLiteral("--help")}, 0, "\n--pdf        (before the task) also writes", ""},
        {task, {QStringLiteral("--version")}, 0, "korvel-task 2.1\n", ""},
        {task,
         {QStringLiteral("from=current"), QStringLiteral("--verbose")},
         2,
         "",
         "korvel-task: unknown option --verbose\nTry 'korvel-task --help'"},
        {task, {}, 2, "", "korvel-task: no task given\nusage: korvel-task"},
    };
    for (const Case& c : cases) {
        const RunResult run = RunProgram(c.program, c.args, env);
        const std::string what =
            QFileInfo(c.program).fileName().toStdString() + " " + c.args.join(u' ').toStdString();
        EXPECT_EQ(c.exitCode, run.exitCode) << what << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.out))) << what << "\n"
                                                                << run.out.toStdString();
        // Every output contains the empty string, so a case with empty out needs this extra check
        // that nothing was written.
        if (*c.out == '\0') {
            EXPECT_TRUE(run.out.isEmpty()) << what;
        }
        if (*c.err == '\0') {
            EXPECT_TRUE(run.err.isEmpty()) << what << "\n" << run.err.toStdString();
        } else {
            EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.err))) << what << "\n"
                                                                      << run.err.toStdString();
        }
    }
    // No settings, lock or socket was made: a running instance was not looked for.
    EXPECT_TRUE(QDir(home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QDir(runtime).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// --- What a reader checks in the goldens ---------------------------------------------------

struct Totals {
    // Running sums for calls, seconds and cost, filled from report rows, from the CSV export or
    // from the call store.
    int calls = 0;
    int seconds = 0;
    double cost = 0;
};

QString CellText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Strips every tag, turns &nbsp; into a space and trims; "<b>12</b>&nbsp;" gives "12". Other
    // entities stay as they are.
    return html.remove(tag).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
}

// "35:54:40" in seconds; -1 when the text is no duration.
int DurationSeconds(const QString& text)
{
    // Hours may have any number of digits, minutes and seconds exactly two: "35:54:40" gives
    // (35*60+54)*60+40 = 129280.
    static const QRegularExpression hms(QStringLiteral("^(\\d+):(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = hms.match(text);
    return m.hasMatch()
               ? (m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()
               : -1;
}

// "1.234,50 €" as a number (the demo office writes euros the German way).
double Euros(QString text)
{
    text.remove(QStringLiteral("€")).remove(u'.').replace(u',', u'.');
    return text.trimmed().toDouble();
}

// The rows of the report's tables: class and cell texts.
std::vector<std::pair<QString, QStringList>> TableRows(const QByteArray& html)
{
    // The class is captured empty for a row without one. The lazy match ends each row at the first
    // </tr>, and only <td> cells are read, so header cells in <th> are left out.
    static const QRegularExpression row(QStringLiteral("<tr(?: class=\"(\\w+)\")?>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::pair<QString, QStringList>> rows;
    const QString text = QString::fromUtf8(html);
    for (auto r = row.globalMatch(text); r.hasNext();) {
        const QRegularExpressionMatch m = r.next();
        QStringList cells;
        for (auto c = cell.globalMatch(m.captured(2)); c.hasNext();)
            cells << CellText(c.next().captured(1));
        rows.emplace_back(m.captured(1), cells);
    }
    return rows;
}

// Calls, duration and cost of a total row: "All calls | 500 | 35:54:40 | 174,97 €", or with the
// count in the label ("All calls: 500 calls | 35:54:40 | 174,97 €").
Totals RowTotals(const QStringList& cells)
{
    Totals t;
    // Rows with fewer than three cells give all zeros. The count is taken from the third cell from
    // the end, either as "N calls" inside a label or as a bare number; for "All calls | 500 |
    // 35:54:40 | 174,97 €" that cell is "500".
    if (cells.size() < 3)
        return t;
    t.cost = Euros(cells.last());
    t.seconds = DurationSeconds(cells[cells.size() - 2]);
    static const QRegularExpression count(QStringLiteral("(\\d+) calls"));
    const QString third = cells[cells.size() - 3];
    const QRegularExpressionMatch m = count.match(third);
    t.calls = m.hasMatch() ? m.captured(1).toInt() : third.toInt();
    return t;
}

Totals GrandTotal(const QString& fileName)
{
    const auto rows = TableRows(ReadFile(kGoldenDir + u'/' + fileName));
    // Searched from the end, so the last total row of the golden counts as its grand total.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        if (r->first == QStringLiteral("total"))
            return RowTotals(r->second);
    ADD_FAILURE() << fileName.toStdString() << " has no total row";
    return {};
}

// The calls list of the same period, as the export template writes it: each call's line
// with its duration in seconds and its cost.
Totals ListTotals(const std::function<bool(const QStringList&, const QStringList&)>& keep)
{
    const QList<QByteArray> lines =
        ReadFile(kGoldenDir + QStringLiteral("/call_export_csv.csv")).split('\n');
    // A field is either a quoted run without inner quotes or text up to the next comma; the quotes
    // are stripped from quoted fields.
    static const QRegularExpression field(QStringLiteral("(\"[^\"]*\"|[^,]*)(?:,|$)"));
    const auto split = [](const QByteArray& line) {
        QStringList fields;
        for (auto f = field.globalMatch(QString::fromUtf8(line)); f.hasNext();) {
            QString v = f.next().captured(1);
            if (v.startsWith(u'"'))
                v = v.mid(1, v.size() - 2);
            fields << v;
        }
        return fields;
    };
    const QStringList header = split(lines.value(0));
    // Columns are found by their header names, so the column order of the export does not matter;
    // the cost column is read as a plain dot-decimal number, unlike Euros.
    const qsizetype duration = header.indexOf(QStringLiteral("Duration (s)"));
    const qsizetype cost = header.indexOf(QStringLiteral("Cost"));
    EXPECT_TRUE(duration >= 0 && cost >= 0);
    Totals t;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList f = split(lines[i]);
        // keep sees the header and the fields of each line; returning true for all of them totals
        // the whole export.
        if (!keep(header, f))
            continue;
        ++t.calls;
        t.seconds += f.value(duration).toInt();
        t.cost += f.value(cost).toDouble();
    }
    return t;
}

TEST(GoldenTotals, TheSummaryTypeRowsAddUpToTheirSectionsAndTheGrandTotal)
{
    const auto rows = TableRows(ReadFile(kGoldenDir + QStringLiteral("/summary.htm")));
    Totals section;
    Totals sections;
    int sectionsClosed = 0;
    bool inSection = false;
    // A "sect" row opens a section, and its plain four-cell rows are added up; the "sub" row must
    // equal those sums; the "total" row must equal the sum of the shown subtotals. The 0.006
    // tolerance allows for the cost rounding to cents.
    for (const auto& [kind, cells] : rows) {
        if (kind == QStringLiteral("sect")) {
            section = {};
            inSection = true;
        } else if (kind == QStringLiteral("sub")) {
            const Totals shown = RowTotals(cells);
            EXPECT_EQ(section.calls, shown.calls) << cells.value(0).toStdString();
            EXPECT_EQ(section.seconds, shown.seconds) << cells.value(0).toStdString();
            EXPECT_NEAR(section.cost, shown.cost, 0.006) << cells.value(0).toStdString();
            sections.calls += shown.calls;
            sections.seconds += shown.seconds;
            sections.cost += shown.cost;
            ++sectionsClosed;
            inSection = false;
        } else if (kind == QStringLiteral("total")) {
            const Totals shown = RowTotals(cells);
            EXPECT_EQ(sections.calls, shown.calls);
            EXPECT_EQ(sections.seconds, shown.seconds);
            EXPECT_NEAR(sections.cost, shown.cost, 0.006);
        } else if (inSection && cells.size() == 4) {
            const Totals row = RowTotals(cells);
            section.calls += row.calls;
            section.seconds += row.seconds;
            section.cost += row.cost;
        }
    }
    // The summary golden must close exactly two sections; rows of other sizes inside a section are
    // not added up.
    EXPECT_EQ(2, sectionsClosed);
}

// The calls a report of the demo period covers, totalled through core: every loaded call but
// the outgoing ones that rating could not place.
Totals CoreTotals()
{
    const QString& home = DemoHome();
    Profile profile(home + QStringLiteral("/korvel.ini"));
    test::RecordingNotifier notifier;
    NullProgress progress;
    // Loads the shared demo home through core, reading its korvel.ini, state, settings and both
    // month files, so these totals do not depend on any report.
    Workspace ws(profile, home, notifier, progress);
    ws.LoadState();
    EXPECT_TRUE(ws.LoadSettings());
    EXPECT_TRUE(ws.OpenCallFiles({home + QStringLiteral("/Calls/2024_01.kvl"),
                                  home + QStringLiteral("/Calls/2024_02.kvl")}));
    const CallStore& store = ws.Store();
    Totals t;
    // Only visible rows are counted, through the store's visible index; outgoing calls that are
    // not local and have a destination below 0 are skipped.
    for (uint32_t row = 0; row < store.visibleCount; ++row) {
        const CallRecord& call = store.calls[store.visible[row]];
        if (call.direction == kOutgoing && !call.isLocal && call.destination < 0)
            continue;
        ++t.calls;
        t.seconds += call.duration;
        t.cost += call.cost;
    }
    return t;
}

// Every call of the period is in each report's grand total, once: a report that groups by a
// department, employee, project, account code or trunk group has a row for the calls without
// one. The top-twenty list is the one report of a part by design.
TEST(GoldenTotals, EveryReportsGrandTotalIsTheCallsListsTotal)
{
    const Totals expected = CoreTotals();
    // More than 400 of the demo's 500 calls must be counted, so an empty or wrong store cannot
    // pass by matching equally empty reports.
    ASSERT_GT(expected.calls, 400);
    // The CSV export's golden must first agree with core, so the HTML reports below are checked
    // against numbers from two sources.
    const Totals list = ListTotals([](const QStringList&, const QStringList&) { return true; });
    EXPECT_EQ(expected.calls, list.calls);
    EXPECT_EQ(expected.seconds, list.seconds);
    EXPECT_NEAR(expected.cost, list.cost, 0.005);
    int reports = 0;
    for (const QString& name : TemplateNames()) {
        // Only HTML outputs have a grand total row, and most_expensive is excluded as a report of
        // only part of the calls.
        if (OutputExtension(name) != QStringLiteral("htm") ||
            name == QStringLiteral("most_expensive"))
            continue;
        const Totals report = GrandTotal(name + QStringLiteral(".htm"));
        EXPECT_EQ(expected.calls, report.calls) << name.toStdString();
        EXPECT_EQ(expected.seconds, report.seconds) << name.toStdString();
        EXPECT_NEAR(expected.cost, report.cost, 0.005) << name.toStdString();
        ++reports;
    }
    // At least nine HTML reports must have been compared, so a change in the template set cannot
    // quietly shrink this check.
    EXPECT_GE(reports, 9);
}

// --- Charts ------------------------------------------------------------------------------

// Label, value text and bar width of each bar of a chart picture.
struct ChartBar {
    QString label;
    QString value;
    double width = 0;
};

// Bars, labels and value texts are matched by order of appearance within their class; the EXPECT
// below only reports unequal counts, and missing labels or values then read as empty strings.
// readElementText moves the reader past each text element.
std::vector<ChartBar> ChartBars(const QByteArray& svg)
{
    std::vector<ChartBar> bars;
    QStringList labels, values;
    std::vector<double> widths;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString cls = xml.attributes().value(QStringLiteral("class")).toString();
        if (cls == u"bar")
            widths.push_back(xml.attributes().value(QStringLiteral("width")).toDouble());
        else if (cls == u"label")
            labels << xml.readElementText();
        else if (cls == u"value")
            values << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(labels.size() == values.size() && std::size_t(labels.size()) == widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        bars.push_back({labels.value(qsizetype(i)), values.value(qsizetype(i)), widths[i]});
    return bars;
}

TEST(KorvelTaskChart, TheDepartmentsChartShowsTheReportsOwnDepartmentTotals)
{
    const QString& home = DemoHome();
    const QString reports = home + QStringLiteral("/Reports/");
    const QByteArray html = WrittenReport(
        RunTask(home, TaskArguments(QStringLiteral("departments"), QStringLiteral("withchart"))),
        reports + QStringLiteral("withchart.htm"));
    // The chart file is named after the out name plus _chart1.svg, and the HTML must show it at
    // 640 by 240.
    EXPECT_TRUE(html.contains(R"(<img src="withchart_chart1.svg" width="640" height="240")"));
    const auto bars = ChartBars(ReadFile(reports + QStringLiteral("withchart_chart1.svg")));
    // Each department's subtotal row: "Total <department>", calls, duration, cost.
    std::vector<std::pair<QString, QString>> totals;
    for (const auto& [kind, cells] : TableRows(html))
        if (kind == QStringLiteral("sub"))
            totals.emplace_back(cells.value(0).mid(6), cells.value(3));
    ASSERT_GE(totals.size(), 3u);
    ASSERT_EQ(totals.size(), bars.size());
    double largestCost = 0;
    double longestBar = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        largestCost = std::max(largestCost, Euros(totals[i].second));
        longestBar = std::max(longestBar, bars[i].width);
    }
    ASSERT_GT(longestBar, 0);
    // Each bar's width over the longest bar must equal its cost over the largest cost: with costs
    // of 120,00 and 30,00 and a longest bar of 400, the second bar must be about 100 wide, a
    // fraction of 0.25 both ways.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(totals[i].first, bars[i].label);
        EXPECT_EQ(totals[i].second, bars[i].value);
        // Bar lengths as the costs: the same fraction of the longest bar.
        EXPECT_NEAR(Euros(totals[i].second) / largestCost, bars[i].width / longestBar, 0.005)
            << bars[i].label.toStdString();
    }
}

}  // namespace
}  // namespace korvel
