// The explanation of a call's cost must be the rating itself: on the large demo office, a traced
// rating leaves every call exactly as the plain one does, and the trace ends with that cost.
#include "core/calls/call_field_text.h"
#include "core/prefs/preferences.h"
#include "core/rating/call_rater.h"
#include "core/rating/rating_trace_text.h"
#include "tools/korvel_demo/demo_calls.h"
#include "tools/korvel_demo/demo_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace korvel {
namespace {

constexpr uint64_t kCalls = 100000;

// The display options change how numbers are cut and whether incoming calls are classified.
RatingOptions OptionsFor(uint64_t index)
{
    RatingOptions o;
    o.dashToll = index % 2 == 0;
    o.dashLocal = index % 3 == 0;
    o.dashCode = index % 5 != 0;
    o.usaFormat = index % 7 == 0;
    o.incomingLocal = index % 11 != 0;
    return o;
}

TEST(TraceMatchesRating, EveryCallOfTheLargeDemoOffice)
{
    DemoSettingsRequest request;
    request.profile = DemoProfile::Large;
    request.seed = 7;
    request.firstYear = 2024;
    request.firstMonth = 1;
    request.lastYear = 2024;
    request.lastMonth = 3;
    CUserData ud;
    DemoCallPlan plan;
    BuildDemoSettings(request, ud, plan);
    // Rounding to the currency on half of the run, so both ways out are walked.
    ud.header.roundCost = 0;
    ud.Rebuild();
    const CallRater rater(ud);

    const Preferences prefs;
    CallTexts texts;
    texts.Load();
    const CallTextContext ctx{ud, prefs, texts};

    uint64_t index = 0, charged = 0;
    std::vector<CallFileRecord> records;
    RatingTrace trace;
    for (const DemoMonth& month : PlanDemoMonths(plan, 2024, 3, 3, kCalls)) {
        const DemoMonthCalls calls(plan, request.seed, month);
        for (uint64_t slice = 0; slice < calls.SliceCount(); ++slice) {
            records.resize(calls.SliceSize(slice));
            calls.GenerateSlice(slice, records.data());
            for (const CallFileRecord& record : records) {
                if (index == kCalls / 2) {
                    ud.header.roundCost = 1;
                }
                CallRecord plain{};
                DecodeCallRecord(record, plain);
                CallRecord traced = plain;
                const RatingOptions options = OptionsFor(index);
                rater.ClassifyCall(plain, options);
                trace.Clear();
                rater.ClassifyCall(traced, options, &trace);

                ASSERT_EQ(0, std::memcmp(&plain, &traced, sizeof plain)) << "call " << index;
                const double explained = trace.FinalCost();
                ASSERT_EQ(0, std::memcmp(&plain.cost, &explained, sizeof explained))
                    << "call " << index << ": " << plain.cost << " rated, " << explained
                    << " explained";
                if (index % 101 == 0) {
                    const QStringList lines = FormatRatingTrace(trace, ctx, traced);
                    ASSERT_FALSE(lines.isEmpty());
                    ASSERT_TRUE(lines.back().endsWith(CallFieldText(ctx, traced, kColCost)))
                        << "call " << index << ": " << lines.back().toStdString();
                }
                charged += plain.cost > 0 ? 1 : 0;
                ++index;
            }
        }
    }
    EXPECT_EQ(kCalls, index);
    EXPECT_GT(charged, kCalls / 4);  // the walk through rate periods was really taken
}

}  // namespace
}  // namespace korvel
