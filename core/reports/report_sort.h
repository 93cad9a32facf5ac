#pragma once
// Sorting slices of call numbers for reports: stable (equal calls keep their order, so a group
// sorted by one field stays in the order the level above gave it), and on precomputed 64-bit
// keys wherever the field allows, so the call records are read once per sort.
#include "core/calls/call_record.h"
#include "core/workspace/call_sort.h"

#include <QCollator>

#include <cstdint>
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
    // keyOffset: where in the record keyOf reads.
    template <typename KeyOf>
    void SortByKey(uint32_t* first, uint32_t n, KeyOf keyOf, std::size_t keyOffset,
                   std::vector<uint64_t>& keys)
    {
        keys.resize(n);
        bool sorted = true;
        for (uint32_t i = 0; i < n; ++i) {
            if (i + kPrefetch < n)
                __builtin_prefetch(reinterpret_cast<const char*>(calls_ + first[i + kPrefetch]) +
                                   keyOffset);
            keys[i] = keyOf(calls_[first[i]]);
            sorted = sorted && (i == 0 || keys[i - 1] <= keys[i]);
        }
        if (!sorted)
            SortByKeys(first, n, keys);
    }

private:
    static constexpr uint32_t kPrefetch = 8;
    struct Keyed {
        uint64_t k1, k2;
        uint32_t position, call;
    };
    void SortKeyed(uint32_t* first, uint32_t n);
    // Stable; a counting sort when the keys span a small range.
    void SortByKeys(uint32_t* first, uint32_t n, std::vector<uint64_t>& keys);

    std::vector<uint32_t> counts_;
    std::vector<uint32_t> calls2_;
    std::vector<uint64_t> keys2_;

    const CallRecord* calls_;
    const QCollator& collator_;
    std::vector<Keyed> keyed_;
};

// Where in a call record the sort key of a column type is read.
std::size_t SortKeyOffset(int type);

}  // namespace korvel
