#include "core/reports/report_sort.h"

#include "core/calls/call_field_text.h"
#include "core/calls/call_sort_key.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace korvel {
namespace {

// The primary and secondary key of a call, both ascending in the wanted order.
std::pair<uint64_t, uint64_t> NumericKeys(const CallRecord& c, const SortKeys& keys, int p, int s)
{
    const bool useSecondary = s != p;
    uint64_t k1 = NumericSortKey(c, p);
    uint64_t k2 = useSecondary ? NumericSortKey(c, s) : 0;
    if (keys.primary.descending)
        k1 = ~k1;
    if (useSecondary && keys.secondary.descending)
        k2 = ~k2;
    return {k1, k2};
}

void PrefetchKeys(const CallRecord* call, int p, int s)
{
    const char* bytes = reinterpret_cast<const char*>(call);
    __builtin_prefetch(bytes + SortKeyOffset(p));
    __builtin_prefetch(bytes + SortKeyOffset(s));
}

}  // namespace

std::size_t SortKeyOffset(int type)
{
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

void CallSliceSorter::SortByKeys(uint32_t* first, uint32_t n, ScratchVector<uint64_t>& keys)
{
    const auto [lo, hi] = std::minmax_element(keys.begin(), keys.begin() + n);
    const uint64_t range = *hi - *lo;
    if (range < uint64_t{n} * 2 + 4096) {
        const uint64_t base = *lo;
        counts_.assign(range + 2, 0);
        for (uint32_t i = 0; i < n; ++i)
            ++counts_[keys[i] - base + 1];
        for (std::size_t k = 1; k < counts_.size(); ++k)
            counts_[k] += counts_[k - 1];
        calls2_.resize(n);
        for (uint32_t i = 0; i < n; ++i)
            calls2_[counts_[keys[i] - base]++] = first[i];
        std::copy(calls2_.begin(), calls2_.begin() + n, first);
        // Each bucket now ends where counts_ says, so its keys are written without a copy.
        uint32_t from = 0;
        for (std::size_t k = 0; k <= range; ++k) {
            std::fill(keys.begin() + from, keys.begin() + counts_[k], base + k);
            from = counts_[k];
        }
        return;
    }
    keyed_.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        keyed_[i] = Keyed{keys[i], 0, i, first[i]};
    SortKeyed(first, n);
    for (uint32_t i = 0; i < n; ++i)
        keys[i] = keyed_[i].k1;
}

bool CallSliceSorter::InNumericOrder(const uint32_t* first, uint32_t n, const SortKeys& keys, int p,
                                     int s) const
{
    uint64_t last1 = 0, last2 = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i + kPrefetch < n)
            PrefetchKeys(calls_ + first[i + kPrefetch], p, s);
        const auto [k1, k2] = NumericKeys(calls_[first[i]], keys, p, s);
        if (i > 0 && (k1 < last1 || (k1 == last1 && k2 < last2)))
            return false;
        last1 = k1;
        last2 = k2;
    }
    return true;
}

void CallSliceSorter::Sort(uint32_t* first, uint32_t n, const SortKeys& keys)
{
    if (n < 2)
        return;
    auto valid = [](int t) { return t >= 0 && t < kColumnTypeCount ? t : 0; };
    const int p = valid(keys.primary.type);
    const int s = valid(keys.secondary.type);
    const bool useSecondary = s != p;
    if (HasNumericSortKey(p) && (!useSecondary || HasNumericSortKey(s))) {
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
    if (!std::is_sorted(first, first + n, less))
        std::stable_sort(first, first + n, less);
}

}  // namespace korvel
