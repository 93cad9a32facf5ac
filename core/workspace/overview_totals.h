#pragma once
// What the overview charts show of the visible set: cost by department, calls and cost by hour
// of day, the share of each call type and the cost of each day of the loaded period.
#include "core/calls/call_store.h"
#include "core/format/packed_date.h"

#include <cstdint>
#include <vector>

namespace korvel {

inline constexpr int kOverviewTopDepartments = 10;
inline constexpr int kOverviewHours = 24;
inline constexpr int kOverviewCallTypes = 7;  // 0..2 built in, 3..6 user-defined

struct OverviewBucket {
    uint32_t calls = 0;
    double cost = 0;
};

struct DepartmentBucket {
    int32_t department = -1;  // index into the department names
    OverviewBucket sum;
};

struct OverviewTotals {
    OverviewBucket all;
    // The departments with the highest cost, highest first (ties: lower index first); only
    // departments with visible calls.
    std::vector<DepartmentBucket> topDepartments;
    OverviewBucket otherDepartments;  // departments past the top ones
    OverviewBucket noDepartment;      // calls without (or with an unknown) department
    OverviewBucket hours[kOverviewHours];
    OverviewBucket callTypes[kOverviewCallTypes];
    // One entry per day from firstDay to the last loaded day; empty without loaded calls.
    PackedDate firstDay{};
    std::vector<double> dayCost;
};

// One pass over the visible set, split over the worker threads. departmentCount is the number
// of department names: an index outside 0..departmentCount-1 counts as no department.
OverviewTotals SumOverview(const CallStore& store, int departmentCount);

}  // namespace korvel
