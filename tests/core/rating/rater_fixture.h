/*
 * Builds the call records and rate periods the rating tests feed to the rater, starting each from
 * zero so that only the named fields carry values. MakeCall defaults to an outgoing 60 s call on
 * Monday 2003-05-05 at 10:00. Period and WindowPeriod make single periods, and Block places them
 * in order into a UDRateBlock, which tests then assign to a carrier or destination before building
 * the database.
 */
#pragma once
// Calls and rate blocks for the rating tests.
#include "core/calls/call_record.h"
#include "core/settings/ud_builder.h"

#include <cstring>
#include <string>

namespace korvel::test {

inline CallRecord MakeCall(uint32_t trunk, uint32_t extension, const char* number,
                           const char* accountCode = "", uint32_t direction = kOutgoing,
                           int32_t duration = 60, PackedDateTime start = {{2003, 5, 5}, 10, 0})
{
    CallRecord call{};
    call.trunk = trunk;
    call.extension = extension;
    // Copying at most size - 1 bytes into the zeroed record keeps the last byte zero, so an
    // over-long number is cut yet stays terminated.
    std::strncpy(call.dialedNumber, number, sizeof call.dialedNumber - 1);
    std::strncpy(call.accountCode, accountCode, sizeof call.accountCode - 1);
    call.direction = direction;
    call.duration = duration;
    call.start = start;
    return call;
}

// The dialed number as rating shows it.
inline std::string ShownNumber(const CallRecord& call)
{
    char shown[32];
    ShownDialedNumber(call, shown);
    return shown;
}

inline UDRatePeriod Period(double rate, int32_t unit = 60, int32_t flags = kPeriodActive)
{
    UDRatePeriod p{};
    p.rate = rate;
    p.unit = unit;
    p.flags = flags;
    return p;
}

// flags: kPeriodActive, optionally with kPeriodSomeDays / kPeriodHolidays. The window flags are
// derived from the times, as the settings pages do.
inline UDRatePeriod WindowPeriod(double rate, int32_t flags, uint8_t fromHour, uint8_t fromMinute,
                                 uint8_t toHour, uint8_t toMinute, int32_t unit = 60)
{
    UDRatePeriod p = Period(rate, unit, flags);
    p.fromHour = fromHour;
    p.fromMinute = fromMinute;
    p.toHour = toHour;
    p.toMinute = toMinute;
    // Minutes of the day: 22:00 to 00:00 gives 1320 and 0, so the period gets both flags; equal
    // times give no window.
    const int from = fromHour * 60 + fromMinute;
    const int to = toHour * 60 + toMinute;
    if (from != to)
        p.flags |= kPeriodWindow;
    if (from > to)
        p.flags |= kPeriodCrossesMidnight;
    return p;
}

inline UDRateBlock Block(std::initializer_list<UDRatePeriod> periods)
{
    UDRateBlock b{};
    for (auto& p : b.period)
        p.unit = 60;
    int i = 0;
    for (const UDRatePeriod& p : periods)
        b.period[i++] = p;
    return b;
}

}  // namespace korvel::test
