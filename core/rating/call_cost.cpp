// Cost of a classified call: supplied charges or a rate block walked along the call's clock,
// then the modifiers and rounding.
#include "core/rating/call_rater.h"

#include "core/format/calendar.h"
#include "core/format/money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel {
namespace {

// A day is always this many seconds here, both when whole days are charged at once and when the
// walk's remaining time is compared with a day.
constexpr int64_t kSecondsPerDay = 86400;

PackedDate PackedDateOf(const RateClock& clock)
{
    // Used only to stamp trace entries with the clock's date.
    return {uint16_t(clock.date.year), uint8_t(clock.date.month), uint8_t(clock.date.day)};
}

// The exchange rate is looked up at most once per call, and only when a block needs it.
class LazyRate {
public:
    // Built once per CostOf call and holds the rater by reference, so it must not outlive it.
    LazyRate(const CallRater& rater, PackedDate date, RatingTrace* trace)
        : rater_(rater)
        , date_(date)
        , trace_(trace)
    {}
    // The first call asks ExchangeRateOn and caches the answer. Later calls return the cached rate
    // and add no trace entry, so a trace shows a single exchange-rate step, at the point a block
    // first needed it.
    double operator()()
    {
        if (!known_) {
            int entry = -1;
            // The history index is asked for only when tracing, since nothing else reads it.
            rate_ = rater_.ExchangeRateOn(date_, trace_ ? &entry : nullptr);
            known_ = true;
            if (trace_)
                trace_->Add({.step = TraceStep::kExchangeRate,
                             .index = entry,
                             .amount = {rate_},
                             .date = date_});
        }
        return rate_;
    }

private:
    const CallRater& rater_;
    PackedDate date_;
    RatingTrace* trace_;
    double rate_ = 0;
    bool known_ = false;
};

// Whole units of t seconds (both positive) into units; true when seconds remain. Durations fit
// 32 bits, whose division is several times faster than the 64-bit one.
bool UnitsRemain(int64_t t, int32_t unit, int64_t& units)
{
    // The caller guarantees unit > 0. Example: t = 125, unit = 60 gives units 2 and returns true;
    // t = 120 gives units 2 and returns false.
    if (t <= int64_t(UINT32_MAX)) {
        const uint32_t seconds = uint32_t(t);
        const uint32_t quotient = seconds / uint32_t(unit);
        units = quotient;
        // Seconds minus quotient times unit is the remainder, found without a second division.
        return seconds - quotient * uint32_t(unit) != 0;
    }
    // Only a duration past 32 bits reaches the 64-bit division.
    units = t / unit;
    return t % unit != 0;
}

}  // namespace

// Equal dates are not before each other, so a history entry dated on the call's own day applies to
// it.
bool CallRater::DateBefore(const PackedDate& a, const PackedDate& b)
{
    return CompareDate(a, b) < 0;
}

double CallRater::ExchangeRateOn(PackedDate date, int* historyEntry) const
{
    if (data_.header.useRateHistory) {
        // Walks from the newest entry and stops at the first one dated on or before the call.
        // Example: entries for day 10 and day 20 and a call on day 15: day 20 is after it, so the
        // day-10 entry wins.
        for (auto it = data_.rateHistory.rbegin(); it != data_.rateHistory.rend(); ++it)
            if (!DateBefore(date, it->date)) {
                if (historyEntry)
                    *historyEntry = static_cast<int>(data_.rateHistory.rend() - it) - 1;
                return it->rate;
            }
    }
    // The fixed header rate is used when history is off or when every entry is dated after the
    // call.
    if (historyEntry)
        *historyEntry = -1;
    return data_.header.exchangeRate;
}

// The clock's second is its second of the day. Example: at 08:30:00 (30600) with 9:00 this gives
// 32400 - 30600 = 1800. Hour 24 gives the seconds left until midnight.
int CallRater::SecondsUntil(int hour, int minute, const RateClock& clock)
{
    // Hour() * 3600 + Minute() * 60 + Second() is the second of the day itself.
    return (hour * 60 + minute) * 60 - clock.second;
}

// Periods are tried in stored order and the first match wins, so the order decides between
// overlapping periods.
const UDRatePeriod* CallRater::PeriodAt(const UDRateBlock& block, const RateClock& clock,
                                        int64_t& span, int& holiday, KnownDay* known) const
{
    // Unless known, the kind of day is looked up only when a period asks, and once.
    for (const UDRatePeriod& p : block.period) {
        if (!(p.flags & kPeriodActive))
            continue;
        if (p.flags & kPeriodSomeDays) {
            // The day kind found for one period is kept in holiday for the rest of this scan.
            // Across scans, known reuses it while the day number is unchanged.
            if (holiday < 0 && known && known->dayNumber == clock.dayNumber) {
                holiday = known->kind;
            } else if (holiday < 0) {
                holiday = HolidayKindOf(clock);
                if (known)
                    *known = {clock.dayNumber, holiday};
            }
            // A holiday-only period matches any non-zero kind, and a working-day period matches
            // only kNoHoliday.
            if ((holiday != kNoHoliday) != bool(p.flags & kPeriodHolidays))
                continue;
        }
        // A period with no window covers the whole day, from the clock to midnight.
        if (!(p.flags & kPeriodWindow)) {
            span = SecondsUntil(24, 0, clock);
            return &p;
        }
        // a <= 0 means "from" has been reached; b > 0 means "to" is still ahead.
        const int a = SecondsUntil(p.fromHour, p.fromMinute, clock);
        const int b = SecondsUntil(p.toHour, p.toMinute, clock);
        if (!(p.flags & kPeriodCrossesMidnight)) {
            // This is a half-open window. Example: 08:00–18:00 at 12:00 gives a = -14400 and b =
            // 21600, so the span is 21600. At exactly 18:00, b is 0 and the period no longer
            // applies.
            if (a <= 0 && b > 0) {
                span = b;
                return &p;
            }
        } else if (a > 0 && b > 0) {  // the morning part, before "to"
            span = b;
            return &p;
        } else if (a <= 0 && b < 0) {  // at or after "from"
            span = SecondsUntil(24, 0, clock);
            return &p;
        }
    }
    // No active period covers this moment; holiday may still have been filled in.
    return nullptr;
}

void CallRater::CalculateCost(CallRecord& call, RatingTrace* trace) const
{
    if (trace) {
        // Only the traced instantiation records the final cost step. Either way call.cost is
        // overwritten.
        call.cost = CostOf<true>(call, trace);
        trace->Add({.step = TraceStep::kCost, .amount = {call.cost}});
    } else {
        call.cost = CostOf<false>(call, nullptr);
    }
}

// One body for both: the plain instantiation compiles every step of the trace away.
template <bool kTraced>
double CallRater::CostOf(const CallRecord& call, RatingTrace* trace) const
{
    if (call.isFree) {
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kFree});
        // A free call returns at once, so no modifier or currency rounding touches it.
        return 0;
    }
    if (call.carrier < 0 || call.carrier >= kCarrierCount) {
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kNoCarrier, .detail = call.carrier});
        return 0;
    }
    const UDCarrier& carrier = data_.carriers[call.carrier];
    LazyRate exchangeRate(*this, call.start.date, trace);
    double cost = 0;

    if (carrier.flags & (kCarrierUseSuppliedCost | kCarrierUseSuppliedPulses)) {
        // The supplied cost wins when both flags are set. Example: 12 pulses at 0.05 each give
        // 0.6.
        double amount = (carrier.flags & kCarrierUseSuppliedCost)
                            ? call.suppliedCost
                            : call.meteringPulses * carrier.pulseValue;
        if constexpr (kTraced) {
            if (carrier.flags & kCarrierUseSuppliedCost)
                trace->Add({.step = TraceStep::kSuppliedCost, .amount = {amount}});
            else
                trace->Add({.step = TraceStep::kSuppliedPulses,
                            .number = {call.meteringPulses},
                            .amount = {carrier.pulseValue, amount}});
        }
        if (carrier.flags & kCarrierSuppliedAltCurrency) {
            const double supplied = amount;
            // The rate is main-currency units per alternative unit, so a supplied alternative
            // amount is multiplied by it.
            amount = amount * exchangeRate();
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kSuppliedConverted, .amount = {supplied, amount}});
        }
        // Supplied amounts skip grace, minimum and the walk, but still get the modifiers and
        // rounding below.
        cost = amount;
    } else {
        const UDRateBlock* block = nullptr;
        int64_t grace = 0;
        // Incoming calls take the incoming block and grace whatever their call type.
        if (call.direction == kIncoming) {
            block = &carrier.incomingRate;
            grace = carrier.graceIncoming;
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kRateIncoming, .detail = call.carrier});
        } else {
            if (call.isLocal) {
                block = &carrier.localRate;
                if constexpr (kTraced)
                    trace->Add({.step = TraceStep::kRateLocal, .detail = call.carrier});
            } else if (call.destination >= 0 &&
                       static_cast<std::size_t>(call.destination) < data_.destinations.size()) {
                block = &DestinationRate(call.destination, call.carrier);
                if constexpr (kTraced)
                    trace->Add({.step = TraceStep::kRateDestination,
                                .index = call.destination,
                                .detail = call.carrier});
            } else {
                if constexpr (kTraced)
                    trace->Add({.step = TraceStep::kNoDestination});
                // A toll call with no valid destination costs 0 and skips the modifiers.
                return 0;
            }
            // Types outside 0..2 (user-defined, or damaged) take the user-defined grace.
            grace = call.callType >= 0 && call.callType <= 2 ? carrier.grace[call.callType]
                                                             : carrier.graceUserDefined;
        }
        // Grace is taken off first and floored at zero. Example: 45 s with 5 s grace leaves 40 s;
        // a 3 s call leaves 0.
        int64_t t = std::max<int64_t>(int64_t(call.duration) - grace, 0);
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kGrace, .number = {call.duration, grace, t}});

        // Too short: free, and no minimum cost either.
        if (t <= block->minDuration) {
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kTooShort, .number = {t, block->minDuration}});
        } else {
            const bool alt = block->flags & kRateAltCurrency;
            // The initial charge is flat, converted only when the block is in the alternative
            // currency.
            cost = block->initialCharge;
            if (alt)
                cost = cost * exchangeRate();
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kInitialCharge,
                            .detail = alt,
                            .amount = {block->initialCharge, cost}});
            RateClock clock = RateClock::Start(call.start);
            // The initial time is covered by the initial charge and moves the clock past it.
            // Example: t = 40 with initialTime 60 leaves t = -20, so nothing is rounded or walked.
            if (block->initialTime != 0) {
                clock.Advance(block->initialTime);
                t -= block->initialTime;
                if constexpr (kTraced)
                    trace->Add(
                        {.step = TraceStep::kInitialTime, .number = {block->initialTime, t}});
            }
            int64_t units = 0;
            // Rounding acts only on the time after the initial part. Example: t = 125, roundTo 60
            // becomes 180, or 120 when the remainder is discarded. A t below roundTo that is
            // discarded becomes 0.
            if (t > 0 && block->roundTo > 0 && UnitsRemain(t, block->roundTo, units)) {
                const int64_t before = t;
                const bool discard = block->flags & kRateDiscardRemainder;
                t = int64_t(block->roundTo) * (units + (discard ? 0 : 1));
                if constexpr (kTraced)
                    trace->Add({.step = TraceStep::kRounding,
                                .detail = discard,
                                .number = {before, block->roundTo, t}});
            }
            // With this flag, all remaining time is charged at the period found at its start, and
            // the whole-day shortcut is off.
            const bool startRateForAll = carrier.flags & kCarrierStartRateForAll;
            const int64_t firstDay = clock.dayNumber;
            // The lowest day number matches no real day, so the first lookup always asks
            // HolidayKindOf.
            KnownDay knownDay{std::numeric_limits<int64_t>::min(), kNoHoliday};
            while (t > 0) {
                // Whole days are charged only from a midnight and only after exactWalkDays_ days
                // have been walked. Example: t = 3 days charges 2 days here and walks 1; t = 2
                // days + 1 s charges 2 days and walks 1 s. A return of 0 leaves the walk to go on
                // normally.
                if (clock.second == 0 && t > kSecondsPerDay && !startRateForAll &&
                    clock.dayNumber - firstDay >= exactWalkDays_) {
                    // The last day, whole or not, stays with the walk.
                    const int64_t days = ChargeWholeDays(*block, clock, (t - 1) / kSecondsPerDay,
                                                         alt ? exchangeRate() : 1.0, cost);
                    t -= days * kSecondsPerDay;
                    clock.Advance(days * kSecondsPerDay);
                }
                int64_t span = 0;
                // Reset each step so PeriodAt rereads the day kind through knownDay, which changes
                // only with the day number.
                int holiday = -1;
                const UDRatePeriod* period = PeriodAt(*block, clock, span, holiday, &knownDay);
                if (!period) {
                    if constexpr (kTraced)
                        trace->Add({.step = TraceStep::kNoPeriod,
                                    .detail = holiday,
                                    .number = {t},
                                    .date = PackedDateOf(clock),
                                    .second = clock.second});
                    // Cost charged so far is kept; the minimum and the modifiers still apply
                    // below.
                    break;  // the rest of the call is not charged
                }
                // Example: t = 3600 with span 1800 charges 1800 s, and the next step starts at the
                // period's boundary.
                const int64_t chunk = startRateForAll ? t : std::min(t, span);
                const RateClock from = clock;
                t -= chunk;
                // After the last chunk the clock is not read again.
                if (t > 0)
                    clock.Advance(chunk);
                const double before = cost;
                // A unit of 0 charges nothing and avoids a division by zero. Example: 1800 s at
                // rate 0.6 per 60 s adds 18.
                if (period->unit != 0) {
                    double seconds = double(chunk);
                    if (alt)
                        seconds = seconds * exchangeRate();
                    cost = cost + seconds * period->rate / period->unit;
                }
                if constexpr (kTraced)
                    trace->Add(
                        {.step = TraceStep::kPeriod,
                         .index = static_cast<int32_t>(period - block->period),
                         .detail = holiday,
                         .number = {chunk, span, period->unit, startRateForAll},
                         .amount = {period->rate, alt ? exchangeRate() : 0.0, cost - before, cost},
                         .date = PackedDateOf(from),
                         .second = from.second});
            }
            // The minimum is a floor on the initial charge plus the walk. Example: 0.4 with a
            // minimum of 1 becomes 1.
            double minimum = block->minCost;
            if (alt)
                minimum = minimum * exchangeRate();
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kMinimumCost,
                            .detail = alt,
                            .amount = {block->minCost, minimum, cost, std::max(cost, minimum)}});
            if (cost < minimum)
                cost = minimum;
        }
    }

    // The modifier is a percentage, e.g. 150 gives 1.5 times. At 100 the step is skipped so the
    // cost stays bit for bit. The carrier's modifier is applied before the employee's.
    if (carrier.costModifier != 100) {
        const double before = cost;
        cost = carrier.costModifier * cost * 0.01;
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kCarrierModifier,
                        .detail = call.carrier,
                        .number = {carrier.costModifier},
                        .amount = {before, cost}});
    }
    // A call with no employee (-1) or an index past the users skips this step.
    if (call.employee >= 0 && static_cast<std::size_t>(call.employee) < data_.users.size() &&
        data_.users[call.employee].costModifier != 100) {
        const double before = cost;
        cost = data_.users[call.employee].costModifier * cost * 0.01;
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kEmployeeModifier,
                        .index = call.employee,
                        .number = {data_.users[call.employee].costModifier},
                        .amount = {before, cost}});
    }
    // Currency rounding comes last, after both percentages.
    if (data_.header.roundCost) {
        const double before = cost;
        cost = RoundToCurrency(data_.Money(), cost);
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kCurrencyRounding, .amount = {before, cost}});
    }
    return cost;
}

}  // namespace korvel
