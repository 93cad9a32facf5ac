// Very long calls: whole days past the first week are charged a day kind at a time. The plain
// period-by-period walk is the reference: equal to the last bit within the first week, equal to
// rounding noise beyond it, for random rate blocks, holidays and start times.
#include "core/rating/call_rater.h"

#include "rater_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace korvel {
namespace {

using test::Block;
using test::MakeCall;
using test::Period;
using test::UDBuilder;
using test::WindowPeriod;

constexpr int64_t kDay = 86400;

// Draws the whole office and its calls from one mt19937, so a seed replays the same database and
// call sequence. Build, Call and the test's own Pick calls share that stream, so their order
// decides what each seed produces.
struct RandomOffice {
    explicit RandomOffice(uint32_t seed)
        : random(seed)
    {}

    CUserData Build()
    {
        UDBuilder b;
        const int holidays = Pick(0, 6);
        // Half the holidays get year 0, the form the trace tests use for a holiday that recurs
        // every year. The rest fall in 2000 to 2070, with a day of up to 31 in any month.
        for (int i = 0; i < holidays; ++i)
            b.Holiday(Pick(0, 1) ? 0 : uint16_t(Pick(2000, 2070)), uint8_t(Pick(1, 12)),
                      uint8_t(Pick(1, 31)));
        CUserData ud = b.Build();
        // Each weekday becomes a weekly holiday with chance 1 in 5. The header is edited after
        // Build, and Rebuild below runs once all the direct edits are done.
        for (int d = 0; d < 7; ++d)
            ud.header.weeklyHoliday[d] = Pick(0, 4) == 0;
        UDRateBlock block = Block({});
        const int periods = Pick(1, 4);
        for (int i = 0; i < periods; ++i) {
            int32_t flags = kPeriodActive;
            // One period in three is limited to some days, and half of those also cover holidays,
            // so some day kinds may have no period at all.
            if (Pick(0, 2) == 0)
                flags |= kPeriodSomeDays | (Pick(0, 1) ? kPeriodHolidays : 0);
            const double rate = Pick(1, 90) / 10.0;
            // One period in six is charged per second, the rest per minute.
            const int unit = Pick(0, 5) == 0 ? 1 : 60;
            block.period[i] =
                Pick(0, 2) == 0
                    ? Period(rate, unit, flags)
                    : WindowPeriod(rate, flags, uint8_t(Pick(0, 23)), uint8_t(Pick(0, 59)),
                                   uint8_t(Pick(0, 23)), uint8_t(Pick(0, 59)), unit);
        }
        block.initialCharge = Pick(0, 3) * 0.25;
        block.initialTime = Pick(0, 1) ? 0 : Pick(1, 5000);
        block.roundTo = Pick(0, 1) ? 0 : 60;
        ud.carriers[0].localRate = block;
        ud.Rebuild();
        return ud;
    }

    CallRecord Call(int64_t maxDuration)
    {
        CallRecord call = MakeCall(1, 999, "5551234");
        call.isLocal = 1;
        call.carrier = 0;
        call.employee = -1;
        call.destination = -1;
        // Days stop at 28, so every generated date is valid in every month.
        call.start =
            PackedDateTime{{uint16_t(Pick(1999, 2040)), uint8_t(Pick(1, 12)), uint8_t(Pick(1, 28))},
                           uint8_t(Pick(0, 23)),
                           uint8_t(Pick(0, 59))};
        call.duration = int32_t(std::uniform_int_distribution<int64_t>(0, maxDuration)(random));
        return call;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::mt19937 random;
};

TEST(LongCalls, CostEqualsThePlainWalk)
{
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        RandomOffice office(seed);
        const CUserData ud = office.Build();
        const CallRater rater(ud);
        CallRater walk(ud);
        // The reference rater never takes the day-kind shortcut, since its exact-walk limit is the
        // largest int64.
        walk.SetExactWalkDays(std::numeric_limits<int64_t>::max());
        for (int i = 0; i < 12; ++i) {
            const bool longCall = i % 3 == 0;
            // Every third call may last up to the int32 maximum, about 68 years; the rest stay
            // under 9 days, just past the first week.
            CallRecord call =
                office.Call(longCall ? std::numeric_limits<int32_t>::max() : 9 * kDay);
            CallRecord reference = call;
            rater.CalculateCost(call);
            walk.CalculateCost(reference);
            // Within kExactWalkDays days both raters take the same path and must match bit for
            // bit. Beyond it the tolerance is relative, with 1e-9 added as an absolute margin so
            // that zero costs still compare.
            if (call.duration < CallRater::kExactWalkDays * kDay)
                EXPECT_EQ(reference.cost, call.cost) << "seed " << seed << " call " << i;
            else
                EXPECT_NEAR(reference.cost, call.cost, 1e-9 * std::abs(reference.cost) + 1e-9)
                    << "seed " << seed << " call " << i << " duration " << call.duration;
        }
    }
}

TEST(LongCalls, HolidayCountEqualsDayByDay)
{
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        RandomOffice office(seed);
        const CUserData ud = office.Build();
        const CallRater rater(ud);
        // Month-start days from 1999 to 2069, with up to 3000 days or about eight years, so leap
        // years and recurring holidays come round several times.
        const int64_t first = DaysFromCivil(office.Pick(1999, 2069), office.Pick(1, 12), 1);
        const int64_t count = office.Pick(0, 3000);
        int64_t expected = 0;
        for (int64_t d = first; d < first + count; ++d) {
            RateClock clock{CivilFromDays(d), d, 0};
            expected += rater.IsHoliday(clock);
        }
        EXPECT_EQ(expected, rater.CountHolidays(first, count)) << "seed " << seed;
    }
}

TEST(LongCalls, UnchargedDayKindEndsTheChargesThere)
{
    // Holidays have no period: a long call stops being charged on its first holiday, as the
    // walk stops there.
    UDBuilder b;
    b.Holiday(2010, 3, 1);
    CUserData ud = b.Build();
    // The only period is limited to some days and lacks kPeriodHolidays, so no period covers a
    // holiday.
    ud.carriers[0].localRate = Block({Period(1.0, 60, kPeriodActive | kPeriodSomeDays)});
    ud.Rebuild();
    const CallRater rater(ud);
    CallRecord call = MakeCall(1, 999, "5551234");
    call.isLocal = 1;
    call.carrier = 0;
    call.employee = -1;
    call.destination = -1;
    call.start = PackedDateTime{{2010, 1, 1}, 0, 0};
    call.duration = std::numeric_limits<int32_t>::max();
    rater.CalculateCost(call);
    // January and February 2010 are 59 days. At 1.0 per 60 s each day costs 1440, so the expected
    // cost is 84960.
    const int64_t days = DaysFromCivil(2010, 3, 1) - DaysFromCivil(2010, 1, 1);
    EXPECT_DOUBLE_EQ(double(days) * 1440.0, call.cost);
}

}  // namespace
}  // namespace korvel
