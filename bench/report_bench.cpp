// Report generation on 1,000,000 calls of a synthetic office (20 departments, 500 employees):
// a detailed report grouped by department and employee with a line per call, and a two-level
// summary without call lines. Both run the whole GenerateReport: record set, grouping,
// rendering and writing the file.
// Run: build/bin/report_bench   (items_per_second = calls per second; target: 1 s and 0.3 s)
#include "core/calls/call_record.h"
#include "core/platform/ansi.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/reports/report_evaluator.h"
#include "core/reports/report_generator.h"
#include "core/reports/report_renderer.h"
#include "core/settings/user_data.h"
#include "core/workspace/workspace.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace korvel {
namespace {

// WriteCalls spreads these calls evenly over the 44,640 minutes of a 31-day March, so about 22
// calls share each minute.
constexpr uint32_t kCalls = 1000000;
constexpr int kDepartments = 20;
// Extensions run from 1000 to 1499, and each employee's department is e % kDepartments, so each of
// the 20 departments gets 25 employees.
constexpr int kEmployees = 500;
// Trunks are numbered 1 to 12, alternate between carriers 0 and 1, and fall into three groups of
// four (t / 4).
constexpr int kTrunks = 12;

// WriteOffice makes one destination per entry, and WriteCalls picks an entry with rng() % 10, so
// that modulus and the count of entries here must change together.
const char* const kCountries[] = {"1", "44", "49", "33", "39", "34", "41", "43", "31", "46"};

// Every period's unit is set to 60, but only period 0 gets the rate and the active flag.
UDRateBlock PerMinute(double rate)
{
    // Value-initialised, so the periods that are not set keep a zero rate and zero flags.
    UDRateBlock b{};
    for (auto& p : b.period)
        p.unit = 60;
    b.period[0].rate = rate;
    b.period[0].flags = kPeriodActive;
    return b;
}

// The header signature and version are set before any content, and the whole office is written to
// path in one Exchange call at the end.
void WriteOffice(const QString& path)
{
    CUserData ud;
    ud.header.signature = kUDSignature;
    ud.header.version = kUDVersion;
    ud.header.exchangeRate = 1.0;
    for (int c = 0; c < 2; ++c) {
        QStringToAnsi(QStringLiteral("Carrier %1").arg(c + 1), ud.carriers[c].name);
        ud.carriers[c].costModifier = 100;
        ud.carriers[c].localRate = PerMinute(0.05);
        UDPrefix local{}, intl{};
        // The "00" prefix with call type 2 matches the "00…" numbers that WriteCalls dials for one
        // call in five; the value-initialised entry pushed before it serves as the local prefix.
        intl.callType = 2;
        CopyAnsi(intl.prefix, "00");
        ud.prefixes[c].push_back(local);
        ud.prefixes[c].push_back(intl);
    }
    for (const char* code : kCountries) {
        UDDestination d{};
        CopyAnsi(d.code, code);
        QStringToAnsi(QStringLiteral("Country %1").arg(QLatin1StringView(code)), d.country);
        for (auto& r : d.rate)
            r = PerMinute(0.5);
        ud.destinations.push_back(d);
    }
    for (int e = 0; e < kEmployees; ++e) {
        UDUser u{};
        u.extension = 1000 + e;
        // Zero padding makes text order match numeric order: e = 7 gives "Employee 007" in
        // "Department 07".
        QStringToAnsi(QStringLiteral("Employee %1").arg(e, 3, 10, QLatin1Char('0')), u.name);
        QStringToAnsi(
            QStringLiteral("Department %1").arg(e % kDepartments, 2, 10, QLatin1Char('0')),
            u.department);
        u.costModifier = 100;
        ud.users.push_back(u);
    }
    for (int t = 0; t < kTrunks; ++t) {
        UDTrunk tr{};
        tr.trunk = 1 + t;
        // Trunk 1 (t = 0) gets carrier 0 and trunk 2 gets carrier 1, so each carrier serves six
        // trunks.
        tr.carrier = t % 2;
        QStringToAnsi(QStringLiteral("Group %1").arg(t / 4), tr.group);
        ud.trunks.push_back(tr);
    }
    ud.Exchange(true, path);
}

void WriteCalls(const QString& path)
{
    // The fixed seed makes every run build the same calls, so timings compare across runs.
    std::mt19937 rng(20240301);
    std::vector<CallFileRecord> calls(kCalls);
    for (uint32_t i = 0; i < kCalls; ++i) {
        CallFileRecord& r = calls[i];
        // Resets each record so that dialedDigits starts at zero, because the packing loop below
        // only ORs nibbles in.
        r = CallFileRecord{};
        r.trunk = 1 + rng() % kTrunks;
        r.extension = 1000 + rng() % kEmployees;
        r.duration = 5 + rng() % 1800;
        // One call in four, on average, gets direction 1.
        r.direction = rng() % 4 == 0 ? 1 : 0;
        r.disposition[0] = 'T';
        // The product is taken in 64 bits because 999,999 × 44,640 exceeds 32 bits. Example: i =
        // 500,000 gives minute 22,320, which is day 16 at 12:00.
        const uint32_t minuteOfMonth = static_cast<uint32_t>(uint64_t{i} * 31 * 1440 / kCalls);
        r.start =
            PackedDateTime{PackedDate{2024, 3, static_cast<uint8_t>(1 + minuteOfMonth / 1440)},
                           static_cast<uint8_t>(minuteOfMonth / 60 % 24),
                           static_cast<uint8_t>(minuteOfMonth % 60)};
        // The longest number is "00", a two-digit code and seven digits, 11 characters plus the
        // terminator, which fits in 16.
        char number[16];
        if (rng() % 5 == 0)
            std::snprintf(number, sizeof number, "00%s%07u", kCountries[rng() % 10],
                          static_cast<unsigned>(rng() % 10000000));
        else
            std::snprintf(number, sizeof number, "5%06u", static_cast<unsigned>(rng() % 1000000));
        // Packs two digits per byte, the even-indexed digit in the low nibble. Example: "5001234"
        // gives byte 0 = 0x05 and dialedCount = 7.
        uint8_t n = 0;
        for (const char* p = number; *p; ++p, ++n)
            r.dialedDigits[n / 2] |= static_cast<uint8_t>((*p - '0') << (n % 2 ? 4 : 0));
        r.dialedCount = n;
    }
    // The array is written as raw bytes in a single write, so the file's layout is the in-memory
    // layout of CallFileRecord.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(calls.data()),
            static_cast<qint64>(calls.size() * sizeof(CallFileRecord)));
}

// One heading per department, then per employee a heading and a table with a row for each call.
// The row after the record element is labelled Total and repeats the duration and cost fields. The
// style right-aligns the duration and cost columns.
const char* const kDetailed = R"(<report>
<text><html><head><meta charset="utf-8"><title>Calls</title>
<style>td:nth-child(n+5){text-align:right}</style></head><body>
</text>
<group field="department">
  <text><h2></text><var field="department"/><text></h2>
</text>
  <group field="employee" notempty="1">
    <text><h3></text><var field="employee"/><text></h3><table>
</text>
    <record><text><tr><td></text><var field="date"/><text><td></text><var field="time"/>
      <text><td></text><var field="number"/><text><td></text><var field="destination"/>
      <text><td></text><var field="duration"/><text><td></text><var field="cost"/><text>
</text></record>
    <text><tr><th colspan="4">Total<td></text><var field="duration"/><text><td></text>
    <var field="cost"/><text></table>
</text>
  </group>
</group>
<text></body></html></text>
</report>)";

// The record element is empty, so no call produces output. Each direction heading is followed by
// one row per type showing total, duration and cost, with no html wrapper.
const char* const kTypes = R"(<report>
<group field="direction">
  <text><tr><th colspan="4"></text><var field="direction"/><text></th></tr>
</text>
  <group field="type">
    <text><tr><td></text><var field="type"/><text></td><td></text><var field="total"/>
    <text></td><td></text><var field="duration"/><text></td><td></text><var field="cost"/>
    <text></td></tr>
</text>
    <record></record>
  </group>
</group>
</report>)";

// Same shape as kTypes but grouped by department and employee, inside an html table, giving one
// row per employee.
const char* const kSummary = R"(<report>
<text><html><body><table></text>
<group field="department">
  <text><tr><th colspan="4"></text><var field="department"/><text></th></tr>
</text>
  <group field="employee">
    <record></record>
    <text><tr><td></text><var field="employee"/><text></td><td></text><var field="total"/>
    <text></td><td></text><var field="duration"/><text></td><td></text><var field="cost"/>
    <text></td></tr>
</text>
  </group>
</group>
<text></table></body></html></text>
</report>)";

// Members are destroyed in reverse order, so ws goes before the profile, notifier and progress it
// was given, and home is removed last.
struct Shared {
    QTemporaryDir home;
    Profile profile;
    SilentNotifier notifier;
    NullProgress progress;
    std::unique_ptr<Workspace> ws;

    Shared()
    {
        // Every file must exist before the profile is opened and the workspace loads settings and
        // call files at the end of the constructor.
        QDir(home.path()).mkpath(QStringLiteral("Calls"));
        QDir(home.path()).mkpath(QStringLiteral("Reports"));
        // The names are the template names that RunReport and EvaluateOnly pass.
        for (const auto& [name, text] :
             {std::pair{"detailed", kDetailed}, {"summary", kSummary}, {"types", kTypes}}) {
            QFile f(home.filePath(QStringLiteral("Reports/%1.xml").arg(QLatin1StringView(name))));
            f.open(QIODevice::WriteOnly);
            f.write(text);
        }
        WriteOffice(home.filePath(QStringLiteral("korvel.dat")));
        WriteCalls(home.filePath(QStringLiteral("Calls/2024_03.kvl")));
        profile.Open(home.filePath(QStringLiteral("korvel.ini")));
        ws = std::make_unique<Workspace>(profile, home.path(), notifier, progress);
        ws->LoadState();
        ws->LoadSettings();
        // The workspace is built over this home, which holds this one call file.
        ws->OpenCallFiles({home.filePath(QStringLiteral("Calls/2024_03.kvl"))});
    }
};

Shared& Data()
{
    // Built on first use; main calls Data() before any benchmark so that generation stays out of
    // the timings.
    static Shared shared;
    return shared;
}

// Times the whole GenerateReport over March and stops with an error on the first result that is
// not kReportWritten.
void RunReport(benchmark::State& state, const char* name)
{
    Shared& d = Data();
    ReportRequest request;
    request.settings.templateName = QLatin1StringView(name);
    // Spans 1 March 00:00 to 31 March 23:59, every minute WriteCalls assigns.
    request.period = FilterPeriod{PackedDateTime{PackedDate{2024, 3, 1}, 0, 0},
                                  PackedDateTime{PackedDate{2024, 3, 31}, 23, 59}};
    request.reportsFolder = d.home.filePath(QStringLiteral("Reports"));
    // A separate output name per template, so the two benchmarks do not overwrite each other's
    // file.
    request.outputName = QStringLiteral("bench_%1").arg(QLatin1StringView(name));
    ReportResult result;
    for (auto _ : state) {
        result = GenerateReport(*d.ws, request);
        if (result.code != kReportWritten) {
            state.SkipWithError("report failed");
            return;
        }
    }
    // result.calls comes from the last iteration; every iteration runs the same request.
    state.SetItemsProcessed(int64_t(state.iterations()) * result.calls);
    state.counters["calls"] = result.calls;
    state.counters["MB"] = double(result.outputBytes) / 1e6;
}

// A report without the record set and the file: grouping and rendering only, over every call.
void EvaluateOnly(benchmark::State& state, const char* name)
{
    Shared& d = Data();
    Workspace& ws = *d.ws;
    // Reads back the template file that Shared wrote under the same name.
    QFile f(d.home.filePath(QStringLiteral("Reports/%1.xml").arg(QLatin1StringView(name))));
    f.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(f.readAll());
    CompiledReport report;
    // Compiled once before the loop, so compilation is not timed.
    CompileReport(text, report);
    // A copy of the indices the workspace currently shows, the same set in every iteration.
    std::vector<uint32_t> set(ws.Store().visible.data(),
                              ws.Store().visible.data() + ws.Store().visibleCount);
    ReportOutput output;
    for (auto _ : state) {
        // The renderer and environment are built anew in each iteration, so their construction is
        // timed along with the evaluation.
        ReportRenderer renderer(ws.TextContext(), ReportValues{}, ValueEscaping::Html);
        const ReportEnvironment env{ws.Store().calls.data(), ws.TextContext(), ws.Collator(),
                                    ws.Sort(), &d.progress};
        EvaluateReport(report, env, renderer, set, output);
        // Marks the output as used, so the evaluation cannot be optimised away.
        benchmark::DoNotOptimize(output.bytes.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(set.size()));
}

void BM_DetailedEvaluationOnly(benchmark::State& state) { EvaluateOnly(state, "detailed"); }
// UseRealTime reports wall-clock time rather than CPU time for the main thread.
BENCHMARK(BM_DetailedEvaluationOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The task's summary: two levels of few keys each, sums only.
void BM_DirectionTypeEvaluationOnly(benchmark::State& state) { EvaluateOnly(state, "types"); }
BENCHMARK(BM_DirectionTypeEvaluationOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailedByDepartmentAndEmployee(benchmark::State& state) { RunReport(state, "detailed"); }
BENCHMARK(BM_DetailedByDepartmentAndEmployee)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SummaryByDepartmentAndEmployee(benchmark::State& state) { RunReport(state, "summary"); }
BENCHMARK(BM_SummaryByDepartmentAndEmployee)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvel

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // collation and locale
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    korvel::Data();  // built once, outside every timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
