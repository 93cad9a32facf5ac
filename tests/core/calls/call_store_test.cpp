#include "core/calls/call_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

// The loaded range follows every call, whatever order the dates come in.
TEST(CallStore, EarliestAndLatestFollowTheDatesInAnyOrder)
{
    struct Case {
        const char* name;
        std::vector<PackedDate> dates;
        PackedDate earliest, latest;
    } cases[] = {
        {"one day", {{2024, 3, 5}, {2024, 3, 5}}, {2024, 3, 5}, {2024, 3, 5}},
        {"rising", {{2024, 3, 1}, {2024, 3, 1}, {2024, 3, 2}}, {2024, 3, 1}, {2024, 3, 2}},
        {"falling", {{2024, 3, 9}, {2024, 3, 4}, {2024, 3, 4}}, {2024, 3, 4}, {2024, 3, 9}},
        {"back to an end, then past both",
         {{2024, 3, 5}, {2024, 3, 7}, {2024, 3, 5}, {2024, 3, 6}, {2024, 3, 8}, {2024, 3, 1}},
         {2024, 3, 1},
         {2024, 3, 8}},
        {"year, month and day weigh in that order",
         {{2024, 1, 1}, {2023, 12, 31}, {2024, 2, 1}, {2024, 1, 31}},
         {2023, 12, 31},
         {2024, 2, 1}},
    };
    for (const auto& c : cases) {
        CallStore store;
        ASSERT_GE(store.Reserve(static_cast<uint32_t>(c.dates.size())), 0);
        for (const PackedDate& d : c.dates) {
            store.calls[store.count] = CallRecord{};
            store.calls[store.count].start.date = d;
            store.AppendCall(false);
        }
        EXPECT_EQ(c.earliest, store.earliest) << c.name;
        EXPECT_EQ(c.latest, store.latest) << c.name;
    }
}

}  // namespace
}  // namespace korvel
