// The filter editor over the large demo office (8,000 destinations, 2,000 contacts) with
// 1,000,000 calls loaded in the real main window, offscreen: opening the sheet until it is
// painted, and OK re-filtering the calls with the edited filter.
//
// Limits: opening 200 ms, OK 100 ms.
#include "core/filter/call_filter.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/platform/profile.h"
#include "core/workspace/workspace.h"
#include "tools/korvel_demo/demo_home.h"
#include "ui/filter/filter_sheet.h"
#include "ui/shell/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace korvel;

namespace {

struct Office {
    QTemporaryDir home;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<CMainFrame> frame;
    bool ready = false;
};

// Made by the first benchmark; main ends it while the application still exists.
std::unique_ptr<Office>& TheOffice()
{
    static std::unique_ptr<Office> office;
    return office;
}

Office& Loaded()
{
    std::unique_ptr<Office>& office = TheOffice();
    if (office)
        return *office;
    office = std::make_unique<Office>();
    DemoOptions options;
    options.outDir = office->home.path();
    options.calls = 1000000;
    options.months = 1;
    options.endYear = 2024;
    options.endMonth = 3;
    options.profile = DemoProfile::Large;
    DemoHomeReport report;
    if (!WriteDemoHome(options, report) || report.callFiles.empty()) {
        std::fprintf(stderr, "demo home: %s\n", qPrintable(report.error));
        return *office;
    }
    office->profile =
        std::make_unique<Profile>(QDir(office->home.path()).filePath(QStringLiteral("korvel.ini")));
    office->frame = std::make_unique<CMainFrame>(*office->profile, office->home.path());
    office->frame->resize(1280, 800);
    office->frame->show();
    if (!office->frame->Start() || !office->frame->OpenFiles({report.callFiles.front().path}))
        return *office;
    office->frame->Work().StopAutoRefresh();
    QCoreApplication::processEvents();
    office->ready = office->frame->Work().Store().count > 0;
    return *office;
}

void OpenFilterEditor(benchmark::State& state)
{
    Office& o = Loaded();
    if (!o.ready) {
        state.SkipWithError("no window");
        return;
    }
    Workspace& ws = o.frame->Work();
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CSheetFE sheet(ws.BeginFilterEdit(), ws.UserData(), ws.Prefs(), ws.Level(), page,
                       ws.Notify(), o.frame.get());
        sheet.show();
        sheet.repaint();
        QCoreApplication::processEvents();
    }
}

void FilterEditorOk(benchmark::State& state)
{
    Office& o = Loaded();
    if (!o.ready) {
        state.SkipWithError("no window");
        return;
    }
    Workspace& ws = o.frame->Work();
    const auto& users = ws.UserData().users;
    int next = 0;
    for (auto _ : state) {
        // Another employee each time, so every OK really filters anew.
        FilterEdit edit = ws.BeginFilterEdit();
        ResetFilter(edit.filter);
        edit.filter.employeeOn = 1;
        const UDUser& user = users[static_cast<std::size_t>(next++) % users.size()];
        std::memcpy(edit.filter.employee, user.name, sizeof edit.filter.employee);
        ws.FinishFilterEdit(edit);
    }
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(ws.Store().count),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

// Pages 0..2: Type and dialing, Date, time and cost, Lines (the one that fills the big boxes).
BENCHMARK(OpenFilterEditor)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FilterEditorOk)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    TheOffice().reset();
    return 0;
}
