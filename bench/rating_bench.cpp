// Rating throughput on a large synthetic office: classify + cost per call, on one thread and
// on several, and the prefix index against the plain walk.
// Run: build/bench/rating_bench   (prints items_per_second = calls or look-ups per second)
#include "core/calls/call_record.h"
#include "core/platform/parallel.h"
#include "core/rating/call_rater.h"
#include "core/rating/prefix_index.h"
#include "core/settings/user_data.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace korvel {
namespace {

constexpr int kPrefixesPerCarrier = 400;
constexpr int kDestinations = 8000;
constexpr int kContacts = 2000;
constexpr int kEmployees = 500;
constexpr int kTrunks = 60;
// 1 << 20 = 1,048,576 calls, built once and copied by each benchmark.
constexpr std::size_t kCalls = 1 << 20;

// Count random decimal digits; a leading '0' is allowed, so "07" and "7" are different codes.
std::string Digits(std::mt19937& rng, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += char('0' + rng() % 10);
    return s;
}

// Zero-fills the field and copies at most N - 1 bytes, so the last byte stays NUL and longer text
// is cut: with N = 8, "Employee 12" becomes "Employe".
template <std::size_t N>
void Put(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// One rate block with the given day and evening prices; the day period's hour fields 8, 0, 18, 0
// mirror the evening's 18, 0, 8, 0, which carries the crosses-midnight flag.
UDRateBlock DayEveningRate(double day, double evening, int roundTo)
{
    UDRateBlock b{};
    b.roundTo = roundTo;
    b.initialCharge = 0.05;
    b.initialTime = 30;
    b.minCost = 0.1;
    b.period[0] =
        UDRatePeriod{day, 60, 8, 0, 18, 0, kPeriodActive | kPeriodSomeDays | kPeriodWindow};
    b.period[1] = UDRatePeriod{
        evening, 60, 18, 0, 8, 0, kPeriodActive | kPeriodWindow | kPeriodCrossesMidnight};
    b.period[2] = UDRatePeriod{evening, 60, 0, 0, 0, 0, kPeriodActive};  // holidays, all day
    b.period[3].unit = 60;
    return b;
}

// The code and number strings are kept beside the settings so MakeCalls can dial numbers that
// match destinations and contacts.
struct Office {
    CUserData data;
    std::vector<std::string> countryCodes;  // destination country codes
    std::vector<std::string> destinationCodes;
    std::vector<std::string> contactNumbers;
};

// 6 carriers x 400 prefixes, 8000 destinations, 2000 contacts, 500 employees.
std::unique_ptr<Office> BuildOffice()
{
    auto office = std::make_unique<Office>();
    CUserData& ud = office->data;
    // Fixed seed, so the office is the same on every run and timings compare.
    std::mt19937 rng(4711);

    ud.header.exchangeRate = 1.2;
    ud.header.useRateHistory = 1;
    ud.header.weeklyHoliday[5] = 1;
    ud.header.weeklyHoliday[6] = 1;
    // Twelve monthly rates in 2003, 1.01 up to 1.12, the same year the calls are dated in.
    for (int m = 1; m <= 12; ++m)
        ud.rateHistory.push_back(UDExchangeRate{{2003, uint8_t(m), 1}, 1.0 + m * 0.01, {}});
    // Twelve holidays on the first of each month: the first six with year 0, the other six in
    // 2003.
    for (int i = 0; i < 12; ++i)
        ud.holidays.push_back(UDHoliday{uint16_t(i < 6 ? 0 : 2003), uint8_t(1 + i), 1});

    // Carrier c gets cost modifier 100 + c, so the six carriers differ only slightly.
    for (int c = 0; c < kCarrierCount; ++c) {
        UDCarrier& carrier = ud.carriers[c];
        Put(carrier.name, "Carrier " + std::to_string(c + 1));
        carrier.costModifier = 100 + c;
        carrier.grace[0] = 2;
        carrier.grace[1] = 3;
        carrier.grace[2] = 5;
        carrier.localRate = DayEveningRate(0.05, 0.02, 60);
        carrier.incomingRate = DayEveningRate(0.0, 0.0, 0);
    }

    // One set guards both lists, so no destination code repeats a country code or another
    // destination.
    std::set<std::string> codes;
    // 200 distinct country codes drawn from 1..999.
    while (office->countryCodes.size() < 200) {
        const std::string cc = std::to_string(1 + rng() % 999);
        if (codes.insert(cc).second)
            office->countryCodes.push_back(cc);
    }
    // Each country code is itself a destination; the rest extend a country code by one to four
    // digits until there are 8,000.
    for (const std::string& cc : office->countryCodes)
        office->destinationCodes.push_back(cc);
    while (office->destinationCodes.size() < std::size_t(kDestinations)) {
        const std::string& cc = office->countryCodes[rng() % office->countryCodes.size()];
        const std::string code = cc + Digits(rng, 1 + rng() % 4);
        if (codes.insert(code).second)
            office->destinationCodes.push_back(code);
    }
    for (const std::string& code : office->destinationCodes) {
        UDDestination d{};
        Put(d.code, code);
        // The country name takes the code's first two characters, "4912" giving "Country 49"; only
        // codes longer than three characters get a city.
        Put(d.country, "Country " + code.substr(0, 2));
        Put(d.city, code.size() > 3 ? "City " + code : "");
        for (int c = 0; c < kCarrierCount; ++c)
            d.rate[c] = DayEveningRate(0.2 + 0.01 * c, 0.1, 6);
        ud.destinations.push_back(d);
    }

    for (int c = 0; c < kCarrierCount; ++c) {
        std::vector<UDPrefix>& set = ud.prefixes[c];
        const auto add = [&](const std::string& text, int type, const std::string& intl,
                             int change = 0, int flags = 0) {
            UDPrefix p{};
            p.callType = type;
            Put(p.prefix, text);
            Put(p.intlCode, intl);
            p.changeCarrierTo = change;
            p.flags = flags;
            set.push_back(p);
        };
        // Six fixed prefixes come first in every carrier's set, then random ones fill it to 400.
        add("", 0, "");
        add("0", 1, "49");
        add("00", 2, "");
        add("0800", 3, "", 0, kPrefixFree);
        add("0180", 4, "", 0, kPrefixTreatAsLocal);
        // Switches carrier: with six carriers, c = 0 points to 2 and c = 5 wraps round to 1.
        add("010*00", 2, "", 1 + (c + 1) % kCarrierCount);
        while (set.size() < std::size_t(kPrefixesPerCarrier)) {
            // The three kinds of random prefix are drawn about equally often.
            switch (rng() % 3) {
            case 0:  // a country reached through another carrier
                add("00" + office->countryCodes[rng() % office->countryCodes.size()], 2,
                    office->countryCodes[rng() % office->countryCodes.size()],
                    1 + int(rng() % kCarrierCount));
                break;
            case 1:  // national area codes
                add("0" + Digits(rng, 2 + rng() % 3), 1, "49" + Digits(rng, 1));
                break;
            default:  // services with wildcards
                add("01" + Digits(rng, 1) + "*" + Digits(rng, 1), 3 + int(rng() % 4), "", 0,
                    int(rng() % 4));
                break;
            }
        }
    }

    // Extensions 1000..1499; every fifth employee has account code 500000 + i, every tenth a cost
    // modifier of 90.
    for (int i = 0; i < kEmployees; ++i) {
        UDUser u{};
        u.extension = 1000 + i;
        if (i % 5 == 0)
            Put(u.accountCode, std::to_string(500000 + i));
        Put(u.name, "Employee " + std::to_string(i));
        Put(u.department, "Department " + std::to_string(i % 20));
        u.costModifier = i % 10 == 0 ? 90 : 100;
        ud.users.push_back(u);
    }
    // Trunks 1..60 spread over the carriers in turn, in four groups.
    for (int i = 0; i < kTrunks; ++i) {
        UDTrunk t{};
        t.trunk = i + 1;
        t.carrier = i % kCarrierCount;
        Put(t.group, "Group " + std::to_string(i % 4));
        ud.trunks.push_back(t);
    }
    for (int i = 0; i < kContacts; ++i) {
        UDContact k{};
        // "0" and nine digits; every fiftieth contact has '*' at index 7 of its number.
        std::string number = "0" + Digits(rng, 9);
        if (i % 50 == 0)
            number[7] = '*';
        office->contactNumbers.push_back(number);
        Put(k.number, number);
        Put(k.name, "Contact " + std::to_string(i));
        ud.contacts.push_back(k);
    }
    // Account codes 500000, 500005 ... 500495, exactly the set the employees' codes use, so each
    // employee code names a project.
    for (int i = 0; i < 100; ++i) {
        UDProject p{};
        Put(p.accountCode, std::to_string(500000 + i * 5));
        Put(p.name, "Project " + std::to_string(i));
        ud.projects.push_back(p);
    }
    // Run after every list is filled; main creates the application first for the collation this
    // needs.
    ud.Rebuild();
    return office;
}

// Freshly decoded calls: international, national, local, services and incoming.
std::vector<CallRecord> MakeCalls(const Office& office, std::size_t count)
{
    // A seed different from BuildOffice's, so the calls do not replay the office's draws.
    std::mt19937 rng(815);
    std::vector<CallRecord> calls(count);
    for (CallRecord& call : calls) {
        std::memset(&call, 0, sizeof call);
        std::string number;
        // About 35 % international, 25 % national, 5 % contacts, 5 % 0800 and 30 % short local
        // numbers.
        const unsigned kind = rng() % 100;
        if (kind < 35)
            number = "00" + office.destinationCodes[rng() % office.destinationCodes.size()] +
                     Digits(rng, 6);
        else if (kind < 60)
            number = "0" + Digits(rng, 2 + rng() % 3) + Digits(rng, 7);
        else if (kind < 65)
            number = office.contactNumbers[rng() % office.contactNumbers.size()];
        else if (kind < 70)
            number = "0800" + Digits(rng, 7);
        else
            number = Digits(rng, 7);
        // Cut to kMaxDialedDigits before the copy, since a contact or international number can be
        // longer.
        Put(call.dialedNumber, number.substr(0, kMaxDialedDigits));
        // One call in four carries an account code in 500000..500599, so only some match a
        // project.
        if (rng() % 4 == 0)
            Put(call.accountCode, std::to_string(500000 + rng() % 600));
        // Extensions up to 1549 and trunks up to 65, so some calls name an employee or trunk that
        // does not exist.
        call.extension = 1000 + rng() % (kEmployees + 50);
        call.trunk = 1 + rng() % (kTrunks + 5);
        call.direction = rng() % 10 == 0 ? kIncoming : kOutgoing;
        call.duration = int32_t(rng() % 900);
        // Days 1..28 so the date is valid in every month of 2003.
        call.start = PackedDateTime{{2003, uint8_t(1 + rng() % 12), uint8_t(1 + rng() % 28)},
                                    uint8_t(rng() % 24),
                                    uint8_t(rng() % 60)};
        call.suppliedCost = 0;
        // The record was zeroed above, so these two bytes need no terminator.
        std::memcpy(call.disposition, "CD", 2);
    }
    return calls;
}

// Members are built in declaration order: the office first, then the rater over its data, then the
// calls from its codes; reordering them would use an empty office.
struct Fixture {
    std::unique_ptr<Office> office = BuildOffice();
    CallRater rater{office->data};
    std::vector<CallRecord> calls = MakeCalls(*office, kCalls);
};

Fixture& Shared()
{
    // Built on the first call; main calls it before any benchmark, so no timing includes it.
    static Fixture fixture;
    return fixture;
}

void BM_ClassifyAndCost(benchmark::State& state)
{
    Fixture& f = Shared();
    const RatingOptions options;
    std::vector<CallRecord> work = f.calls;
    double total = 0;
    for (auto _ : state) {
        // Restores the unrated calls each pass, so every pass rates the same input; the copy is
        // inside the timing.
        std::memcpy(work.data(), f.calls.data(), work.size() * sizeof(CallRecord));
        for (CallRecord& call : work) {
            f.rater.ClassifyCall(call, options);
            // Summing the costs keeps the compiler from dropping the rating work.
            total += call.cost;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(work.size()));
}
BENCHMARK(BM_ClassifyAndCost)->Unit(benchmark::kMillisecond);

// The same pass split over the project's worker pool, as loading does it.
void BM_ClassifyAndCostParallel(benchmark::State& state)
{
    Fixture& f = Shared();
    const RatingOptions options;
    std::vector<CallRecord> work = f.calls;
    for (auto _ : state) {
        // Chunks of 16,384 calls give 64 chunks for the 1,048,576 calls; each chunk restores and
        // rates only its own range.
        ParallelFor(work.size(), 16384, [&](std::size_t begin, std::size_t end) {
            std::memcpy(work.data() + begin, f.calls.data() + begin,
                        (end - begin) * sizeof(CallRecord));
            for (std::size_t i = begin; i < end; ++i)
                f.rater.ClassifyCall(work[i], options);
        });
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(work.size()));
    state.counters["threads"] = ParallelThreads();
}
// Real time, because the work runs on other threads whose CPU time the main thread does not see.
BENCHMARK(BM_ClassifyAndCostParallel)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CalculateCostOnly(benchmark::State& state)
{
    Fixture& f = Shared();
    std::vector<CallRecord> rated = f.calls;
    // Classified once outside the timing, so the loop measures CalculateCost alone.
    for (CallRecord& call : rated)
        f.rater.ClassifyCall(call, RatingOptions());
    double total = 0;
    for (auto _ : state) {
        for (CallRecord& call : rated) {
            f.rater.CalculateCost(call);
            total += call.cost;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rated.size()));
}
BENCHMARK(BM_CalculateCostOnly)->Unit(benchmark::kMillisecond);

// Damaged records: durations near 2^31 seconds (68 years). Argument 1 charges the whole days past
// the first week a day kind at a time; argument 0 walks every period as a reference.
void BM_CostOfDamagedDurations(benchmark::State& state)
{
    Fixture& f = Shared();
    // A rater of its own, so changing the walk setting leaves the shared rater as it was.
    CallRater rater(f.office->data);
    if (state.range(0) == 0)
        rater.SetExactWalkDays(std::numeric_limits<int64_t>::max());
    // Only 1000 calls, since each one now spans decades of periods.
    std::vector<CallRecord> rated(f.calls.begin(), f.calls.begin() + 1000);
    for (CallRecord& call : rated) {
        rater.ClassifyCall(call, RatingOptions());
        // Classified first with its real duration, then given 2147483647 minus its index:
        // 2147483647, 2147483646 and so on.
        call.duration = std::numeric_limits<int32_t>::max() - int32_t(&call - rated.data());
    }
    double total = 0;
    for (auto _ : state) {
        for (CallRecord& call : rated) {
            rater.CalculateCost(call);
            total += call.cost;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rated.size()));
}
BENCHMARK(BM_CostOfDamagedDurations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <bool kIndex>
void BM_PrefixLookup(benchmark::State& state)
{
    Fixture& f = Shared();
    // Carrier 0's 400 prefixes; both variants look up the same 65,536 numbers, so their rates
    // compare directly.
    const std::vector<UDPrefix>& set = f.office->data.prefixes[0];
    PrefixIndex index;
    index.Build(set.data(), set.size());
    const std::size_t n = 1 << 16;
    int sum = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            const char* number = f.calls[i].dialedNumber;
            // Adding the results keeps each lookup from being optimised away.
            sum += kIndex ? index.Find(number) : LinearPrefixWalk(set.data(), set.size(), number);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    state.counters["prefixes"] = double(set.size());
}
// Named apart so the two variants read as separate rows in the output.
BENCHMARK_TEMPLATE(BM_PrefixLookup, true)->Name("BM_PrefixIndex");
BENCHMARK_TEMPLATE(BM_PrefixLookup, false)->Name("BM_LinearPrefixWalk");

}  // namespace
}  // namespace korvel

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // collation and locale for Rebuild
    benchmark::Initialize(&argc, argv);
    // Stops with 1 on arguments the library does not know, before the office is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    korvel::Shared();  // built once, outside every timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
