// Sorting the visible set of ten million calls as they come out of their files: the order
// after opening (date, then extension, almost in order already) and header clicks whose keys
// are in no order at all. The calls are the large demo office's three monthly files that
// task_e2e_bench makes in $KORVEL_BENCH_CACHE (default /tmp/korvel-bench-large-10m); they are
// read but not rated, which no key sorted here depends on.
// Run: build/bin/call_sort_bench [--benchmark_repetitions=5]; `taskset -c 0,1` for two cores.
#include "core/calls/call_loader.h"
#include "core/platform/progress.h"
#include "core/workspace/call_sort.h"
#include "core/workspace/tie_sort.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace korvel {
namespace {

class ReadOnly final : public CallProcessor {
public:
    void Rate(CallRecord&) const override {}
    bool Accept(const CallRecord&) const override { return true; }
};

// Null when the demo files are not there.
CallStore* OpenedCalls()
{
    static CallStore* const store = [] {
        const QByteArray set = qgetenv("KORVEL_BENCH_CACHE");
        const QDir folder((set.isEmpty() ? QStringLiteral("/tmp/korvel-bench-large-10m")
                                         : QString::fromLocal8Bit(set)) +
                          QStringLiteral("/Calls"));
        QStringList paths;
        for (const QString& name :
             folder.entryList({QStringLiteral("*.kvl")}, QDir::Files, QDir::Name))
            paths.append(folder.filePath(name));
        auto* s = new CallStore;
        NullProgress progress;
        const ReadOnly processor;
        ReserveForCallFiles(*s, paths);
        for (const QString& path : paths)
            if (LoadCallFile(*s, path, false, processor, progress) != kLoadOk)
                return static_cast<CallStore*>(nullptr);
        return s->visibleCount > 0 ? s : nullptr;
    }();
    return store;
}

void RunSort(benchmark::State& state, SortKeys keys)
{
    CallStore* store = OpenedCalls();
    if (!store) {
        state.SkipWithError("no demo call files: run task_e2e_bench once to make them");
        return;
    }
    const QCollator collator;
    uint32_t* const rows = store->visible.data();
    for (auto _ : state) {
        state.PauseTiming();
        std::iota(rows, rows + store->visibleCount, 0u);  // the order of the files
        state.ResumeTiming();
        SortVisibleSet(*store, 0, keys, collator);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(store->visibleCount));
}

void BM_AfterOpen(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColDate, false}, {kColExt, false}});
}

void BM_NewestFirst(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColDate, true}, {kColExt, false}});
}

void BM_ExtensionThenDate(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColExt, false}, {kColDate, false}});
}

void BM_DurationThenDate(benchmark::State& state)
{
    RunSort(state, SortKeys{{kColDuration, true}, {kColDate, false}});
}

// The ties alone: ten million keys in runs of 1 to 300 equal primary keys (the calls of one
// minute), extensions of up to four digits in no order as the secondary key.
void BM_TiesOnly(benchmark::State& state)
{
    constexpr std::size_t kKeys = 10000000;
    std::mt19937_64 rng(3);
    std::vector<uint64_t> primary(kKeys), secondary(kKeys);
    uint64_t key = 0;
    for (std::size_t i = 0; i < kKeys;) {
        for (std::size_t run = 1 + rng() % 300; run > 0 && i < kKeys; --run, ++i) {
            primary[i] = key;
            secondary[i] = 100 + rng() % 9900;
        }
        ++key;
    }
    std::vector<uint64_t> p(kKeys), s(kKeys);
    std::vector<uint32_t> rows(kKeys), scratch(kKeys);
    for (auto _ : state) {
        state.PauseTiming();
        p = primary;
        s = secondary;
        std::iota(rows.begin(), rows.end(), 0u);
        state.ResumeTiming();
        SortTiesBySecondary(p.data(), s.data(), rows.data(), scratch.data(), kKeys);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kKeys));
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace korvel;
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
    } benches[] = {
        {"CallSort/after_open", BM_AfterOpen},
        {"CallSort/newest_first", BM_NewestFirst},
        {"CallSort/extension_date", BM_ExtensionThenDate},
        {"CallSort/duration_date", BM_DurationThenDate},
        {"CallSort/ties_only", BM_TiesOnly},
    };
    for (const auto& b : benches)
        benchmark::RegisterBenchmark(b.name, b.run)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
