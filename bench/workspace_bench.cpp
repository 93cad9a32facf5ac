// Loading, filtering, sorting and re-rating the calls of a large office (korvel-demo's large
// profile: 6 carriers x 400 prefixes, 8,000 destinations, 2,000 contacts, 500 employees).
// Run: build/bin/workspace_bench [--benchmark_filter=...]; set KORVEL_BENCH_10M=1 to add ten
// million calls in three monthly files (640 MB on disk). `taskset -c 0,1` measures two cores.
#include "core/filter/call_filter.h"
#include "core/platform/ansi.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/workspace/overview_totals.h"
#include "core/workspace/workspace.h"
#include "tools/korvel_demo/demo_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace korvel {
namespace {

// The unique_ptr lets the entry move into the cache while the temporary folder stays where it is;
// the folder lives as long as the static cache.
struct DemoData {
    std::unique_ptr<QTemporaryDir> dir;
    QString callFile;
    QStringList callFiles;  // one a month
};

// Builds one demo home per (calls, months) pair on first request and returns the cached one after
// that. Generation failure or a home with no call files aborts the run. The returned reference
// stays valid because std::map never moves its nodes.
const DemoData& Demo(uint64_t calls, int months = 1)
{
    static std::map<std::pair<uint64_t, int>, DemoData> cache;
    auto it = cache.find({calls, months});
    if (it != cache.end())
        return it->second;
    DemoData data;
    data.dir = std::make_unique<QTemporaryDir>();
    DemoOptions options;
    options.outDir = data.dir->path();
    options.calls = calls;
    options.months = months;
    options.profile = DemoProfile::Large;
    options.endYear = 2024;
    options.endMonth = 3;
    DemoHomeReport report;
    if (!WriteDemoHome(options, report) || report.callFiles.empty()) {
        std::fprintf(stderr, "demo data: %s\n", qPrintable(report.error));
        std::abort();
    }
    // Only the first file is kept separately, for BM_ReadFileBytes; callFiles lists all of them in
    // the order the generator reports.
    data.callFile = report.callFiles.front().path;
    for (const auto& file : report.callFiles)
        data.callFiles.append(file.path);
    return cache.emplace(std::pair{calls, months}, std::move(data)).first->second;
}

// A workspace over a demo home with its calls loaded.
struct Loaded {
    // Any failure to load the settings or open the call files aborts, so no benchmark runs on a
    // partly loaded workspace.
    explicit Loaded(uint64_t calls, int months = 1)
        : demo(Demo(calls, months))
        , profile(demo.dir->filePath(QStringLiteral("korvel.ini")))
        , ws(profile, demo.dir->path(), notifier, progress)
    {
        ws.LoadState();
        if (!ws.LoadSettings() || !ws.OpenCallFiles(demo.callFiles))
            std::abort();
        ws.StopAutoRefresh();
    }
    // Members are initialised in declaration order, so demo is set before profile reads demo.dir,
    // and notifier and progress exist before ws receives them.
    const DemoData& demo;
    Profile profile;
    SilentNotifier notifier;
    NullProgress progress;
    Workspace ws;
};

// Example: "VmHWM:   123456 kB" is cut after the colon, trimmed and split on spaces, giving
// 123456. Returns 0 if the file cannot be opened or has no such line.
long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Later peaks then measure only what follows, not the benchmarks before.
void ResetPeakResident()
{
    // On Linux, writing "5" here resets the peak resident size that VmHWM reports; on failure
    // nothing happens.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// A baseline read of the first call file through a 2 MiB buffer (32768 × 64 bytes), keeping
// nothing. Items are range(0) calls, with one month, so that file holds every call.
void BM_ReadFileBytes(benchmark::State& state)
{
    const DemoData& demo = Demo(static_cast<uint64_t>(state.range(0)));
    std::vector<char> buffer(32768 * 64);
    for (auto _ : state) {
        QFile f(demo.callFile);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        while (f.read(buffer.data(), static_cast<qint64>(buffer.size())) > 0) {
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// range(0) calls in range(1) monthly files, opened together. With range(2) set the arrays are
// given back before each open, so every open writes fresh memory as a new process does;
// otherwise it reuses the pages the last open mapped, as opening again in the program does.
void BM_OpenAndRate(benchmark::State& state)
{
    const auto calls = static_cast<uint64_t>(state.range(0));
    const bool fresh = state.range(2) != 0;
    Loaded loaded(calls, static_cast<int>(state.range(1)));
    // The setup's own open is closed and the peak reset, so bytes_per_call covers only the loop's
    // opens.
    loaded.ws.CloseCalls();
    ResetPeakResident();
    for (auto _ : state) {
        if (!loaded.ws.OpenCallFiles(loaded.demo.callFiles))
            std::abort();
        loaded.ws.StopAutoRefresh();
        if (fresh) {
            // The close runs with timing paused, so only the open is measured.
            state.PauseTiming();
            loaded.ws.CloseCalls();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Example: 1,000,000 calls with a peak of 300,000 KiB give about 307 bytes per call.
    state.counters["bytes_per_call"] =
        static_cast<double>(PeakResidentKiB()) * 1024.0 / static_cast<double>(calls);
}

void RunFilter(benchmark::State& state, const CallFilter& filter, Loaded& loaded)
{
    for (auto _ : state) {
        loaded.ws.TakeEditedFilter(filter);
    }
    // Items are all stored calls, each of which the filter examines; visible is how many passed in
    // the last iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(loaded.ws.Store().count));
    state.counters["visible"] = loaded.ws.Store().visibleCount;
}

void BM_ApplyFilterEmployee(benchmark::State& state)
{
    Loaded loaded(1000000);
    // The middle user of the list, matched by both name and department.
    const UDUser& user = loaded.ws.UserData().users[loaded.ws.UserData().users.size() / 2];
    CallFilter filter;
    ResetFilter(filter);
    filter.employeeOn = 1;
    CopyAnsi(filter.employee, user.name);
    CopyAnsi(filter.department, user.department);
    RunFilter(state, filter, loaded);
}

void BM_ApplyFilterDestinationText(benchmark::State& state)
{
    Loaded loaded(1000000);
    CallFilter filter;
    ResetFilter(filter);
    filter.destinationOn = 1;
    CopyAnsi(filter.destination, "Germany - F");
    RunFilter(state, filter, loaded);
}

void RunSort(benchmark::State& state, SortKeys keys)
{
    Loaded loaded(1000000);
    SortKeys other;
    other.primary = {kColDuration, true};
    for (auto _ : state) {
        // Switches to a different order untimed, so each timed SetSortKeys(keys) starts from a set
        // not already ordered by keys.
        state.PauseTiming();
        loaded.ws.SetSortKeys(other);
        state.ResumeTiming();
        loaded.ws.SetSortKeys(keys);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(loaded.ws.Store().visibleCount));
}

void BM_SortDateThenExt(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColDate, false}, {kColExt, false}});
}

void BM_SortDestination(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColDestination, false}, {kColDate, false}});
}

void BM_SortCost(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColCost, true}, {kColDate, false}});
}

// The shown number, dashes included, is built for every key and every tie.
void BM_SortDialedNumber(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColDialedNumber, false}, {kColDate, false}});
}

void BM_SortAccountCode(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColAcc, true}, {kColDialedNumber, false}});
}

// Calls without a contact order by the caller's name under the collation.
void BM_SortContact(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColContact, false}, {kColDate, false}});
}

void BM_Rerate(benchmark::State& state)
{
    Loaded loaded(1000000);
    for (auto _ : state)
        loaded.ws.RebuildCallsList(true);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(loaded.ws.Store().count));
}

// The overview charts' sums over a visible set of a million calls.
void BM_SumOverview(benchmark::State& state)
{
    Loaded loaded(1000000);
    // The department count is taken once, outside the timing.
    const int departments = static_cast<int>(loaded.ws.UserData().Departments().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(SumOverview(loaded.ws.Store(), departments));
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(loaded.ws.Store().visibleCount));
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace korvel;
    // Registered in main rather than with macros, so the ten-million variants below can be added
    // only on request. Args are calls, monthly files and the fresh flag of BM_OpenAndRate.
    benchmark::RegisterBenchmark("ReadFileBytes", BM_ReadFileBytes)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("OpenAndRate", BM_OpenAndRate)
        ->Args({1000000, 1, 0})
        ->Args({1000000, 3, 0})
        ->Args({1000000, 3, 1})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Unset or non-numeric values read as 0, so any non-zero number enables these.
    if (qEnvironmentVariableIntValue("KORVEL_BENCH_10M")) {
        benchmark::RegisterBenchmark("ReadFileBytes", BM_ReadFileBytes)
            ->Arg(10000000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        // A fixed three iterations, since each open reads 640 MB.
        benchmark::RegisterBenchmark("OpenAndRate", BM_OpenAndRate)
            ->Args({10000000, 3, 0})
            ->Args({10000000, 3, 1})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    }
    benchmark::RegisterBenchmark("ApplyFilter/employee", BM_ApplyFilterEmployee)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("ApplyFilter/destination_text", BM_ApplyFilterDestinationText)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SortVisibleSet/date_ext", BM_SortDateThenExt)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SortVisibleSet/destination", BM_SortDestination)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SortVisibleSet/cost", BM_SortCost)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SortVisibleSet/dialed_number", BM_SortDialedNumber)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SortVisibleSet/account_code", BM_SortAccountCode)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SortVisibleSet/contact", BM_SortContact)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("SumOverview", BM_SumOverview)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Rerate", BM_Rerate)->Unit(benchmark::kMillisecond)->UseRealTime();
    // Initialize runs after every registration, so --benchmark_filter applies to all of them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
