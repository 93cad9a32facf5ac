#pragma once
// Ordering the ties of a key that is already in order: after an open the calls come in time
// order, so only the calls of one minute still need ordering by the second key.
#include <cstddef>
#include <cstdint>

namespace korvel {

// primary must be non-decreasing. Stable-sorts every run of equal primary keys by secondary,
// moving rows along, so the result is the stable sort by (primary, secondary). Short runs are
// sorted in parallel slices; long ones by the radix sort. Both primary and scratchRows (n
// entries) serve as scratch: primary holds no keys afterwards.
void SortTiesBySecondary(uint64_t* primary, uint64_t* secondary, uint32_t* rows,
                         uint32_t* scratchRows, std::size_t n);

}  // namespace korvel
