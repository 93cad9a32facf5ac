/*
 * Computes the overview totals in one parallel pass. The visible rows are cut into slices, each
 * slice fills its own Partial without locks, and the partials are merged in slice order
 * afterwards. Departments are ranked by cost only after the merge: the first
 * kOverviewTopDepartments are kept and the rest are folded into one bucket. The range of days
 * comes from the store's earliest and latest dates, not from the visible rows.
 */
#include "core/workspace/overview_totals.h"

#include "core/platform/parallel.h"
#include "core/rating/rate_clock.h"

#include <algorithm>
#include <cstddef>

namespace korvel {

namespace {

// Sums of one slice of the visible set; sized once before the pass so adding a call allocates
// nothing.
struct Partial {
    OverviewBucket all;
    std::vector<OverviewBucket> departments;  // last entry: no department
    OverviewBucket hours[kOverviewHours];
    OverviewBucket callTypes[kOverviewCallTypes];
    // Indexed by days since the store's earliest date, with one entry per loaded day.
    std::vector<double> dayCost;
};

void Add(OverviewBucket& bucket, double cost)
{
    ++bucket.calls;
    bucket.cost += cost;
}

void Merge(OverviewBucket& into, const OverviewBucket& from)
{
    into.calls += from.calls;
    into.cost += from.cost;
}

int64_t DayNumber(const PackedDate& d) { return DaysFromCivil(d.year, d.month, d.day); }

}  // namespace

OverviewTotals SumOverview(const CallStore& store, int departmentCount)
{
    OverviewTotals totals;
    const std::size_t departments = static_cast<std::size_t>(std::max(0, departmentCount));
    // firstDay and days stay 0 when nothing is loaded or the latest date lies before the earliest.
    // That leaves dayCost empty, so every per-day check in the pass fails.
    int64_t firstDay = 0;
    std::size_t days = 0;
    if (store.count > 0) {
        firstDay = DayNumber(store.earliest);
        const int64_t last = DayNumber(store.latest);
        if (last >= firstDay) {
            days = static_cast<std::size_t>(last - firstDay + 1);
            totals.firstDay = store.earliest;
        }
    }

    const std::size_t n = store.visibleCount;
    constexpr std::size_t kMinSlice = 65536;
    // One slice per 65536 rows, at least one and at most the thread count. For example, 200000
    // rows on 8 threads give 3 slices.
    const std::size_t slices = std::clamp<std::size_t>(
        n / kMinSlice, 1, static_cast<std::size_t>(std::max(1, ParallelThreads())));
    std::vector<Partial> partials(slices);
    for (Partial& p : partials) {
        p.departments.resize(departments + 1);
        p.dayCost.resize(days);
    }

    ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t s = b; s < e; ++s) {
            Partial& p = partials[s];
            // Slice s covers rows n*s/slices up to n*(s+1)/slices, so the slices cover 0..n with
            // no gaps or overlaps. For example, n=10 with 3 slices gives 0-3, 3-6 and 6-10.
            const std::size_t end = n * (s + 1) / slices;
            // Neighbouring rows mostly share their date; the day number is worked out per change.
            PackedDate lastDate{};
            int64_t day = -1;
            for (std::size_t row = n * s / slices; row < end; ++row) {
                const CallRecord& call = store.Visible(static_cast<uint32_t>(row));
                const double cost = call.cost;
                Add(p.all, cost);
                const auto department = static_cast<std::size_t>(call.department);
                // A negative department, or one at or past departmentCount, lands in the extra
                // last entry that the merge reads as noDepartment.
                Add(p.departments[call.department >= 0 && department < departments ? department
                                                                                   : departments],
                    cost);
                if (call.start.hour < kOverviewHours)
                    Add(p.hours[call.start.hour], cost);
                if (call.callType >= 0 && call.callType < kOverviewCallTypes)
                    Add(p.callTypes[call.callType], cost);
                if (!(call.start.date == lastDate)) {
                    lastDate = call.start.date;
                    day = DayNumber(lastDate) - firstDay;
                }
                // Calls dated outside the loaded period are left out of dayCost only; they are
                // still counted in every other bucket.
                if (day >= 0 && static_cast<std::size_t>(day) < days)
                    p.dayCost[static_cast<std::size_t>(day)] += cost;
            }
        }
    });

    std::vector<DepartmentBucket> byDepartment(departments);
    totals.dayCost.assign(days, 0.0);
    for (std::size_t i = 0; i < departments; ++i)
        byDepartment[i].department = static_cast<int32_t>(i);
    // Partials are added in slice order, so for a given number of slices the floating-point sums
    // come out the same on every run.
    for (const Partial& p : partials) {
        Merge(totals.all, p.all);
        for (std::size_t i = 0; i < departments; ++i)
            Merge(byDepartment[i].sum, p.departments[i]);
        Merge(totals.noDepartment, p.departments[departments]);
        for (int h = 0; h < kOverviewHours; ++h)
            Merge(totals.hours[h], p.hours[h]);
        for (int t = 0; t < kOverviewCallTypes; ++t)
            Merge(totals.callTypes[t], p.callTypes[t]);
        for (std::size_t d = 0; d < days; ++d)
            totals.dayCost[d] += p.dayCost[d];
    }

    // Departments without visible calls drop out before ranking. A department whose calls cost
    // nothing still appears.
    std::erase_if(byDepartment, [](const DepartmentBucket& d) { return d.sum.calls == 0; });
    // Cost descending, then index ascending, gives a strict order, so equal costs never depend on
    // how std::sort handles ties.
    std::sort(byDepartment.begin(), byDepartment.end(),
              [](const DepartmentBucket& a, const DepartmentBucket& b) {
                  if (a.sum.cost != b.sum.cost)
                      return a.sum.cost > b.sum.cost;
                  return a.department < b.department;
              });
    // For example, with 14 departments that have calls, the top 10 are listed and the other 4 are
    // summed into otherDepartments.
    for (std::size_t i = 0; i < byDepartment.size(); ++i) {
        if (i < static_cast<std::size_t>(kOverviewTopDepartments))
            totals.topDepartments.push_back(byDepartment[i]);
        else
            Merge(totals.otherDepartments, byDepartment[i].sum);
    }
    return totals;
}

}  // namespace korvel
