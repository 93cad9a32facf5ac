// The demo settings database as a whole: header options, currencies and exchange rates,
// the national holidays, then carriers, destinations and the directory.
#include "tools/korvel_demo/demo_settings_parts.h"

#include <QDate>

#include <algorithm>

namespace korvel {
namespace {

constexpr uint64_t kSettingsStream = 0x53455454494E4753ull;  // "SETTINGS"

UDCurrency Currency(const char* symbol, const char* decimal, const char* group, int position)
{
    UDCurrency c{};
    SetDemoText(c.symbol, symbol);
    SetDemoText(c.decimalSymbol, decimal);
    SetDemoText(c.groupSymbol, group);
    c.symbolPosition = position;
    c.decimals = 2;
    c.groupSize = 3;
    return c;
}

// Easter Sunday of the Gregorian calendar (the anonymous algorithm of 1876).
QDate EasterSunday(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

// Holidays in Hesse: fixed ones every year, the movable ones dated for the years of the
// calls and the year after. Sorted by date, every-year ones first, as the program keeps them.
void BuildHolidays(DemoBuild& b)
{
    std::vector<UDHoliday>& out = b.ud.holidays;
    for (const auto& [month, day] : {std::pair{1, 1}, {5, 1}, {10, 3}, {12, 25}, {12, 26}})
        out.push_back(UDHoliday{0, static_cast<uint8_t>(month), static_cast<uint8_t>(day)});
    for (int year = b.request.firstYear; year <= b.request.lastYear + 1; ++year) {
        const QDate easter = EasterSunday(year);
        // Good Friday, Easter Monday, Ascension, Whit Monday, Corpus Christi.
        for (int offset : {-2, 1, 39, 50, 60}) {
            const QDate d = easter.addDays(offset);
            out.push_back(UDHoliday{static_cast<uint16_t>(d.year()),
                                    static_cast<uint8_t>(d.month()),
                                    static_cast<uint8_t>(d.day())});
        }
    }
    b.plan.holidays = out;
}

// One dollar in euros, on the first of every month from a year before the first calls to the
// last month of calls: a random walk in steps of at most half a cent.
void BuildRateHistory(DemoBuild& b)
{
    int tenThousandths = 9200;
    const int last = b.request.lastYear * 12 + b.request.lastMonth - 1;
    for (int m = (b.request.firstYear - 1) * 12 + b.request.firstMonth - 1; m <= last; ++m) {
        tenThousandths = std::clamp(tenThousandths + b.random.Between(-50, 50), 8000, 10500);
        UDExchangeRate e{};
        e.date = PackedDate{static_cast<uint16_t>(m / 12), static_cast<uint8_t>(m % 12 + 1), 1};
        e.rate = tenThousandths / 10000.0;
        b.ud.rateHistory.push_back(e);
    }
}

void BuildHeader(DemoBuild& b)
{
    UDHeader& h = b.ud.header;
    h.signature = kUDSignature;
    h.version = kUDVersion;
    // Every level keeps the empty password (all-zero hash entries) and nobody must log in.
    h.loginRequired = 0;
    h.weeklyHoliday[5] = 1;  // Saturday
    h.weeklyHoliday[6] = 1;  // Sunday
    h.exchangeRate = 0.92;
    h.roundCost = 1;
    h.overrideLocale = 1;
    h.mainCurrency = Currency("€", ",", ".", 3);  // 1.234,56 €
    h.altCurrency = Currency("$", ".", ",", 0);   // $1,234.56
    h.useRateHistory = 1;
    h.linkAccToProjects = 1;
}

}  // namespace

DemoSizes DemoSizesOf(DemoProfile profile)
{
    if (profile == DemoProfile::Large)
        return DemoSizes{6, 400, 8000, 2000, 120};
    return DemoSizes{4, 0, 0, 300, 24};
}

void BuildDemoSettings(const DemoSettingsRequest& request, CUserData& ud, DemoCallPlan& plan)
{
    ud.Clear();
    plan = DemoCallPlan();
    DemoRandom random(request.seed, kSettingsStream);
    DemoBuild build{request, DemoSizesOf(request.profile), random, ud, plan};
    BuildHeader(build);
    BuildHolidays(build);
    BuildRateHistory(build);
    BuildDemoRates(build);
    BuildDemoDirectory(build);
}

}  // namespace korvel
