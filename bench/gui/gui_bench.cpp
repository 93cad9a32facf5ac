// Speed of the calls list in the real main window (offscreen) with 1,000,000 calls loaded:
// setting the row count and painting the first screen, a header-click sort, painting a page
// after scrolling. Each reports its time per run and the calls it covers per second.
//
// Limits: first screen 100 ms, sort 300 ms, scrolled page 16 ms.
#include "core/format/calendar.h"
#include "core/platform/profile.h"
#include "tools/korvel_demo/demo_home.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/shell/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace korvel;

namespace {

constexpr uint64_t kCalls = 1000000;

struct Window {
    QTemporaryDir home;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<CMainFrame> frame;
    CallsListView* view = nullptr;
    CallsListModel* model = nullptr;
    bool ready = false;
};

// Made by the first benchmark; main ends it while the application still exists, since the
// window must go before QApplication and the temporary home with it.
std::unique_ptr<Window>& TheWindow()
{
    static std::unique_ptr<Window> window;
    return window;
}

void Load(Window& win)
{
    DemoOptions options;
    options.outDir = win.home.path();
    options.calls = kCalls;
    options.months = 1;
    options.endYear = 2024;
    options.endMonth = 3;
    DemoHomeReport report;
    if (!WriteDemoHome(options, report) || report.callFiles.empty()) {
        std::fprintf(stderr, "demo home: %s\n", qPrintable(report.error));
        return;
    }
    win.profile =
        std::make_unique<Profile>(QDir(win.home.path()).filePath(QStringLiteral("korvel.ini")));
    win.frame = std::make_unique<CMainFrame>(*win.profile, win.home.path());
    win.frame->resize(1280, 800);
    win.frame->show();
    win.view = win.frame->findChild<CallsListView*>(QString::fromLatin1(kCallsListName));
    win.model = win.frame->findChild<CallsListModel*>(QString::fromLatin1(kCallsListModelName));
    if (!win.view || !win.model)
        return;
    if (!win.frame->Start() || !win.frame->OpenFiles({report.callFiles.front().path}))
        return;
    win.frame->Work().StopAutoRefresh();
    QCoreApplication::processEvents();
    win.ready = win.model->rowCount() > 0;
}

Window& Loaded()
{
    std::unique_ptr<Window>& window = TheWindow();
    if (!window) {
        window = std::make_unique<Window>();
        Load(*window);
    }
    return *window;
}

void PaintList(Window& w) { w.view->viewport()->repaint(); }

void SetRowsAndPaintFirstScreen(benchmark::State& state)
{
    Window& w = Loaded();
    if (!w.ready) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        w.frame->ListChanged();
        PaintList(w);
    }
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(w.model->rowCount()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void HeaderClickSort(benchmark::State& state)
{
    Window& w = Loaded();
    if (!w.ready) {
        state.SkipWithError("no window");
        return;
    }
    const int type = static_cast<int>(state.range(0));
    QHeaderView* header = w.view->horizontalHeader();
    int column = -1;
    for (int c = 0; c < w.model->columnCount(); ++c)
        if (w.model->ColumnType(c) == type)
            column = c;
    for (auto _ : state) {
        // Every click after the first flips the order: a real re-sort each time.
        Q_EMIT header->sectionClicked(column);
        PaintList(w);
    }
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(w.model->rowCount()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void PaintScrolledPage(benchmark::State& state)
{
    Window& w = Loaded();
    if (!w.ready) {
        state.SkipWithError("no window");
        return;
    }
    QScrollBar* bar = w.view->verticalScrollBar();
    const int page = std::max(1, bar->pageStep());
    int rows = 0;
    for (auto _ : state) {
        int next = bar->value() + page;
        if (next > bar->maximum())
            next = 0;
        bar->setValue(next);
        PaintList(w);
        rows += page;
    }
    state.counters["calls/s"] = benchmark::Counter(rows, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(SetRowsAndPaintFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HeaderClickSort)
    ->Arg(kColDuration)
    ->Arg(kColDialedNumber)
    ->Arg(kColEmployee)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PaintScrolledPage)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    InitCalendar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheWindow().reset();
    return 0;
}
