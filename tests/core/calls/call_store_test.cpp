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

// Mapping the pages of a range ahead of the workers writes nothing outside the range, wherever
// it starts and ends within a page or a huge page, and clamps at the array's end.
TEST(CallStore, MappingPagesLeavesEveryElementOutsideTheRangeAlone)
{
    constexpr uint64_t kFill = 0xA5A5A5A5A5A5A5A5u;
    constexpr uint32_t kCapacity = 1u << 20;  // 8 MB: several huge pages
    RawArray<uint64_t> array;
    ASSERT_TRUE(array.Reallocate(kCapacity, 0));
    struct Case {
        uint32_t first, n;
    } cases[] = {{0, 1}, {12345, 300000}, {262143, 262146}, {kCapacity - 7, 100}, {5, 0}};
    for (const auto& c : cases) {
        for (uint32_t i = 0; i < kCapacity; ++i)
            array[i] = kFill;
        array.MapPages(c.first, c.n);
        const uint64_t end = uint64_t{c.first} + c.n;
        uint32_t changedOutside = 0;
        for (uint32_t i = 0; i < kCapacity; ++i)
            changedOutside += (i < c.first || i >= end) && array[i] != kFill;
        EXPECT_EQ(0u, changedOutside) << c.first << "+" << c.n;
    }
}

}  // namespace
}  // namespace korvel
