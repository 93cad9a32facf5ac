/*
 * Exercises report generation end to end against a small, fixed call list. The fixture writes a
 * settings file and a one-month call file into a temporary folder and loads both into a Workspace.
 * Each case then writes a template to Reports/t.xml, calls GenerateReport, and compares the
 * written text or the result code. Run deletes each output so that ReportFiles can prove no stray
 * file was left behind. The threading cases call CompileReport and EvaluateReport directly, on one
 * thread and on several, and compare the results; the last two suites cover saved report settings
 * and the template list.
 */
#include "core/reports/report_generator.h"

#include "core/format/texts.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/reports/report_compiler.h"
#include "core/reports/report_evaluator.h"
#include "core/reports/report_renderer.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_builder.h"
#include "core/workspace/workspace.h"
#include "support/call_file_writer.h"
#include "support/print_qstring.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

#include <sys/stat.h>

namespace korvel {
namespace {

using test::MakeFileCall;

// Builds a 2024 time from month, day and hour, with the minute defaulting to zero, so At(3, 1, 9)
// is 1 March, 09:00.
PackedDateTime At(uint8_t month, uint8_t day, uint8_t hour, uint8_t minute = 0)
{
    return PackedDateTime{PackedDate{2024, month, day}, hour, minute};
}

// Cancels at the first step of a report.
class CancellingProgress final : public Progress {
public:
    // Only the run that begins with the report-creation text counts as the report; the settings
    // and call-file loads that the workspace runs first begin with other texts and so are never
    // cancelled.
    void Begin(int textId, int) override { report = textId == kStrProgressCreatingReport; }
    // Returning false asks the caller to stop, so the first step of the report cancels it while
    // every other run steps to the end.
    bool Step(int) override { return !report; }
    // Counts how many report runs were ended; the cancel case expects exactly one, so the
    // generator must still close its progress when it stops early.
    void End() override { ended += report; }
    bool report = false;
    int ended = 0;
};

// Ann has two extensions; Dan makes no calls; extension 555 belongs to nobody; trunk 3 is on
// a carrier without a name.
class ReportGeneratorTest : public ::testing::Test {
protected:
    // The order matters: the folders must exist before files go into them, the settings must be
    // loaded before the call file is opened, and each step asserts so that a broken setup stops
    // the case.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Calls")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Reports")));
        // Carriers 0 and 1 are the only named ones, so the call on trunk 3 (carrier 2) falls into
        // no carrier group.
        test::UDBuilder b;
        b.Carrier(0, "Telco")
            .Carrier(1, "Other")
            .Carrier(2, "")
            .Carrier(3, "")
            .Carrier(4, "")
            .Carrier(5, "")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Ann", "Sales")
            .User(102, "", "Bob", "Support")
            .User(103, "77", "Cid", "Support")
            .User(104, "", "Dan", "Sales")
            .Trunk(1, 0, "Main")
            .Trunk(2, 1, "Backup")
            .Trunk(3, 2, "Spare")
            .Destination("49", "Germany", "");
        // Carriers 0 to 2 get the same prefixes and a local rate of 0.10 per 60 s, so a local 120
        // s call costs 0.20 and a local 600 s call 1.00, figures the cost cases rely on.
        for (int c = 0; c < 3; ++c) {
            b.Prefix(c, "", 0).Prefix(c, "00", 2, "");
            b.Data().carriers[c].localRate = test::MakeRate(0.10, 60);
        }
        // The builder's data is written as korvel.dat in the temporary folder, which is where the
        // workspace then loads its settings from; a nonzero result stops the setup.
        ASSERT_EQ(0, b.Build().Exchange(true, dir_.filePath(QStringLiteral("korvel.dat"))));
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());

        // The sixth argument 1 makes the call incoming, with no number, on extension 102 (Bob).
        auto incoming = MakeFileCall("", 102, 1, At(3, 3, 11), 30, 1);
        // The party name carries markup and double quotes, so the escaping case can show what each
        // output type does with them.
        std::memcpy(incoming.partyName, "<b>\"Eve\"", 8);
        // One call a day from 1 to 7 March, in this list order. The 5 March call has an unknown
        // international destination and is dropped from reports; extension 555 has no user; the 7
        // March call is on trunk 3; the 4 March call carries "77", the value user 103 was given.
        const std::vector<CallFileRecord> calls = {
            MakeFileCall("5551234", 100, 1, At(3, 1, 9), 120),
            MakeFileCall("0049301234", 101, 2, At(3, 2, 10), 60),
            incoming,
            MakeFileCall("5550000", 103, 1, At(3, 4, 12), 600, 0, "77"),
            MakeFileCall("00999123", 102, 1, At(3, 5, 13), 60),  // unknown destination
            MakeFileCall("5557777", 555, 1, At(3, 6, 14), 10),
            MakeFileCall("5558888", 100, 3, At(3, 7, 15), 20),
        };
        const QString path = dir_.filePath(QStringLiteral("Calls/2024_03.kvl"));
        ASSERT_TRUE(test::WriteCallFile(path, calls));
        ASSERT_TRUE(ws_.OpenCallFiles({path}));
        // All seven calls are visible in the store, including the one reports later leave out.
        ASSERT_EQ(7u, ws_.Store().visibleCount);
    }

    // Writes the template text and fills a request for the whole of March. The fixed report time
    // makes default output names predictable, such as 20030203_140509.htm.
    ReportRequest Request(const QString& templateText)
    {
        QFile f(dir_.filePath(QStringLiteral("Reports/t.xml")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(templateText.toUtf8());
        f.close();
        ReportRequest r;
        r.settings.templateName = QStringLiteral("t");
        r.period = FilterPeriod{At(3, 1, 0, 0), At(3, 31, 23, 59)};
        r.reportsFolder = dir_.filePath(QStringLiteral("Reports"));
        r.reportTime = QDateTime(QDate(2003, 2, 3), QTime(14, 5, 9));
        return r;
    }

    // The report's text, or the result code as "#n".
    QString Run(const QString& templateText, const ReportRequest* base = nullptr,
                std::span<const uint32_t> rows = {})
    {
        ReportRequest r = Request(templateText);
        // A base request lends its settings, output name and quick flag, but the template name is
        // set back to "t" so the file just written is the one read.
        if (base) {
            r.settings = base->settings;
            r.settings.templateName = QStringLiteral("t");
            r.outputName = base->outputName;
            r.quick = base->quick;
            // A base whose period starts in year zero, as a default one does, keeps the March
            // period.
            if (base->period.start.date.year)
                r.period = base->period;
        }
        // The result is kept so a case can still check its path, code or call count afterwards.
        last_ = GenerateReport(ws_, r, rows);
        if (last_.code != kReportWritten)
            return QStringLiteral("#%1").arg(last_.code);
        QFile out(last_.path);
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(out.readAll());
        out.close();
        // Removing each output leaves only t.xml in Reports, and repeated runs with the same
        // time-based name cannot collide.
        QFile::remove(last_.path);
        return text;
    }

    QStringList ReportFiles() const
    {
        return QDir(dir_.filePath(QStringLiteral("Reports"))).entryList(QDir::Files);
    }

    // 70000 calls over five extensions gives exactly 14000 calls to each, a count the record-line
    // thresholds depend on.
    static constexpr uint32_t kManyCalls = 70000;
    // kManyCalls calls of every extension, trunk and type, three minutes apart.
    void OpenManyCalls()
    {
        const uint32_t extensions[] = {100, 101, 102, 103, 555};
        std::vector<CallFileRecord> calls;
        for (uint32_t i = 0; i < kManyCalls; ++i) {
            // Days are counted as 28 per month, so every date is valid: call 69999 falls at minute
            // 209997, which is month 1 + 209997 / 40320 = 6, day 1 + 145 % 28 = 6.
            const uint32_t minute = i * 3;
            const PackedDateTime at{PackedDate{2024, static_cast<uint8_t>(1 + minute / (28 * 1440)),
                                               static_cast<uint8_t>(1 + minute / 1440 % 28)},
                                    static_cast<uint8_t>(minute / 60 % 24),
                                    static_cast<uint8_t>(minute % 60)};
            // Every seventh call is incoming with no number; of the outgoing ones, those with i %
            // 5 == 0 get the international prefix and the rest a local 555 number. Durations 1 +
            // (i * 37) % 2000 range from 1 to 2000 s, and trunks cycle through 1 to 3.
            const bool incoming = i % 7 == 0;
            const std::string number = incoming ? "" : (i % 5 ? "555" : "0049") + std::to_string(i);
            calls.push_back(MakeFileCall(number.c_str(), extensions[i % 5], 1 + i % 3, at,
                                         1 + (i * 37) % 2000, incoming ? 1 : 0));
        }
        const QString path = dir_.filePath(QStringLiteral("Calls/large.kvl"));
        ASSERT_TRUE(test::WriteCallFile(path, calls));
        ASSERT_TRUE(ws_.OpenCallFiles({path}));
        ASSERT_EQ(kManyCalls, ws_.Store().visibleCount);
    }
    // The template over every visible call on one thread (into serial) and on several: the
    // same text and the same totals to the last bit.
    void ExpectThreadsAgree(const char* text, ReportOutput& serial)
    {
        // The set is the store's visible rows in list order, with nothing filtered out by period
        // or destination.
        const std::vector<uint32_t> set(ws_.Store().visible.data(),
                                        ws_.Store().visible.data() + ws_.Store().visibleCount);
        CompiledReport report;
        ASSERT_TRUE(CompileReport(QString::fromUtf8(text), report));
        // The environment uses the fixture's do-nothing progress, so no evaluation here can be
        // cancelled.
        const ReportEnvironment env{ws_.Store().calls.data(), ws_.TextContext(), ws_.Collator(),
                                    ws_.Sort(), &progress_};
        // Each evaluation gets a fresh renderer and output, so nothing from one run can carry into
        // the next.
        auto evaluate = [&](int threads, ReportOutput& output) {
            ReportRenderer renderer(ws_.TextContext(), ReportValues{}, ValueEscaping::Html);
            return EvaluateReport(report, env, renderer, set, output, nullptr, threads);
        };
        // One thread gives the reference text and totals that the other thread counts are compared
        // against.
        const ReportTotals one = evaluate(1, serial);
        for (const int threads : {0, 3}) {
            ReportOutput sliced;
            const ReportTotals many = evaluate(threads, sliced);
            EXPECT_TRUE(serial.Joined() == sliced.Joined()) << "threads " << threads;
            EXPECT_EQ(one.count, many.count);
            EXPECT_EQ(one.duration, many.duration);
            // Cost is compared bit for bit, so summing in a different order that shifts even the
            // last bit of rounding fails here.
            EXPECT_EQ(std::bit_cast<uint64_t>(one.cost), std::bit_cast<uint64_t>(many.cost));
        }
    }
    // The temporary folder is declared first because the profile and workspace below are built
    // from its path, and members are constructed in declaration order.
    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
    NullProgress progress_;
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
    ReportResult last_;
};

// Group texts: the field, "=" and the group's count.
const QString kCount = QStringLiteral(R"(<text>=</text><var field="total"/><text>;</text>)");

// Builds a group element, an optional var showing the field named by shown, the "=total;" texts
// and the inner elements. Since shown is pasted into the attribute unquoted, "date\"
// modifier=\"day" adds a modifier attribute. Group(R"(field="ext")", rec, "ext") gives <group
// field="ext"><var field="ext"/>, the count texts, rec and </group>.
QString Group(const char* attrs, const QString& inner = QStringLiteral("<record></record>"),
              const char* shown = nullptr)
{
    const QString field = QString::fromLatin1(shown ? shown : "");
    QString text = QStringLiteral("<group %1>").arg(QString::fromLatin1(attrs));
    if (!field.isEmpty())
        text += QStringLiteral(R"(<var field="%1"/>)").arg(field);
    return text + kCount + inner + QStringLiteral("</group>");
}

// Wraps the body in a report element and appends "T=" with the report total; the expected texts
// contain no newline, so the whitespace between elements is not written.
QString Report(const QString& body, const char* attrs = "")
{
    return QStringLiteral("<report %1>\n  %2\n  <text>T=</text><var field=\"total\"/></report>")
        .arg(QString::fromLatin1(attrs), body);
}

TEST_F(ReportGeneratorTest, LeavesOutOutgoingCallsWithoutDestination)
{
    // Seven calls less the one to an unknown destination leaves 6: five outgoing and one incoming.
    EXPECT_EQ(QStringLiteral("Outgoing=5;Incoming=1;T=6"),
              Run(Report(Group(R"(field="direction")", QStringLiteral("<record></record>"),
                               "direction"))));
    EXPECT_EQ(6, last_.calls);
    // Dropping that call raises no message.
    EXPECT_TRUE(notifier_.messages.empty());
}

// Ann has the 120 s and 20 s calls on 100 and the 60 s call on 101. Bob's only counted call is the
// incoming one, because his other call is the dropped one. Extension 555 belongs to no employee,
// so it is counted here in no group, and the report total is 5.
TEST_F(ReportGeneratorTest, EnumeratedGroupsWalkTheirKeys)
{
    // One group per name and department, Dan without calls, extension 555 left out.
    EXPECT_EQ(
        QStringLiteral("Ann=3;Bob=1;Cid=1;Dan=0;T=5"),
        Run(Report(Group(R"(field="employee")", QStringLiteral("<record></record>"), "employee"))));
    // notempty hides groups with no calls, so Dan goes.
    EXPECT_EQ(QStringLiteral("Ann=3;Bob=1;Cid=1;T=5"),
              Run(Report(Group(R"(field="employee" notempty="1")",
                               QStringLiteral("<record></record>"), "employee"))));
    // Every listed extension appears, 104 with zero calls, while 555, which no user has, does not.
    EXPECT_EQ(
        QStringLiteral("100=2;101=1;102=1;103=1;104=0;T=5"),
        Run(Report(Group(R"(field="list_ext")", QStringLiteral("<record></record>"), "ext"))));
    // Only user 103 has the value 77, so the list has one key with its one call.
    EXPECT_EQ(
        QStringLiteral("77=1;T=1"),
        Run(Report(Group(R"(field="list_acc")", QStringLiteral("<record></record>"), "acc"))));
    // Carrier 3 has no name: its call belongs to no group.
    EXPECT_EQ(
        QStringLiteral("Telco=4;Other=1;T=5"),
        Run(Report(Group(R"(field="carrier")", QStringLiteral("<record></record>"), "carrier"))));
    // The 13:00 hour is missing because its one call was dropped; notempty hides every hour
    // without calls.
    EXPECT_EQ(QStringLiteral("9=1;10=1;11=1;12=1;14=1;15=1;T=6"),
              Run(Report(Group(R"(field="time" notempty="1")", QStringLiteral("<record></record>"),
                               "time\" modifier=\"hour"))));
}

TEST_F(ReportGeneratorTest, NestedEnumerationsAreRestrictedToTheirParentKey)
{
    // Employees nested in departments list only the employees of their own department.
    const QString byDepartment =
        Group(R"(field="department")",
              Group(R"(field="employee")", QStringLiteral("<record></record>"), "employee"),
              "department");
    // Three levels: carrier, then the trunk group, then trunks, each limited to its parent's key.
    const QString trunks =
        Group(R"(field="carrier")",
              Group(R"(field="group")",
                    Group(R"(field="list_trunk")", QStringLiteral("<record></record>"), "trunk"),
                    "group"),
              "carrier");
    // Sales holds Ann (3) and Dan (0); Support holds Bob and Cid.
    EXPECT_EQ(QStringLiteral("Sales=3;Ann=3;Dan=0;Support=2;Bob=1;Cid=1;T=5"),
              Run(Report(byDepartment)));
    // Telco has 4 calls because trunk 1 carries 555's call as well; carrier groups do not need an
    // employee.
    EXPECT_EQ(QStringLiteral("Telco=4;Main=4;01=4;Other=1;Backup=1;02=1;T=5"), Run(Report(trunks)));
    // After a nested use, a later sibling sees every key again.
    EXPECT_EQ(QStringLiteral("Sales=3;Ann=3;Dan=0;Support=2;Bob=1;Cid=1;"
                             "Ann=3;Bob=1;Cid=1;Dan=0;T=10"),
              Run(Report(byDepartment + Group(R"(field="employee")",
                                              QStringLiteral("<record></record>"), "employee"))));
}

TEST_F(ReportGeneratorTest, DataDrivenGroupsFollowRuns)
{
    // Day 5 has no group because its only call was dropped.
    EXPECT_EQ(QStringLiteral("1=1;2=1;3=1;4=1;6=1;7=1;T=6"),
              Run(Report(Group(R"(field="date")", QStringLiteral("<record></record>"),
                               "date\" modifier=\"day"))));
    // Durations 10 20 30 60 120 600: neighbours less than a minute apart stay together; a
    // group shows its total duration.
    EXPECT_EQ(QStringLiteral("120=4;120=1;600=1;T=6"),
              Run(Report(Group(R"(field="duration")", QStringLiteral("<record></record>"),
                               "duration\" modifier=\"raw"))));
}

TEST_F(ReportGeneratorTest, ThresholdsAndTotals)
{
    // On a group of records: hidden groups pass nothing on.
    EXPECT_EQ(QStringLiteral("Ann=3;T=3"),
              Run(Report(Group(R"(field="employee" min_total="2")",
                               QStringLiteral("<record></record>"), "employee"))));
    // On a group of groups: hidden groups still count.
    EXPECT_EQ(QStringLiteral("Ann=3;T=5"),
              Run(Report(Group(R"(field="employee" min_total="2")",
                               QStringLiteral("<group><record></record></group>"), "employee"))));
    // Cid's 600 s call is the only employee total of at least 300 s.
    EXPECT_EQ(QStringLiteral("Cid=1;T=1"),
              Run(Report(Group(R"(field="employee" min_duration="300")",
                               QStringLiteral("<record></record>"), "employee"))));
    // Two group children count every call twice.
    EXPECT_EQ(QStringLiteral("T=10"),
              Run(Report(QStringLiteral("<group field=\"employee\"><record></record></group>"
                                        "<group field=\"department\"><record></record></group>"))));
    // No record element: nothing is counted.
    EXPECT_EQ(QStringLiteral("T=0"), Run(Report(QStringLiteral("<group field=\"ext\"></group>"))));
}

TEST_F(ReportGeneratorTest, HiddenGroupsPassNoCostOrDurationUp)
{
    // The report's count, duration and cost after groups by employee: Ann 120+60+20 s,
    // Bob 30 s, Cid 600 s; local calls cost 0.10 a minute, the others nothing.
    const QString totals =
        QStringLiteral(R"(<report>%1<text>T=</text><var field="total"/><text>,</text>)"
                       R"(<var field="duration" modifier="raw"/><text>,</text>)"
                       R"(<var field="cost" modifier="raw"/></report>)");
    struct Case {
        const char* attrs;
        const char* expected;
    };
    // Ann's 120 s local call costs 0.20, her 20 s call on trunk 3 costs 0.033333, and her
    // international call costs nothing, giving 0.233333 over 200 s. Bob's incoming 30 s costs
    // nothing and Cid's 600 s costs 1.00, so 5 calls, 830 s and 1.233333 in all. Cid's 1.000000
    // passes min_cost 1, so a total equal to the threshold is kept.
    const Case cases[] = {
        {"", "T=5,830,1.233333"},
        {"min_total=\"2\"", "T=3,200,0.233333"},
        {"min_duration=\"300\"", "T=1,600,1.000000"},
        {"min_cost=\"1\"", "T=1,600,1.000000"},
    };
    for (const Case& c : cases) {
        const QString group =
            QStringLiteral(R"(<group field="employee" %1><record></record></group>)")
                .arg(QString::fromLatin1(c.attrs));
        EXPECT_EQ(QString::fromLatin1(c.expected), Run(totals.arg(group))) << c.attrs;
    }
}

TEST_F(ReportGeneratorTest, RecordsFollowSortAttributeOrListOrder)
{
    const QString rec =
        QStringLiteral(R"(<record><var field="duration" modifier="raw"/><text>,</text></record>)");
    // Without a sort, records follow the call list: 1 to 7 March less the dropped call.
    EXPECT_EQ(QStringLiteral("120,60,30,600,10,20,T=6"), Run(Report(rec)));
    EXPECT_EQ(QStringLiteral("600,120,60,30,20,10,T=6"),
              Run(Report(rec, R"(sort="duration" reverse="1")")));
    // Each level orders its own groups: by its sort attribute, else by the list's order.
    const QString byDirection =
        QStringLiteral("<group field=\"direction\" %1>") + rec + QStringLiteral("</group>");
    // A sort on the report does not reach into the direction groups: outgoing records stay in list
    // order, and the incoming 30 s comes after them.
    EXPECT_EQ(QStringLiteral("120,60,600,10,20,30,T=6"),
              Run(Report(byDirection.arg(QString()), R"(sort="duration")")));
    // The group's own sort orders its records: outgoing ascending, then the single incoming
    // record.
    EXPECT_EQ(QStringLiteral("10,20,60,120,600,30,T=6"),
              Run(Report(byDirection.arg(QStringLiteral("sort=\"duration\"")))));
    // The first key sorts duration descending, as the output 600, 120, 60, 20, 10 shows, and the
    // date key orders ties; groups without a sort attribute use these keys.
    ws_.SetSortKeys(SortKeys{{kColDuration, true}, {kColDate, false}});
    EXPECT_EQ(QStringLiteral("600,120,60,20,10,30,T=6"), Run(Report(byDirection.arg(QString()))));
    // Record filters: the first record that accepts a call renders it; zeroindex counts in
    // the group.
    const QString two = QStringLiteral(
        R"(<record filter="zeroindex" less="2"><text>a</text><var field="index"/></record>)"
        R"(<record filter="direction" equal="Incoming"><text>i</text><var field="index"/></record>)");
    // The first record takes list calls 1 and 2 (zeroindex 0 and 1); call 3, the incoming one,
    // fails that filter and is taken by the second record; calls 4 to 6 match neither, so they are
    // neither shown nor counted, and T=3.
    EXPECT_EQ(QStringLiteral("a1a2i3T=3"), Run(Report(two)));
}

// Sets large enough to be filtered and keyed in several slices at once come out whole and in
// list order, with or without a report filter.
TEST_F(ReportGeneratorTest, LargeSetsKeepListOrderAcrossSlices)
{
    // 300000 calls, one a minute on 28-day months, run from January into August, so the base
    // period below spans all of 2024.
    constexpr uint32_t kCalls = 300000;
    std::vector<CallFileRecord> calls;
    QString ann, bob;
    int annCalls = 0;
    for (uint32_t i = 0; i < kCalls; ++i) {
        // Two calls in three go to Ann on 100, the rest to Bob on 102, all incoming, so no call is
        // dropped for its destination.
        const bool isAnn = i % 3 != 0;
        const uint32_t minute = i;  // one call a minute keeps the list order the file's
        const PackedDateTime at{PackedDate{2024, static_cast<uint8_t>(1 + minute / (28 * 1440)),
                                           static_cast<uint8_t>(1 + minute / 1440 % 28)},
                                static_cast<uint8_t>(minute / 60 % 24),
                                static_cast<uint8_t>(minute % 60)};
        const uint32_t duration = 1 + i % 997;
        calls.push_back(MakeFileCall("", isAnn ? 100 : 102, 1, at, duration, 1));
        (isAnn ? ann : bob) += QString::number(duration) + QLatin1Char(',');
        annCalls += isAnn;
    }
    const QString path = dir_.filePath(QStringLiteral("Calls/large.kvl"));
    ASSERT_TRUE(test::WriteCallFile(path, calls));
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    ASSERT_EQ(kCalls, ws_.Store().visibleCount);

    ReportRequest base;
    base.period = FilterPeriod{PackedDateTime{PackedDate{2024, 1, 1}, 0, 0},
                               PackedDateTime{PackedDate{2024, 12, 31}, 23, 59}};
    const QString byEmployee = Report(Group(
        R"(field="employee" notempty="1")",
        QStringLiteral(R"(<record><var field="duration" modifier="raw"/><text>,</text></record>)"),
        "employee"));
    const QString annTotal = QStringLiteral("Ann=%1;").arg(annCalls);
    EXPECT_EQ(annTotal + ann + QStringLiteral("Bob=%1;").arg(kCalls - annCalls) + bob +
                  QStringLiteral("T=%1").arg(kCalls),
              Run(byEmployee, &base));
    // An employee report for Ann in Sales passes only her calls, with the same text as her part of
    // the full report.
    base.settings.type = kReportEmployee;
    base.settings.user = QStringLiteral("Ann");
    base.settings.group = QStringLiteral("Sales");
    EXPECT_EQ(annTotal + ann + QStringLiteral("T=%1").arg(annCalls), Run(byEmployee, &base));
}

// Record lines rendered in slices on several threads read exactly as one thread writes them:
// record numbers run on across slices, hidden groups drop their lines, filtered records skip
// theirs, and the sums are the same to the last bit.
TEST_F(ReportGeneratorTest, RecordLinesOnManyThreadsMatchOneThread)
{
    ASSERT_NO_FATAL_FAILURE(OpenManyCalls());

    // With 14000 calls per extension, only Ann, who has two extensions and so 28000 calls, passes
    // min_total 14001; Bob and Cid, at 14000 each, are hidden with their lines.
    const char* const kTemplates[] = {
        // Department and employee, only Ann (two extensions) over the threshold.
        R"(<report><group field="department"><var field="department"/>
           <group field="employee" min_total="14001"><var field="employee"/><text>:</text>
             <record><var field="index"/><text> </text><var field="date"/><var field="time"/>
               <var field="number"/><var field="destination"/><var field="duration"/>
               <var field="cost"/><text>
</text></record><var field="total"/><var field="cost"/></group></group></report>)",
        // Two record elements, the first filtered; calls neither shows are left out. A group a
        // day puts group texts between the lines of every slice.
        R"(<report><group field="trunk"><var field="trunk"/><group field="date">
             <var field="date"/>
             <record filter="direction" equal="Incoming"><text>in </text><var field="index"/>
               <text>
</text></record>
             <record filter="duration" greater="1000"><var field="index"/><text> </text>
               <var field="duration"/><text>
</text></record><var field="total"/></group></group></report>)",
        // No groups: one run of every call.
        R"(<report><record><var field="index"/><var field="employee"/><text>
</text></record><var field="cost"/></report>)",
    };
    for (const char* text : kTemplates) {
        SCOPED_TRACE(text);
        ReportOutput serial;
        ASSERT_NO_FATAL_FAILURE(ExpectThreadsAgree(text, serial));
        // The output is larger than the call count, so it holds the record lines and not just a
        // few group texts.
        EXPECT_GT(serial.Size(), kManyCalls);
    }
}

// Groups that print no records sum their calls on several threads to the bits one thread
// gets, over runs longer than one block of calls and runs shorter than it.
TEST_F(ReportGeneratorTest, SumsOnManyThreadsMatchOneThread)
{
    ASSERT_NO_FATAL_FAILURE(OpenManyCalls());
    const char* const kTemplates[] = {
        R"(<report><group field="direction"><var field="direction"/>
           <group field="type"><var field="type"/><var field="total"/><var field="duration"/>
             <var field="cost"/><record></record></group>
           <var field="total"/><var field="cost"/></group></report>)",
        R"(<report><record></record><var field="total"/><var field="duration"/>
           <var field="cost"/></report>)",
    };
    for (const char* text : kTemplates) {
        SCOPED_TRACE(text);
        ReportOutput serial;
        ASSERT_NO_FATAL_FAILURE(ExpectThreadsAgree(text, serial));
    }
}

// The record set of a large report is gathered in slices: calls before the period (all in
// the first slice) and calls rating could not place (in every slice) are left out, and the
// rest come in the order of the list, as a set gathered by hand gives them.
TEST_F(ReportGeneratorTest, LargeRecordSetKeepsTheListOrder)
{
    // Eight calls share each minute; the first 1000 fall on 20 February, before the March period,
    // and every call with i % 3 == 0 dials an unknown international number.
    constexpr uint32_t kCalls = 200000;
    std::vector<CallFileRecord> calls;
    for (uint32_t i = 0; i < kCalls; ++i) {
        const uint32_t minute = i / 8;
        const PackedDateTime at = i < 1000 ? At(2, 20, 10)
                                           : At(3, static_cast<uint8_t>(1 + minute / 1440),
                                                static_cast<uint8_t>(minute / 60 % 24),
                                                static_cast<uint8_t>(minute % 60));
        const std::string number = (i % 3 ? "555" : "00999") + std::to_string(i);
        calls.push_back(MakeFileCall(number.c_str(), 100, 1, at, 1 + i % 500));
    }
    const QString path = dir_.filePath(QStringLiteral("Calls/large.kvl"));
    ASSERT_TRUE(test::WriteCallFile(path, calls));
    ASSERT_TRUE(ws_.OpenCallFiles({path}));

    const char* const text = R"(<report><record><var field="number"/><text>,</text>
        <var field="duration"/><text>
</text></record></report>)";
    const CallStore& store = ws_.Store();
    std::vector<uint32_t> expected;
    for (uint32_t row = 0; row < store.visibleCount; ++row) {
        const CallRecord& call = store.calls[store.visible[row]];
        // The same test the generator applies: outgoing, not local and without a destination, as
        // the 00999 calls are.
        const bool unplaced = call.direction == kOutgoing && !call.isLocal && call.destination < 0;
        if (call.start.date.month == 3 && !unplaced)
            expected.push_back(store.visible[row]);
    }
    // The 199000 calls in the period less the third of them that are unplaced.
    ASSERT_EQ(132667u, expected.size());
    CompiledReport report;
    ASSERT_TRUE(CompileReport(QString::fromUtf8(text), report));
    const ReportEnvironment env{store.calls.data(), ws_.TextContext(), ws_.Collator(), ws_.Sort(),
                                &progress_};
    ReportRenderer renderer(ws_.TextContext(), ReportValues{}, ValueEscaping::Html);
    ReportOutput output;
    // The hand-gathered set, evaluated with the default thread argument, is the reference text for
    // the generator's own gathering.
    EvaluateReport(report, env, renderer, expected, output);

    EXPECT_TRUE(QString::fromUtf8(output.Joined()) == Run(QString::fromUtf8(text)));
    // The generator reports as many calls as the hand-gathered set holds.
    EXPECT_EQ(static_cast<int>(expected.size()), last_.calls);
}

TEST_F(ReportGeneratorTest, ReportTypesSelectCallsAndNameThemselves)
{
    const QString head = QStringLiteral(
        R"(<report><var field="report_type"/><var field="report_detail"/><text>;</text>)"
        R"(<record><var field="employee"/><text>,</text></record></report>)");
    ReportRequest r;
    r.settings.type = kReportDepartment;
    r.settings.group = QStringLiteral("Support");
    // A department report passes Bob's incoming call and Cid's call, and names itself by type and
    // department.
    EXPECT_EQ(QStringLiteral("Department:Support;Bob,Cid,"), Run(head, &r));

    r.settings = ReportSettings{};
    // The overrides switch the type to extension and pick 101 from the text "101", so only Ann's
    // call on 101 remains.
    ApplyReportOverrides(r.settings,
                         ReportOverrides{QString(), kReportExtension, QStringLiteral("101")});
    EXPECT_EQ(QStringLiteral("Ext:") + ExtensionText(101, ws_.Prefs().extensionForm) +
                  QStringLiteral(";Ann,"),
              Run(head, &r));

    // The selected rows are taken top to bottom, unknown destinations included.
    r.settings = ReportSettings{};
    r.settings.type = kReportSelected;
    // Row 4 is Bob's unknown-destination call and row 0 Ann's first call. The output lists Ann
    // before Bob and shows row 4 only once, and row 99, past the seven rows, adds nothing.
    const uint32_t rows[] = {4, 0, 4, 99};
    EXPECT_EQ(QStringLiteral(";Ann,Bob,"), Run(head, &r, rows));
    // A selected-rows report without rows fails with its own code and raises no message.
    EXPECT_EQ(QStringLiteral("#%1").arg(kReportNoSelection), Run(head, &r));
    EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(ReportGeneratorTest, EmptyRecordSetStillListsKeys)
{
    ReportRequest april;
    april.period = FilterPeriod{At(4, 1, 0, 0), At(4, 30, 23, 59)};
    // April has no calls, but the direction keys are still listed with zero counts.
    EXPECT_EQ(
        QStringLiteral("Outgoing=0;Incoming=0;T=0"),
        Run(Report(Group(R"(field="direction")", QStringLiteral("<record></record>"), "direction")),
            &april));
    EXPECT_EQ(QStringLiteral("T=0"),
              Run(Report(Group(R"(field="direction" notempty="1")")), &april));
    // The quick report spans the loaded calls whatever the period says.
    april.quick = true;
    // The quick report counts 6 calls, not 7, so the unknown destination is still left out.
    EXPECT_EQ(QStringLiteral("T=6"), Run(Report(QStringLiteral("<record></record>")), &april));
}

TEST_F(ReportGeneratorTest, CallDataIsEscapedInHtmlOnly)
{
    const QString body = QStringLiteral(
        R"(<record filter="direction" equal="Incoming"><text><i></text><var field="contact"/></record>)");
    // The template's own markup is written as it stands, while the call's markup is escaped in
    // HTML. In both HTML and CSV the double quotes show as single quotes.
    EXPECT_EQ(QStringLiteral("<i>&lt;b&gt;'Eve'T=1"), Run(Report(body)));
    EXPECT_EQ(QStringLiteral("<i>&lt;b&gt;'Eve'T=1"), Run(Report(body, R"(type="HTML")")));
    EXPECT_EQ(QStringLiteral("<i><b>'Eve'T=1"), Run(Report(body, R"(type="csv")")));
}

// The report keeps the template's encoding, so a charset the template declares stays true.
TEST_F(ReportGeneratorTest, OutputIsWrittenInTheTemplatesEncoding)
{
    ReportTexts texts;
    // The company text mixes characters inside and outside Windows-1252, so the encoding cases can
    // see how a missing character is written.
    texts.text[0] = QString::fromUtf8("Zoë € 中");
    ws_.SetReportTexts(texts);
    const auto written = [&](const QByteArray& templateBytes) {
        // The request writes an empty template, which is then replaced by raw bytes so the
        // template's exact encoding reaches the generator.
        ReportRequest r = Request(QString());
        QFile f(dir_.filePath(QStringLiteral("Reports/t.xml")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(templateBytes);
        f.close();
        last_ = GenerateReport(ws_, r);
        EXPECT_EQ(kReportWritten, last_.code);
        QFile out(last_.path);
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        out.close();
        QFile::remove(last_.path);
        return bytes;
    };
    const QByteArray company = "<var field=\"report_company\"/></report>";
    // Windows-1252 bytes; a character outside the code page is referenced in HTML.
    EXPECT_EQ(QByteArray("Caf\xe9 Zo\xeb \x80 &#20013;"),
              written("<report><text>Caf\xe9 </text>" + company));
    // In CSV the character the code page lacks becomes a question mark instead of an HTML
    // reference.
    EXPECT_EQ(QByteArray("\xe9 Zo\xeb \x80 ?"),
              written("<report type=\"csv\"><text>\xe9 </text>" + company));
    // ASCII bytes that declare the code page.
    EXPECT_EQ(QByteArray("charset=windows-1252 Zo\xeb \x80 &#20013;"),
              written("<report><text>charset=windows-1252 </text>" + company));
    // UTF-8 stays UTF-8.
    EXPECT_EQ(QString::fromUtf8("Café Zoë € 中").toUtf8(),
              written(QString::fromUtf8("<report><text>Café </text>").toUtf8() + company));
    EXPECT_EQ(QString::fromUtf8("charset=utf-8 Zoë € 中").toUtf8(),
              written("<report><text>charset=utf-8 </text>" + company));
}

TEST_F(ReportGeneratorTest, OutputFileNames)
{
    const QString reports = dir_.filePath(QStringLiteral("Reports"));
    // With no output name, the file is named after the report time, with the type's extension:
    // .htm for the default, .csv for csv.
    Run(Report(QString()));
    EXPECT_EQ(reports + QStringLiteral("/20030203_140509.htm"), last_.path);
    Run(Report(QString(), R"(type="csv")"));
    EXPECT_EQ(reports + QStringLiteral("/20030203_140509.csv"), last_.path);

    ReportRequest r;
    r.outputName = QStringLiteral("monthly");
    // A name without an extension gets the type's; one with an extension keeps it, whatever the
    // type.
    Run(Report(QString(), R"(type="txt")"), &r);
    EXPECT_EQ(reports + QStringLiteral("/monthly.txt"), last_.path);
    r.outputName = QStringLiteral("monthly.html");
    Run(Report(QString(), R"(type="txt")"), &r);
    EXPECT_EQ(reports + QStringLiteral("/monthly.html"), last_.path);
    r.outputName = dir_.filePath(QStringLiteral("elsewhere"));
    // An absolute output name is used outside the reports folder, still with .htm added.
    Run(Report(QString()), &r);
    EXPECT_EQ(dir_.filePath(QStringLiteral("elsewhere.htm")), last_.path);
    // A type that is no extension does not steer the file elsewhere.
    r.outputName.clear();
    // A type holding path parts falls back to .htm in the reports folder, and no other file
    // appears there.
    Run(Report(QString(), R"(type="../../x")"));
    EXPECT_EQ(reports + QStringLiteral("/20030203_140509.htm"), last_.path);
    EXPECT_EQ(QStringList{QStringLiteral("t.xml")}, ReportFiles());

    r.outputName = dir_.filePath(QStringLiteral("missing/folder/x.htm"));
    // A folder that does not exist makes the write fail with one saving-error message.
    EXPECT_EQ(QStringLiteral("#%1").arg(kReportWriteFailed), Run(Report(QString()), &r));
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier_.messages[0].id);
}

TEST_F(ReportGeneratorTest, TemplateErrorsShowAnExcerptAndWriteNothing)
{
    struct Case {
        QString text;
        int code;
        int message;
        QString excerpt;
    };
    // For a tag left unclosed to the end, the excerpt is the opening tag followed by "..."; for an
    // empty-element tag written without its slash, it is the tag alone; a template with no report
    // element gives no excerpt.
    const Case cases[] = {
        {QStringLiteral("<report><group field=\"ext\">\n<record></record></report>"),
         kReportClosingTagMissing, kStrTemplateClosingTagMissing,
         QStringLiteral("<group field=\"ext\">...")},
        {QStringLiteral("<report><var field=\"ext\"></report>"), kReportTagNotClosed,
         kStrTemplateTagNotClosed, QStringLiteral("<var field=\"ext\">")},
        {QStringLiteral("<html>no report</html>"), kReportNoReportElement,
         kStrTemplateReportTagMissing, QString()},
    };
    for (const Case& c : cases) {
        notifier_.messages.clear();
        EXPECT_EQ(QStringLiteral("#%1").arg(c.code), Run(c.text)) << c.text.toStdString();
        ASSERT_EQ(1u, notifier_.messages.size());
        EXPECT_EQ(c.message, notifier_.messages[0].id);
        EXPECT_EQ(QStringList{c.excerpt}, notifier_.messages[0].args);
        EXPECT_EQ(MessageIcon::Error, notifier_.messages[0].icon);
    }
    // No failed template left an output file behind.
    EXPECT_EQ(QStringList{QStringLiteral("t.xml")}, ReportFiles());

    notifier_.messages.clear();
    ReportRequest r = Request(QString());
    r.settings.templateName = QStringLiteral("absent");
    // The missing template's message names the file with .xml added to the template name.
    EXPECT_EQ(kReportTemplateUnreadable, GenerateReport(ws_, r).code);
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorOpeningFile, notifier_.messages[0].id);
    EXPECT_TRUE(notifier_.messages[0].args.value(0).endsWith(QStringLiteral("absent.xml")));

    r.settings.templateName.clear();
    // An empty template name fails before any file is read, with its own code.
    EXPECT_EQ(kReportNoTemplate, GenerateReport(ws_, r).code);
}

TEST_F(ReportGeneratorTest, TemplatesAreReadOnlyFromInsideTheReportsFolder)
{
    const QByteArray text = Report(QString()).toUtf8();
    const auto write = [&](const QString& name) {
        // Creates any subfolder first, so each name below exists on disk.
        QDir().mkpath(QFileInfo(dir_.filePath(name)).path());
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Every name below finds a file, so only the folder rule can refuse one.
    write(QStringLiteral("Reports/sub/s.xml"));
    write(QStringLiteral("Reports/...xml"));
    write(QStringLiteral("outside.xml"));
    const struct {
        QString name;
        int code;
    } cases[] = {
        {QStringLiteral("t"), kReportWritten},
        {QStringLiteral("sub/s"), kReportWritten},
        {QStringLiteral("sub/../t"), kReportWritten},
        {QStringLiteral(".."), kReportWritten},  // the file "...xml"
        {QStringLiteral("../outside"), kReportTemplateUnreadable},
        {QStringLiteral("sub/../../outside"), kReportTemplateUnreadable},
        {dir_.filePath(QStringLiteral("outside")), kReportTemplateUnreadable},
    };
    // Names resolve against the Reports folder with ".xml" added; those that stay inside after
    // ".." steps are read, and any that lead out, or are absolute paths outside, fail as
    // unreadable with an opening-error message.
    for (const auto& c : cases) {
        notifier_.messages.clear();
        ReportRequest r = Request(Report(QString()));
        r.settings.templateName = c.name;
        EXPECT_EQ(c.code, GenerateReport(ws_, r).code) << c.name.toStdString();
        if (c.code == kReportTemplateUnreadable) {
            ASSERT_EQ(1u, notifier_.messages.size());
            EXPECT_EQ(kStrErrorOpeningFile, notifier_.messages[0].id);
        }
    }
}

TEST_F(ReportGeneratorTest, OutputNeverReplacesWhatIsNotARegularFile)
{
    const QString fifo = dir_.filePath(QStringLiteral("pipe.htm"));
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(fifo).constData(), 0600));
    const QString folder = dir_.filePath(QStringLiteral("folder.htm"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = dir_.filePath(QStringLiteral("link.htm"));
    ASSERT_TRUE(QFile::link(fifo, link));
    const QString existing = dir_.filePath(QStringLiteral("old.htm"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const struct {
        QString path;
        bool written;
    } cases[] = {
        {dir_.filePath(QStringLiteral("new.htm")), true},
        {existing, true},
        {fifo, false},
        {folder, false},
        {link, false},
    };
    // The text written to the default file is the reference for each case that is written.
    const QString report = Run(Report(QString()));
    ASSERT_FALSE(report.startsWith(u'#'));
    for (const auto& c : cases) {
        notifier_.messages.clear();
        ReportRequest r;
        r.outputName = c.path;
        const QString text = Run(Report(QString()), &r);
        if (c.written) {
            EXPECT_EQ(report, text) << c.path.toStdString();
            continue;
        }
        EXPECT_EQ(QStringLiteral("#%1").arg(kReportWriteFailed), text) << c.path.toStdString();
        ASSERT_EQ(1u, notifier_.messages.size());
        EXPECT_EQ(kStrErrorSavingFile, notifier_.messages[0].id);
    }
    struct stat st {};
    // lstat does not follow links, so it checks that the FIFO itself is still a FIFO and was not
    // replaced by a file.
    ASSERT_EQ(0, ::lstat(QFile::encodeName(fifo).constData(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(ReportGeneratorTest, EscapeCancelsSilently)
{
    CancellingProgress cancel;
    // A separate workspace with the cancelling progress loads normally, because only the report
    // run is cancelled.
    Workspace ws(profile_, dir_.path(), notifier_, cancel);
    ws.LoadState();
    ASSERT_TRUE(ws.LoadSettings());
    ASSERT_TRUE(ws.OpenCallFiles({dir_.filePath(QStringLiteral("Calls/2024_03.kvl"))}));
    // Messages and the end count from loading are cleared, so only the report run is judged.
    notifier_.messages.clear();
    cancel.ended = 0;
    const ReportResult result = GenerateReport(ws, Request(Report(Group(R"(field="direction")"))));
    EXPECT_EQ(kReportCancelled, result.code);
    EXPECT_TRUE(notifier_.messages.empty());
    // The report run was ended exactly once, no message was raised, and no output file remains.
    EXPECT_EQ(1, cancel.ended);
    EXPECT_EQ(QStringList{QStringLiteral("t.xml")}, ReportFiles());
}

TEST(ReportSettingsTest, ProfileRoundTripAndOverrides)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath(QStringLiteral("korvel.ini")));
    // An empty profile gives a summary report, no extension or trunk (-1) and page breaks on; the
    // bool argument picks one of two sections.
    const ReportSettings defaults = LoadReportSettings(profile, true);
    EXPECT_EQ(kReportSummary, defaults.type);
    EXPECT_EQ(-1, defaults.ext);
    EXPECT_EQ(-1, defaults.trunk);
    EXPECT_TRUE(defaults.pageBreak);

    ReportSettings s;
    s.type = kReportTrunk;
    s.templateName = QStringLiteral("calls");
    s.trunk = 7;
    s.user = QStringLiteral("Ann");
    s.pageBreak = false;
    SaveReportSettings(profile, false, s);
    // A new Profile on the same path reads the values back, so they were stored in the file and
    // not only in memory.
    const ReportSettings back = LoadReportSettings(Profile(profile.Path()), false);
    EXPECT_EQ(kReportTrunk, back.type);
    EXPECT_EQ(QStringLiteral("calls"), back.templateName);
    EXPECT_EQ(7, back.trunk);
    EXPECT_EQ(QStringLiteral("Ann"), back.user);
    EXPECT_FALSE(back.pageBreak);
    // Saving under false left the true section at its defaults.
    EXPECT_EQ(kReportSummary, LoadReportSettings(profile, true).type);  // the other section

    ReportSettings o = back;
    // The type -1 keeps the trunk type; "12x" gives 12 where a number is wanted (trunk and ext)
    // and stays whole where text is wanted (project and group).
    ApplyReportOverrides(o, ReportOverrides{QStringLiteral("other"), -1, QStringLiteral("12x")});
    EXPECT_EQ(QStringLiteral("other"), o.templateName);
    EXPECT_EQ(kReportTrunk, o.type);
    EXPECT_EQ(12, o.trunk);
    EXPECT_EQ(12, o.ext);
    EXPECT_EQ(QStringLiteral("12x"), o.project);
    EXPECT_EQ(QStringLiteral("12x"), o.group);
}

TEST(ReportSettingsTest, TemplateListIsSortedWithoutExtensions)
{
    QTemporaryDir dir;
    for (const char* name : {"b.xml", "a.xml", "C.xml", "notes.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Only .xml files are listed, without the extension, and "C" sorts after "a" and "b", so the
    // order ignores case.
    EXPECT_EQ((QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}),
              ListReportTemplates(dir.path()));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(ListReportTemplates(dir.filePath(QStringLiteral("none"))).isEmpty());
}

}  // namespace
}  // namespace korvel
