// Whole days of very long calls charged a day kind at a time, so that the cost walk of a damaged
// duration is bounded by the holidays it meets instead of by the periods it would step through.
#include "core/rating/call_rater.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int32_t kLastHolidayYear = 0xFFFF;  // later dates are never dated or every-year holidays

// The day number of year-month-day, or false when that date does not exist in that year.
bool DayOf(int32_t year, int month, int day, int64_t& dayNumber)
{
    dayNumber = DaysFromCivil(year, month, day);
    const CivilDate back = CivilFromDays(dayNumber);
    return back.year == year && back.month == month && back.day == day;
}

}  // namespace

int64_t CallRater::CountWeeklyDaysOff(int64_t firstDay, int64_t count) const
{
    const int32_t* weekly = data_.header.weeklyHoliday;
    int perWeek = 0;
    for (int d = 0; d < 7; ++d)
        perWeek += weekly[d] != 0;
    int64_t n = count / 7 * perWeek;
    for (int64_t d = firstDay + count / 7 * 7; d < firstDay + count; ++d)
        n += weekly[WeekdayFromDays(d)] != 0;
    return n;
}

int64_t CallRater::CountHolidays(int64_t firstDay, int64_t count) const
{
    if (count <= 0)
        return 0;
    const int64_t endDay = firstDay + count;
    const int32_t* weekly = data_.header.weeklyHoliday;
    int64_t n = CountWeeklyDaysOff(firstDay, count);
    const int32_t firstYear = std::max(CivilFromDays(firstDay).year, 0);
    const int32_t lastYear = std::min(CivilFromDays(endDay - 1).year, kLastHolidayYear);
    // A date counts once however many entries name it, and only when it is not a weekly day off.
    auto counts = [&](int64_t day) {
        return day >= firstDay && day < endDay && !weekly[WeekdayFromDays(day)];
    };
    const auto& set =
        data_.holidays;  // sorted: year, month, day; every-year entries (year 0) first
    for (std::size_t i = 0; i < set.size(); ++i) {
        const UDHoliday& h = set[i];
        if (i > 0 && set[i - 1] == h)
            continue;
        int64_t day = 0;
        if (h.year == 0) {
            for (int32_t y = firstYear; y <= lastYear; ++y)
                if (DayOf(y, h.month, h.day, day) && counts(day))
                    ++n;
        } else if (h.year >= firstYear && h.year <= lastYear &&
                   DayOf(h.year, h.month, h.day, day) && counts(day)) {
            const UDHoliday everyYear{0, h.month, h.day};
            if (!std::binary_search(set.begin(), set.end(), everyYear, DateBefore))
                ++n;
        }
    }
    return n;
}

int64_t CallRater::ChargeWholeDays(const UDRateBlock& block, const RateClock& clock, int64_t days,
                                   double exchangeRate, double& cost) const
{
    // What one day of each kind costs, walked from midnight as the walk itself would.
    double dayCost[2] = {0, 0};
    bool complete[2] = {true, true};
    for (int holiday = 0; holiday < 2; ++holiday) {
        RateClock c = clock;
        for (int64_t left = kSecondsPerDay; left > 0;) {
            int64_t span = 0;
            int kind = holiday ? kDatedHoliday : kNoHoliday;
            const UDRatePeriod* period = PeriodAt(block, c, span, kind);
            if (!period) {
                complete[holiday] = false;
                break;
            }
            const int64_t chunk = std::min(left, span);
            left -= chunk;
            c.Advance(chunk);
            if (period->unit != 0)
                dayCost[holiday] =
                    dayCost[holiday] + double(chunk) * exchangeRate * period->rate / period->unit;
        }
    }
    // A day kind with uncharged seconds ends the call's charges on its first day: charge only the
    // days before it, found by halving (the holiday count only grows with the span).
    auto usable = [&](int64_t span) {
        const int64_t holidays = CountHolidays(clock.dayNumber, span);
        return (complete[1] || holidays == 0) && (complete[0] || holidays == span);
    };
    if (!usable(days)) {
        int64_t good = 0, bad = days;
        while (bad - good > 1) {
            const int64_t mid = good + (bad - good) / 2;
            (usable(mid) ? good : bad) = mid;
        }
        days = good;
    }
    const int64_t holidays = CountHolidays(clock.dayNumber, days);
    cost = cost + double(days - holidays) * dayCost[0] + double(holidays) * dayCost[1];
    return days;
}

}  // namespace korvel
