#include "core/workspace/tie_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace korvel {
namespace {

// Runs of equal primary keys of every length that takes another path: single keys, insertion
// sorted, merged, long enough for the radix sort, longer than a slice and the whole set.
TEST(SortTiesBySecondary, EqualsTheStableSortByBothKeys)
{
    const struct {
        const char* name;
        std::size_t runMin, runMax;
    } cases[] = {
        {"no ties", 1, 1},
        {"short runs", 1, 40},
        {"merged runs", 17, 900},
        {"long runs", 3000, 9000},
        {"longer than a slice", 70000, 90000},
        {"one run", 300000, 300000},
    };
    const std::size_t n = 300000;
    for (const auto& c : cases) {
        std::mt19937_64 rng(c.runMax);
        std::vector<uint64_t> primary(n), secondary(n);
        std::vector<uint32_t> rows(n), scratch(n);
        uint64_t key = rng() % 1000;
        for (std::size_t i = 0; i < n;) {
            const std::size_t run = c.runMin + rng() % (c.runMax - c.runMin + 1);
            for (std::size_t k = 0; k < run && i < n; ++k, ++i) {
                primary[i] = key;
                secondary[i] = rng() % 7;  // ties within the ties: the order must stay
                rows[i] = static_cast<uint32_t>(i);
            }
            key += 1 + rng() % 3;
        }
        std::vector<std::tuple<uint64_t, uint64_t, uint32_t>> expected(n);
        for (std::size_t i = 0; i < n; ++i)
            expected[i] = {primary[i], secondary[i], rows[i]};
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) <
                   std::tie(std::get<0>(b), std::get<1>(b));
        });
        SortTiesBySecondary(primary.data(), secondary.data(), rows.data(), scratch.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(std::get<1>(expected[i]), secondary[i]) << c.name << " at " << i;
            ASSERT_EQ(std::get<2>(expected[i]), rows[i]) << c.name << " at " << i;
        }
    }
}

}  // namespace
}  // namespace korvel
