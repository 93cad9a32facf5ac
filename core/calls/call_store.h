#pragma once
// The loaded calls, the visible set (call indexes in list order) and its totals. The counts,
// totals and dates change only through the methods below, which keep them equal to a recount.
#include "core/calls/call_record.h"
#include "core/format/packed_date.h"
#include "core/platform/wrapping_sum.h"

#include <QString>

#include <cstdint>
#include <span>
#include <type_traits>

namespace korvel {

// An array of trivially copyable elements whose capacity is set explicitly and whose new
// elements are left for the caller to fill (so several threads can write the first touch).
template <typename T>
class RawArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    RawArray() = default;
    RawArray(const RawArray&) = delete;
    RawArray& operator=(const RawArray&) = delete;
    ~RawArray();

    // Keeps the first `keep` elements; false when memory ran out (the array is unchanged).
    bool Reallocate(uint32_t capacity, uint32_t keep);
    // MapPages of every element from `first` on, so that single-threaded passes do not pay
    // for the first touch later.
    void PrefaultFrom(uint32_t first);
    // Maps the pages of elements [first, first + n) from every thread, each 2 MB page from one
    // thread only, by writing one byte of each page: their contents are left undefined.
    void MapPages(uint32_t first, uint32_t n);
    void Free();

    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](uint32_t i) { return data_[i]; }
    const T& operator[](uint32_t i) const { return data_[i]; }
    uint32_t capacity() const { return capacity_; }

private:
    T* data_ = nullptr;
    uint32_t capacity_ = 0;
};

// Calls the loader's workers wrote at calls[count] onwards, with what they worked out for them.
struct CallBatch {
    uint32_t count = 0;
    const uint8_t* shown = nullptr;     // 1 for a call that joins the visible set, else 0
    const double* shownCost = nullptr;  // a shown call's cost, +0.0 for the others
    int32_t shownDuration = 0;          // wrapping sum over the shown calls
    PackedDate earliest{};              // of all count calls
    PackedDate latest{};
};

class CallStore {
public:
    static constexpr uint32_t kBlock = 1024;

    // The next whole number of blocks above `needed` (always at least one spare element).
    static uint32_t CapacityFor(uint32_t needed) { return (needed / kBlock + 1) * kBlock; }

    // Makes room for `more` calls behind the loaded ones; both arrays grow together.
    // Returns the new capacity when the arrays grew, 0 when they had room, -1 out of memory.
    int64_t Reserve(uint32_t more);

    // Forgets every call, the visible set, totals, dates and files.
    void Clear();
    // Clear, but the arrays stay for the next open: their pages are already mapped.
    void ClearKeepingMemory();
    // Frees the arrays of a store that holds no calls.
    void ReleaseMemory();
    // Empties the visible set and its totals; the calls stay.
    void ClearVisible();
    // Forgets the calls and the visible set but keeps the files and the memory: a file that
    // became shorter is read again from its start.
    void ForgetCalls();
    // Takes in the call written at calls[count]: the loaded dates follow it, and when shown it
    // joins the visible set and its totals.
    void AppendCall(bool shown);
    // AppendCall for each call of the batch, in order: the same dates, visible set and totals.
    void AppendCalls(const CallBatch& batch);
    // Removes these visible rows (any order; duplicates and rows past the end ignored) from the
    // visible set and its totals. The rows left keep their order.
    void HideRows(std::span<const uint32_t> rows);
    // One more open file, the last one read.
    void AddOpenFile(const QString& path);

    uint32_t count = 0;  // loaded calls
    RawArray<CallRecord> calls;
    uint32_t visibleCount = 0;
    RawArray<uint32_t> visible;
    int32_t totalDuration = 0;  // seconds, wraps like the 32-bit value it is
    double totalCost = 0;
    PackedDate earliest{};
    PackedDate latest{};
    int openFiles = 0;
    QString lastPath;
    uint32_t recordsRead = 0;  // of lastPath

    // Working memory of sorting, kept between sorts so the pages are not faulted in anew.
    RawArray<uint64_t> sortKeys;
    RawArray<uint64_t> sortScratchKeys;
    RawArray<uint32_t> sortScratchRows;
    RawArray<uint64_t> sortTextKeys;  // the text sort's keyed rows and their merge scratch

    const CallRecord& Visible(uint32_t row) const { return calls[visible[row]]; }
    // Appends a call to the visible set and adds it to the totals.
    void Show(uint32_t index)
    {
        visible[visibleCount++] = index;
        totalDuration = WrappingAdd(totalDuration, calls[index].duration);
        totalCost += calls[index].cost;
    }
};

}  // namespace korvel
