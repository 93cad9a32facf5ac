#include "core/calls/call_store.h"

#include "core/format/calendar.h"
#include "core/platform/parallel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace korvel {
namespace {

constexpr std::size_t kHugePage = 2u << 20;

void* AllocateLarge(std::size_t bytes)
{
    if (bytes >= kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* p = std::aligned_alloc(kHugePage, rounded);
        // Fewer page faults when millions of calls are written for the first time.
        if (p)
            madvise(p, rounded, MADV_HUGEPAGE);
        return p;
    }
    return std::malloc(bytes ? bytes : 1);
}

// Writes one byte of every page. Threads that fault the same fresh huge page at once each
// clear a whole 2 MB page and all but one throw theirs away, so every huge page goes to one
// thread.
void MapEveryPage(void* memory, std::size_t bytes)
{
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t end = begin + bytes;
    const std::uintptr_t firstHuge = begin / kHugePage;
    const std::size_t hugePages = bytes ? (end - 1) / kHugePage - firstHuge + 1 : 0;
    ParallelForSlices(hugePages, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t h = b; h < e; ++h) {
            const std::uintptr_t from = std::max(begin, (firstHuge + h) * kHugePage);
            const std::uintptr_t to = std::min(end, (firstHuge + h + 1) * kHugePage);
            for (std::uintptr_t page = from; page < to; page = (page / kPage + 1) * kPage)
                *reinterpret_cast<volatile unsigned char*>(page) = 0;
        }
    });
}

}  // namespace

template <typename T>
RawArray<T>::~RawArray()
{
    Free();
}

template <typename T>
bool RawArray<T>::Reallocate(uint32_t capacity, uint32_t keep)
{
    T* fresh = static_cast<T*>(AllocateLarge(sizeof(T) * static_cast<std::size_t>(capacity)));
    if (!fresh)
        return false;
    if (keep > capacity)
        keep = capacity;
    if (keep && data_)
        std::memcpy(static_cast<void*>(fresh), data_, sizeof(T) * keep);
    std::free(data_);
    data_ = fresh;
    capacity_ = capacity;
    return true;
}

template <typename T>
void RawArray<T>::PrefaultFrom(uint32_t first)
{
    MapPages(first, capacity_);
}

template <typename T>
void RawArray<T>::MapPages(uint32_t first, uint32_t n)
{
    if (first < capacity_)
        MapEveryPage(data_ + first, sizeof(T) * std::min(n, capacity_ - first));
}

template <typename T>
void RawArray<T>::Free()
{
    std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
}

template class RawArray<CallRecord>;
template class RawArray<uint32_t>;
template class RawArray<uint64_t>;

int64_t CallStore::Reserve(uint32_t more)
{
    const uint64_t needed = static_cast<uint64_t>(count) + more;
    if (needed <= calls.capacity())
        return 0;
    if (needed >= 0xFFFFFC00u)
        return -1;
    const uint32_t capacity = CapacityFor(static_cast<uint32_t>(needed));
    if (!calls.Reallocate(capacity, count))
        return -1;
    if (!visible.Reallocate(capacity, visibleCount))
        return -1;
    visible.PrefaultFrom(visibleCount);
    return capacity;
}

void CallStore::Clear()
{
    ClearKeepingMemory();
    ReleaseMemory();
}

void CallStore::ReleaseMemory()
{
    calls.Free();
    visible.Free();
    sortKeys.Free();
    sortScratchKeys.Free();
    sortScratchRows.Free();
    sortTextKeys.Free();
}

void CallStore::ClearKeepingMemory()
{
    count = 0;
    ClearVisible();
    earliest = {};
    latest = {};
    openFiles = 0;
    lastPath.clear();
    recordsRead = 0;
}

void CallStore::ClearVisible()
{
    visibleCount = 0;
    totalDuration = 0;
    totalCost = 0;
}

void CallStore::ForgetCalls()
{
    count = 0;
    ClearVisible();
}

void CallStore::AppendCall(bool shown)
{
    const PackedDate& d = calls[count].start.date;
    // Files hold their calls in time order, so most calls fall on a day already at either end.
    if (count == 0) {
        earliest = latest = d;
    } else if (!(d == latest) && !(d == earliest)) {
        if (CompareDate(d, earliest) < 0)
            earliest = d;
        if (CompareDate(d, latest) > 0)
            latest = d;
    }
    if (shown)
        Show(count);
    ++count;
}

void CallStore::AppendCalls(const CallBatch& batch)
{
    if (batch.count == 0)
        return;
    if (count == 0) {
        earliest = batch.earliest;
        latest = batch.latest;
    } else {
        if (CompareDate(batch.earliest, earliest) < 0)
            earliest = batch.earliest;
        if (CompareDate(batch.latest, latest) > 0)
            latest = batch.latest;
    }
    totalDuration = WrappingAdd(totalDuration, batch.shownDuration);
    // The total starts at +0.0 and no sum or difference turns a total that is not -0.0 into
    // -0.0, so adding +0.0 for a hidden call leaves it exactly as skipping the call would.
    uint32_t* const rows = visible.data();
    uint32_t shownCount = visibleCount;
    double cost = totalCost;
    for (uint32_t j = 0; j < batch.count; ++j) {
        rows[shownCount] = count + j;  // shownCount <= count + j: within the array
        shownCount += batch.shown[j];
        cost += batch.shownCost[j];
    }
    visibleCount = shownCount;
    totalCost = cost;
    count += batch.count;
}

void CallStore::HideRows(std::span<const uint32_t> rows)
{
    std::vector<uint8_t> hide(visibleCount);
    for (const uint32_t r : rows)
        if (r < visibleCount)
            hide[r] = 1;
    uint32_t kept = 0;
    for (uint32_t r = 0; r < visibleCount; ++r) {
        if (hide[r]) {
            const CallRecord& c = Visible(r);
            totalDuration = WrappingSubtract(totalDuration, c.duration);
            totalCost -= c.cost;
        } else {
            visible[kept++] = visible[r];
        }
    }
    visibleCount = kept;
}

void CallStore::AddOpenFile(const QString& path)
{
    lastPath = path;
    ++openFiles;
}

}  // namespace korvel
