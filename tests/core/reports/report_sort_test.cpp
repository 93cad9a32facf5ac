#include "core/reports/report_sort.h"

#include "core/workspace/call_sort.h"

#include <QCollator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <random>
#include <vector>

namespace korvel {
namespace {

// The calls in ascending order by cost, ties by extension (and by account code, which runs
// alongside). Costs in one hundredth tie, costs a cent or more apart never do.
const double kCosts[] = {
    -1e300,                     // beyond every real amount
    -0.004,      0.0,   0.004,  // less than a cent apart, one hundredth: a tie
    0.28 - 0.01, 0.28,          // exactly a cent (the difference truncated to hundredths reads 0)
    0.29,                       // a cent above
    0.1 + 0.2,   0.3,           // equal but for the last bit of the sum
    1.001,       1.004,         // less than a cent, one hundredth
    1.006,                      // less than a cent above 1.004, but the next hundredth
    1.02,        1.5,           // more than a cent
    1e300,
};
constexpr uint32_t kCount = sizeof kCosts / sizeof kCosts[0];

class SortAgreementTest : public ::testing::Test {
protected:
    // The table from `first` to `last`, shuffled. Without the two extremes the full sort packs
    // both keys into one number for a radix sort; with them it falls back to comparing.
    void Fill(uint32_t first, uint32_t last)
    {
        store_.Clear();
        n_ = last - first;
        store_.Reserve(n_);
        std::vector<uint32_t> shuffled;
        for (uint32_t i = first; i < last; ++i)
            shuffled.push_back(i);
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
        for (uint32_t i : shuffled) {
            CallRecord c{};
            c.cost = kCosts[i];
            c.extension = 100 + i;
            std::snprintf(c.accountCode, sizeof c.accountCode, "%02u", i);
            store_.calls[store_.count] = c;
            store_.Show(store_.count++);
        }
        input_.assign(store_.visible.data(), store_.visible.data() + n_);
    }

    // The table positions of the calls in visible order.
    std::vector<uint32_t> Positions(const uint32_t* rows) const
    {
        std::vector<uint32_t> positions;
        for (uint32_t i = 0; i < n_; ++i)
            positions.push_back(store_.calls[rows[i]].extension - 100);
        return positions;
    }
    std::vector<uint32_t> FullSort(const SortKeys& keys)
    {
        std::copy(input_.begin(), input_.end(), store_.visible.data());
        SortVisibleSet(store_, 0, keys, collator_);
        return Positions(store_.visible.data());
    }
    // Every call but the first comes in as a refreshed row.
    std::vector<uint32_t> Insertion(const SortKeys& keys)
    {
        std::copy(input_.begin(), input_.end(), store_.visible.data());
        SortVisibleSet(store_, 1, keys, collator_);
        return Positions(store_.visible.data());
    }
    std::vector<uint32_t> ReportSort(const SortKeys& keys)
    {
        std::vector<uint32_t> rows = input_;
        CallSliceSorter(store_.calls.data(), collator_).Sort(rows.data(), n_, keys);
        return Positions(rows.data());
    }

    CallStore store_;
    QCollator collator_;
    std::vector<uint32_t> input_;
    uint32_t n_ = 0;
};

// The full sort (radix or comparison), refreshed rows and report sort give one order, and it
// is the comparison's: ties within a hundredth go to the secondary key.
TEST_F(SortAgreementTest, ListReportAndRefreshOrderCostsAlike)
{
    const SortKeys keySets[] = {
        {{kColCost, false}, {kColExt, false}},
        {{kColCost, true}, {kColExt, true}},
        {{kColCost, false}, {kColAcc, false}},
        {{kColCost, true}, {kColAcc, true}},
    };
    for (const uint32_t first : {1u, 0u}) {
        Fill(first, kCount - first);
        std::vector<uint32_t> expected;
        for (uint32_t i = first; i < kCount - first; ++i)
            expected.push_back(i);
        for (const SortKeys& keys : keySets) {
            SCOPED_TRACE(testing::Message()
                         << "extremes " << (first == 0) << " descending " << keys.primary.descending
                         << " secondary " << keys.secondary.type);
            std::vector<uint32_t> order = expected;
            if (keys.primary.descending)
                std::reverse(order.begin(), order.end());
            EXPECT_EQ(order, FullSort(keys));
            EXPECT_EQ(order, Insertion(keys));
            EXPECT_EQ(order, ReportSort(keys));
        }
    }
    // The pairs the table calls ties compare equal; neighbours a cent apart do not.
    const SortKeys costOnly{{kColCost, false}, {kColCost, false}};
    auto compare = [&](uint32_t a, uint32_t b) {
        CallRecord x{}, y{};
        x.cost = kCosts[a];
        y.cost = kCosts[b];
        return CompareCalls(x, y, costOnly, collator_);
    };
    EXPECT_EQ(0, compare(1, 3));
    EXPECT_EQ(0, compare(7, 8));
    EXPECT_EQ(0, compare(9, 10));
    EXPECT_GT(0, compare(4, 5));
    EXPECT_GT(0, compare(5, 6));
    EXPECT_GT(0, compare(10, 11));
}

// Calls keyed by their duration, and the order a stable sort by that key gives.
class SliceSortTest : public ::testing::Test {
protected:
    // n calls in shuffled order, durations drawn from [0, spread): many equal keys when the
    // spread is small.
    void Fill(uint32_t n, uint32_t spread)
    {
        std::mt19937 rng(n + spread);
        calls_.assign(n, CallRecord{});
        rows_.resize(n);
        for (uint32_t i = 0; i < n; ++i) {
            calls_[i].duration = static_cast<int32_t>(rng() % spread);
            rows_[i] = i;
        }
        std::shuffle(rows_.begin(), rows_.end(), rng);
    }
    std::vector<uint32_t> Expected() const
    {
        std::vector<uint32_t> rows = rows_;
        std::stable_sort(rows.begin(), rows.end(), [&](uint32_t a, uint32_t b) {
            return calls_[a].duration < calls_[b].duration;
        });
        return rows;
    }

    std::vector<CallRecord> calls_;
    std::vector<uint32_t> rows_;
    QCollator collator_;
};

// Below and above the size where the work goes to the pool, with keys in a narrow range (many
// ties), a range about the count (the table per slice gets too large) and a wide one (no
// counting sort at all): calls of equal keys keep their order, and the keys come back sorted.
// Last, halves each in order but swapped, so only where two slices meet is a key out of order.
TEST_F(SliceSortTest, SortByKeyIsStableAtEverySizeAndRange)
{
    auto check = [&] {
        const std::vector<uint32_t> expected = Expected();
        ScratchVector<uint64_t> keys;
        CallSliceSorter(calls_.data(), collator_)
            .SortByKey(
                rows_.data(), static_cast<uint32_t>(rows_.size()),
                [](const CallRecord& c) { return static_cast<uint64_t>(c.duration); },
                offsetof(CallRecord, duration), keys);
        ASSERT_EQ(expected, rows_);
        for (std::size_t i = 0; i < rows_.size(); ++i)
            ASSERT_EQ(static_cast<uint64_t>(calls_[rows_[i]].duration), keys[i]) << i;
    };
    const uint32_t spreads[] = {1, 2, 7, 1000, 150000, 1u << 30};
    for (const uint32_t n : {1000u, 70000u, 300001u}) {
        for (const uint32_t spread : spreads) {
            SCOPED_TRACE(testing::Message() << n << " calls, spread " << spread);
            Fill(n, spread);
            ASSERT_NO_FATAL_FAILURE(check());
        }
    }
    Fill(1u << 17, 1000);
    rows_ = Expected();
    std::rotate(rows_.begin(), rows_.begin() + rows_.size() / 2, rows_.end());
    check();
}

// A large slice already in order is left alone, and one pair out of order anywhere, also
// where the check's slices meet, is found.
TEST_F(SliceSortTest, SortFindsAnyPairOutOfOrder)
{
    constexpr uint32_t n = 1u << 17;
    Fill(n, 1u << 30);
    rows_ = Expected();
    const std::vector<uint32_t> sorted = rows_;
    const SortKeys byDuration{{kColDuration, false}, {kColDuration, false}};
    CallSliceSorter sorter(calls_.data(), collator_);
    sorter.Sort(rows_.data(), n, byDuration);
    EXPECT_EQ(sorted, rows_);
    for (const uint32_t at : {1u, n / 4, n / 3, n / 2, 2 * n / 3, 3 * n / 4, n - 1}) {
        SCOPED_TRACE(at);
        rows_ = sorted;
        // The first call of a longer duration trades places with the call before it.
        uint32_t i = at;
        while (calls_[rows_[i]].duration == calls_[rows_[i - 1]].duration)
            ++i;
        std::swap(rows_[i - 1], rows_[i]);
        sorter.Sort(rows_.data(), n, byDuration);
        for (uint32_t j = 1; j < n; ++j)
            ASSERT_LE(calls_[rows_[j - 1]].duration, calls_[rows_[j]].duration) << j;
    }
}

}  // namespace
}  // namespace korvel
