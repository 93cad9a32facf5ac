#pragma once
// Sorting rows by 64-bit keys: least-significant-byte radix passes, skipping the bytes in
// which every key agrees (dates of one month share their high bytes).
#include <cstddef>
#include <cstdint>

namespace korvel {

// Sorts keys ascending and moves rows along; scratch arrays hold n entries each.
// Stable; result ends in keys/rows.
void RadixSortRows(uint64_t* keys, uint32_t* rows, uint64_t* scratchKeys, uint32_t* scratchRows,
                   std::size_t n);

}  // namespace korvel
