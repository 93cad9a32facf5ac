#pragma once
// The clock that cost calculation walks along a call: a civil date and a second of the day,
// advanced in whole seconds with plain integer arithmetic (no time zones, no allocation).
#include "core/format/packed_date.h"

#include <cstdint>

namespace korvel {

struct CivilDate {
    int32_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};

// Days since 1970-01-01 of a proleptic Gregorian date. Out-of-range months and days roll over
// into the neighbouring months and years, as the C library's mktime does.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day);
CivilDate CivilFromDays(int64_t days);
// 0 Monday .. 6 Sunday, the order of the weekly holiday flags.
int WeekdayFromDays(int64_t days);

struct RateClock {
    CivilDate date;
    int64_t dayNumber;  // DaysFromCivil(date)
    int32_t second;     // of the day, 0..86399

    // The call's start as written in the call file, second 0.
    static RateClock Start(const PackedDateTime& start);
    // seconds may be negative; the date follows across midnight, month and year ends.
    void Advance(int64_t seconds);

    int Hour() const { return second / 3600; }
    int Minute() const { return second / 60 % 60; }
    int Second() const { return second % 60; }
    int Weekday() const { return WeekdayFromDays(dayNumber); }
};

}  // namespace korvel
