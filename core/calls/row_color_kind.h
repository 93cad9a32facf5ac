#pragma once
// Which colour pair of the preferences a call's row is drawn in: incoming calls by direction,
// outgoing calls with a known or local destination by call type, every other call as unknown.
#include "core/calls/call_record.h"

#include <cstdint>

namespace korvel {

enum class RowColorKind : uint8_t {
    kIncoming,
    kLocal,
    kLongDistance,
    kInternational,
    kUserType1,
    kUserType2,
    kUserType3,
    kUserType4,
    kUnknown,
};

RowColorKind RowColorKindOf(const CallRecord& call);

}  // namespace korvel
