// Whole runs of korvel-admin on a demo home folder: a directory exported, edited as a file and
// imported again, what the database and a report then hold, and the answers to a refused
// password, bad arguments and a database that cannot be written.
#include "core/platform/ansi.h"
#include "core/settings/ud_builder.h"
#include "core/settings/user_data.h"
#include "support/child_environment.h"
#include "support/file_size_limit.h"
#include "support/print_qstring.h"
#include "support/run_program.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace korvel {
namespace {

using test::ChildEnvironment;
using test::ReadFileBytes;
using test::RunProgram;
using test::RunResult;
using test::WriteFileBytes;

// Runs korvel-admin against the home folder `home`, with the password handed to ChildEnvironment
// only when one is given; every admin run in these tests goes through here, so each one sees the
// same environment apart from the password.
RunResult Admin(const QString& home, const QStringList& args,
                const std::optional<QString>& password = std::nullopt)
{
    return RunProgram(QStringLiteral(KORVEL_ADMIN_EXE), args, ChildEnvironment(home, password));
}

class KorvelAdmin : public ::testing::Test {
protected:
    // Each test gets a fresh temporary home that the demo program fills before the test body runs.
    void SetUp() override
    {
        // The fixed seed, the 300 calls and the single month ending 2024-01 make every test start
        // from the same generated database. The report run later asks for 20240101 to 20240131 so
        // that it covers exactly that month.
        const RunResult demo = RunProgram(
            QStringLiteral(KORVEL_DEMO_EXE),
            {QStringLiteral("--out"), home_, QStringLiteral("--calls"), QStringLiteral("300"),
             QStringLiteral("--months"), QStringLiteral("1"), QStringLiteral("--seed"),
             QStringLiteral("2024"), QStringLiteral("--end"), QStringLiteral("2024-01")},
            ChildEnvironment(home_));
        // If the demo fails, the test stops here, because every later step reads the database the
        // demo writes.
        ASSERT_EQ(0, demo.exitCode) << demo.err.toStdString();
    }

    // Rereads korvel.dat from disk on every call, so it shows what the admin runs left behind.
    // Exchange(false, …) loads the file and Exchange(true, …) saves it, as the tests below use it.
    // A nonzero result is recorded as a failure, but the data is still returned.
    CUserData Database() const
    {
        CUserData data;
        EXPECT_EQ(0, data.Exchange(false, Path("korvel.dat")));
        data.Rebuild();
        return data;
    }

    // Compares each user's name as bytes and stops at the first match. It returns false for an
    // empty user list.
    static bool HasEmployee(const CUserData& data, const char* name)
    {
        for (const UDUser& u : data.users) {
            if (QByteArray(u.name) == name)
                return true;
        }
        return false;
    }

    QString Path(const char* name) const { return home_ + u'/' + QLatin1String(name); }

    // dir_ is declared before home_ so that it is constructed first and home_ can take its path.
    QTemporaryDir dir_;
    const QString home_ = dir_.path();
};

TEST_F(KorvelAdmin, ADirectoryEditedAsAFileComesBackWithItsCounts)
{
    const CUserData before = Database();
    const RunResult exported = Admin(home_, {"export", "directory", Path("staff.csv")});
    ASSERT_EQ(0, exported.exitCode) << exported.err.toStdString();
    // The export ends with a newline, so splitting leaves one empty last element. Removing it
    // makes count the number of records.
    QList<QByteArray> lines = ReadFileBytes(Path("staff.csv")).split('\n');
    ASSERT_EQ("", lines.takeLast());
    const int count = static_cast<int>(lines.size());
    // More than two records are needed so that two can be renamed while the rest pass through
    // unchanged.
    ASSERT_GT(count, 2);
    EXPECT_EQ(QStringLiteral("%1 records exported\n").arg(count), exported.out);

    // Ext;Acc code;Employee;Department;Cost modifier, as the default options write them.
    for (int i = 0; i < 2; ++i) {
        QList<QByteArray> fields = lines[i].split(';');
        ASSERT_EQ(5, fields.size()) << lines[i].constData();
        // Field 2 is the Employee column of the five named above.
        fields[2] = "Renamed Person " + QByteArray::number(i);
        lines[i] = fields.join(';');
    }
    // Extension 999 with an empty account code and cost modifier becomes the one new record.
    lines.append("999;;Neue Mitarbeiterin;Sales;");
    ASSERT_TRUE(WriteFileBytes(Path("staff.csv"), lines.join('\n') + '\n'));

    const RunResult imported = Admin(home_, {"import", "directory", Path("staff.csv")});
    ASSERT_EQ(0, imported.exitCode) << imported.err.toStdString();
    // count + 1 lines are processed, the new one is added, and all count existing lines are
    // reported as updated, including those the edit left unchanged. For example, 10 exported
    // records give "11 processed, 1 added, 10 updated".
    EXPECT_EQ(QStringLiteral("%1 records processed\n1 records added\n%2 records updated\n")
                  .arg(count + 1)
                  .arg(count),
              imported.out);
    const CUserData data = Database();
    EXPECT_EQ(static_cast<std::size_t>(count + 1), data.users.size());
    for (const char* name : {"Renamed Person 0", "Renamed Person 1", "Neue Mitarbeiterin"})
        EXPECT_TRUE(HasEmployee(data, name)) << name;
    // What the file did not change came back as it was.
    for (const UDUser& old : before.users) {
        // Users without an extension are skipped, since they are looked up by extension below.
        if (old.extension == kNoExtension)
            continue;
        // A negative index means the extension was not found after the import.
        const int i = data.FindEmployeeByExtension(old.extension);
        ASSERT_GE(i, 0) << old.extension;
        EXPECT_EQ(old.costModifier, data.users[i].costModifier) << old.extension;
        EXPECT_STREQ(old.department, data.users[i].department) << old.extension;
        EXPECT_STREQ(old.accountCode, data.users[i].accountCode) << old.extension;
    }

    // A report made afterwards names the renamed employees.
    ASSERT_TRUE(
        WriteFileBytes(Path("Reports/employees.xml"),
                       ReadFileBytes(QStringLiteral(KORVEL_TEMPLATE_DIR "/employees.xml"))));
    // The task program needs the employees template in Reports, which is why it was copied there
    // above. It writes Reports/after_import.htm, named by out=.
    const RunResult report =
        RunProgram(QStringLiteral(KORVEL_TASK_EXE),
                   {"from=20240101", "to=20240131", "report=employees", "out=after_import"},
                   ChildEnvironment(home_));
    ASSERT_EQ(0, report.exitCode) << report.err.toStdString();
    const QByteArray html = ReadFileBytes(Path("Reports/after_import.htm"));
    // Either renamed name is enough to show that the report reads the imported directory.
    EXPECT_TRUE(html.contains("Renamed Person 0") || html.contains("Renamed Person 1"));
}

TEST_F(KorvelAdmin, TollRatesOfOneCarrierComeBackIntoAnEmptyDatabase)
{
    const CUserData before = Database();
    ASSERT_FALSE(before.destinations.empty());
    const RunResult exported = Admin(home_, {"export", "rates:2", Path("rates.csv")});
    ASSERT_EQ(0, exported.exitCode) << exported.err.toStdString();
    // The rates:2 export writes one record for every destination in the database.
    EXPECT_EQ(QStringLiteral("%1 records exported\n").arg(before.destinations.size()),
              exported.out);

    // A separate copy with no destinations is saved straight to disk, so the import has to
    // recreate every one of them.
    CUserData emptied = Database();
    emptied.destinations.clear();
    ASSERT_EQ(0, emptied.Exchange(true, Path("korvel.dat")));
    const RunResult imported = Admin(home_, {"import", "rates:2", Path("rates.csv")});
    ASSERT_EQ(0, imported.exitCode) << imported.err.toStdString();

    const CUserData after = Database();
    ASSERT_EQ(before.destinations.size(), after.destinations.size());
    // Destinations are compared index by index, so the import must restore them in their original
    // order. Only rate[1] is compared byte for byte.
    for (std::size_t i = 0; i < after.destinations.size(); ++i) {
        const UDDestination& was = before.destinations[i];
        const UDDestination& is = after.destinations[i];
        EXPECT_STREQ(was.code, is.code);
        EXPECT_STREQ(was.country, is.country);
        EXPECT_STREQ(was.city, is.city);
        EXPECT_EQ(0, std::memcmp(&was.rate[1], &is.rate[1], sizeof(UDRateBlock))) << was.code;
    }
}

TEST_F(KorvelAdmin, WithLoginLevelsOnlyTheSupervisorOrAdministratorMayRunIt)
{
    CUserData data = Database();
    // Turning on the login requirement and the supervisor and manager levels makes the program ask
    // for a password. The passwords at indices 0, 1 and 2 match the administrator, supervisor and
    // manager names used in the cases.
    data.header.loginRequired = 1;
    data.header.supervisorEnabled = 1;
    data.header.managerEnabled = 1;
    ASSERT_TRUE(data.SetPassword(0, QStringLiteral("admin")));
    ASSERT_TRUE(data.SetPassword(1, QStringLiteral("super")));
    ASSERT_TRUE(data.SetPassword(2, QStringLiteral("manager")));
    ASSERT_EQ(0, data.Exchange(true, Path("korvel.dat")));
    // A single trunk line gives each permitted run something to import.
    ASSERT_TRUE(WriteFileBytes(Path("in.csv"), "4711;;Added;;\n"));

    struct Case {
        std::optional<QString> password;
        int exitCode;
    } cases[] = {
        {std::nullopt, 1},
        {QStringLiteral("manager"), 1},
        {QStringLiteral("wrong"), 1},
        {QStringLiteral("super"), 0},
        {QStringLiteral("admin"), 0},
    };
    for (const Case& c : cases) {
        const std::string what = c.password ? c.password->toStdString() : "<unset>";
        const RunResult run = Admin(home_, {"import", "trunks", Path("in.csv")}, c.password);
        EXPECT_EQ(c.exitCode, run.exitCode) << what << " " << run.err.toStdString();
        // No password, the manager's password and a wrong one are all refused with the same exact
        // message.
        if (c.exitCode == 1) {
            EXPECT_EQ(QStringLiteral("korvel-admin: Invalid password!\n"), run.err) << what;
        }
    }
}

TEST_F(KorvelAdmin, BadArgumentsAndFilesExit2AndAnUnwritableDatabase3)
{
    // These bytes show afterwards that none of the refused invocations wrote to the database.
    const QByteArray before = ReadFileBytes(Path("korvel.dat"));
    struct Case {
        QStringList args;
        int exitCode;
        const char* err;  // what standard error holds
    } cases[] = {
        {{}, 2, "no subcommand given"},
        {{"purge", "directory", "x"}, 2, "unknown subcommand 'purge'"},
        {{"import", "directory"}, 2, "import takes LIST FILE"},
        {{"export", "tariffs", Path("x.csv")}, 2, "unknown list 'tariffs'"},
        {{"export", "rates:7", Path("x.csv")}, 2, "unknown list 'rates:7'"},
        {{"import", "contacts", Path("missing.csv")}, 2, "Error opening file!"},
        {{"export", "projects", Path("no/such/folder/p.csv")}, 2, "Error"},
    };
    for (const Case& c : cases) {
        const RunResult run = Admin(home_, c.args);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.err))) << run.err.toStdString();
    }
    EXPECT_EQ(before, ReadFileBytes(Path("korvel.dat")));

    ASSERT_TRUE(WriteFileBytes(Path("contacts.csv"), "0301234;New contact\n"));
    RunResult run;
    {
        // The file size limit is one byte below the current database size, so saving the database
        // after adding a contact cannot complete. The braces keep `limit` alive only around this
        // one run.
        const test::FileSizeLimit limit(static_cast<rlim_t>(before.size() - 1));
        ASSERT_TRUE(limit.Set());
        run = Admin(home_, {"import", "contacts", Path("contacts.csv")});
    }
    EXPECT_EQ(3, run.exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("Error saving database!"))) << run.err.toStdString();
    // The failed save must leave the old database byte for byte as it was.
    EXPECT_EQ(before, ReadFileBytes(Path("korvel.dat")));
}

TEST(KorvelAdminOptions, HelpAndVersionAnswerWithoutAHomeFolder)
{
    QTemporaryDir dir;
    // This path inside the temporary folder is never created.
    const QString home = dir.filePath(QStringLiteral("home"));
    const RunResult help = Admin(home, {"--help"});
    EXPECT_EQ(0, help.exitCode);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("usage: korvel-admin export LIST FILE")));
    EXPECT_TRUE(
        help.out.contains(QLatin1String("  3  the settings database could not be written")));
    EXPECT_TRUE(help.out.contains(QLatin1String("goes on\nwithout asking")));
    const RunResult version = Admin(home, {"--version"});
    EXPECT_EQ(0, version.exitCode);
    EXPECT_EQ(QStringLiteral("korvel-admin 2.1\n"), version.out);
    const RunResult bogus = Admin(home, {"import", "--force"});
    EXPECT_EQ(2, bogus.exitCode);
    // Help, version and the rejected "import --force" all answer without creating the home folder.
    EXPECT_FALSE(QFileInfo::exists(home));
}

}  // namespace
}  // namespace korvel
