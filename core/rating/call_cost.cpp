// Cost of a classified call: supplied charges or a rate block walked along the call's clock,
// then the modifiers and rounding.
#include "core/rating/call_rater.h"

#include "core/format/money.h"

#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// The exchange rate is looked up at most once per call, and only when a block needs it.
class LazyRate {
public:
    LazyRate(const CallRater& rater, PackedDate date)
        : rater_(rater)
        , date_(date)
    {}
    double operator()()
    {
        if (!known_) {
            rate_ = rater_.ExchangeRateOn(date_);
            known_ = true;
        }
        return rate_;
    }

private:
    const CallRater& rater_;
    PackedDate date_;
    double rate_ = 0;
    bool known_ = false;
};

}  // namespace

double CallRater::ExchangeRateOn(PackedDate date) const
{
    if (data_.header.useRateHistory) {
        for (auto it = data_.rateHistory.rbegin(); it != data_.rateHistory.rend(); ++it)
            if (!(date < it->date))
                return it->rate;
    }
    return data_.header.exchangeRate;
}

bool CallRater::IsHoliday(const RateClock& clock) const
{
    const CivilDate& d = clock.date;
    if (d.year >= 0 && d.year <= 0xFFFF) {
        const PackedDate dated{uint16_t(d.year), uint8_t(d.month), uint8_t(d.day)};
        const PackedDate everyYear{0, uint8_t(d.month), uint8_t(d.day)};
        const auto& set = data_.holidays;  // sorted by Rebuild: year, month, day
        if (std::binary_search(set.begin(), set.end(), dated) ||
            std::binary_search(set.begin(), set.end(), everyYear))
            return true;
    }
    return data_.header.weeklyHoliday[clock.Weekday()] != 0;
}

int CallRater::SecondsUntil(int hour, int minute, const RateClock& clock)
{
    return ((hour - clock.Hour()) * 60 + (minute - clock.Minute())) * 60 - clock.Second();
}

const UDRatePeriod* CallRater::PeriodAt(const UDRateBlock& block, const RateClock& clock,
                                        int64_t& span, int holiday) const
{
    // Unless known, the kind of day is looked up only when a period asks, and once.
    for (const UDRatePeriod& p : block.period) {
        if (!(p.flags & kPeriodActive))
            continue;
        if (p.flags & kPeriodSomeDays) {
            if (holiday < 0)
                holiday = IsHoliday(clock) ? 1 : 0;
            if (bool(holiday) != bool(p.flags & kPeriodHolidays))
                continue;
        }
        if (!(p.flags & kPeriodWindow)) {
            span = SecondsUntil(24, 0, clock);
            return &p;
        }
        const int a = SecondsUntil(p.fromHour, p.fromMinute, clock);
        const int b = SecondsUntil(p.toHour, p.toMinute, clock);
        if (!(p.flags & kPeriodCrossesMidnight)) {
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
    return nullptr;
}

void CallRater::CalculateCost(CallRecord& call) const
{
    call.cost = 0;
    if (call.isFree || call.carrier < 0 || call.carrier >= kCarrierCount)
        return;
    const UDCarrier& carrier = data_.carriers[call.carrier];
    LazyRate exchangeRate(*this, call.start.date);
    double cost = 0;

    if (carrier.flags & (kCarrierUseSuppliedCost | kCarrierUseSuppliedPulses)) {
        double amount = (carrier.flags & kCarrierUseSuppliedCost)
                            ? call.suppliedCost
                            : call.meteringPulses * carrier.pulseValue;
        if (carrier.flags & kCarrierSuppliedAltCurrency)
            amount = amount * exchangeRate();
        cost = amount;
    } else {
        const UDRateBlock* block = nullptr;
        int64_t grace = 0;
        if (call.direction == kIncoming) {
            block = &carrier.incomingRate;
            grace = carrier.graceIncoming;
        } else {
            if (call.isLocal)
                block = &carrier.localRate;
            else if (call.destination >= 0 &&
                     static_cast<std::size_t>(call.destination) < data_.destinations.size())
                block = &data_.destinations[call.destination].rate[call.carrier];
            else
                return;
            // Types outside 0..2 (user-defined, or damaged) take the user-defined grace.
            grace = call.callType >= 0 && call.callType <= 2 ? carrier.grace[call.callType]
                                                             : carrier.graceUserDefined;
        }
        int64_t t = std::max<int64_t>(int64_t(call.duration) - grace, 0);

        // Too short: free, and no minimum cost either.
        if (t > block->minDuration) {
            const bool alt = block->flags & kRateAltCurrency;
            cost = block->initialCharge;
            if (alt)
                cost = cost * exchangeRate();
            RateClock clock = RateClock::Start(call.start);
            if (block->initialTime != 0) {
                clock.Advance(block->initialTime);
                t -= block->initialTime;
            }
            if (t > 0 && block->roundTo > 0 && t % block->roundTo != 0)
                t = int64_t(block->roundTo) *
                    (t / block->roundTo + ((block->flags & kRateDiscardRemainder) ? 0 : 1));
            const bool startRateForAll = carrier.flags & kCarrierStartRateForAll;
            const int64_t firstDay = clock.dayNumber;
            while (t > 0) {
                if (clock.second == 0 && t > kSecondsPerDay && !startRateForAll &&
                    clock.dayNumber - firstDay >= exactWalkDays_) {
                    // The last day, whole or not, stays with the walk.
                    const int64_t days = ChargeWholeDays(*block, clock, (t - 1) / kSecondsPerDay,
                                                         alt ? exchangeRate() : 1.0, cost);
                    t -= days * kSecondsPerDay;
                    clock.Advance(days * kSecondsPerDay);
                }
                int64_t span = 0;
                const UDRatePeriod* period = PeriodAt(*block, clock, span);
                if (!period)
                    break;  // the rest of the call is not charged
                const int64_t chunk = startRateForAll ? t : std::min(t, span);
                t -= chunk;
                if (t > 0)
                    clock.Advance(chunk);
                if (period->unit != 0) {
                    double seconds = double(chunk);
                    if (alt)
                        seconds = seconds * exchangeRate();
                    cost = cost + seconds * period->rate / period->unit;
                }
            }
            double minimum = block->minCost;
            if (alt)
                minimum = minimum * exchangeRate();
            if (cost < minimum)
                cost = minimum;
        }
    }

    if (carrier.costModifier != 100)
        cost = carrier.costModifier * cost * 0.01;
    if (call.employee >= 0 && static_cast<std::size_t>(call.employee) < data_.users.size() &&
        data_.users[call.employee].costModifier != 100)
        cost = data_.users[call.employee].costModifier * cost * 0.01;
    if (data_.header.roundCost)
        cost = RoundToCurrency(data_.Money(), cost);
    call.cost = cost;
}

}  // namespace korvel
