// Time from the OK of the report dialog to the preview showing the report: generating a call
// list of 5,000 rows over the demo office, writing it, and laying out and painting its first
// screen in the preview. Reports the time per report and the rows per second, and as
// "complete_ms" the time until the preview holds the whole report (a long report fills in after
// its first screen shows; the window is usable meanwhile).
//
// Limit: 500 ms to the first screen.
#include "core/format/calendar.h"
#include "core/platform/profile.h"
#include "core/reports/report_settings.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "tools/korvel_demo/demo_home.h"
#include "ui/reports/report_dialog.h"
#include "ui/reports/report_form.h"
#include "ui/shell/main_frame.h"
#include "ui/widgets/control_id.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace korvel;

namespace {

constexpr uint64_t kRows = 5000;

struct Office {
    QTemporaryDir home;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<CMainFrame> frame;
    bool ready = false;
};

std::unique_ptr<Office>& TheOffice()
{
    static std::unique_ptr<Office> office;
    return office;
}

void Load(Office& o)
{
    DemoOptions options;
    options.outDir = o.home.path();
    options.calls = kRows;
    options.months = 1;
    options.endYear = 2024;
    options.endMonth = 3;
    DemoHomeReport report;
    if (!WriteDemoHome(options, report) || report.callFiles.empty()) {
        std::fprintf(stderr, "demo home: %s\n", qPrintable(report.error));
        return;
    }
    const QDir home(o.home.path());
    home.mkpath(QStringLiteral("Reports"));
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/Reports/");
    if (!QFile::copy(shipped + QStringLiteral("call_list.xml"),
                     home.filePath(QStringLiteral("Reports/call_list.xml")))) {
        std::fprintf(stderr, "no call_list.xml beside the benchmark\n");
        return;
    }
    o.profile = std::make_unique<Profile>(home.filePath(QStringLiteral("korvel.ini")));
    ReportSettings settings;
    settings.templateName = QStringLiteral("call_list");
    SaveReportSettings(*o.profile, false, settings);
    o.profile->WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Maximized"), 0);
    o.frame = std::make_unique<CMainFrame>(*o.profile, o.home.path());
    o.frame->resize(1280, 800);
    o.frame->show();
    if (!o.frame->Start() || !o.frame->OpenFiles({report.callFiles.front().path}))
        return;
    o.frame->Work().StopAutoRefresh();
    o.ready = true;
}

// Accepts the report dialog over the whole month, says Yes to showing a large report, and
// closes the preview once it holds the whole report; times what lies between, less the
// question, to the first paint and to the whole report.
class Driver final : public QObject {
public:
    Driver() { qApp->installEventFilter(this); }
    ~Driver() override { qApp->removeEventFilter(this); }

    QElapsedTimer clock;
    qint64 nanoseconds = -1;
    qint64 completeNanoseconds = -1;
    qint64 asking = 0;  // while the size question was up
    int rows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* dialog = qobject_cast<ReportDialog*>(watched)) {
            QPointer<ReportDialog> d(dialog);
            QTimer::singleShot(0, this, [this, d] {
                if (!d)
                    return;
                FindControl<QDateEdit>(d, kCtlFromDate)->setDate(QDate(2024, 1, 1));
                FindControl<QDateEdit>(d, kCtlToDate)->setDate(QDate(2024, 12, 31));
                clock.start();
                d->accept();
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            const qint64 asked = clock.nsecsElapsed();
            QPointer<QMessageBox> b(box);
            QTimer::singleShot(0, this, [this, b, asked] {
                if (!b)
                    return;
                asking += clock.nsecsElapsed() - asked;
                b->button(QMessageBox::Yes)->click();
            });
        } else if (auto* form = qobject_cast<CReportForm*>(watched)) {
            QPointer<CReportForm> f(form);
            QTimer::singleShot(0, this, [this, f] {
                if (!f)
                    return;
                f->Browser()->viewport()->repaint();
                nanoseconds = clock.nsecsElapsed() - asking;
                const auto finish = [this, f] {
                    completeNanoseconds = clock.nsecsElapsed() - asking;
                    if (f)
                        f->RunCommand(kCmdPreviewClose);
                };
                if (f->Browser()->Complete())
                    finish();
                else
                    connect(f->Browser(), &ReportBrowser::Completed, this, finish);
            });
        }
        return false;
    }
};

void OkToPreview(benchmark::State& state)
{
    std::unique_ptr<Office>& office = TheOffice();
    if (!office) {
        office = std::make_unique<Office>();
        Load(*office);
    }
    if (!office->ready) {
        state.SkipWithError("no demo office");
        return;
    }
    double completeMs = 0;
    for (auto _ : state) {
        Driver driver;
        office->frame->RunCommand(kCmdReports);
        if (driver.nanoseconds < 0 || driver.completeNanoseconds < 0) {
            state.SkipWithError("no preview");
            return;
        }
        state.SetIterationTime(static_cast<double>(driver.nanoseconds) / 1e9);
        completeMs += static_cast<double>(driver.completeNanoseconds) / 1e6;
    }
    state.counters["complete_ms"] =
        benchmark::Counter(completeMs, benchmark::Counter::kAvgIterations);
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(OkToPreview)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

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
