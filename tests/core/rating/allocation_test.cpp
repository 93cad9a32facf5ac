// Rating runs for every loaded call: it must not allocate. This program's global operator new
// counts what the current thread allocates.
#include "core/rating/call_rater.h"

#include "rater_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Sanitizer builds keep their own allocator: the count is not taken there.
#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef KORVEL_COUNT_ALLOCATIONS
#define KORVEL_COUNT_ALLOCATIONS 1
#endif

namespace {
thread_local long allocations = 0;
}

#if KORVEL_COUNT_ALLOCATIONS

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace korvel {
namespace {

using test::Block;
using test::MakeCall;
using test::Period;
using test::WindowPeriod;

TEST(RatingAllocations, ClassifyAndCostAllocateNothing)
{
    // The check is a runtime branch on the macro, so the test is reported as skipped rather than
    // passing with nothing counted.
    if (!KORVEL_COUNT_ALLOCATIONS)
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    // The data reaches account codes, a project, wildcard and international prefixes, nested
    // destinations, a contact, a holiday and an exchange-rate history, so each of those lookups
    // runs inside the counted loop.
    test::UDBuilder b;
    b.User(100, "11", "Ann", "Sales", 90)
        .Project("11", "Apollo")
        .Trunk(1, 0, "Main")
        .Prefix(0, "", 0)
        .Prefix(0, "00", 2)
        .Prefix(0, "0*", 1, "49")
        .Destination("49", "Germany", "")
        .Destination("4930", "Germany", "Berlin")
        .Contact("0301234567", "Office")
        .Holiday(0, 5, 1)
        .ExchangeRate(2003, 1, 1, 1.5);
    CUserData& d = b.Data();
    // Rate history, cost rounding and a weekly day off turn on the exchange-rate lookup, rounding
    // and holiday test while the count is taken.
    d.header.useRateHistory = 1;
    d.header.roundCost = 1;
    d.header.weeklyHoliday[6] = 1;
    const int32_t weekdays = kPeriodActive | kPeriodSomeDays;
    // A weekday day window, a window across midnight and a holiday period let the calls walk
    // several period changes.
    d.carriers[0].localRate = Block({WindowPeriod(2.0, weekdays, 8, 0, 18, 0),
                                     WindowPeriod(1.0, kPeriodActive, 18, 0, 8, 0),
                                     Period(3.0, 60, weekdays | kPeriodHolidays)});
    // The alternative-currency flag makes every charge go through an exchange-rate lookup.
    d.carriers[0].localRate.flags = kRateAltCurrency;
    // Each destination gets the same block, so the international call is priced by a block that
    // has windows.
    for (UDDestination& dest : d.destinations)
        dest.rate[0] = d.carriers[0].localRate;
    // The builder and the rater are made before the count is read, so their allocations are not
    // held against rating.
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    RatingOptions options;
    options.usaFormat = true;

    // The calls cover: an international call with an account code; a local call on a weekly day
    // off just before midnight; an incoming call in USA format; and an unknown trunk with an
    // unknown extension and an unknown account code.
    CallRecord calls[] = {
        MakeCall(1, 100, "0049301234567", "11", kOutgoing, 4000, {{2003, 4, 30}, 17, 0}),
        MakeCall(1, 100, "0301234567", "", kOutgoing, 700, {{2003, 5, 4}, 23, 50}),
        MakeCall(1, 100, "12125551234", "", kIncoming, 70),
        MakeCall(2, 7, "5551234", "99", kOutgoing, 90000),
    };
    // The snapshot comes after all setup. Only what ClassifyCall allocates on this thread can
    // change the count.
    const long before = allocations;
    for (CallRecord& call : calls)
        rater.ClassifyCall(call, options);
    EXPECT_EQ(before, allocations);
    // A positive cost and a found destination show that the first call went all the way through
    // rating, so an unchanged count is not the result of a path that was skipped.
    EXPECT_GT(calls[0].cost, 0);
    EXPECT_GE(calls[0].destination, 0);
}

}  // namespace
}  // namespace korvel
