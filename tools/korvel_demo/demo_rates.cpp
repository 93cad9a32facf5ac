// Carriers, their dialing prefixes and the destinations with a rate per carrier: a German
// numbering plan as seen from an office in Frankfurt am Main.
#include "tools/korvel_demo/demo_settings_parts.h"
#include "tools/korvel_demo/demo_tables.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace korvel {
namespace {

// User-defined call types of the plan: 3 Mobile, 4 Free, 5 Premium, 6 Service.
constexpr int32_t kTypeLocal = 0, kTypeLongDistance = 1, kTypeInternational = 2, kTypeMobile = 3,
                  kTypeFree = 4, kTypePremium = 5, kTypeService = 6;

// Dialed before a trunk prefix: adding "0" gives a long-distance prefix and adding "00" an
// international one. Both send the call to the international carrier (see BuildPrefixes).
constexpr char kCarrierSelectCode[] = "01070";
// Index in kTariffs of the carrier that takes calls abroad. Prefixes store it plus one (3) as
// changeCarrierTo, because 0 there is the default AddPrefix gives for no change. It is used only
// when sizes.carriers is above 2.
constexpr int kInternationalCarrier = 2;

// What a carrier charges. Three amounts are weekday peak (08-18), weekday off-peak and
// weekend/holiday, per minute; all equal makes one rate for the whole week.
struct Tariff {
    const char* name;
    DemoRoute route;
    double local[3];
    // Each *Round field becomes the rate block's roundTo in WeekRate.
    int localRound;
    double national[3];
    int nationalRound;
    double mobile[3];
    int mobileRound;
    // premiumInitial is used both as the initial charge and as the minimum cost of premium calls.
    // premiumRate and service are flat rates for the whole week.
    double premiumInitial, premiumRate, service;
    double international[kZoneCount];  // peak, per zone
    // Off-peak and weekend international rates are the zone's peak rate times these factors, so
    // with 1.0 for both the three amounts are equal and WeekRate writes a single period.
    double offPeakFactor, weekendFactor;
    int internationalRound;
    int initialTime;  // seconds paid by the initial charge of international calls
    double internationalMin;
    bool altCurrency;  // toll rates billed in the alternative currency
    // Copied into grace[1], grace[2] and graceUserDefined of the carrier.
    int grace;
    // Carriers beyond sizes.carriers keep the default 100 set in BuildCarriers.
    int costModifier;
    bool routesAbroadVia;  // international calls go over the international carrier
    bool carrierSelect;    // offers the selection code of the international carrier
};

// One carrier a row.
// clang-format off
constexpr Tariff kTariffs[kCarrierCount] = {
    {"Rhein-Main Telekom", kRouteMain, {0.029, 0.015, 0.015}, 60, {0.039, 0.019, 0.015}, 60,
     {0.199, 0.149, 0.129}, 60, 0.49, 1.99, 0.14, {0.069, 0.099, 0.29, 0.79, 2.49}, 0.8, 0.7,
     60, 0, 0.05, false, 3, 100, false, true},
    {"Citynet Frankfurt", kRouteCity, {0.02, 0.02, 0.02}, 10, {0.033, 0.016, 0.013}, 10,
     {0.179, 0.139, 0.119}, 10, 0.49, 1.99, 0.14, {0.076, 0.109, 0.32, 0.87, 2.74}, 0.8, 0.7,
     60, 0, 0.05, false, 3, 95, true, false},
    {"Globalvox International", kRouteInternational, {0.03, 0.03, 0.03}, 60,
     {0.025, 0.025, 0.025}, 6, {0.09, 0.09, 0.09}, 6, 0.55, 2.19, 0.15,
     {0.04, 0.06, 0.15, 0.45, 1.95}, 0.85, 0.85, 6, 30, 0.10, true, 0, 100, false, false},
    {"Mobilnetz GSM", kRouteMobile, {0.09, 0.09, 0.09}, 1, {0.09, 0.09, 0.09}, 1,
     {0.049, 0.049, 0.049}, 1, 0.49, 2.99, 0.19, {0.10, 0.15, 0.45, 1.19, 3.49}, 1.0, 1.0, 1,
     0, 0.0, false, 0, 100, false, false},
    {"Baltic Connect", kRouteSpare, {0.027, 0.014, 0.014}, 60, {0.037, 0.018, 0.014}, 60,
     {0.189, 0.139, 0.119}, 60, 0.49, 1.99, 0.14, {0.065, 0.094, 0.27, 0.75, 2.35}, 0.8, 0.7,
     60, 0, 0.05, false, 3, 100, false, false},
    {"Alpen Telecom", kRouteSpare, {0.03, 0.016, 0.016}, 60, {0.041, 0.02, 0.016}, 60,
     {0.209, 0.159, 0.139}, 60, 0.49, 1.99, 0.14, {0.072, 0.104, 0.30, 0.83, 2.61}, 0.8, 0.7,
     60, 0, 0.05, false, 5, 100, false, false},
};
// clang-format on

struct CityDestination {
    const char* code;
    const char* country;
    const char* city;
    // Column of Tariff::international, so it must lie below kZoneCount.
    int zone;
};

// City-level destinations abroad. They are added after the countries with the Country kind, so
// they are rated from their own zone.
constexpr CityDestination kForeignCities[] = {
    {"4420", "United Kingdom", "London", kZoneEurope},
    {"331", "France", "Paris", kZoneNeighbour},
    {"3906", "Italy", "Rome", kZoneEurope},
    {"3902", "Italy", "Milan", kZoneEurope},
    {"3491", "Spain", "Madrid", kZoneEurope},
    {"3493", "Spain", "Barcelona", kZoneEurope},
    {"3120", "Netherlands", "Amsterdam", kZoneNeighbour},
    {"322", "Belgium", "Brussels", kZoneNeighbour},
    {"431", "Austria", "Vienna", kZoneNeighbour},
    {"4144", "Switzerland", "Zurich", kZoneNeighbour},
    {"4122", "Switzerland", "Geneva", kZoneNeighbour},
    {"4822", "Poland", "Warsaw", kZoneNeighbour},
    {"1212", "USA / Canada", "New York", kZoneEurope},
    {"1312", "USA / Canada", "Chicago", kZoneEurope},
};

// Chooses which Tariff fields DestinationRate builds the rate block from.
enum class DestinationKind {
    Country,
    National,
    Mobile,
    FreePhone,
    Premium,
    Service
};

// The block has zero rates and flags, so no period is active. Every period still gets a 60-second
// unit.
UDRateBlock EmptyBlock()
{
    UDRateBlock b{};
    for (auto& p : b.period)
        p.unit = 60;
    return b;
}

// fromHour and toHour are narrowed to uint8_t. A 0 to 0 span without the window flag is how
// WeekRate writes a whole-day period.
UDRatePeriod Period(double rate, int fromHour, int toHour, int32_t flags)
{
    UDRatePeriod p{};
    p.rate = rate;
    p.unit = 60;
    p.fromHour = static_cast<uint8_t>(fromHour);
    p.toHour = static_cast<uint8_t>(toHour);
    p.flags = kPeriodActive | flags;
    return p;
}

// Example: the local amounts {0.029, 0.015, 0.015} become 0.029 from 08 to 18 with the window
// flag, 0.015 from 18 to 08 marked as crossing midnight, and 0.015 with the holiday flag. {0.02,
// 0.02, 0.02} becomes one period with no day flags.
UDRateBlock WeekRate(const double (&amount)[3], int roundTo)
{
    UDRateBlock b = EmptyBlock();
    b.roundTo = roundTo;
    // Exact comparison is enough here because equal amounts come straight from the table or from
    // multiplying by 1.0. Mobilnetz GSM (factors 1.0) therefore gets one international period,
    // while Globalvox (0.85 for both factors) gets three.
    if (amount[0] == amount[1] && amount[1] == amount[2]) {
        b.period[0] = Period(amount[0], 0, 0, 0);
        return b;
    }
    b.period[0] = Period(amount[0], 8, 18, kPeriodSomeDays | kPeriodWindow);
    b.period[1] =
        Period(amount[1], 18, 8, kPeriodSomeDays | kPeriodWindow | kPeriodCrossesMidnight);
    b.period[2] = Period(amount[2], 0, 0, kPeriodSomeDays | kPeriodHolidays);
    return b;
}

UDRateBlock DestinationRate(const Tariff& t, DestinationKind kind, int zone)
{
    UDRateBlock b;
    switch (kind) {
    case DestinationKind::Country: {
        // For Globalvox in zone 0: peak 0.04, then 0.034 off-peak and 0.034 at weekends.
        const double peak = t.international[zone];
        const double amounts[3] = {peak, peak * t.offPeakFactor, peak * t.weekendFactor};
        b = WeekRate(amounts, t.internationalRound);
        b.minCost = t.internationalMin;
        // Only Globalvox has an initial time. With 30 seconds and a peak of 0.04, the initial
        // charge is 0.04 * 30 / 60 = 0.02, and the minimum cost is 0.10.
        if (t.initialTime > 0) {
            b.initialTime = t.initialTime;
            b.initialCharge = peak * t.initialTime / 60.0;
        }
        break;
    }
    case DestinationKind::National: b = WeekRate(t.national, t.nationalRound); break;
    case DestinationKind::Mobile: b = WeekRate(t.mobile, t.mobileRound); break;
    // Toll-free numbers get an empty block, but the alternative-currency flag below still applies
    // to it.
    case DestinationKind::FreePhone: b = EmptyBlock(); break;
    case DestinationKind::Premium: {
        const double amounts[3] = {t.premiumRate, t.premiumRate, t.premiumRate};
        // For Rhein-Main Telekom this is 1.99 a minute in 60-second steps, plus 0.49 charged at
        // the start, which is also the minimum.
        b = WeekRate(amounts, 60);
        b.initialCharge = t.premiumInitial;
        b.minCost = t.premiumInitial;
        break;
    }
    case DestinationKind::Service: {
        const double amounts[3] = {t.service, t.service, t.service};
        b = WeekRate(amounts, 60);
        break;
    }
    }
    // The flag is set after the switch, so it covers every kind.
    if (t.altCurrency)
        b.flags |= kRateAltCurrency;
    return b;
}

class RatesBuilder {
public:
    explicit RatesBuilder(DemoBuild& build)
        : b_(build)
    {}

    // CollectSyntheticAreas must come before the three steps that read synthetic_:
    // BuildDestinations, BuildPrefixes and FillPlan.
    void Run()
    {
        BuildCarriers();
        CollectSyntheticAreas();
        BuildDestinations();
        // Only the carriers in use get prefixes; the prefix lists of the others stay empty.
        for (int c = 0; c < b_.sizes.carriers; ++c)
            BuildPrefixes(c);
        FillPlan();
    }

private:
    void BuildCarriers()
    {
        // Every slot up to kCarrierCount is given empty local and incoming rates and a modifier of
        // 100, and kTariffs is read only for the carriers in use.
        for (int c = 0; c < kCarrierCount; ++c) {
            UDCarrier& carrier = b_.ud.carriers[c];
            carrier.costModifier = 100;
            carrier.localRate = EmptyBlock();
            carrier.incomingRate = EmptyBlock();  // incoming calls cost nothing
            if (c >= b_.sizes.carriers)
                continue;
            const Tariff& t = kTariffs[c];
            SetDemoText(carrier.name, t.name);
            carrier.grace[1] = t.grace;
            carrier.grace[2] = t.grace;
            carrier.graceUserDefined = t.grace;
            carrier.localRate = WeekRate(t.local, t.localRound);
            carrier.costModifier = t.costModifier;
        }
    }

    // The large profile pads the destinations with five-digit area codes that do not
    // begin with a real one, so no real city loses its numbers to them.
    void CollectSyntheticAreas()
    {
        // The small profile asks for no destination count, so it adds no synthetic areas.
        if (b_.sizes.destinations == 0)
            return;
        std::unordered_set<std::string> real;
        for (const DemoArea& a : DemoHomeAreas())
            real.insert(a.code);
        // Counts the destinations BuildDestinations adds before the synthetic ones. With the large
        // profile's 8000, candidates are taken until fixed plus synthetic reaches 8000, or until
        // 99999 is passed.
        const int fixed = static_cast<int>(DemoCountries().size() + std::size(kForeignCities) +
                                           DemoHomeAreas().size()) +
                          kSpecialCount;
        for (int area = 33000;
             area <= 99999 && fixed + static_cast<int>(synthetic_.size()) < b_.sizes.destinations;
             ++area) {
            const std::string code = std::to_string(area);
            bool clash = false;
            // Checks every prefix of two or more digits. 33000 is skipped if "33", "330", "3300"
            // or "33000" is a real area code, and a real "69" excludes 69000 to 69999.
            for (std::size_t n = 2; n <= code.size() && !clash; ++n)
                clash = real.count(code.substr(0, n)) != 0;
            if (!clash)
                synthetic_.push_back(code);
        }
    }

    // Appends in call order, so destinations run: countries, foreign cities, home areas, special
    // numbers, synthetic areas.
    void AddDestination(const char* code, const char* country, const char* city,
                        DestinationKind kind, int zone)
    {
        UDDestination d{};
        SetDemoText(d.code, code);
        SetDemoText(d.country, country);
        SetDemoText(d.city, city);
        for (int c = 0; c < kCarrierCount; ++c)
            d.rate[c] =
                c < b_.sizes.carriers ? DestinationRate(kTariffs[c], kind, zone) : EmptyBlock();
        b_.ud.destinations.push_back(d);
    }

    // Must equal the number of rows in special[] below, because CollectSyntheticAreas counts with
    // it.
    static constexpr int kSpecialCount = 6;

    void BuildDestinations()
    {
        const std::string home = kHomeCountryCode;
        for (const DemoCountry& c : DemoCountries()) {
            // The home country entry is rated as a national call, not as an international one.
            const bool isHome = home == c.code;
            AddDestination(c.code, c.name, "",
                           isHome ? DestinationKind::National : DestinationKind::Country, c.zone);
        }
        for (const CityDestination& c : kForeignCities)
            AddDestination(c.code, c.country, c.city, DestinationKind::Country, c.zone);
        for (const DemoArea& a : DemoHomeAreas())
            AddDestination((home + a.code).c_str(), "Germany", a.city, DestinationKind::National,
                           0);
        const struct {
            const char* code;
            const char* city;
            DestinationKind kind;
        } special[kSpecialCount] = {
            {"4915", "Mobile (015)", DestinationKind::Mobile},
            {"4916", "Mobile (016)", DestinationKind::Mobile},
            {"4917", "Mobile (017)", DestinationKind::Mobile},
            {"49800", "Toll-free numbers", DestinationKind::FreePhone},
            {"49900", "Premium-rate numbers", DestinationKind::Premium},
            {"49180", "Service numbers", DestinationKind::Service},
        };
        // These codes begin with the home country code, so they extend the national entry with
        // specific rates.
        for (const auto& s : special)
            AddDestination(s.code, "Germany", s.city, s.kind, 0);
        for (const std::string& area : synthetic_) {
            // For example, "33000" becomes "Area 033000".
            const std::string city = "Area 0" + area;
            AddDestination((home + area).c_str(), "Germany", city.c_str(),
                           DestinationKind::National, 0);
        }
    }

    void AddPrefix(int carrier, const std::string& prefix, int32_t type,
                   const std::string& intlCode, int32_t changeTo = 0, int32_t flags = 0)
    {
        UDPrefix p{};
        p.callType = type;
        CopyAnsi(p.prefix, prefix.c_str());
        CopyAnsi(p.intlCode, intlCode.c_str());
        p.changeCarrierTo = changeTo;
        p.flags = flags;
        b_.ud.prefixes[carrier].push_back(p);
    }

    void BuildPrefixes(int c)
    {
        const Tariff& t = kTariffs[c];
        const std::string home = kHomeCountryCode;
        // Only a carrier that routes abroad, and only when the international carrier exists, sends
        // calls abroad to slot 3. Citynet Frankfurt gets 3 in both profiles, and all other
        // carriers get 0.
        const int32_t abroad = t.routesAbroadVia && b_.sizes.carriers > kInternationalCarrier
                                   ? kInternationalCarrier + 1
                                   : 0;
        AddPrefix(c, "00", kTypeInternational, "", abroad);
        AddPrefix(c, "0", kTypeLongDistance, home);
        // "0" plus "69" gives "069", which is dialed as local rather than long-distance.
        AddPrefix(c, std::string("0") + kHomeAreaCode, kTypeLocal, "");
        for (const char* block : {"15", "16", "17"})
            AddPrefix(c, std::string("0") + block, kTypeMobile, home + block);
        AddPrefix(c, "0800", kTypeFree, home + "800", 0, kPrefixFree);
        AddPrefix(c, "0900", kTypePremium, home + "900");
        AddPrefix(c, "0180", kTypeService, home + "180");
        // Emergency numbers are dialed without the trunk 0. They are free and counted as local.
        for (const char* emergency : {"110", "112"})
            AddPrefix(c, emergency, kTypeFree, "", 0, kPrefixFree | kPrefixTreatAsLocal);
        // Only Rhein-Main Telekom offers the code, so only its list gets "010700" and "0107000".
        if (t.carrierSelect && b_.sizes.carriers > kInternationalCarrier) {
            const std::string select = kCarrierSelectCode;
            AddPrefix(c, select + "0", kTypeLongDistance, home, kInternationalCarrier + 1);
            AddPrefix(c, select + "00", kTypeInternational, "", kInternationalCarrier + 1);
        }

        // The large profile spells the plan out per country and per area, as exchanges
        // with long prefix tables do; the answers stay the same.
        auto& set = b_.ud.prefixes[c];
        // Each loop stops once the list reaches the target. With the small profile's 0, the first
        // check returns before anything is added. With 400, the 11 or 13 base prefixes are
        // followed by per-country, per-area and synthetic entries.
        const auto target = static_cast<std::size_t>(b_.sizes.prefixesPerCarrier);
        for (const DemoCountry& country : DemoCountries()) {
            if (set.size() >= target)
                return;
            AddPrefix(c, std::string("00") + country.code, kTypeInternational, country.code,
                      abroad);
        }
        for (const DemoArea& a : DemoHomeAreas()) {
            if (set.size() >= target)
                return;
            // The home area already has its local prefix and is not added again as long-distance.
            if (std::strcmp(a.code, kHomeAreaCode) != 0)
                AddPrefix(c, std::string("0") + a.code, kTypeLongDistance, home + a.code);
        }
        for (const std::string& area : synthetic_) {
            if (set.size() >= target)
                return;
            AddPrefix(c, "0" + area, kTypeLongDistance, home + area);
        }
    }

    void FillPlan()
    {
        DemoCallPlan& plan = b_.plan;
        for (const DemoArea& a : DemoHomeAreas()) {
            // Areas with weight 0 are never picked. Real weights are multiplied by 20, so an area
            // of weight 3 counts 60 against 1 for each synthetic area.
            if (a.weight == 0)
                continue;
            plan.areaCodes.push_back(Digits(a.code));
            plan.areaWeights.Add(static_cast<uint32_t>(a.weight) * 20);
        }
        for (const std::string& area : synthetic_) {
            plan.areaCodes.push_back(Digits(area.c_str()));
            plan.areaWeights.Add(1);
        }
        const std::string home = kHomeCountryCode;
        // Calls to the home country come from the area codes, so it is left out here. Squaring
        // turns weights 1 and 10 into 1 and 100.
        for (const DemoCountry& c : DemoCountries()) {
            if (home == c.code)
                continue;
            // Squared, so the many rarely called countries stay rare together.
            plan.countryCodes.push_back(Digits(c.code));
            plan.countryWeights.Add(static_cast<uint32_t>(c.weight * c.weight));
        }
        // The call generator gets the selection code only under the same conditions as
        // BuildPrefixes uses for carrier 0.
        if (kTariffs[0].carrierSelect && b_.sizes.carriers > kInternationalCarrier)
            CopyAnsi(plan.carrierSelect.text, kCarrierSelectCode);
    }

    static DemoDigits Digits(const char* text)
    {
        DemoDigits d{};
        CopyAnsi(d.text, text);
        return d;
    }

    DemoBuild& b_;
    std::vector<std::string> synthetic_;
};

}  // namespace

void BuildDemoRates(DemoBuild& build) { RatesBuilder(build).Run(); }

DemoRoute DemoRouteOfCarrier(int carrier)
{
    // Out-of-range indexes get kRouteSpare, the same route as the last two tariffs.
    return carrier >= 0 && carrier < kCarrierCount ? kTariffs[carrier].route : kRouteSpare;
}

}  // namespace korvel
