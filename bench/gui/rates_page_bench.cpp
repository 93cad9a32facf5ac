// The Rates page of the settings sheet over the large demo office (8,000 destinations, six
// carriers), offscreen: switching the carrier tab while the toll list is sorted by the rate key
// (the list is sorted again) or by code (only repainted), and a click on a column header that
// sorts the toll list by that column.
//
// Limits: 100 ms each.
#include "bench/gui/shown_sheet.h"
#include "core/format/calendar.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/settings/user_data.h"
#include "tools/korvel_demo/demo_settings.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/page_ud_rate.h"
#include "ui/settings/settings_sheet.h"
#include "ui/settings/toll_rate_list.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace korvel;

namespace {

struct Office {
    QTemporaryDir home;
    std::unique_ptr<Profile> profile;
    SilentNotifier notifier;
    CUserData data;
};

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
    office->profile =
        std::make_unique<Profile>(QDir(office->home.path()).filePath(QStringLiteral("korvel.ini")));
    DemoSettingsRequest request;
    request.profile = DemoProfile::Large;
    request.firstYear = 2024;
    request.firstMonth = 1;
    request.lastYear = 2024;
    request.lastMonth = 3;
    DemoCallPlan plan;
    BuildDemoSettings(request, office->data, plan);
    office->data.Rebuild();
    std::printf("%zu destinations\n", office->data.destinations.size());
    return *office;
}

// The sheet on the Rates page in toll mode, its list sorted by the given column.
std::unique_ptr<CSheetUD> OpenRates(Office& o, int sortColumn)
{
    o.profile->WriteInt(QStringLiteral("CarrierEdit"), QStringLiteral("PageType"), 0);
    o.profile->WriteInt(QStringLiteral("CarrierEdit"), QStringLiteral("Carrier"), 0);
    o.profile->WriteInt(QStringLiteral("ListRateToll"), QStringLiteral("Sort"), sortColumn);
    o.profile->WriteInt(QStringLiteral("ListRateToll"), QStringLiteral("Order"), 0);
    return bench::ShowSheet(o.data, *o.profile, o.notifier, CSheetUD::kPageRates, QSize(1000, 600));
}

CPageUDRate& RatesOf(CSheetUD& sheet)
{
    return *qobject_cast<CPageUDRate*>(sheet.PageWidget(CSheetUD::kPageRates));
}

void SwitchCarrier(benchmark::State& state)
{
    Office& o = Loaded();
    const int sortColumn = static_cast<int>(state.range(0));
    std::unique_ptr<CSheetUD> sheet = OpenRates(o, sortColumn);
    CPageUDRate& page = RatesOf(*sheet);
    if (page.TollList().SortColumn() != sortColumn) {
        state.SkipWithError("the list is not sorted by the column asked for");
        return;
    }
    int carrier = page.Carrier();
    for (auto _ : state) {
        carrier = (carrier + 1) % kCarrierCount;
        page.Tabs()->SetCarrier(carrier);
        page.TollList().View()->repaint();
    }
    state.SetLabel(sortColumn == CTollRateList::kRateKeyColumn ? "sorted by rate: sorts again"
                                                               : "sorted by code: repaints");
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(o.data.destinations.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void SortByColumn(benchmark::State& state)
{
    Office& o = Loaded();
    const int column = static_cast<int>(state.range(0));
    std::unique_ptr<CSheetUD> sheet = OpenRates(o, column == 0 ? 1 : 0);
    CPageUDRate& page = RatesOf(*sheet);
    // Another carrier than the first, so the rate key reads a block further in the record.
    page.Tabs()->SetCarrier(2);
    CTollRateList& list = page.TollList();
    const int other = column == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.ClickColumn(other);
        state.ResumeTiming();
        list.ClickColumn(column);
        list.View()->repaint();
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(o.data.destinations.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(SwitchCarrier)
    ->Arg(0)
    ->Arg(CTollRateList::kRateKeyColumn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Code, country (then city and code), city, the rate key.
BENCHMARK(SortByColumn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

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
