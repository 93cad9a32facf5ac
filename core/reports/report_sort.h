#pragma once
// Sorting slices of call numbers for reports: stable (equal calls keep their order, so a group
// sorted by one field stays in the order the level above gave it), and on precomputed 64-bit
// keys wherever the field allows, so the call records are read once per sort.
#include "core/calls/call_record.h"
#include "core/platform/parallel.h"
#include "core/reports/scratch_vector.h"
#include "core/workspace/call_sort.h"

#include <QCollator>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvel {

// A call record spans three or four cache lines; loops that visit calls in a scattered order
// ask for all of them a few calls ahead.
inline void PrefetchCall(const CallRecord* call)
{
    const char* bytes = reinterpret_cast<const char*>(call);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(bytes + 128);
    __builtin_prefetch(bytes + sizeof(CallRecord) - 1);
}

class CallSliceSorter {
public:
    CallSliceSorter(const CallRecord* calls, const QCollator& collator)
        : calls_(calls)
        , collator_(collator)
    {}

    // CompareCalls's order; already sorted slices are left as they are.
    void Sort(uint32_t* first, uint32_t n, const SortKeys& keys);

    // Ascending by keyOf(call), stable. keys receives the sorted keys, one per call.
    // keyOffset: where in the record keyOf reads. keyOf is called from several threads at once.
    template <typename KeyOf>
    void SortByKey(uint32_t* first, uint32_t n, KeyOf keyOf, std::size_t keyOffset,
                   ScratchVector<uint64_t>& keys)
    {
        keys.resize(n);
        auto fill = [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                if (i + kPrefetch < end)
                    __builtin_prefetch(
                        reinterpret_cast<const char*>(calls_ + first[i + kPrefetch]) + keyOffset);
                keys[i] = keyOf(calls_[first[i]]);
            }
        };
        if (n >= kParallelKeys)
            ParallelFor(n, kParallelKeys / 2, fill);
        else
            fill(0, n);
        if (!KeysAscending(keys.data(), n))
            SortByKeys(first, n, keys);
    }

    // Below this many calls a slice of work for other threads costs more than it saves.
    static constexpr uint32_t kParallelKeys = 1 << 16;

private:
    static constexpr uint32_t kPrefetch = 8;
    struct Keyed {
        uint64_t k1, k2;
        uint32_t position, call;
    };
    void SortKeyed(uint32_t* first, uint32_t n);
    // Stable; a counting sort when the keys span a small range.
    void SortByKeys(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys);
    // The counting sort on one thread, and in slices on the pool with the same result: each
    // slice counts its own keys and writes behind the slices before it within every key.
    void CountingSort(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys, uint64_t base,
                      uint64_t range);
    bool CountInSlices(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys, uint64_t base,
                       uint64_t range);
    static bool KeysAscending(const uint64_t* keys, uint32_t n);
    // The smallest and largest of the keys.
    static std::pair<uint64_t, uint64_t> KeyBounds(const uint64_t* keys, uint32_t n);
    // Whether the slice is in the order of the numeric keys p and s already; reads the calls
    // once and writes nothing.
    bool InNumericOrder(const uint32_t* first, uint32_t n, const SortKeys& keys, int p,
                        int s) const;

    std::vector<uint32_t> counts_;
    std::vector<uint32_t> sliceCounts_;  // per slice, per key
    ScratchVector<uint32_t> calls2_;

    const CallRecord* calls_;
    const QCollator& collator_;
    ScratchVector<Keyed> keyed_;
};

// Where in a call record the sort key of a column type is read.
std::size_t SortKeyOffset(int type);

}  // namespace korvel
