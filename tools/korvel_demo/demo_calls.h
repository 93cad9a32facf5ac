#pragma once
// The demo office's telephone traffic: which months get how many calls, and each month's
// calls in time order. Every slice of a month draws from its own generator seeded with
// (seed, month, slice), so the bytes do not depend on how slices are shared among threads.
#include "core/calls/call_record.h"
#include "tools/korvel_demo/demo_call_plan.h"

#include <cstdint>
#include <vector>

namespace korvel {

struct DemoMonth {
    int year;
    int month;
    uint64_t calls;
};

inline constexpr uint64_t kDemoSliceCalls = 16384;

// The months ending at endYear-endMonth, oldest first; the calls are shared out in proportion
// to each month's traffic (working days count more than weekends and holidays).
std::vector<DemoMonth> PlanDemoMonths(const DemoCallPlan& plan, int endYear, int endMonth,
                                      int months, uint64_t calls);

class DemoMonthCalls {
public:
    // Keeps a reference to plan.
    DemoMonthCalls(const DemoCallPlan& plan, uint64_t seed, const DemoMonth& month);

    uint64_t SliceCount() const;
    uint64_t SliceSize(uint64_t slice) const;

    // Calls slice × kDemoSliceCalls onwards into out[SliceSize(slice)]. Allocation-free;
    // different slices may be generated on different threads at once.
    void GenerateSlice(uint64_t slice, CallFileRecord* out) const;

private:
    enum Category {
        kDialIn,
        kDialContact,
        kDialLocal,
        kDialNational,
        kDialMobile,
        kDialInternational,
        kDialFreePhone,
        kDialPremium,
        kDialService,
        kDialSelectNational,
        kDialSelectInternational,
        kCategoryCount
    };

    void GenerateCall(DemoRandom& random, uint64_t index, CallRecord& call) const;
    PackedDateTime StartOf(DemoRandom& random, uint64_t index) const;
    uint32_t Trunk(DemoRandom& random, Category category) const;
    uint32_t Extension(DemoRandom& random) const;

    const DemoCallPlan& plan_;
    uint64_t seed_;
    DemoMonth month_;
    std::vector<uint64_t> cumulative_;  // traffic weight up to each minute of the month
    DemoWeights outgoing_;              // categories kDialContact..
    DemoWeights routes_[kCategoryCount];
};

}  // namespace korvel
