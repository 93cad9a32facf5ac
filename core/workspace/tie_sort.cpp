#include "core/workspace/tie_sort.h"

#include "core/platform/parallel.h"
#include "core/workspace/radix_sort.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace korvel {
namespace {

// Runs up to this length are sorted where they are found, with their keys' scratch on the
// stack; longer ones are rare (thousands of calls in one minute) and left to the radix sort.
constexpr std::size_t kShortRun = 4096;
constexpr std::size_t kInsertionRun = 16;

void InsertionSort(uint64_t* keys, uint32_t* rows, std::size_t m)
{
    for (std::size_t i = 1; i < m; ++i) {
        const uint64_t k = keys[i];
        const uint32_t r = rows[i];
        std::size_t j = i;
        for (; j > 0 && keys[j - 1] > k; --j) {
            keys[j] = keys[j - 1];
            rows[j] = rows[j - 1];
        }
        keys[j] = k;
        rows[j] = r;
    }
}

// Stable: on equal keys the left half goes first.
void Merge(const uint64_t* keys, const uint32_t* rows, std::size_t lo, std::size_t mid,
           std::size_t hi, uint64_t* toKeys, uint32_t* toRows)
{
    std::size_t a = lo, b = mid, to = lo;
    // Without branches: which side goes next is as good as random.
    while (a < mid && b < hi) {
        const uint64_t x = keys[a], y = keys[b];
        const uint32_t rx = rows[a], ry = rows[b];
        const bool right = y < x;
        toKeys[to] = right ? y : x;
        toRows[to++] = right ? ry : rx;
        a += !right;
        b += right;
    }
    for (; a < mid; ++a, ++to) {
        toKeys[to] = keys[a];
        toRows[to] = rows[a];
    }
    for (; b < hi; ++b, ++to) {
        toKeys[to] = keys[b];
        toRows[to] = rows[b];
    }
}

// A stable sort of m <= kShortRun keys and their rows.
void SortRun(uint64_t* keys, uint32_t* rows, uint32_t* scratchRows, std::size_t m)
{
    if (m <= kInsertionRun) {
        InsertionSort(keys, rows, m);
        return;
    }
    uint64_t scratchKeys[kShortRun];
    for (std::size_t b = 0; b < m; b += kInsertionRun)
        InsertionSort(keys + b, rows + b, std::min(kInsertionRun, m - b));
    uint64_t* fromKeys = keys;
    uint32_t* fromRows = rows;
    uint64_t* toKeys = scratchKeys;
    uint32_t* toRows = scratchRows;
    for (std::size_t width = kInsertionRun; width < m; width *= 2) {
        for (std::size_t lo = 0; lo < m; lo += 2 * width)
            Merge(fromKeys, fromRows, lo, std::min(m, lo + width), std::min(m, lo + 2 * width),
                  toKeys, toRows);
        std::swap(fromKeys, toKeys);
        std::swap(fromRows, toRows);
    }
    if (fromKeys != keys) {
        std::memcpy(keys, fromKeys, m * sizeof *keys);
        std::memcpy(rows, fromRows, m * sizeof *rows);
    }
}

}  // namespace

void SortTiesBySecondary(uint64_t* primary, uint64_t* secondary, uint32_t* rows,
                         uint32_t* scratchRows, std::size_t n)
{
    // A slice sorts the runs that start in it, to their ends beyond the slice if need be.
    std::atomic<bool> longRuns{false};
    ParallelFor(n, 65536, [&](std::size_t b, std::size_t e) {
        std::size_t start = b;
        while (start > 0 && start < e && primary[start] == primary[start - 1])
            ++start;
        bool skipped = false;
        while (start < e) {
            std::size_t end = start + 1;
            while (end < n && primary[end] == primary[start])
                ++end;
            const std::size_t m = end - start;
            if (m > kShortRun)
                skipped = true;
            else if (m > 1)
                SortRun(secondary + start, rows + start, scratchRows + start, m);
            start = end;
        }
        if (skipped)
            longRuns.store(true, std::memory_order_relaxed);
    });
    if (!longRuns.load())
        return;
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && primary[end] == primary[start])
            ++end;
        // The run's primary keys are all alike and read no more: they become the scratch.
        if (end - start > kShortRun)
            RadixSortRows(secondary + start, rows + start, primary + start, scratchRows + start,
                          end - start);
        start = end;
    }
}

}  // namespace korvel
