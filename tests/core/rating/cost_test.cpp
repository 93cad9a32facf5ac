// Cost of a classified call: supplied charges, rate blocks walked along the call's clock,
// modifiers, exchange rates and rounding.
#include "core/rating/call_rater.h"

#include "rater_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel {
namespace {

using test::Block;
using test::MakeCall;
using test::Period;
using test::UDBuilder;
using test::WindowPeriod;

// kWeekdays lacks kPeriodHolidays and kHolidays has it. Blocks built from the two let a day's
// holiday state pick the rate.
constexpr int32_t kWeekdays = kPeriodActive | kPeriodSomeDays;
constexpr int32_t kHolidays = kPeriodActive | kPeriodSomeDays | kPeriodHolidays;
constexpr int kSaturday = 5;  // weeklyHoliday index, Monday 0
constexpr int kSunday = 6;

// setup edits a fresh dataset and the call before the rater is built over them, so each case
// changes only what it needs.
struct CostCase {
    const char* what;
    std::function<void(CUserData&, CallRecord&)> setup;
    double expected;
};

// A local outgoing call on carrier 0, Monday 2003-05-05 10:00, 60 s, no employee.
CallRecord LocalCall()
{
    // CalculateCost is called without ClassifyCall, so the fields that classification would fill
    // are set by hand: local, carrier 0, no employee and no destination.
    CallRecord call = MakeCall(1, 999, "5551234");
    call.isLocal = 1;
    call.carrier = 0;
    call.employee = -1;
    call.destination = -1;
    return call;
}

void At(CallRecord& call, uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
        int32_t duration)
{
    call.start = PackedDateTime{{year, month, day}, hour, minute};
    call.duration = duration;
}

UDRateBlock& Local(CUserData& ud) { return ud.carriers[0].localRate; }

// Pays 2.0 a minute from 08:00 to 18:00 and 1.0 from 18:00 to 08:00 across midnight, on every day.
UDRateBlock DayAndEvening()
{
    return Block({WindowPeriod(2.0, kPeriodActive, 8, 0, 18, 0),
                  WindowPeriod(1.0, kPeriodActive, 18, 0, 8, 0)});
}

// Pays 1.0 a minute on days that are not holidays and 3.0 on holidays.
UDRateBlock WeekdaysAndHolidays()
{
    return Block({Period(1.0, 60, kWeekdays), Period(3.0, 60, kHolidays)});
}

TEST(CalculateCost, Cases)
{
    const CostCase cases[] = {
        {"free call",
         [](CUserData& ud, CallRecord& c) {
             // isFree gives 0 even though the local block would charge 1.0.
             Local(ud) = Block({Period(1.0)});
             c.isFree = 1;
         },
         0.0},
        {"supplied cost",
         [](CUserData& ud, CallRecord& c) {
             Local(ud) = Block({Period(1.0)});
             // The supplied cost of 1.5 is used as it is, in place of the 1.0 the block would
             // charge.
             ud.carriers[0].flags = kCarrierUseSuppliedCost;
             c.suppliedCost = 1.5;
         },
         1.5},
        {"supplied pulses",
         [](CUserData& ud, CallRecord& c) {
             // Charges 10 pulses at 0.2 each, which gives 2.0.
             ud.carriers[0].flags = kCarrierUseSuppliedPulses;
             ud.carriers[0].pulseValue = 0.2;
             c.meteringPulses = 10;
         },
         2.0},
        {"supplied pulses in the alternative currency",
         [](CUserData& ud, CallRecord& c) {
             // The pulse charge of 2.0 is in the alternative currency, so it is multiplied by the
             // exchange rate: 2.0 × 30 = 60.
             ud.carriers[0].flags = kCarrierUseSuppliedPulses | kCarrierSuppliedAltCurrency;
             ud.carriers[0].pulseValue = 0.2;
             ud.header.exchangeRate = 30;
             c.meteringPulses = 10;
         },
         60.0},
        {"grace, then longer than the minimum duration",
         [](CUserData& ud, CallRecord& c) {
             // Grace takes 5 s off the 40 s call. The 35 s left are longer than minDuration 30, so
             // they are charged at 1.2 a minute: 35 × 1.2 / 60 = 0.7.
             Local(ud) = Block({Period(1.2)});
             Local(ud).minDuration = 30;
             ud.carriers[0].grace[0] = 5;
             c.duration = 40;
         },
         35 * 1.2 / 60},
        {"not longer than the minimum duration: free, no minimum cost",
         [](CUserData& ud, CallRecord& c) {
             // After grace, 35 − 5 = 30 s is not longer than minDuration 30. The call costs 0:
             // neither the initial charge of 1 nor the minimum cost of 5 applies.
             Local(ud) = Block({Period(1.2)});
             Local(ud).minDuration = 30;
             Local(ud).minCost = 5;
             Local(ud).initialCharge = 1;
             ud.carriers[0].grace[0] = 5;
             c.duration = 35;
         },
         0.0},
        {"minimum cost once charged",
         [](CUserData& ud, CallRecord& c) {
             // 61 s at 1.2 a minute is about 1.22, which is below minCost, so the charge is raised
             // to 5.
             Local(ud) = Block({Period(1.2)});
             Local(ud).minCost = 5;
             c.duration = 61;
         },
         5.0},
        {"rounded up to the next minute",
         [](CUserData& ud, CallRecord& c) {
             // roundTo 60 turns 61 s into 120 s, which gives 2 × 1.2 = 2.4.
             Local(ud) = Block({Period(1.2)});
             Local(ud).roundTo = 60;
             c.duration = 61;
         },
         2.4},
        {"remainder discarded",
         [](CUserData& ud, CallRecord& c) {
             // With kRateDiscardRemainder, 61 s is cut down to 60 s, which gives 1.2.
             Local(ud) = Block({Period(1.2)});
             Local(ud).roundTo = 60;
             Local(ud).flags = kRateDiscardRemainder;
             c.duration = 61;
         },
         1.2},
        {"an exact multiple of the rounding unit stays as it is",
         [](CUserData& ud, CallRecord& c) {
             // 120 s is already a multiple of 60, so it is not rounded up to 180 s.
             Local(ud) = Block({Period(1.2)});
             Local(ud).roundTo = 60;
             c.duration = 120;
         },
         2.4},
        {"an exact multiple after the initial time stays as it is",
         [](CUserData& ud, CallRecord& c) {
             // The first 30 s are covered by the initial charge of 0.5. The remaining 120 s are a
             // multiple of 60 and stay as they are: 0.5 + 2 × 1.2 = 2.9.
             Local(ud) = Block({Period(1.2)});
             Local(ud).initialCharge = 0.5;
             Local(ud).initialTime = 30;
             Local(ud).roundTo = 60;
             c.duration = 150;
         },
         2.9},
        {"initial charge and time",
         [](CUserData& ud, CallRecord& c) {
             // The initial charge of 0.5 covers the first 60 s. The remaining 90 s at 1.2 a minute
             // cost 1.8, for a total of 2.3.
             Local(ud) = Block({Period(1.2)});
             Local(ud).initialCharge = 0.5;
             Local(ud).initialTime = 60;
             c.duration = 150;
         },
         2.3},
        {"initial time longer than the call",
         [](CUserData& ud, CallRecord&) {
             // The default 60 s call lies entirely inside the 120 s initial time, so only the
             // initial charge of 0.5 is paid.
             Local(ud) = Block({Period(1.2)});
             Local(ud).initialCharge = 0.5;
             Local(ud).initialTime = 120;
             Local(ud).roundTo = 60;
         },
         0.5},
        {"day rate into the evening rate at 18:00",
         [](CUserData& ud, CallRecord& c) {
             // From 17:58, 120 s at 2.0 cost 4.0 and the 120 s after 18:00 at 1.0 cost 2.0, for a
             // total of 6.0.
             Local(ud) = DayAndEvening();
             At(c, 2003, 5, 5, 17, 58, 240);
         },
         6.0},
        {"call start rate for all the call",
         [](CUserData& ud, CallRecord& c) {
             Local(ud) = DayAndEvening();
             // kCarrierStartRateForAll keeps the 17:58 rate for all 240 s: 4 × 2.0 = 8.0.
             ud.carriers[0].flags = kCarrierStartRateForAll;
             At(c, 2003, 5, 5, 17, 58, 240);
         },
         8.0},
        {"morning part of the window across midnight, then the day rate",
         [](CUserData& ud, CallRecord& c) {
             // From 07:59, 60 s fall in the night part of the 18–08 window at 1.0, and 60 s fall
             // in the day window at 2.0, for a total of 3.0.
             Local(ud) = DayAndEvening();
             At(c, 2003, 5, 5, 7, 59, 120);
         },
         3.0},
        {"window ends mid-call: the rest is not charged",
         [](CUserData& ud, CallRecord& c) {
             // 60 s lie inside the window at 1.0. The 240 s after 18:00 match no period and cost
             // nothing.
             Local(ud) = Block({WindowPeriod(1.0, kPeriodActive, 8, 0, 18, 0)});
             At(c, 2003, 5, 5, 17, 59, 300);
         },
         1.0},
        {"weekly holiday at noon, weekday-only day period: initial charge only",
         [](CUserData& ud, CallRecord& c) {
             // 2003-05-04 is a Sunday and is marked as a weekly day off. The weekday-only day
             // period does not apply, and the 18–08 window does not cover noon, so only the
             // initial charge of 0.4 is left.
             Local(ud) = Block({WindowPeriod(2.0, kWeekdays, 8, 0, 18, 0),
                                WindowPeriod(1.0, kPeriodActive, 18, 0, 8, 0)});
             Local(ud).initialCharge = 0.4;
             ud.header.weeklyHoliday[kSunday] = 1;
             At(c, 2003, 5, 4, 12, 0, 240);
         },
         0.4},
        {"the same, then the minimum cost",
         [](CUserData& ud, CallRecord& c) {
             // The minimum cost of 0.7 lifts the 0.4 initial charge.
             Local(ud) = Block({WindowPeriod(2.0, kWeekdays, 8, 0, 18, 0),
                                WindowPeriod(1.0, kPeriodActive, 18, 0, 8, 0)});
             Local(ud).initialCharge = 0.4;
             Local(ud).minCost = 0.7;
             ud.header.weeklyHoliday[kSunday] = 1;
             At(c, 2003, 5, 4, 12, 0, 240);
         },
         0.7},
        {"every-day period across midnight",
         [](CUserData& ud, CallRecord& c) {
             // A period that is active on every day keeps the same rate across midnight: 2 minutes
             // × 1.0 = 2.0.
             Local(ud) = Block({Period(1.0)});
             At(c, 2003, 5, 5, 23, 59, 120);
         },
         2.0},
        {"midnight into a weekly holiday: two chunks at two rates",
         [](CUserData& ud, CallRecord& c) {
             // Friday 2003-05-09 23:59: 60 s at the weekday rate of 1.0, then 60 s of Saturday, a
             // weekly day off, at 3.0. The total is 4.0.
             Local(ud) = WeekdaysAndHolidays();
             ud.header.weeklyHoliday[kSaturday] = 1;
             At(c, 2003, 5, 9, 23, 59, 120);
         },
         4.0},
        {"year end into an every-year holiday",
         [](CUserData& ud, CallRecord& c) {
             // An every-year holiday is written with year 0. The minute after midnight on New
             // Year's Eve falls on 1 January and costs 3.0 instead of 1.0.
             Local(ud) = WeekdaysAndHolidays();
             ud.holidays = {test::MakeHoliday(0, 1, 1)};
             At(c, 2003, 12, 31, 23, 59, 120);
         },
         4.0},
        {"into a dated leap day holiday",
         [](CUserData& ud, CallRecord& c) {
             // 2004 is a leap year, so the call runs into the dated holiday of 29 February: 1.0 +
             // 3.0.
             Local(ud) = WeekdaysAndHolidays();
             ud.holidays = {test::MakeHoliday(2004, 2, 29)};
             At(c, 2004, 2, 28, 23, 59, 120);
         },
         4.0},
        {"28 February 2003 is followed by 1 March",
         [](CUserData& ud, CallRecord& c) {
             // 2003 has no 29 February, so the yearly holiday is never reached and both minutes
             // cost 1.0.
             Local(ud) = WeekdaysAndHolidays();
             ud.holidays = {test::MakeHoliday(0, 2, 29)};
             At(c, 2003, 2, 28, 23, 59, 120);
         },
         2.0},
        {"a call of two days walks every period change",
         [](CUserData& ud, CallRecord& c) {
             // The call runs from Monday 12:00 for 48 h. Day hours: Mon 12–18, Tue 8–18 and Wed
             // 8–12 make 20 h at 2.0. Night hours: two spans of 18–08 make 28 h at 1.0.
             Local(ud) = DayAndEvening();
             At(c, 2003, 5, 5, 12, 0, 2 * 86400);
         },
         (20 * 60 * 2.0 + 28 * 60 * 1.0)},
        {"unit 0 charges nothing",
         [](CUserData& ud, CallRecord&) {
             // A period with unit 0 charges nothing, so only the initial charge of 0.2 is paid.
             Local(ud) = Block({Period(5.0, 0)});
             Local(ud).initialCharge = 0.2;
         },
         0.2},
        {"unit of 10 seconds",
         [](CUserData& ud, CallRecord& c) {
             // 30 s are three 10 s units at 0.5 each, which gives 1.5.
             Local(ud) = Block({Period(0.5, 10)});
             c.duration = 30;
         },
         1.5},
        {"no active period",
         [](CUserData& ud, CallRecord&) { Local(ud) = Block({Period(5.0, 60, 0)}); }, 0.0},
        {"minimum cost in the alternative currency",
         [](CUserData& ud, CallRecord& c) {
             // 80 s at 0.125 a minute is about 0.167, which is below minCost 0.3. The minimum is
             // then converted too: 0.3 × 30 = 9.0.
             Local(ud) = Block({Period(0.125)});
             Local(ud).flags = kRateAltCurrency;
             Local(ud).minCost = 0.3;
             ud.header.exchangeRate = 30;
             c.duration = 80;
         },
         9.0},
        {"initial charge and rate in the alternative currency",
         [](CUserData& ud, CallRecord& c) {
             // 0.1 + 80 × 0.125 / 60 ≈ 0.267, and multiplied by the exchange rate 30 this gives
             // 8.0. The initial charge is converted together with the rate.
             Local(ud) = Block({Period(0.125)});
             Local(ud).flags = kRateAltCurrency;
             Local(ud).initialCharge = 0.1;
             ud.header.exchangeRate = 30;
             c.duration = 80;
         },
         8.0},
        {"carrier and employee modifiers",
         [](CUserData& ud, CallRecord& c) {
             // 10 × 110% for the carrier × 50% for employee 0 gives 5.5.
             ud.carriers[0].flags = kCarrierUseSuppliedCost;
             ud.carriers[0].costModifier = 110;
             c.suppliedCost = 10;
             c.employee = 0;  // modifier 50
         },
         5.5},
        {"employee modifier 0 makes the call free of charge",
         [](CUserData& ud, CallRecord& c) {
             ud.carriers[0].flags = kCarrierUseSuppliedCost;
             c.suppliedCost = 10;
             c.employee = 1;  // modifier 0
         },
         0.0},
        {"rounded to the currency unit after the modifiers",
         [](CUserData& ud, CallRecord& c) {
             // 2.01 × 50% = 1.005, which roundCost turns into 1.01. The rounding comes after the
             // modifier.
             ud.carriers[0].flags = kCarrierUseSuppliedCost;
             ud.carriers[0].costModifier = 50;
             ud.header.roundCost = 1;
             c.suppliedCost = 2.01;
         },
         1.01},
        {"incoming rate and grace",
         [](CUserData& ud, CallRecord& c) {
             // An incoming call uses incomingRate and graceIncoming: 70 − 10 = 60 s at 0.6. The
             // local rate of 100 and grace[0] of 1000 are not used.
             Local(ud) = Block({Period(100.0)});
             ud.carriers[0].incomingRate = Block({Period(0.6)});
             ud.carriers[0].graceIncoming = 10;
             ud.carriers[0].grace[0] = 1000;
             c.direction = kIncoming;
             c.isLocal = 0;
             c.duration = 70;
         },
         0.6},
        {"not local without destination",
         [](CUserData& ud, CallRecord& c) {
             // A call that is neither local nor given a destination costs 0.
             Local(ud) = Block({Period(1.0)});
             c.isLocal = 0;
             c.callType = 2;
         },
         0.0},
        {"destination rate of the call's carrier",
         [](CUserData& ud, CallRecord& c) {
             // The call is on carrier 1, so it is priced by rate[1] of 0.9 and carrier 1's grace
             // of 0. Carrier 0's rate of 50 and its grace of 30 are not used.
             ud.destinations[0].rate[1] = Block({Period(0.9)});
             ud.destinations[0].rate[0] = Block({Period(50.0)});
             ud.carriers[1].grace[2] = 0;
             ud.carriers[0].grace[2] = 30;
             c.isLocal = 0;
             c.callType = 2;
             c.carrier = 1;
             c.destination = 0;
         },
         0.9},
        {"user-defined type takes the user-defined grace",
         [](CUserData& ud, CallRecord& c) {
             // Type 4 takes graceUserDefined and not grace[type]: 60 − 30 = 30 s at 0.9 a minute
             // gives 0.45.
             ud.destinations[0].rate[1] = Block({Period(0.9)});
             ud.carriers[1].graceUserDefined = 30;
             c.isLocal = 0;
             c.callType = 4;
             c.carrier = 1;
             c.destination = 0;
         },
         0.45},
    };

    // Employee 0 has modifier 50 and employee 1 has modifier 0. The single destination "49" is
    // index 0.
    UDBuilder b;
    b.User(100, "", "Half", "", 50).User(200, "", "Nothing", "", 0);
    b.Destination("49", "Germany", "");
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its data again, so the edits of one case do not reach the next.
        CUserData ud = b.Build();
        CallRecord call = LocalCall();
        c.setup(ud, call);
        // The rater is built after setup, so each case's edits are in place before rating.
        const CallRater rater(ud);
        rater.CalculateCost(call);
        EXPECT_DOUBLE_EQ(c.expected, call.cost);
    }
}

// Destinations and carriers that share a block, beside blocks that differ in one field only: each
// call is charged by its own destination's block for its own carrier.
TEST(CalculateCost, EveryDestinationAndCarrierKeepsItsOwnBlock)
{
    UDBuilder b;
    b.Destination("31", "Netherlands", "").Destination("32", "Belgium", "");
    b.Destination("33", "France", "");
    CUserData ud = b.Build();
    // Every block starts as 1.0 a minute. Each change below alters one field in one block, which
    // would expose a block taken from the wrong destination or carrier.
    for (UDDestination& d : ud.destinations)
        for (UDRateBlock& block : d.rate)
            block = Block({Period(1.0)});
    ud.destinations[0].rate[2] = Block({Period(2.0)});
    ud.destinations[1].rate[2].minDuration = 60;  // as long as the call: free
    // With roundTo 90, the 60 s call is charged as 90 s at 1.0 a minute, which gives 1.5.
    ud.destinations[2].rate[5].roundTo = 90;
    // No grace, so the whole 60 s is charged.
    for (UDCarrier& carrier : ud.carriers)
        carrier.grace[2] = 0;
    const CallRater rater(ud);

    struct Case {
        int destination;
        int carrier;
        double expected;
    };
    // Only (0,2), (1,2) and (2,5) hit the changed blocks, giving 2.0, 0.0 and 1.5. Every other
    // pair pays 1.0 for 60 s.
    const Case cases[] = {{0, 0, 1.0}, {0, 2, 2.0}, {1, 2, 0.0}, {1, 5, 1.0},
                          {2, 2, 1.0}, {2, 5, 1.5}, {0, 5, 1.0}};
    for (const Case& c : cases) {
        CallRecord call = LocalCall();
        call.isLocal = 0;
        call.callType = 2;
        call.destination = c.destination;
        call.carrier = c.carrier;
        rater.CalculateCost(call);
        EXPECT_DOUBLE_EQ(c.expected, call.cost) << c.destination << "/" << c.carrier;
    }

    // A destination added since the rater's Rebuild is charged by its own block all the same.
    ud.destinations.push_back(ud.destinations[0]);
    ud.destinations.back().rate[1] = Block({Period(4.0)});
    CallRecord added = LocalCall();
    added.isLocal = 0;
    added.callType = 2;
    added.destination = 3;
    added.carrier = 1;
    rater.CalculateCost(added);
    EXPECT_DOUBLE_EQ(4.0, added.cost);
}

TEST(CalculateCost, HolidaySetDecidesHolidayPeriods)
{
    struct Case {
        std::vector<UDHoliday> holidays;
        PackedDate day;
        double expected;
    };
    // A dated holiday counts in its own year only. A year-0 holiday counts in every year. With no
    // holidays, 1 May 2003 costs 1.0.
    const Case cases[] = {
        {{test::MakeHoliday(2003, 5, 1)}, {2003, 5, 1}, 3.0},
        {{test::MakeHoliday(2003, 5, 1)}, {2004, 5, 1}, 1.0},
        {{test::MakeHoliday(2003, 5, 1)}, {2003, 5, 2}, 1.0},
        {{test::MakeHoliday(0, 5, 1)}, {2003, 5, 1}, 3.0},
        {{test::MakeHoliday(0, 5, 1)}, {2004, 5, 1}, 3.0},
        {{test::MakeHoliday(0, 5, 1), test::MakeHoliday(0, 12, 25), test::MakeHoliday(2003, 4, 18),
          test::MakeHoliday(2004, 4, 9)},
         {2004, 4, 9},
         3.0},
        {{}, {2003, 5, 1}, 1.0},
    };
    for (const Case& c : cases) {
        UDBuilder b;
        for (const UDHoliday& h : c.holidays)
            b.Holiday(h.year, h.month, h.day);
        CUserData ud = b.Build();
        // On a holiday the first period pays 3.0. On any other day only the second period, active
        // every day, applies at 1.0.
        Local(ud) = Block({Period(3.0, 60, kHolidays), Period(1.0)});
        const CallRater rater(ud);
        CallRecord call = LocalCall();
        call.start.date = c.day;
        rater.CalculateCost(call);
        EXPECT_DOUBLE_EQ(c.expected, call.cost)
            << c.day.year << "-" << int(c.day.month) << "-" << int(c.day.day);
    }
}

TEST(CalculateCost, ExchangeRateHistory)
{
    UDBuilder b;
    // The history sets 31 from 2003-01-01 and 32 from 2003-06-01. Dates before the first entry
    // fall back to the header rate of 30.
    b.ExchangeRate(2003, 1, 1, 31).ExchangeRate(2003, 6, 1, 32);
    CUserData ud = b.Build();
    ud.header.exchangeRate = 30;
    ud.header.useRateHistory = 1;
    const CallRater rater(ud);

    EXPECT_EQ(31, rater.ExchangeRateOn({2003, 5, 31}));
    EXPECT_EQ(32, rater.ExchangeRateOn({2003, 6, 1}));
    EXPECT_EQ(32, rater.ExchangeRateOn({2010, 1, 1}));
    EXPECT_EQ(31, rater.ExchangeRateOn({2003, 1, 1}));
    EXPECT_EQ(30, rater.ExchangeRateOn({2002, 12, 31}));

    // Rates use the call's start date, even when the call runs into the next day.
    ud.carriers[0].localRate = Block({Period(1.0)});
    ud.carriers[0].localRate.flags = kRateAltCurrency;
    CallRecord call = LocalCall();
    // The second minute falls on 1 June, yet both minutes use the 31 of the start day: 2 × 31 =
    // 62.
    At(call, 2003, 5, 31, 23, 59, 120);
    rater.CalculateCost(call);
    EXPECT_DOUBLE_EQ(2 * 31.0, call.cost);

    // The data is changed after the rater was built, and the result follows at once, so the rater
    // reads the header as it is when called.
    ud.header.useRateHistory = 0;
    EXPECT_EQ(30, rater.ExchangeRateOn({2003, 5, 31}));

    ud.header.useRateHistory = 1;
    // With an empty history, the header rate is used even while the history is switched on.
    ud.rateHistory.clear();
    EXPECT_EQ(30, rater.ExchangeRateOn({2003, 5, 31}));
}

TEST(CalculateCost, IsHolidayAndSecondsUntil)
{
    UDBuilder b;
    b.Holiday(0, 12, 25).Holiday(2003, 4, 18);
    CUserData ud = b.Build();
    ud.header.weeklyHoliday[kSunday] = 1;
    const CallRater rater(ud);

    const auto clock = [](uint16_t y, uint8_t m, uint8_t d, uint8_t h = 0, uint8_t min = 0) {
        // Builds a clock at the given date and time.
        return RateClock::Start(PackedDateTime{{y, m, d}, h, min});
    };
    EXPECT_TRUE(rater.IsHoliday(clock(2003, 12, 25)));
    EXPECT_TRUE(rater.IsHoliday(clock(1999, 12, 25)));
    EXPECT_TRUE(rater.IsHoliday(clock(2003, 4, 18)));
    // Dated: that year only, probed on weekdays of other years.
    EXPECT_FALSE(rater.IsHoliday(clock(2002, 4, 18)));  // Thursday
    EXPECT_FALSE(rater.IsHoliday(clock(2005, 4, 18)));  // Monday
    EXPECT_TRUE(rater.IsHoliday(clock(2003, 5, 4)));    // Sunday
    EXPECT_FALSE(rater.IsHoliday(clock(2003, 5, 5)));   // Monday

    RateClock t = clock(2003, 5, 5, 23, 59);
    // Counting to 24:00 from 23:59 gives 60 s. Counting to 00:00 gives the same day's midnight,
    // which lies behind: −86340 s.
    EXPECT_EQ(60, CallRater::SecondsUntil(24, 0, t));
    EXPECT_EQ(-86340, CallRater::SecondsUntil(0, 0, t));
    // After 30 s the clock reads 23:59:30, so 30 s remain to 24:00 and 23:59 lies 30 s in the
    // past.
    t.Advance(30);
    EXPECT_EQ(30, CallRater::SecondsUntil(24, 0, t));
    EXPECT_EQ(-30, CallRater::SecondsUntil(23, 59, t));
}

// The per-day table answers as the search over the holiday keys, on every day in and around the
// years it covers; weekly days off changed without a Rebuild count at once.
TEST(CalculateCost, DayKindTableMatchesSearch)
{
    UDBuilder b;
    // Besides valid holidays, the keys include 29 February every year, dates far outside the
    // checked range, and impossible dates (30 February, month 13, day 0). The table must agree
    // with the search on all of them.
    b.Holiday(0, 12, 25)
        .Holiday(0, 2, 29)
        .Holiday(0, 1, 1)
        .Holiday(1980, 1, 1)
        .Holiday(2003, 4, 18)
        .Holiday(2003, 12, 25)
        .Holiday(2107, 12, 31)
        .Holiday(2150, 6, 1)
        .Holiday(2003, 2, 30)
        .Holiday(2004, 13, 1)
        .Holiday(2010, 5, 0);
    CUserData ud = b.Build();
    ud.header.weeklyHoliday[kSaturday] = 1;
    ud.header.weeklyHoliday[kSunday] = 1;
    const CallRater rater(ud);

    const auto compare = [&] {
        int holidays = 0;
        // Every day from 1975 up to 2160 is checked, which covers the years around every valid
        // key.
        for (int64_t day = DaysFromCivil(1975, 1, 1); day < DaysFromCivil(2160, 1, 1); ++day) {
            // The clock is built from the day number and its civil date at second 0.
            const RateClock clock{CivilFromDays(day), day, 0};
            const HolidayKind kind = rater.HolidayKindOf(clock);
            holidays += kind != kNoHoliday;
            // On the first disagreement the test reports that day and stops the loop, so it does
            // not print thousands of failures.
            if (kind != rater.HolidayKindSearched(clock)) {
                ADD_FAILURE() << clock.date.year << "-" << clock.date.month << "-"
                              << clock.date.day;
                return;
            }
        }
        // At least one holiday must be found, so the comparison cannot pass just because both
        // sides report no holiday on every day.
        EXPECT_GT(holidays, 0);
    };
    compare();
    // 2003-12-25 matches both the yearly and the dated key, and the dated kind is expected.
    EXPECT_EQ(kDatedHoliday, rater.HolidayKindOf(RateClock::Start({{2003, 12, 25}, 0, 0})));
    EXPECT_EQ(kYearlyHoliday, rater.HolidayKindOf(RateClock::Start({{2004, 2, 29}, 0, 0})));
    // Weekly days off change after the rater was built and without a Rebuild. The second
    // comparison expects both lookups to see the change at once.
    ud.header.weeklyHoliday[kSaturday] = 0;
    ud.header.weeklyHoliday[2] = 1;
    compare();
}

}  // namespace
}  // namespace korvel
