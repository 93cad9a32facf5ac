// The trace of a call's rating: the steps the rating took, with the records and numbers that
// decided them, and their text.
#include "core/calls/call_field_text.h"
#include "core/prefs/preferences.h"
#include "core/rating/call_rater.h"
#include "core/rating/rating_trace_text.h"

#include "rater_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

using test::Block;
using test::MakeCall;
using test::Period;
using test::UDBuilder;

// Flags for a period limited to some days that covers holidays.
constexpr int32_t kHolidays = kPeriodActive | kPeriodSomeDays | kPeriodHolidays;

// The step kinds in trace order, for comparing a whole sequence at once.
std::vector<TraceStep> Kinds(const RatingTrace& trace)
{
    std::vector<TraceStep> kinds;
    for (const TraceEntry& e : trace.Steps())
        kinds.push_back(e.step);
    return kinds;
}

std::vector<TraceEntry> All(const RatingTrace& trace, TraceStep step)
{
    std::vector<TraceEntry> found;
    for (const TraceEntry& e : trace.Steps())
        if (e.step == step)
            found.push_back(e);
    return found;
}

// Expects exactly one entry of the step and returns an empty entry when there is none, so a
// missing step fails the count check instead of reading from an empty list.
TraceEntry One(const RatingTrace& trace, TraceStep step)
{
    const std::vector<TraceEntry> found = All(trace, step);
    EXPECT_EQ(1u, found.size()) << "step " << int(step);
    return found.empty() ? TraceEntry{} : found.front();
}

// A local call on carrier 0 from trunk 1, Monday 2003-05-05 10:00.
CallRecord LocalCall(int32_t duration = 60, PackedDate day = {2003, 5, 5})
{
    return MakeCall(1, 999, "5551234", "", kOutgoing, duration, {day, 10, 0});
}

UDBuilder Office()
{
    UDBuilder b;
    // Trunk 1 on carrier 0, an empty prefix in set 0 that every number matches, and user 100 with
    // account code "11". She is Ann of Sales, and her modifier of 50 halves her calls' cost.
    b.Trunk(1, 0, "Main").Prefix(0, "", 0).User(100, "11", "Ann", "Sales", 50);
    return b;
}

TEST(RatingTrace, ClassificationStepsWithTheRecordsFound)
{
    UDBuilder b = Office();
    // The '*' in "010*00" takes the 9 of the dialed "0109004420712345", so this six-character
    // prefix matches; the contact's number is the whole dialed number.
    b.Prefix(0, "010*00", 2, "", 3)
        .Destination("44", "United Kingdom", "")
        .Destination("4420", "United Kingdom", "London")
        .Contact("0109004420712345", "Pub");
    // London's destination gets 2.0 per 60 s in rate slot 2.
    b.Data().destinations[1].rate[2] = Block({Period(2.0)});
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    // Ann is both extension 100 and account code "11"; the trace shows that the account code found
    // her.
    CallRecord call = MakeCall(1, 100, "0109004420712345", "11");
    RatingTrace trace;
    rater.ClassifyCall(call, RatingOptions(), &trace);

    // The steps come in the rater's order: who placed the call and on which trunk, the prefix and
    // carrier switch, the destination search digit by digit, the shown number, and then the
    // charging steps down to the final cost.
    EXPECT_EQ((std::vector<TraceStep>{TraceStep::kEmployee,
                                      TraceStep::kTrunk,
                                      TraceStep::kContact,
                                      TraceStep::kPrefix,
                                      TraceStep::kCarrierChanged,
                                      TraceStep::kDashAfterPrefix,
                                      TraceStep::kDestinationCode,
                                      TraceStep::kDestinationCode,
                                      TraceStep::kDestinationCode,
                                      TraceStep::kDestinationCode,
                                      TraceStep::kDestinationCode,
                                      TraceStep::kDestination,
                                      TraceStep::kDashAfterCode,
                                      TraceStep::kShownNumber,
                                      TraceStep::kRateDestination,
                                      TraceStep::kGrace,
                                      TraceStep::kInitialCharge,
                                      TraceStep::kPeriod,
                                      TraceStep::kMinimumCost,
                                      TraceStep::kEmployeeModifier,
                                      TraceStep::kCost}),
              Kinds(trace));
    EXPECT_EQ(call.employee, One(trace, TraceStep::kEmployee).index);
    EXPECT_EQ(kFoundByAccountCode, One(trace, TraceStep::kEmployee).detail);
    EXPECT_EQ(call.contact, One(trace, TraceStep::kContact).index);
    EXPECT_EQ(0, One(trace, TraceStep::kPrefix).detail);  // the trunk's carrier's set
    EXPECT_EQ(2, One(trace, TraceStep::kCarrierChanged).detail);
    // Grown digit by digit behind the prefix; the longest code that exists wins.
    std::vector<std::string> codes;
    std::vector<int> found;
    for (const TraceEntry& e : All(trace, TraceStep::kDestinationCode)) {
        codes.push_back(e.text);
        found.push_back(e.index);
    }
    EXPECT_EQ((std::vector<std::string>{"", "4", "44", "442", "4420"}), codes);
    EXPECT_EQ((std::vector<int>{-1, -1, 0, -1, 1}), found);
    EXPECT_EQ(1, One(trace, TraceStep::kDestination).index);
    // Dashes go after the six-character prefix and after the four-character code.
    EXPECT_STREQ("010900-4420-712345", One(trace, TraceStep::kShownNumber).text);
    EXPECT_EQ(1.0, call.cost);  // 60 s at 2.0, halved for Ann
    EXPECT_EQ(call.cost, trace.FinalCost());
}

TEST(RatingTrace, HolidayKindDecidesThePeriod)
{
    // Period 0 applies only on holidays, so the working day falls to period 1; detail names the
    // kind of holiday that chose the period.
    struct Case {
        const char* what;
        PackedDate day;
        int period;  // 0 the holiday period, 1 the other
        int kind;
    } const cases[] = {
        {"dated holiday", {2003, 5, 1}, 0, kDatedHoliday},
        {"every-year holiday", {2004, 12, 25}, 0, kYearlyHoliday},
        {"weekly holiday", {2003, 5, 4}, 0, kWeeklyHoliday},  // Sunday
        {"working day", {2003, 5, 5}, 1, kNoHoliday},
    };
    UDBuilder b = Office();
    // Year 0 makes 25 December a holiday in every year, which is why 2004-12-25 counts.
    // weeklyHoliday[6] is Sunday when Monday is 0, so 2003-05-04 counts.
    b.Holiday(2003, 5, 1).Holiday(0, 12, 25);
    b.Data().header.weeklyHoliday[6] = 1;
    b.Data().carriers[0].localRate = Block({Period(3.0, 60, kHolidays), Period(1.0)});
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CallRecord call = LocalCall(60, c.day);
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        const TraceEntry period = One(trace, TraceStep::kPeriod);
        EXPECT_EQ(c.period, period.index);
        EXPECT_EQ(c.kind, period.detail);
        EXPECT_EQ(c.day, period.date);
        // Every call starts at 10:00, which is second 36000 of its day.
        EXPECT_EQ(10 * 3600, period.second);
        EXPECT_EQ(call.cost, trace.FinalCost());
    }
}

TEST(RatingTrace, PeriodsWalkedAcrossMidnightAndUncharged)
{
    UDBuilder b = Office();
    // The window from 22:00 to 00:00 ends at midnight. Of the 180 s from 23:59, only the first 60
    // s fall in it and cost 1.0. The other 120 s, from 00:00 on 2003-05-06, find no period and
    // cost nothing.
    b.Data().carriers[0].localRate = Block({test::WindowPeriod(1.0, kPeriodActive, 22, 0, 0, 0)});
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    CallRecord call = MakeCall(1, 999, "5551234", "", kOutgoing, 180, {{2003, 5, 5}, 23, 59});
    RatingTrace trace;
    rater.ClassifyCall(call, RatingOptions(), &trace);
    const TraceEntry period = One(trace, TraceStep::kPeriod);
    EXPECT_EQ(60, period.number[0]);
    EXPECT_EQ(1.0, period.amount[2]);
    const TraceEntry rest = One(trace, TraceStep::kNoPeriod);
    EXPECT_EQ((PackedDate{2003, 5, 6}), rest.date);
    EXPECT_EQ(0, rest.second);
    EXPECT_EQ(120, rest.number[0]);
    EXPECT_EQ(1.0, trace.FinalCost());
}

TEST(RatingTrace, MinimumCostAndModifiers)
{
    // Each call lasts 120 s at 1.0 per 60 s, so it costs 2.0 before the minimum. In the
    // alternative currency the minimum of 0.3 becomes 0.3 × 30 = 9, and the cost becomes 2.0 × 30
    // = 60.
    struct Case {
        const char* what;
        double minCost;
        bool alt;
        double minimumMain;
        double costAfterMinimum;
    } const cases[] = {
        {"minimum raises the cost", 5.0, false, 5.0, 5.0},
        {"minimum below the cost", 0.5, false, 0.5, 2.0},
        {"minimum in the alternative currency", 0.3, true, 0.3 * 30, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UDBuilder b = Office();
        UDRateBlock& block = b.Data().carriers[0].localRate;
        block = Block({Period(1.0)});
        block.minCost = c.minCost;
        block.flags = c.alt ? kRateAltCurrency : 0;
        b.Data().header.exchangeRate = 30;
        // The carrier modifier of 110 is applied after the minimum and before Ann's 50, and her
        // entry starts from the carrier's result.
        b.Data().carriers[0].costModifier = 110;
        const CUserData ud = b.Build();
        const CallRater rater(ud);
        CallRecord call = MakeCall(1, 100, "5551234", "", kOutgoing, 120);
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        const TraceEntry minimum = One(trace, TraceStep::kMinimumCost);
        EXPECT_EQ(c.minCost, minimum.amount[0]);
        EXPECT_EQ(c.minimumMain, minimum.amount[1]);
        EXPECT_EQ(c.costAfterMinimum, minimum.amount[3]);
        const TraceEntry carrier = One(trace, TraceStep::kCarrierModifier);
        EXPECT_EQ(110, carrier.number[0]);
        EXPECT_EQ(c.costAfterMinimum, carrier.amount[0]);
        const TraceEntry employee = One(trace, TraceStep::kEmployeeModifier);
        EXPECT_EQ(carrier.amount[1], employee.amount[0]);
        EXPECT_EQ(call.cost, employee.amount[1]);
        EXPECT_EQ(call.cost, trace.FinalCost());
    }
}

TEST(RatingTrace, CurrencyConversionNamesTheRateUsed)
{
    UDBuilder b = Office();
    // The history switches to 31 on 2003-01-01 and to 32 on 2003-06-01. Before the first entry the
    // header's 30 applies, and the trace gives entry -1.
    b.ExchangeRate(2003, 1, 1, 31).ExchangeRate(2003, 6, 1, 32);
    UDRateBlock& block = b.Data().carriers[0].localRate;
    block = Block({Period(1.0)});
    block.flags = kRateAltCurrency;
    block.initialCharge = 0.5;
    b.Data().header.exchangeRate = 30;
    b.Data().header.useRateHistory = 1;
    b.Data().header.roundCost = 1;
    const CUserData ud = b.Build();
    const CallRater rater(ud);

    struct Case {
        PackedDate day;
        int entry;
        double rate;
    } const cases[] = {{{2003, 5, 31}, 0, 31}, {{2003, 6, 2}, 1, 32}, {{2002, 12, 31}, -1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        CallRecord call = LocalCall(60, c.day);
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        const TraceEntry rate = One(trace, TraceStep::kExchangeRate);  // looked up once
        EXPECT_EQ(c.entry, rate.index);
        EXPECT_EQ(c.rate, rate.amount[0]);
        EXPECT_EQ(c.day, rate.date);
        // The 0.5 initial charge and the 60 s at 1.0, both in the alternative currency, total 1.5
        // and are each converted at the day's rate: on 2003-05-31 that is 15.5 + 31 = 46.5.
        EXPECT_EQ(0.5 * c.rate, One(trace, TraceStep::kInitialCharge).amount[1]);
        EXPECT_EQ(c.rate, One(trace, TraceStep::kPeriod).amount[1]);
        EXPECT_EQ(1.5 * c.rate, One(trace, TraceStep::kCurrencyRounding).amount[1]);
        EXPECT_EQ(call.cost, trace.FinalCost());
    }

    // Supplied charges in the alternative currency.
    CUserData supplied = b.Build();
    // With supplied pulses in the alternative currency, 4 pulses of 0.25 give 1.0, converted at 31
    // for 2003-05-31.
    supplied.carriers[0].flags = kCarrierUseSuppliedPulses | kCarrierSuppliedAltCurrency;
    supplied.carriers[0].pulseValue = 0.25;
    const CallRater suppliedRater(supplied);
    CallRecord call = LocalCall(60, {2003, 5, 31});
    call.meteringPulses = 4;
    RatingTrace trace;
    suppliedRater.ClassifyCall(call, RatingOptions(), &trace);
    EXPECT_EQ(1.0, One(trace, TraceStep::kSuppliedPulses).amount[1]);
    EXPECT_EQ(31.0, One(trace, TraceStep::kSuppliedConverted).amount[1]);
    EXPECT_EQ(31.0, trace.FinalCost());
}

TEST(RatingTrace, EveryWayOutEndsWithTheCost)
{
    UDBuilder b = Office();
    // "0800" is marked free, and no destination code exists for the number behind "00". The 35 s
    // local call, with the carrier's grace[0] of 5 s and a minimum duration of 30 s, ends as too
    // short.
    b.Prefix(0, "0800", 3, "", 0, kPrefixFree).Prefix(0, "00", 2);
    b.Data().carriers[0].localRate = Block({Period(1.0)});
    b.Data().carriers[0].localRate.minDuration = 30;
    b.Data().carriers[0].grace[0] = 5;
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    struct Case {
        const char* number;
        int32_t duration;
        TraceStep last;  // before kCost
    } const cases[] = {
        {"08001234", 60, TraceStep::kFree},
        {"0012345", 60, TraceStep::kNoDestination},
        {"5551234", 35, TraceStep::kTooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CallRecord call = MakeCall(1, 999, c.number, "", kOutgoing, c.duration);
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        const std::vector<TraceStep> kinds = Kinds(trace);
        ASSERT_GE(kinds.size(), 2u);
        EXPECT_EQ(c.last, kinds[kinds.size() - 2]);
        EXPECT_EQ(TraceStep::kCost, kinds.back());
        // Each way out leaves a cost of 0 and still ends the trace with kCost.
        EXPECT_EQ(0.0, trace.FinalCost());
    }
}

TEST(RatingTraceText, OneLinePerStepEndingWithTheListsCost)
{
    UDBuilder b = Office();
    b.Data().carriers[0].localRate = Block({Period(1.2)});
    b.Data().carriers[0].localRate.roundTo = 60;
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    // With no account code, Ann is found by extension 100. The 61 s round up to 120 s, 120 × 1.2 /
    // 60 = 2.4, and halving gives 1.2.
    CallRecord call = MakeCall(1, 100, "5551234", "", kOutgoing, 61);
    RatingTrace trace;
    rater.ClassifyCall(call, RatingOptions(), &trace);

    const Preferences prefs;
    CallTexts texts;
    texts.Load();
    const CallTextContext ctx{ud, prefs, texts};
    const QStringList lines = FormatRatingTrace(trace, ctx, call);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(QStringLiteral("Employee: Ann, found by the extension 100"), lines.front());
    EXPECT_TRUE(lines.contains(QStringLiteral("Duration 61 s, grace period 0 s: 61 s to charge")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Rounded up to a multiple of 60 s: 61 s become 120 s")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    120 s × 1.2 / 60 s = 2.4; cost so far 2.4")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Cost modifier of employee Ann: 50 % of 2.4 = 1.2")));
    // The last line repeats the cost as the call list's cost column shows it.
    EXPECT_EQ(QStringLiteral("Cost: ") + CallFieldText(ctx, call, kColCost), lines.back());
}

}  // namespace
}  // namespace korvel
