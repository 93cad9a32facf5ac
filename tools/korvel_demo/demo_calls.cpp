/*
 * Generates the demo office's calls from a DemoCallPlan. PlanDemoMonths spreads a total call count
 * over a run of months in proportion to each month's weighted traffic. DemoMonthCalls then turns
 * one month into a per-minute cumulative weight table plus category and route weights, and
 * produces that month's calls in slices of kDemoSliceCalls. Each slice draws from its own
 * DemoRandom built from the seed, the month and the slice number, so a slice's records depend on
 * nothing but those. Each call gets a start time stratified by its index, then a category,
 * extension, trunk, number, outcome, ring time, duration and account code.
 */
#include "tools/korvel_demo/demo_calls.h"

#include "core/settings/ud_records.h"
#include "tools/korvel_demo/demo_numbers.h"

#include <QDate>

#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

// Calls per minute in each hour of the day, as relative weights: office hours with a lunch
// dip on working days, a little daytime traffic on Saturdays, less on Sundays and holidays.
constexpr uint32_t kWorkdayHours[24] = {1,   1,   1,   1,   1,   2,  8,  40, 160, 260, 280, 250,
                                        150, 190, 250, 230, 180, 90, 45, 25, 15,  8,   4,   2};
constexpr uint32_t kSaturdayHours[24] = {0,  0, 0, 0, 0, 0, 1, 2, 6, 10, 12, 12,
                                         10, 8, 6, 5, 4, 3, 2, 2, 1, 1,  0,  0};
constexpr uint32_t kRestDayHours[24] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 5, 5,
                                        4, 4, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0};

// Sunday and any plan holiday take the rest-day table, and this is checked before Saturday, so a
// holiday on a Saturday also gets rest-day traffic.
const uint32_t* HoursOf(const DemoCallPlan& plan, int year, int month, int day)
{
    const int weekday = QDate(year, month, day).dayOfWeek();  // 1 Monday .. 7 Sunday
    if (weekday == 7 || IsDemoHoliday(plan, year, month, day))
        return kRestDayHours;
    return weekday == 6 ? kSaturdayHours : kWorkdayHours;
}

// Sums 60 times each hour's weight over the month, the same total the constructor's per-minute
// table reaches; a working day adds 60 × 2194 = 131640, a Saturday 5100, and a Sunday or holiday
// 2280.
uint64_t MonthTraffic(const DemoCallPlan& plan, int year, int month)
{
    uint64_t total = 0;
    const int days = QDate(year, month, 1).daysInMonth();
    for (int d = 1; d <= days; ++d) {
        const uint32_t* hours = HoursOf(plan, year, month, d);
        for (int h = 0; h < 24; ++h)
            total += 60ull * hours[h];
    }
    return total;
}

// The 128-bit product keeps calls times traffic from overflowing before the division; the quotient
// is truncated.
uint64_t MulDiv(uint64_t a, uint64_t b, uint64_t c)
{
    return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b / c);
}

// Conversation seconds of answered calls: [from, to) ranges with weights.
struct DurationRange {
    uint32_t from, to, weight;
};
constexpr DurationRange kGeneral[] = {{5, 30, 15},    {30, 60, 18},   {60, 120, 22},
                                      {120, 300, 22}, {300, 600, 13}, {600, 1200, 7},
                                      {1200, 3600, 3}};
constexpr DurationRange kMobileCall[] = {{5, 30, 22},    {30, 60, 25},  {60, 120, 25},
                                         {120, 300, 18}, {300, 600, 7}, {600, 1800, 3}};
constexpr DurationRange kAbroad[] = {
    {10, 60, 10}, {60, 180, 25}, {180, 600, 35}, {600, 1800, 22}, {1800, 5400, 8}};
constexpr DurationRange kHotline[] = {{30, 120, 30}, {120, 600, 50}, {600, 1800, 20}};
constexpr DurationRange kPremiumCall[] = {{20, 120, 60}, {120, 600, 40}};

// Picks a range with a chance proportional to its weight, then a second uniformly from [from, to);
// in kGeneral a pick of 40 passes the 15 and the 18 and lands, with 7 left, in the 60 to 120
// range.
template <std::size_t N>
uint32_t DrawDuration(const DurationRange (&table)[N], DemoRandom& random)
{
    uint32_t total = 0;
    for (const auto& r : table)
        total += r.weight;
    uint64_t pick = random.Below(total);
    for (const auto& r : table) {
        if (pick < r.weight)
            return r.from + static_cast<uint32_t>(random.Below(r.to - r.from));
        pick -= r.weight;
    }
    return table[0].from;
}

// Outgoing categories after kDialIn, and how often extensions dial them.
constexpr uint32_t kOutgoingWeights[] = {22, 22, 20, 18, 8, 3, 1, 2, 2, 2};

// Per category, the share of each route: main, city, international, mobile, spare.
constexpr uint32_t kRouteWeights[][kRouteCount] = {
    {75, 20, 0, 5, 5},   // incoming
    {60, 30, 0, 0, 10},  // contact
    {60, 30, 0, 0, 10},  // local
    {60, 30, 0, 0, 10},  // national
    {20, 10, 0, 70, 0},  // mobile
    {40, 30, 30, 0, 0},  // international
    {60, 30, 0, 0, 10},  // free phone
    {60, 30, 0, 0, 10},  // premium
    {60, 30, 0, 0, 10},  // service
    {100, 0, 0, 0, 0},   // carrier selection: only the main carrier offers it
    {100, 0, 0, 0, 0},
};

}  // namespace

std::vector<DemoMonth> PlanDemoMonths(const DemoCallPlan& plan, int endYear, int endMonth,
                                      int months, uint64_t calls)
{
    std::vector<DemoMonth> out;
    std::vector<uint64_t> traffic;
    uint64_t total = 0;
    // Months are counted from year 0 so the range can cross a year: ending at 2024-03 with months
    // 3 gives indexes 24288 to 24290, that is January to March 2024.
    const int endIndex = endYear * 12 + endMonth - 1;
    for (int i = endIndex - months + 1; i <= endIndex; ++i) {
        out.push_back(DemoMonth{i / 12, i % 12 + 1, 0});
        traffic.push_back(MonthTraffic(plan, i / 12, i % 12 + 1));
        total += traffic.back();
    }
    uint64_t before = 0;
    // Each month gets the difference of two rounded-down cumulative shares, so the parts always
    // add up to exactly calls; 10 calls over three equal months give 3, 3 and 4.
    for (std::size_t k = 0; k < out.size(); ++k) {
        const uint64_t upTo = before + traffic[k];
        out[k].calls = MulDiv(calls, upTo, total) - MulDiv(calls, before, total);
        before = upTo;
    }
    return out;
}

DemoMonthCalls::DemoMonthCalls(const DemoCallPlan& plan, uint64_t seed, const DemoMonth& month)
    : plan_(plan)
    , seed_(seed)
    , month_(month)
{
    // One cumulative entry per minute of the month, each adding its hour's weight, so a 30-day
    // month has 43200 entries and the last equals MonthTraffic.
    const int days = QDate(month.year, month.month, 1).daysInMonth();
    cumulative_.reserve(static_cast<std::size_t>(days) * 1440);
    uint64_t sum = 0;
    for (int d = 1; d <= days; ++d) {
        const uint32_t* hours = HoursOf(plan, month.year, month.month, d);
        for (int m = 0; m < 1440; ++m) {
            sum += hours[m / 60];
            cumulative_.push_back(sum);
        }
    }

    // One weight per outgoing category in order, zeroed ones included, so a picked index maps back
    // by adding kDialContact; contact calls get none without contact numbers, and carrier
    // selection gets none without a carrierSelect prefix.
    for (std::size_t i = 0; i < std::size(kOutgoingWeights); ++i) {
        const auto category = static_cast<Category>(kDialContact + i);
        uint32_t w = kOutgoingWeights[i];
        if (category == kDialContact && plan.contactNumbers.empty())
            w = 0;
        if ((category == kDialSelectNational || category == kDialSelectInternational) &&
            plan.carrierSelect.text[0] == 0)
            w = 0;
        outgoing_.Add(w);
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        // A route without trunks gets weight 0, so it draws no calls of any category.
        for (int r = 0; r < kRouteCount; ++r)
            routes_[c].Add(plan.routeTrunks[r].empty() ? 0 : kRouteWeights[c][r]);
    }
}

uint64_t DemoMonthCalls::SliceCount() const
{
    // Rounds up: if kDemoSliceCalls were 1000, 2500 calls would make 3 slices of 1000, 1000 and
    // 500, as SliceSize gives.
    return (month_.calls + kDemoSliceCalls - 1) / kDemoSliceCalls;
}

uint64_t DemoMonthCalls::SliceSize(uint64_t slice) const
{
    const uint64_t first = slice * kDemoSliceCalls;
    return first >= month_.calls ? 0 : std::min(kDemoSliceCalls, month_.calls - first);
}

void DemoMonthCalls::GenerateSlice(uint64_t slice, CallFileRecord* out) const
{
    const uint64_t monthIndex = static_cast<uint64_t>(month_.year) * 12 + month_.month - 1;
    // The month index in the high 32 bits and slice + 1 in the low ones give each slice of each
    // month its own stream, independent of any other slice generated.
    DemoRandom random(seed_, (monthIndex << 32) ^ (slice + 1));
    const uint64_t first = slice * kDemoSliceCalls;
    const uint64_t count = SliceSize(slice);
    CallRecord call;
    for (uint64_t i = 0; i < count; ++i) {
        GenerateCall(random, first + i, call);
        // out must have room for SliceSize(slice) records; call indexes continue from the slice's
        // first call, which keeps start times ordered across slices.
        EncodeCallRecord(call, out[i]);
    }
}

// Stratified over the month's traffic: call i falls in the i-th of n equal shares of the
// cumulative weight, so calls come out in time order without sorting.
PackedDateTime DemoMonthCalls::StartOf(DemoRandom& random, uint64_t index) const
{
    // With r below total, (index*total + r) / calls falls in this call's share; upper_bound finds
    // the first minute whose cumulative weight exceeds it, so zero-weight minutes are never
    // chosen. Minute 1500 decodes to day 2, 01:00.
    const uint64_t total = cumulative_.back();
    const uint64_t position = static_cast<uint64_t>(
        (static_cast<unsigned __int128>(index) * total + random.Below(total)) / month_.calls);
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), position);
    const auto minute = static_cast<int>(it - cumulative_.begin());
    PackedDateTime start;
    start.date.year = static_cast<uint16_t>(month_.year);
    start.date.month = static_cast<uint8_t>(month_.month);
    start.date.day = static_cast<uint8_t>(minute / 1440 + 1);
    start.hour = static_cast<uint8_t>(minute % 1440 / 60);
    start.minute = static_cast<uint8_t>(minute % 60);
    return start;
}

uint32_t DemoMonthCalls::Trunk(DemoRandom& random, Category category) const
{
    // When the plan has unknown trunks, Chance(10) may send the call over one of them instead of a
    // routed trunk; when the category's route weights are Empty, trunk 1 is used.
    if (!plan_.unknownTrunks.empty() && random.Chance(10))
        return plan_.unknownTrunks[random.Below(plan_.unknownTrunks.size())];
    if (routes_[category].Empty())
        return 1;
    const auto& trunks = plan_.routeTrunks[routes_[category].Pick(random)];
    return trunks[random.Below(trunks.size())];
}

uint32_t DemoMonthCalls::Extension(DemoRandom& random) const
{
    // Without known extensions the call goes to an unknown one, or to kNoExtension when the plan
    // has none of those either.
    if (plan_.extensions.empty() || (!plan_.unknownExtensions.empty() && random.Chance(30))) {
        return plan_.unknownExtensions.empty()
                   ? kNoExtension
                   : plan_.unknownExtensions[random.Below(plan_.unknownExtensions.size())];
    }
    return plan_.extensions[plan_.extensionWeights.Pick(random)];
}

void DemoMonthCalls::GenerateCall(DemoRandom& random, uint64_t index, CallRecord& call) const
{
    std::memset(&call, 0, sizeof call);
    call.start = StartOf(random, index);
    const bool incoming = random.Chance(300);
    const auto category =
        incoming ? kDialIn : static_cast<Category>(kDialContact + outgoing_.Pick(random));
    call.direction = incoming ? kIncoming : kOutgoing;
    call.extension = Extension(random);
    call.trunk = Trunk(random, category);

    char number[32];
    const char* party = nullptr;
    switch (category) {
    case kDialIn: {
        const uint64_t who = random.Below(100);
        // With no contacts, a who below 35 falls through to the dialed-number branch; a who from
        // 80 to 89 always gives an international caller, and 90 to 99 a withheld number.
        if (who < 35 && !plan_.contactNumbers.empty()) {
            const std::size_t c = random.Below(plan_.contactNumbers.size());
            FillDemoWildcards(plan_.contactNumbers[c].text, random, number);
            if (random.Chance(300))
                party = plan_.contactParty[c].text;
        } else if (who < 90) {
            const uint64_t kind = random.Below(100);
            MakeDemoNumber(who >= 80   ? DemoNumberKind::International
                           : kind < 45 ? DemoNumberKind::National
                           : kind < 75 ? DemoNumberKind::Local
                                       : DemoNumberKind::Mobile,
                           plan_, random, number);
            if (!plan_.partyNames.empty() && random.Chance(350))
                party = plan_.partyNames[random.Below(plan_.partyNames.size())].text;
        } else {
            number[0] = 0;  // withheld
        }
        break;
    }
    case kDialContact:
        // Only reached with contact numbers present, since the constructor gives this category
        // weight 0 otherwise.
        FillDemoWildcards(plan_.contactNumbers[random.Below(plan_.contactNumbers.size())].text,
                          random, number);
        break;
    default: {
        static constexpr DemoNumberKind kKinds[] = {DemoNumberKind::Local,
                                                    DemoNumberKind::National,
                                                    DemoNumberKind::Mobile,
                                                    DemoNumberKind::International,
                                                    DemoNumberKind::FreePhone,
                                                    DemoNumberKind::Premium,
                                                    DemoNumberKind::Service,
                                                    DemoNumberKind::SelectNational,
                                                    DemoNumberKind::SelectInternational};
        MakeDemoNumber(kKinds[category - kDialLocal], plan_, random, number);
        break;
    }
    }
    std::memcpy(call.dialedNumber, number, sizeof number);
    if (party != nullptr)
        std::memcpy(call.partyName, party, kPartyNameBytes);

    // Out of 100: incoming calls are unanswered below 12, TR from 12 to 19 and FW from 20 to 22;
    // outgoing calls are unanswered below 7. All others keep an empty disposition.
    const uint64_t outcome = random.Below(100);
    const char* disposition = nullptr;
    bool answered = true;
    if (incoming) {
        if (outcome < 12) {
            disposition = "NA";
            answered = false;
        } else if (outcome < 20) {
            disposition = "TR";
        } else if (outcome < 23) {
            disposition = "FW";
        }
    } else if (outcome < 7) {
        disposition = "NA";
        answered = false;
    }
    if (disposition != nullptr)
        std::memcpy(call.disposition, disposition, 2);

    if (!answered) {
        call.ringTime = static_cast<uint32_t>(random.Between(15, 45));
        return;
    }
    call.ringTime = static_cast<uint32_t>(incoming ? random.Between(2, 20) : random.Between(4, 25));
    // Incoming calls take the default kGeneral table, as kDialIn is not among the cases.
    switch (category) {
    case kDialMobile:
        call.duration = static_cast<int32_t>(DrawDuration(kMobileCall, random));
        break;
    case kDialInternational:
    case kDialSelectInternational:
        call.duration = static_cast<int32_t>(DrawDuration(kAbroad, random));
        break;
    case kDialFreePhone:
    case kDialService: call.duration = static_cast<int32_t>(DrawDuration(kHotline, random)); break;
    case kDialPremium:
        call.duration = static_cast<int32_t>(DrawDuration(kPremiumCall, random));
        break;
    default: call.duration = static_cast<int32_t>(DrawDuration(kGeneral, random)); break;
    }

    if (!incoming) {
        // Out of 1000: below 100 gives a project code when there are any, and up to 109 a mistyped
        // code; with no project codes, every value below 110 gives a mistyped one.
        const uint64_t account = random.Below(1000);
        if (account < 100 && !plan_.projectCodes.empty()) {
            std::memcpy(call.accountCode,
                        plan_.projectCodes[random.Below(plan_.projectCodes.size())].text,
                        sizeof(DemoAccount::text));
        } else if (account < 110) {
            // A code nobody set up: a typing error at the telephone.
            call.accountCode[0] = '5';
            // Filling places 1 to 3 makes a four-digit code starting with 5; the rest stays zero
            // from the memset.
            for (int i = 1; i < 4; ++i)
                call.accountCode[i] = random.Digit();
        }
    }
}

}  // namespace korvel
