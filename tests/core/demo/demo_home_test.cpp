// korvel-demo's home folder: a settings database the program loads and rebuilds, and monthly
// call files a collector could have written, the same bytes for the same seed.
#include "tools/korvel_demo/demo_home.h"

#include "core/calls/call_record.h"
#include "core/format/calendar.h"
#include "core/settings/user_data.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace korvel {
namespace {

// 20000 calls over 3 months ending in February 2024, so the files are 2023_12, 2024_01 and
// 2024_02.
DemoOptions SmallOptions(const QString& dir, uint64_t seed = 7)
{
    DemoOptions o;
    o.outDir = dir;
    o.calls = 20000;
    o.months = 3;
    o.seed = seed;
    o.endYear = 2024;
    o.endMonth = 2;
    return o;
}

// Gives an empty array when the file cannot be opened, so a missing file reads as empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Integer division keeps only whole 64-byte records; any trailing partial bytes are ignored.
std::vector<CallFileRecord> ReadCalls(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    std::vector<CallFileRecord> out(static_cast<std::size_t>(bytes.size()) /
                                    sizeof(CallFileRecord));
    std::memcpy(out.data(), bytes.constData(), out.size() * sizeof(CallFileRecord));
    return out;
}

// The home is written once, in SetUpTestSuite, and shared by every test of the suite;
// TearDownTestSuite frees it.
class DemoHome : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        report_ = new DemoHomeReport;
        // On failure, the report's error text explains why the home could not be written.
        ASSERT_TRUE(WriteDemoHome(SmallOptions(dir_->path()), *report_))
            << report_->error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete report_;
        delete dir_;
    }
    static QString Path(const char* name) { return dir_->filePath(QString::fromLatin1(name)); }

    static QTemporaryDir* dir_;
    static DemoHomeReport* report_;
};

QTemporaryDir* DemoHome::dir_ = nullptr;
DemoHomeReport* DemoHome::report_ = nullptr;

TEST_F(DemoHome, SettingsLoadAndRebuildAsASmallOffice)
{
    CUserData ud;
    // Exchange with false loads the file and returns 0 on success. Rebuild follows before any
    // look-up such as Departments or TrunkGroups is used.
    ASSERT_EQ(0, ud.Exchange(false, Path("korvel.dat")));
    ud.Rebuild();

    int named = 0;
    // Counts the carrier slots that have a name.
    for (const UDCarrier& c : ud.carriers)
        named += c.name[0] != 0 ? 1 : 0;
    EXPECT_EQ(4, named);
    EXPECT_EQ(60u, ud.users.size());
    EXPECT_EQ(8u, ud.Departments().size());
    EXPECT_EQ(16u, ud.trunks.size());
    EXPECT_EQ(3u, ud.TrunkGroups().size());
    EXPECT_GE(ud.contacts.size(), 200u);
    // The report's contact count must equal the number of contacts loaded.
    EXPECT_EQ(ud.contacts.size(), static_cast<std::size_t>(report_->contacts));
    EXPECT_FALSE(ud.projects.empty());
    EXPECT_FALSE(ud.holidays.empty());
    EXPECT_GE(ud.destinations.size(), 250u);
    EXPECT_NE(0, ud.header.useRateHistory);
    EXPECT_GE(ud.rateHistory.size(), 12u);
    EXPECT_STRNE("", ud.header.altCurrency.symbol);

    // The exchange-rate history must be ascending with one entry per date.
    for (std::size_t i = 1; i < ud.rateHistory.size(); ++i)
        EXPECT_LT(CompareDate(ud.rateHistory[i - 1].date, ud.rateHistory[i].date), 0);

    // Every extension and destination code must be unique, or look-ups would hide records.
    std::set<uint32_t> extensions;
    for (const UDUser& u : ud.users) {
        // Users without an extension are skipped, since they cannot clash.
        if (u.extension != kNoExtension) {
            EXPECT_TRUE(extensions.insert(u.extension).second) << u.extension;
        }
    }
    std::set<std::string> codes;
    for (const UDDestination& d : ud.destinations)
        EXPECT_TRUE(codes.insert(d.code).second) << d.code;

    // No level has a password and nobody must log in.
    EXPECT_EQ(0, ud.header.loginRequired);
    // An empty password must be accepted at every level.
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_TRUE(ud.CheckPassword(level, QString())) << level;
}

TEST_F(DemoHome, SettingsSurviveTheProgramsOwnSaveAndLoad)
{
    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, Path("korvel.dat")));
    ud.Rebuild();
    const QString again = Path("again.dat");
    // Exchange with true saves the settings. The copy is reloaded and compared by counts and by
    // the raw carrier bytes.
    ASSERT_EQ(0, ud.Exchange(true, again));
    CUserData reloaded;
    ASSERT_EQ(0, reloaded.Exchange(false, again));
    EXPECT_EQ(ud.destinations.size(), reloaded.destinations.size());
    EXPECT_EQ(ud.users.size(), reloaded.users.size());
    EXPECT_EQ(0, std::memcmp(ud.carriers, reloaded.carriers, sizeof ud.carriers));
}

TEST_F(DemoHome, CallFilesHoldEveryCallInTimeOrderWithinTheirMonth)
{
    const char* names[] = {"Calls/2023_12.kvl", "Calls/2024_01.kvl", "Calls/2024_02.kvl"};
    const int months[][2] = {{2023, 12}, {2024, 1}, {2024, 2}};
    ASSERT_EQ(3u, report_->callFiles.size());
    uint64_t total = 0;
    for (int m = 0; m < 3; ++m) {
        const QByteArray bytes = ReadAll(Path(names[m]));
        // A length that is not a multiple of 64 would mean a partial record.
        ASSERT_EQ(0, bytes.size() % 64) << names[m];
        const std::vector<CallFileRecord> calls = ReadCalls(Path(names[m]));
        EXPECT_EQ(report_->callFiles[m].calls, calls.size());
        EXPECT_GT(calls.size(), 5000u);  // traffic is spread, not piled into one month
        total += calls.size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            CallRecord call;
            DecodeCallRecord(calls[i], call);
            // Each start must be a valid date and time inside the file's own month.
            ASSERT_TRUE(IsValidDateTime(call.start)) << names[m] << " " << i;
            ASSERT_EQ(months[m][0], call.start.date.year);
            ASSERT_EQ(months[m][1], call.start.date.month);
            if (i > 0) {
                CallRecord previous;
                DecodeCallRecord(calls[i - 1], previous);
                // Starts may repeat but never go back in time.
                ASSERT_LE(CompareDateTime(previous.start, call.start), 0) << names[m] << " " << i;
            }
            // Canonical records: re-encoding gives the same 64 bytes.
            CallFileRecord again;
            // Re-encoding a decoded record must give the same 64 bytes.
            EncodeCallRecord(call, again);
            ASSERT_EQ(0, std::memcmp(&again, &calls[i], sizeof again)) << names[m] << " " << i;
        }
    }
    // The 20000 calls are all written, spread across the three files.
    EXPECT_EQ(20000u, total);
}

TEST_F(DemoHome, TrafficLooksLikeAnOffice)
{
    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, Path("korvel.dat")));
    ud.Rebuild();

    int calls = 0, incoming = 0, officeHours = 0, weekend = 0, knownExtension = 0, knownTrunk = 0,
        withAccount = 0, withParty = 0, unanswered = 0;
    for (const char* name : {"Calls/2023_12.kvl", "Calls/2024_01.kvl", "Calls/2024_02.kvl"}) {
        for (const CallFileRecord& f : ReadCalls(Path(name))) {
            CallRecord c;
            DecodeCallRecord(f, c);
            ++calls;
            // Each comparison adds 1 when true and 0 when false.
            incoming += c.direction == kIncoming;
            const int weekday =
                QDate(c.start.date.year, c.start.date.month, c.start.date.day).dayOfWeek();
            weekend += weekday >= 6;
            officeHours += weekday <= 5 && c.start.hour >= 8 && c.start.hour < 18;
            knownExtension += ud.FindEmployeeByExtension(c.extension) >= 0;
            knownTrunk += ud.FindTrunk(c.trunk) >= 0;
            withAccount += c.accountCode[0] != 0;
            withParty += c.partyName[0] != 0;
            unanswered += c.duration == 0;
        }
    }
    ASSERT_EQ(20000, calls);
    // About 30% of calls are incoming, within 3 percentage points.
    EXPECT_NEAR(0.30, incoming / double(calls), 0.03);
    EXPECT_GT(officeHours, calls * 8 / 10);
    EXPECT_GT(weekend, 0);
    EXPECT_LT(weekend, calls / 20);
    // Mostly the office's own extensions and trunks, but a few unknown ones.
    EXPECT_GT(knownExtension, calls * 95 / 100);
    // Strictly fewer than all calls, so some extensions and trunks must be unknown.
    EXPECT_LT(knownExtension, calls);
    EXPECT_GT(knownTrunk, calls * 97 / 100);
    EXPECT_LT(knownTrunk, calls);
    EXPECT_GT(withAccount, calls / 50);
    EXPECT_GT(withParty, calls / 100);
    EXPECT_GT(unanswered, 0);
    // Some calls must have zero duration, but fewer than a fifth.
    EXPECT_LT(unanswered, calls / 5);
}

TEST(DemoHomeOutput, IsTheSameForASeedAndDiffersBetweenSeeds)
{
    QTemporaryDir a, b, c;
    DemoHomeReport report;
    // The same seed twice must give identical bytes, and a different seed different bytes, for the
    // settings and the first and last call files.
    ASSERT_TRUE(WriteDemoHome(SmallOptions(a.path(), 3), report));
    ASSERT_TRUE(WriteDemoHome(SmallOptions(b.path(), 3), report));
    ASSERT_TRUE(WriteDemoHome(SmallOptions(c.path(), 4), report));
    for (const char* name : {"korvel.dat", "Calls/2023_12.kvl", "Calls/2024_02.kvl"}) {
        const QString n = QString::fromLatin1(name);
        const QByteArray first = ReadAll(QDir(a.path()).filePath(n));
        ASSERT_FALSE(first.isEmpty()) << name;
        EXPECT_EQ(first, ReadAll(QDir(b.path()).filePath(n))) << name;
        EXPECT_NE(first, ReadAll(QDir(c.path()).filePath(n))) << name;
    }
}

// The large profile's counts are what the benchmarks are sized by.
TEST(DemoHomeOutput, LargeProfileHasTheBenchmarkSizes)
{
    QTemporaryDir dir;
    DemoOptions o = SmallOptions(dir.path());
    o.profile = DemoProfile::Large;
    o.calls = 50000;
    // With one month ending in February 2024, all 50000 calls land in 2024_02, at 64 bytes each.
    o.months = 1;
    DemoHomeReport report;
    ASSERT_TRUE(WriteDemoHome(o, report)) << report.error.toStdString();

    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, dir.filePath(QStringLiteral("korvel.dat"))));
    ud.Rebuild();
    for (int c = 0; c < kCarrierCount; ++c) {
        EXPECT_STRNE("", ud.carriers[c].name) << c;
        EXPECT_EQ(400u, ud.prefixes[c].size()) << c;
    }
    EXPECT_EQ(8000u, ud.destinations.size());
    EXPECT_EQ(2000u, ud.contacts.size());
    EXPECT_EQ(500u, ud.users.size());
    const QFileInfo calls(dir.filePath(QStringLiteral("Calls/2024_02.kvl")));
    EXPECT_EQ(50000 * 64, calls.size());
}

TEST(DemoHomeOutput, ZeroCallsWriteEmptyMonthlyFiles)
{
    QTemporaryDir dir;
    DemoOptions o = SmallOptions(dir.path());
    // With no calls, each month's file must still be created, but empty.
    o.calls = 0;
    DemoHomeReport report;
    ASSERT_TRUE(WriteDemoHome(o, report));
    for (const char* name : {"Calls/2023_12.kvl", "Calls/2024_01.kvl", "Calls/2024_02.kvl"}) {
        const QFileInfo info(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(info.exists()) << name;
        EXPECT_EQ(0, info.size()) << name;
    }
}

TEST(DemoHomeOutput, UnwritableFolderIsReported)
{
    QTemporaryDir dir;
    // A plain file where a folder is needed makes the output folder impossible to create.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DemoHomeReport report;
    EXPECT_FALSE(WriteDemoHome(SmallOptions(blocker + QStringLiteral("/home")), report));
    EXPECT_FALSE(report.error.isEmpty());
}

TEST(DemoCommandLine, WritesAHomeAndRefusesBadArguments)
{
    QTemporaryDir dir;
    QProcess run;
    // The program's path comes from KORVEL_DEMO_EXE. The arguments mix the "--calls=1000" form
    // with separate values, and two months ending 2023-01 give the files 2022_12 and 2023_01.
    run.start(QStringLiteral(KORVEL_DEMO_EXE),
              {QStringLiteral("--out"), dir.path(), QStringLiteral("--calls=1000"),
               QStringLiteral("--months"), QStringLiteral("2"), QStringLiteral("--end"),
               QStringLiteral("2023-01")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(0, run.exitCode()) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("korvel.dat"))));
    const qint64 bytes = QFileInfo(dir.filePath(QStringLiteral("Calls/2022_12.kvl"))).size() +
                         QFileInfo(dir.filePath(QStringLiteral("Calls/2023_01.kvl"))).size();
    // Together the two files hold the 1000 calls at 64 bytes each.
    EXPECT_EQ(1000 * 64, bytes);

    QProcess bad;
    bad.start(QStringLiteral(KORVEL_DEMO_EXE), {QStringLiteral("--calls"), QStringLiteral("5")});
    ASSERT_TRUE(bad.waitForFinished(60000));
    // Leaving out --out must end with exit code 2 and a message on standard error.
    EXPECT_EQ(2, bad.exitCode());
    EXPECT_TRUE(bad.readAllStandardError().contains("--out is required"));
}

}  // namespace
}  // namespace korvel
