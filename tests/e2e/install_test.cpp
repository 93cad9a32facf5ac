// An installed copy on a fresh account: the build tree installed into a temporary prefix, then
// the installed programs run with an empty HOME and no KORVEL_HOME, as a new user starts them.
#include "core/platform/ansi.h"
#include "core/settings/user_data.h"
#include "support/run_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using test::RunProgram;
using test::RunResult;

// A message box the window cannot show would wait for ever.
constexpr int kTimeoutMs = 60000;

// Reads the whole file as UTF-8 and splits on newlines, dropping empty parts, so a trailing
// newline adds no empty last entry. If the file cannot be opened, it returns one entry naming the
// path. A line-count check then fails with a message that shows which file was missing.
QStringList ReadLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot open %1>").arg(path)};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The install runs once per suite in SetUpTestSuite, and every test shares the one prefix. A
// failed install does not abort the suite: each test fails in SetUp and prints the install output.
class InstalledCopy : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static members cannot hold the QTemporaryDir by value across the suite's life, so it is
        // created here and deleted in TearDownTestSuite, which removes the folder with it.
        root_ = new QTemporaryDir;
        // Installs the build tree with "cmake --install <build dir> --prefix <root>/prefix" under
        // the unchanged system environment. The same timeout bounds the install as the programs.
        const RunResult install =
            RunProgram(QStringLiteral(KORVEL_CMAKE_COMMAND),
                       {QStringLiteral("--install"), QStringLiteral(KORVEL_BUILD_DIR),
                        QStringLiteral("--prefix"), Prefix()},
                       QProcessEnvironment::systemEnvironment(), kTimeoutMs);
        // Only the exit code decides whether the install counts as done.
        installed_ = install.exitCode == 0;
        // Standard output and standard error are joined so the failure message in SetUp shows
        // both.
        installLog_ = new QString(install.out + install.err);
    }
    static void TearDownTestSuite()
    {
        delete root_;
        delete installLog_;
    }
    // A failed ASSERT inside SetUp stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(installed_) << installLog_->toStdString(); }

    static QString Prefix() { return root_->filePath(QStringLiteral("prefix")); }

    // A fresh account: HOME is an empty folder and nothing points Korvel elsewhere.
    static QProcessEnvironment FreshAccount(const QString& home)
    {
        // Starts from the system environment so PATH and the like still work. It then drops every
        // variable that could send the programs to a data or config folder other than the one
        // under HOME.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"KORVEL_HOME", "KORVEL_PASSWORD", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home);
        // The tests compare English texts, such as the error message and the CSV header, so the
        // language and locale are fixed here.
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
        // The offscreen platform lets the window program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // A January report over an empty calls folder.
    static QStringList EmptyTask(const QString& calls, const QString& out)
    {
        // All options are key=value arguments. "out" is a bare name, and the tests expect the
        // report at <home>/Reports/<name>.csv.
        return {QStringLiteral("from=20240101"), QStringLiteral("to=20240131"),
                QStringLiteral("report=call_export_csv"), QStringLiteral("out=") + out,
                QStringLiteral("calls=") + calls};
    }

    // These three are shared by every test in the suite and set only by the suite setup.
    static QTemporaryDir* root_;
    static bool installed_;
    static QString* installLog_;
};

QTemporaryDir* InstalledCopy::root_ = nullptr;
bool InstalledCopy::installed_ = false;
QString* InstalledCopy::installLog_ = nullptr;

TEST_F(InstalledCopy, HoldsTheProgramsDataAndDesktopFiles)
{
    // Streaming the name makes each missing file show up as its own failure.
    for (const char* file :
         {"bin/korvel", "bin/korvel-task", "bin/korvel-admin", "bin/korvel-demo",
          "share/korvel/korvel.lna", "share/korvel/Deutsch.lng", "share/korvel/Reports/summary.xml",
          "share/korvel/Help/English/index.html", "share/applications/korvel.desktop",
          "share/mime/packages/korvel-calls.xml", "share/icons/hicolor/16x16/apps/korvel.png",
          "share/icons/hicolor/256x256/apps/korvel.png", "share/man/man1/korvel.1",
          "share/man/man1/korvel-task.1", "share/man/man1/korvel-admin.1",
          "share/man/man1/korvel-demo.1"})
        EXPECT_TRUE(QFile::exists(Prefix() + u'/' + QString::fromLatin1(file))) << file;
    // ReadLines yields whole lines, so contains() below must match a line exactly, not a
    // substring.
    const QStringList desktop =
        ReadLines(Prefix() + QStringLiteral("/share/applications/korvel.desktop"));
    EXPECT_TRUE(desktop.contains(QStringLiteral("MimeType=application/x-korvel-calls;")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("Exec=korvel %f")));
}

TEST_F(InstalledCopy, TaskOnAFreshAccountWritesAnEmptyReportAndAMissingDatabaseStaysAnError)
{
    // "account" stands in for HOME and "calls" stays empty, so the report has no rows.
    QTemporaryDir account, calls;
    // With XDG_DATA_HOME removed, the default data folder is expected under HOME at
    // .local/share/korvel.
    const QString home = account.filePath(QStringLiteral(".local/share/korvel"));
    const QString task = Prefix() + QStringLiteral("/bin/korvel-task");

    // This first run finds no data folder and must create and seed it.
    const RunResult first = RunProgram(task, EmptyTask(calls.path(), QStringLiteral("empty")),
                                       FreshAccount(account.path()), kTimeoutMs);
    ASSERT_EQ(0, first.exitCode) << first.err.toStdString();
    const QString report = home + QStringLiteral("/Reports/empty.csv");
    // The task prints the report's path on standard output; trimmed() drops the newline after it.
    EXPECT_EQ(report, first.out.trimmed());
    const QStringList lines = ReadLines(report);
    // An empty calls folder leaves only the header line, which is expected to start with "Date".
    ASSERT_EQ(1, lines.size()) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("\"Date\""))) << lines.at(0).toStdString();

    // Reads the database that the first run seeded; 0 is the success result the assertion expects.
    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, home + QStringLiteral("/korvel.dat")));
    // The seeded database holds default carriers (indexes 0 and 5 checked) but no users and no
    // destinations.
    EXPECT_EQ(QStringLiteral("Carrier 1"), AnsiToQString(ud.carriers[0].name));
    EXPECT_EQ(QStringLiteral("Carrier 6"), AnsiToQString(ud.carriers[5].name));
    EXPECT_TRUE(ud.users.empty() && ud.destinations.empty());

    // The home folder exists now: a lost database is reported, not replaced.
    ASSERT_TRUE(QFile::remove(home + QStringLiteral("/korvel.dat")));
    const RunResult second = RunProgram(task, EmptyTask(calls.path(), QStringLiteral("again")),
                                        FreshAccount(account.path()), kTimeoutMs);
    // Exit code 1, with the program name prefixed to the message on standard error.
    EXPECT_EQ(1, second.exitCode);
    EXPECT_TRUE(
        second.err.startsWith(QStringLiteral("korvel-task: Database is missing or corrupt.")))
        << second.err.toStdString();
    // The database is not recreated: seeding happens only when the home folder itself is new.
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/korvel.dat")));
}

// A cron job may name a home folder of its own that nobody made yet.
TEST_F(InstalledCopy, ANewHomeNamedByKorvelHomeIsSeededToo)
{
    QTemporaryDir account, calls;
    // "office" does not exist yet; the task must create and seed it.
    const QString home = account.filePath(QStringLiteral("office"));
    QProcessEnvironment env = FreshAccount(account.path());
    // Put back after FreshAccount removed it, so only this run points elsewhere.
    env.insert(QStringLiteral("KORVEL_HOME"), home);
    const RunResult run =
        RunProgram(Prefix() + QStringLiteral("/bin/korvel-task"),
                   EmptyTask(calls.path(), QStringLiteral("cron")), env, kTimeoutMs);
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    EXPECT_EQ(home + QStringLiteral("/Reports/cron.csv"), run.out.trimmed());
    // The default folder is never created once KORVEL_HOME names a home.
    EXPECT_FALSE(QFile::exists(account.filePath(QStringLiteral(".local/share/korvel"))));
}

// The installed korvel-demo fills its folder from the installed shared data.
TEST_F(InstalledCopy, DemoHomeGetsTheInstalledTemplatesAndLanguageFiles)
{
    QTemporaryDir account;
    const QString demo = account.filePath(QStringLiteral("demo"));
    // Ten calls over one month, written to a folder that does not exist yet.
    const RunResult run =
        RunProgram(Prefix() + QStringLiteral("/bin/korvel-demo"),
                   {QStringLiteral("--out"), demo, QStringLiteral("--calls"), QStringLiteral("10"),
                    QStringLiteral("--months"), QStringLiteral("1")},
                   FreshAccount(account.path()), kTimeoutMs);
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    // An empty standard error means, for example, no warning about missing templates or language
    // files.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // These come from the installed share/korvel folder, not from the build tree.
    for (const char* file :
         {"korvel.dat", "korvel.lna", "Reports/summary.xml", "Help/English/index.html"})
        EXPECT_TRUE(QFile::exists(demo + u'/' + QString::fromLatin1(file))) << file;
}

// The window's first start on a fresh account: a report task makes it end by itself once the
// (empty) list is loaded and reported.
TEST_F(InstalledCopy, WindowStartsOnAFreshAccountWithAnEmptyList)
{
    QTemporaryDir account, calls;
    // The window program takes the same key=value task arguments as korvel-task.
    const RunResult run = RunProgram(Prefix() + QStringLiteral("/bin/korvel"),
                                     EmptyTask(calls.path(), QStringLiteral("window")),
                                     FreshAccount(account.path()), kTimeoutMs);
    // Exit code 0 shows the window closed itself; a blocking message box would run into the
    // timeout instead.
    ASSERT_EQ(0, run.exitCode) << run.err.toStdString();
    const QStringList lines =
        ReadLines(account.filePath(QStringLiteral(".local/share/korvel/Reports/window.csv")));
    // One line: the header of a report over no calls, under the default home.
    EXPECT_EQ(1, lines.size()) << lines.join(u'\n').toStdString();
}

}  // namespace
}  // namespace korvel
