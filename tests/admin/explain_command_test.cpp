// korvel-admin explain: the trace of one call of a file, on the home folder's settings, and
// the exit codes of what can go wrong.
#include "app/korvel_admin/explain_command.h"

#include "core/calls/call_record.h"
#include "core/format/money.h"
#include "core/rating/call_rater.h"
#include "core/settings/user_data.h"
#include "tools/korvel_demo/demo_home.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

// Exit code of one RunExplain call, with its output and error streams captured as text.
struct ExplainRun {
    int code;
    QString out;
    QString err;
};

ExplainRun Explain(const QStringList& args)
{
    ExplainRun run;
    QTextStream out(&run.out), err(&run.err);
    run.code = RunExplain(args, out, err);
    // The streams buffer, so they are flushed before run is returned, or out and err could be
    // short.
    out.flush();
    err.flush();
    return run;
}

// One demo home for the whole program: the home folder is settled at its first use.
class ExplainCommand : public ::testing::Test {
protected:
    // KORVEL_HOME is set before any test runs RunExplain. One month of 500 calls with a fixed seed
    // yields a single call file, whose path and record count the tests keep.
    static void SetUpTestSuite()
    {
        home_ = new QTemporaryDir;
        ASSERT_TRUE(home_->isValid());
        qputenv("KORVEL_HOME", home_->path().toLocal8Bit());
        DemoOptions o;
        o.outDir = home_->path();
        o.calls = 500;
        o.months = 1;
        o.seed = 5;
        o.endYear = 2024;
        o.endMonth = 3;
        DemoHomeReport report;
        ASSERT_TRUE(WriteDemoHome(o, report)) << report.error.toStdString();
        ASSERT_EQ(1u, report.callFiles.size());
        file_ = report.callFiles[0].path;
        calls_ = static_cast<int>(report.callFiles[0].calls);
    }
    static void TearDownTestSuite()
    {
        // The suite owns the heap directory, and deleting it removes the demo home.
        delete home_;
        home_ = nullptr;
    }

    static QString HomePath(const char* name) { return home_->filePath(QString::fromUtf8(name)); }

    // The call's cost as the program rates it, from the file's bytes and the settings.
    static QString CostText(int index)
    {
        QFile f(file_);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        CallFileRecord record;
        // Records lie back to back at a fixed size, so record index starts at byte index * sizeof
        // record.
        std::memcpy(&record, bytes.constData() + index * sizeof record, sizeof record);
        CallRecord call{};
        DecodeCallRecord(record, call);
        CUserData ud;
        // A zero result is the successful load the cost depends on.
        EXPECT_EQ(0, ud.Exchange(false, HomePath("korvel.dat")));
        ud.Rebuild();
        const CallRater rater(ud);
        // Rated here with default options, apart from RunExplain, so its last line is checked
        // against the rater itself.
        rater.ClassifyCall(call, RatingOptions());
        return FormatMoney(ud.Money(), call.cost, 0, true, true);
    }

    static QTemporaryDir* home_;
    static QString file_;
    static int calls_;
};

QTemporaryDir* ExplainCommand::home_ = nullptr;
QString ExplainCommand::file_;
int ExplainCommand::calls_ = 0;

TEST_F(ExplainCommand, PrintsTheTraceEndingWithTheCallsCost)
{
    // First, middle and last record; with 500 calls these are 0, 250 and 499.
    for (const int index : {0, calls_ / 2, calls_ - 1}) {
        SCOPED_TRACE(index);
        const ExplainRun run = Explain({file_, QString::number(index)});
        EXPECT_EQ(kExplainDone, run.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 3);
        EXPECT_TRUE(run.out.contains(QStringLiteral("\nTrunk "))) << run.out.toStdString();
        EXPECT_EQ(QStringLiteral("Cost: ") + CostText(index), lines.back());
    }
}

TEST_F(ExplainCommand, RefusesWhatItCannotExplain)
{
    const QString last = QString::number(calls_ - 1);
    struct Case {
        const char* what;
        QStringList args;
        const char* message;
    } const cases[] = {
        {"no arguments", {}, "usage: korvel-admin explain FILE.kvl INDEX"},
        {"one argument", {file_}, "usage:"},
        {"three arguments", {file_, QStringLiteral("0"), QStringLiteral("1")}, "usage:"},
        {"index not a number", {file_, QStringLiteral("first")}, "not \"first\""},
        {"negative index", {file_, QStringLiteral("-1")}, "record number"},
        {"index past the end", {file_, QString::number(calls_)}, "(0.."},
        {"missing file", {HomePath("none.kvl"), QStringLiteral("0")}, "cannot read the call file"},
        {"a folder", {home_->path(), QStringLiteral("0")}, "cannot read the call file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExplainRun run = Explain(c.args);
        // Every case exits with kExplainArguments and writes nothing to out, even the unreadable
        // ones.
        EXPECT_EQ(kExplainArguments, run.code);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
    // With 500 calls this message reads "holds 500 calls (0..499)".
    const ExplainRun past = Explain({file_, QString::number(calls_)});
    EXPECT_TRUE(past.err.contains(QStringLiteral("holds %1 calls (0..%2)").arg(calls_).arg(last)))
        << past.err.toStdString();
}

TEST_F(ExplainCommand, DamagedDatabaseIsExitOne)
{
    // The whole suite shares the home, so the good database bytes are kept here and written back
    // after the check.
    QFile db(HomePath("korvel.dat"));
    ASSERT_TRUE(db.open(QIODevice::ReadWrite));
    const QByteArray good = db.readAll();
    db.resize(0);
    db.write("not a settings database");
    db.close();
    const ExplainRun run = Explain({file_, QStringLiteral("0")});
    EXPECT_EQ(kExplainDatabase, run.code);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(run.err.isEmpty());

    ASSERT_TRUE(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
    db.write(good);
}

}  // namespace
}  // namespace korvel
