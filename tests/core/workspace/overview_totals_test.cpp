// The overview's sums against a plain loop over the visible set.
#include "core/workspace/overview_totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace korvel {
namespace {

// More departments than the ten the overview ranks, so three must fall into the "other" sum.
constexpr int kDepartments = 13;

CallRecord Call(int department, int hour, int type, int day, double cost)
{
    CallRecord c{};
    c.department = department;
    // Every call is in February 2024 at minute 5 of the given hour.
    c.start = PackedDateTime{{2024, 2, static_cast<uint8_t>(day)}, static_cast<uint8_t>(hour), 5};
    c.callType = type;
    c.cost = cost;
    return c;
}

// 13 departments with distinct costs, calls without a department (-1) and with an index past
// the list, one hidden call, the loaded period from Feb 27 over the leap day to Mar 2.
class OverviewTotalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::pair<CallRecord, bool>> calls;
        // Department d gets d % 4 + 1 calls, spread over Feb 27, 28 and 29 by k % 3. The cost 1.0
        // + 0.5·d differs per department, so the ranking has no ties.
        for (int d = 0; d < kDepartments; ++d)
            for (int k = 0; k <= d % 4; ++k)
                calls.push_back(
                    {Call(d, (d * 5 + k) % 24, (d + k) % 7, 27 + k % 3, 1.0 + d * 0.5), true});
        calls.push_back({Call(-1, 23, 6, 28, 7.25), true});
        // Index 40 is past the 13 departments and counts as no department, like -1, which gives
        // the two calls expected below.
        calls.push_back({Call(40, 0, 0, 29, 0.5), true});
        // A hidden call of 1000.0 would dominate every sum if it were counted.
        calls.push_back({Call(2, 3, 1, 27, 1000.0), false});  // hidden
        CallRecord march = Call(3, 12, 2, 1, 2.0);
        // Moves this call to Mar 2, so the period runs Feb 27 to Mar 2 with no call on Mar 1.
        march.start.date = PackedDate{2024, 3, 2};
        calls.push_back({march, true});
        // Reserve's result must not be negative.
        ASSERT_GE(store_.Reserve(static_cast<uint32_t>(calls.size())), 0);
        for (const auto& [call, shown] : calls) {
            // Written into the next slot before AppendCall takes it, visible or hidden as given.
            store_.calls[store_.count] = call;
            store_.AppendCall(shown);
        }
    }

    CallStore store_;
};

TEST_F(OverviewTotalsTest, MatchesAPlainSumOfTheVisibleSet)
{
    const OverviewTotals t = SumOverview(store_, kDepartments);

    OverviewBucket all, none, hours[24], types[7];
    std::map<int, OverviewBucket> departments;
    std::vector<double> days(5, 0.0);  // Feb 27, 28, 29, Mar 1, Mar 2
    for (uint32_t r = 0; r < store_.visibleCount; ++r) {
        const CallRecord& c = store_.Visible(r);
        for (OverviewBucket* b : {&all, &hours[c.start.hour], &types[c.callType]}) {
            ++b->calls;
            b->cost += c.cost;
        }
        // Departments outside 0..12 go to the no-department bucket.
        OverviewBucket& d =
            c.department >= 0 && c.department < kDepartments ? departments[c.department] : none;
        ++d.calls;
        d.cost += c.cost;
        // Day index: February days map by day − 27 (27→0, 29→2), March days by 2 + day (1→3, 2→4).
        days[c.start.date.month == 2 ? c.start.date.day - 27 : 2 + c.start.date.day] += c.cost;
    }

    EXPECT_EQ(store_.visibleCount, t.all.calls);
    EXPECT_DOUBLE_EQ(store_.totalCost, t.all.cost);
    EXPECT_DOUBLE_EQ(all.cost, t.all.cost);
    EXPECT_EQ(2u, t.noDepartment.calls);
    EXPECT_DOUBLE_EQ(none.cost, t.noDepartment.cost);
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(hours[h].calls, t.hours[h].calls) << h;
        EXPECT_DOUBLE_EQ(hours[h].cost, t.hours[h].cost) << h;
    }
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(types[k].calls, t.callTypes[k].calls) << k;
        EXPECT_DOUBLE_EQ(types[k].cost, t.callTypes[k].cost) << k;
    }
    EXPECT_EQ((PackedDate{2024, 2, 27}), t.firstDay);
    ASSERT_EQ(days.size(), t.dayCost.size());
    for (std::size_t d = 0; d < days.size(); ++d)
        EXPECT_DOUBLE_EQ(days[d], t.dayCost[d]) << d;

    // The ten most expensive departments, most expensive first; the other three summed.
    std::vector<std::pair<double, int>> ranked;
    for (const auto& [index, sum] : departments)
        ranked.push_back({-sum.cost, index});
    std::sort(ranked.begin(), ranked.end());
    ASSERT_EQ(static_cast<std::size_t>(kOverviewTopDepartments), t.topDepartments.size());
    OverviewBucket other;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const OverviewBucket& sum = departments[ranked[i].second];
        if (i < t.topDepartments.size()) {
            EXPECT_EQ(ranked[i].second, t.topDepartments[i].department) << i;
            EXPECT_EQ(sum.calls, t.topDepartments[i].sum.calls) << i;
            EXPECT_DOUBLE_EQ(sum.cost, t.topDepartments[i].sum.cost) << i;
        } else {
            other.calls += sum.calls;
            other.cost += sum.cost;
        }
    }
    EXPECT_EQ(other.calls, t.otherDepartments.calls);
    EXPECT_DOUBLE_EQ(other.cost, t.otherDepartments.cost);
}

TEST_F(OverviewTotalsTest, EmptyVisibleSetAndNoCalls)
{
    // Hides every call but keeps them loaded. The five-day period still comes from the loaded
    // calls, with each day at 0.
    store_.ClearVisible();
    OverviewTotals t = SumOverview(store_, kDepartments);
    EXPECT_EQ(0u, t.all.calls);
    EXPECT_TRUE(t.topDepartments.empty());
    EXPECT_EQ(5u, t.dayCost.size());  // the loaded period stays
    EXPECT_TRUE(std::all_of(t.dayCost.begin(), t.dayCost.end(), [](double c) { return c == 0; }));

    CallStore empty;
    // A store with no calls gives no days at all.
    t = SumOverview(empty, kDepartments);
    EXPECT_TRUE(t.dayCost.empty());
    EXPECT_EQ(0u, t.all.calls);
}

}  // namespace
}  // namespace korvel
