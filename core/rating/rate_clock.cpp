#include "core/rating/rate_clock.h"

#include "core/format/calendar.h"

namespace korvel {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// DaysFromCivil of a date that exists, in year 1 or later: no month or day rolls over and no
// year is negative, so plain unsigned divisions serve.
int64_t DaysOfExistingDate(uint32_t year, uint32_t month, uint32_t day)
{
    const uint32_t y = year - (month <= 2 ? 1 : 0);
    const uint32_t era = y / 400;
    const uint32_t yoe = y - era * 400;
    const uint32_t mp = month > 2 ? month - 3 : month + 9;  // March = 0
    const uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + (153 * mp + 2) / 5 + (day - 1);
    return int64_t(era) * 146097 + int64_t(doe) - 719468;
}

}  // namespace

// Howard Hinnant's days_from_civil / civil_from_days: eras of 400 years, March-based years so
// that the leap day is the last day of the year.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day)
{
    int64_t y = year + FloorDiv(int64_t(month) - 1, 12);
    const int64_t m = int64_t(month) - 1 - 12 * FloorDiv(int64_t(month) - 1, 12) + 1;  // 1..12
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (m + 9) % 12;  // March = 0
    const int64_t doy = (153 * mp + 2) / 5;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The day enters as an offset, so day 0 or 40 rolls into the neighbouring month.
    return era * 146097 + doe - 719468 + (int64_t(day) - 1);
}

CivilDate CivilFromDays(int64_t days)
{
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return CivilDate{int32_t(y), int32_t(m), int32_t(d)};
}

int WeekdayFromDays(int64_t days)
{
    // 1970-01-01 was a Thursday (3 when Monday is 0).
    return int(days + 3 - 7 * FloorDiv(days + 3, 7));
}

RateClock RateClock::Start(const PackedDateTime& start)
{
    RateClock clock{};
    const PackedDate& d = start.date;
    // A date that exists is its own normal form; only a damaged one rolls over.
    if (d.year >= 1 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month)) {
        clock.dayNumber = DaysOfExistingDate(d.year, d.month, d.day);
        clock.date = CivilDate{d.year, d.month, d.day};
    } else {
        clock.dayNumber = DaysFromCivil(d.year, d.month, d.day);
        clock.date = CivilFromDays(clock.dayNumber);
    }
    if (start.hour < 24 && start.minute < 60)
        clock.second = int32_t(start.hour) * 3600 + int32_t(start.minute) * 60;
    else
        clock.Advance(int64_t(start.hour) * 3600 + int64_t(start.minute) * 60);
    return clock;
}

void RateClock::Advance(int64_t seconds)
{
    const int64_t total = int64_t(second) + seconds;
    const int64_t days = FloorDiv(total, kSecondsPerDay);
    second = int32_t(total - days * kSecondsPerDay);
    if (days != 0) {
        dayNumber += days;
        date = CivilFromDays(dayNumber);
    }
}

}  // namespace korvel
