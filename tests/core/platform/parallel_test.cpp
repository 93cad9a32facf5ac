#include "core/platform/parallel.h"

#include <sched.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace korvel {
namespace {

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
        std::vector<std::atomic<int>> visits(c.count);
        std::mutex mutex;
        std::vector<std::pair<std::size_t, std::size_t>> slices;
        ParallelFor(c.count, c.minSlice, [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i)
                ++visits[i];
            const std::lock_guard lock(mutex);
            slices.emplace_back(b, e);
        });
        for (std::size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(1, visits[i].load()) << c.count << " at " << i;
        for (const auto& [b, e] : slices) {
            if (e != c.count) {
                EXPECT_GE(e - b, std::max<std::size_t>(c.minSlice, 1)) << c.count;
            }
        }
    }
}

}  // namespace
}  // namespace korvel
