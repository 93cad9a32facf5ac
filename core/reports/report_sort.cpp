/*
 * Sorts arrays of call numbers, which index the calls_ records, into a stable order. Sort checks
 * whether the slice is already in order and, when both columns have numeric keys, sorts Keyed
 * entries whose position field breaks ties; otherwise it falls back to stable_sort with
 * CompareCalls. SortByKey fills one key per call and hands the keys to SortByKeys, which picks a
 * counting sort for a narrow key range, on one thread or in slices, and the Keyed sort otherwise.
 * The scratch buffers are members reused from one sort to the next, so one sorter runs one sort at
 * a time.
 */
#include "core/reports/report_sort.h"

#include "core/calls/call_field_text.h"
#include "core/calls/call_sort_key.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>

namespace korvel {
namespace {

// The primary and secondary key of a call, both ascending in the wanted order.
std::pair<uint64_t, uint64_t> NumericKeys(const CallRecord& c, const SortKeys& keys, int p, int s)
{
    // With p equal to s every secondary key is 0, so ties go straight to the original position.
    const bool useSecondary = s != p;
    uint64_t k1 = NumericSortKey(c, p);
    uint64_t k2 = useSecondary ? NumericSortKey(c, s) : 0;
    // Inverting an unsigned key reverses its order (3 becomes larger than 5 after inversion), so
    // descending columns still compare with a plain less-than.
    if (keys.primary.descending)
        k1 = ~k1;
    if (useSecondary && keys.secondary.descending)
        k2 = ~k2;
    return {k1, k2};
}

// Asks for the cache lines that hold both key fields, the only parts of the record NumericKeys
// reads.
void PrefetchKeys(const CallRecord* call, int p, int s)
{
    const char* bytes = reinterpret_cast<const char*>(call);
    __builtin_prefetch(bytes + SortKeyOffset(p));
    __builtin_prefetch(bytes + SortKeyOffset(s));
}

}  // namespace

std::size_t SortKeyOffset(int type)
{
    // Column types without a listed field read from offset 0, the start of the record.
    switch (type) {
    case kColDate:
    case kColTime: return offsetof(CallRecord, start);
    case kColExt: return offsetof(CallRecord, extension);
    case kColDestination: return offsetof(CallRecord, destination);
    case kColDuration: return offsetof(CallRecord, duration);
    case kColCost: return offsetof(CallRecord, cost);
    case kColEmployee: return offsetof(CallRecord, employee);
    case kColDepartment: return offsetof(CallRecord, department);
    case kColTrunk: return offsetof(CallRecord, trunk);
    case kColTrunkGroup: return offsetof(CallRecord, trunkIndex);
    case kColCD: return offsetof(CallRecord, disposition);
    case kColDirection: return offsetof(CallRecord, direction);
    case kColType: return offsetof(CallRecord, callType);
    case kColCarrier: return offsetof(CallRecord, carrier);
    case kColRingtime: return offsetof(CallRecord, ringTime);
    case kColProject: return offsetof(CallRecord, project);
    case kColDialedNumber: return offsetof(CallRecord, dialedNumber);
    case kColAcc: return offsetof(CallRecord, accountCode);
    default: return 0;
    }
}

void CallSliceSorter::SortKeyed(uint32_t* first, uint32_t n)
{
    // The position tie-break makes this unstable sort stable: two calls with keys (5,0) at
    // positions 2 and 7 keep 2 before 7.
    std::sort(keyed_.begin(), keyed_.begin() + n, [](const Keyed& x, const Keyed& y) {
        if (x.k1 != y.k1)
            return x.k1 < y.k1;
        if (x.k2 != y.k2)
            return x.k2 < y.k2;
        return x.position < y.position;
    });
    for (uint32_t i = 0; i < n; ++i)
        first[i] = keyed_[i].call;
}

bool CallSliceSorter::KeysAscending(const uint64_t* keys, uint32_t n)
{
    // Below kParallelKeys, 65,536 keys, a single pass on this thread.
    if (n < kParallelKeys)
        return std::is_sorted(keys, keys + n);
    const std::size_t slices = SliceCount(n, kParallelKeys / 2);
    std::atomic<bool> ascending{true};
    ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
        // The flag only ever goes from true to false, so relaxed loads are enough; once one slice
        // finds a descent, the others stop at their next slice.
        for (std::size_t s = from; s < to && ascending.load(std::memory_order_relaxed); ++s) {
            // Each slice also looks back at the last key of the slice before it.
            const uint32_t begin = static_cast<uint32_t>(SliceBegin(n, s, slices));
            const uint32_t end = static_cast<uint32_t>(SliceBegin(n, s + 1, slices));
            // Starting one key early catches a descent across a slice edge: a slice ending in 9
            // and the next beginning with 4 fails in the second slice.
            if (!std::is_sorted(keys + (begin > 0 ? begin - 1 : 0), keys + end))
                ascending.store(false, std::memory_order_relaxed);
        }
    });
    return ascending.load();
}

std::pair<uint64_t, uint64_t> CallSliceSorter::KeyBounds(const uint64_t* keys, uint32_t n)
{
    if (n < kParallelKeys) {
        const auto [lo, hi] = std::minmax_element(keys, keys + n);
        return {*lo, *hi};
    }
    const std::size_t slices = SliceCount(n, kParallelKeys / 2);
    std::vector<std::pair<uint64_t, uint64_t>> bounds(slices);
    ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            const auto [lo, hi] =
                std::minmax_element(keys + static_cast<uint32_t>(SliceBegin(n, s, slices)),
                                    keys + static_cast<uint32_t>(SliceBegin(n, s + 1, slices)));
            bounds[s] = {*lo, *hi};
        }
    });
    // Per-slice minima and maxima are folded on this thread; starting from bounds[0] needs no
    // sentinel value.
    std::pair<uint64_t, uint64_t> all = bounds[0];
    for (const auto& [lo, hi] : bounds) {
        all.first = std::min(all.first, lo);
        all.second = std::max(all.second, hi);
    }
    return all;
}

void CallSliceSorter::SortByKeys(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys)
{
    const auto [lo, hi] = KeyBounds(keys.data(), n);
    // The counting sort is chosen while range < 2n + 4096: 10,000 keys spanning 20,000 values give
    // 20,000 < 24,096 and are counted; keys spread over millions of values go to the comparison
    // sort.
    const uint64_t range = hi - lo;
    if (range < uint64_t{n} * 2 + 4096) {
        CountingSort(first, n, keys, lo, range);
        return;
    }
    keyed_.resize(n);
    // k2 is 0 and position is the input index, so SortKeyed orders by key and then by original
    // place.
    for (uint32_t i = 0; i < n; ++i)
        keyed_[i] = Keyed{keys[i], 0, i, first[i]};
    SortKeyed(first, n);
    // The keys are written back in sorted order, because SortByKey's caller receives them sorted
    // alongside the calls.
    for (uint32_t i = 0; i < n; ++i)
        keys[i] = keyed_[i].k1;
}

void CallSliceSorter::CountingSort(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys,
                                   uint64_t base, uint64_t range)
{
    if (CountInSlices(first, n, keys, base, range))
        return;
    // Counting at key - base + 1 makes the prefix sums give each key's start: keys 3,5,3 with base
    // 3 count to [0,2,0,1] and sum to [0,2,2,3], so key 3 starts at 0 and key 5 at 2.
    counts_.assign(range + 2, 0);
    for (uint32_t i = 0; i < n; ++i)
        ++counts_[keys[i] - base + 1];
    for (std::size_t k = 1; k < counts_.size(); ++k)
        counts_[k] += counts_[k - 1];
    calls2_.resize(n);
    // Walking the input in order keeps equal keys in order; each increment leaves counts_[k] at
    // the end of bucket k, so in the example it becomes [2,2,3].
    for (uint32_t i = 0; i < n; ++i)
        calls2_[counts_[keys[i] - base]++] = first[i];
    std::copy(calls2_.begin(), calls2_.begin() + n, first);
    // Each bucket now ends where counts_ says, so its keys are written without a copy.
    uint32_t from = 0;
    // With those ends the fill writes 3 into [0,2), nothing for the empty key 4, and 5 into [2,3).
    for (std::size_t k = 0; k <= range; ++k) {
        std::fill(keys.begin() + from, keys.begin() + counts_[k], base + k);
        from = counts_[k];
    }
}

bool CallSliceSorter::CountInSlices(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys,
                                    uint64_t base, uint64_t range)
{
    if (n < kParallelKeys)
        return false;
    const std::size_t slices = SliceCount(n, kParallelKeys / 2);
    const std::size_t buckets = static_cast<std::size_t>(range) + 1;
    // Every slice counts into a table of its own: worth it only while the tables stay small
    // beside the keys.
    if (slices < 2 || buckets * slices > n / 4)
        return false;
    // One table of buckets counters per slice, laid out as slice * buckets + key.
    sliceCounts_.assign(buckets * slices, 0);
    ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            uint32_t* const counts = sliceCounts_.data() + s * buckets;
            const uint32_t end = static_cast<uint32_t>(SliceBegin(n, s + 1, slices));
            for (uint32_t i = static_cast<uint32_t>(SliceBegin(n, s, slices)); i < end; ++i)
                ++counts[keys[i] - base];
        }
    });
    // Within each key the slices follow one another in slice order, which keeps the sort stable.
    // counts_ keeps where each key's calls end.
    counts_.resize(buckets);
    uint32_t at = 0;
    // Counts become start positions key by key, slice by slice: if key 0 has 2 calls in slice 0
    // and 1 in slice 1, they start at 0 and 2, and counts_[0] ends at 3.
    for (std::size_t k = 0; k < buckets; ++k) {
        for (std::size_t s = 0; s < slices; ++s) {
            uint32_t& count = sliceCounts_[s * buckets + k];
            const uint32_t start = at;
            at += count;
            count = start;
        }
        counts_[k] = at;
    }
    calls2_.resize(n);
    ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            uint32_t* const next = sliceCounts_.data() + s * buckets;
            const uint32_t end = static_cast<uint32_t>(SliceBegin(n, s + 1, slices));
            for (uint32_t i = static_cast<uint32_t>(SliceBegin(n, s, slices)); i < end; ++i)
                calls2_[next[keys[i] - base]++] = first[i];
        }
    });
    // The calls go back and the keys are written bucket by bucket, again in slices of positions.
    ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            const uint32_t begin = static_cast<uint32_t>(SliceBegin(n, s, slices));
            const uint32_t end = static_cast<uint32_t>(SliceBegin(n, s + 1, slices));
            std::copy(calls2_.begin() + begin, calls2_.begin() + end, first + begin);
            // upper_bound finds the first key whose end passes begin, the key that holds position
            // begin: with ends [3,3,7] and begin 3 that is key 2, skipping the empty key 1.
            std::size_t k = static_cast<std::size_t>(
                std::upper_bound(counts_.begin(), counts_.end(), begin) - counts_.begin());
            for (uint32_t i = begin; i < end; ++k) {
                // Each fill stops at the end of the slice or the end of the key, whichever comes
                // first.
                const uint32_t stop = std::min(end, counts_[k]);
                std::fill(keys.begin() + i, keys.begin() + stop, base + k);
                i = stop;
            }
        }
    });
    return true;
}

bool CallSliceSorter::InNumericOrder(const uint32_t* first, uint32_t n, const SortKeys& keys, int p,
                                     int s) const
{
    // [begin, end) in order, and begin after the call before it.
    auto ordered = [&](uint32_t begin, uint32_t end) {
        // Starting at the call before begin checks the slice edge, as KeysAscending does.
        uint32_t i = begin > 0 ? begin - 1 : 0;
        auto [last1, last2] = NumericKeys(calls_[first[i]], keys, p, s);
        for (++i; i < end; ++i) {
            // Asks for calls kPrefetch, eight, places ahead, since the call numbers point at
            // scattered records.
            if (i + kPrefetch < end)
                PrefetchKeys(calls_ + first[i + kPrefetch], p, s);
            const auto [k1, k2] = NumericKeys(calls_[first[i]], keys, p, s);
            // Pairs compare first key first; equal pairs count as in order.
            if (k1 < last1 || (k1 == last1 && k2 < last2))
                return false;
            last1 = k1;
            last2 = k2;
        }
        return true;
    };
    if (n < kParallelKeys)
        return ordered(0, n);
    const std::size_t slices = SliceCount(n, kParallelKeys / 2);
    std::atomic<bool> inOrder{true};
    ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
        for (std::size_t slice = from; slice < to && inOrder.load(std::memory_order_relaxed);
             ++slice)
            if (!ordered(static_cast<uint32_t>(SliceBegin(n, slice, slices)),
                         static_cast<uint32_t>(SliceBegin(n, slice + 1, slices))))
                inOrder.store(false, std::memory_order_relaxed);
    });
    return inOrder.load();
}

void CallSliceSorter::Sort(uint32_t* first, uint32_t n, const SortKeys& keys)
{
    // Zero or one call is already sorted.
    if (n < 2)
        return;
    // Column types out of range are read as type 0.
    auto valid = [](int t) { return t >= 0 && t < kColumnTypeCount ? t : 0; };
    const int p = valid(keys.primary.type);
    const int s = valid(keys.secondary.type);
    const bool useSecondary = s != p;
    // The keyed path needs a numeric key for every column in use; a single column without one
    // sends the whole sort to CompareCalls.
    if (HasNumericSortKey(p) && (!useSecondary || HasNumericSortKey(s))) {
        // A slice already in order is left as it is, and the keyed arrays are never built.
        if (InNumericOrder(first, n, keys, p, s))
            return;
        keyed_.resize(n);
        for (uint32_t i = 0; i < n; ++i) {
            if (i + kPrefetch < n)
                PrefetchKeys(calls_ + first[i + kPrefetch], p, s);
            const auto [k1, k2] = NumericKeys(calls_[first[i]], keys, p, s);
            keyed_[i] = Keyed{k1, k2, i, first[i]};
        }
        SortKeyed(first, n);
        return;
    }
    auto less = [&](uint32_t x, uint32_t y) {
        return CompareCalls(calls_[x], calls_[y], keys, collator_) < 0;
    };
    // The is_sorted check spares stable_sort on ordered input; stable_sort keeps equal calls in
    // their given order.
    if (!std::is_sorted(first, first + n, less))
        std::stable_sort(first, first + n, less);
}

}  // namespace korvel
