#pragma once
// The order of a call by a column type as one 64-bit number, for the types whose order is a
// plain number. The list's comparison, its full sort, the insertion of refreshed rows and the
// report sorts all read it, so they order calls alike.
#include "core/calls/call_record.h"

#include <cstdint>

namespace korvel {

// False for the types compared as text (dialed number, account code, contact).
bool HasNumericSortKey(int type);

// Order-preserving: a < b exactly when key(a) < key(b). Costs count in whole hundredths
// (rounded), so costs a cent or more apart never tie and costs in one hundredth always do.
// 0 for the text types and for types out of range.
uint64_t NumericSortKey(const CallRecord& call, int type);

}  // namespace korvel
