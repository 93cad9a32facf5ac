#include "core/workspace/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace korvel {
namespace {

// Sorted like a stable sort by key, for sizes that run on one slice and on many.
TEST(RadixSort, StableAndEqualToASortByKey)
{
    for (const std::size_t n : {0u, 1u, 7u, 1000u, 300000u}) {
        std::mt19937_64 rng(n);
        std::vector<uint64_t> keys(n);
        std::vector<uint32_t> rows(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Few distinct keys with a constant high part: ties and skipped bytes both occur.
            keys[i] = (uint64_t{0x1234} << 40) | ((rng() % 5000) << 8) | (rng() % 3);
            rows[i] = static_cast<uint32_t>(i);
        }
        std::vector<std::pair<uint64_t, uint32_t>> expected(n);
        for (std::size_t i = 0; i < n; ++i)
            expected[i] = {keys[i], rows[i]};
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<uint64_t> scratchKeys(n);
        std::vector<uint32_t> scratchRows(n);
        RadixSortRows(keys.data(), rows.data(), scratchKeys.data(), scratchRows.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(expected[i].first, keys[i]) << n << " at " << i;
            ASSERT_EQ(expected[i].second, rows[i]) << n << " at " << i;
        }
    }
}

}  // namespace
}  // namespace korvel
