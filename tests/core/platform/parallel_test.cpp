#include "core/platform/parallel.h"

#include <sched.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace korvel {
namespace {

using Body = std::function<void(std::size_t, std::size_t)>;
using Slices = std::vector<std::pair<std::size_t, std::size_t>>;

// The slices one pass over `count` indexes ran, once it is checked that every index was
// visited exactly once.
Slices SlicesVisitingEveryIndexOnce(std::size_t count, const std::function<void(const Body&)>& run)
{
    std::vector<std::atomic<int>> visits(count);
    std::mutex mutex;
    Slices slices;
    run([&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i)
            ++visits[i];
        const std::lock_guard lock(mutex);
        slices.emplace_back(b, e);
    });
    const auto wrong = std::find_if(visits.begin(), visits.end(), [](auto& v) { return v != 1; });
    EXPECT_EQ(visits.end(), wrong) << count << " at " << (wrong - visits.begin());
    return slices;
}

// The pool starts on first use and sizes itself then, so this runs before any other pass of
// the process: restricted to one processor, as `taskset -c 0` would, it starts no workers.
TEST(Parallel, UsesOnlyTheProcessorsTheProcessMayRunOn)
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(0, sched_getaffinity(0, sizeof all, &all));
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(0, sched_setaffinity(0, sizeof one, &one));
    const int threads = ParallelThreads();
    ASSERT_EQ(0, sched_setaffinity(0, sizeof all, &all));
    EXPECT_EQ(1, threads);
}

TEST(Parallel, EveryIndexIsVisitedOnceInSlicesOfAtLeastTheMinimum)
{
    struct Case {
        std::size_t count;
        std::size_t minSlice;
    } cases[] = {{0, 1}, {1, 1}, {5, 0}, {100, 100}, {101, 100}, {100000, 1}, {100000, 4096}};
    for (const auto& c : cases) {
        const auto slices = SlicesVisitingEveryIndexOnce(
            c.count, [&](const Body& body) { ParallelFor(c.count, c.minSlice, body); });
        for (const auto& [b, e] : slices) {
            if (e != c.count) {
                EXPECT_GE(e - b, std::max<std::size_t>(c.minSlice, 1)) << c.count;
            }
        }
    }
}

TEST(Parallel, FixedSlicesAreExactlyThatLongButTheLast)
{
    struct Case {
        std::size_t count;
        std::size_t slice;
    } cases[] = {{0, 1}, {1, 4}, {5, 0}, {100, 1}, {10000, 7}, {4096, 2048}};
    for (const auto& c : cases) {
        const auto slices = SlicesVisitingEveryIndexOnce(
            c.count, [&](const Body& body) { ParallelForSlices(c.count, c.slice, body); });
        const std::size_t slice = std::max<std::size_t>(c.slice, 1);
        for (const auto& [b, e] : slices) {
            EXPECT_EQ(0u, b % slice) << c.count;
            EXPECT_EQ(std::min(c.count, b + slice), e) << c.count;
        }
    }
}

}  // namespace
}  // namespace korvel
