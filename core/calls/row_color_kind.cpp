#include "core/calls/row_color_kind.h"

namespace korvel {

RowColorKind RowColorKindOf(const CallRecord& call)
{
    if (call.direction == 1)
        return RowColorKind::kIncoming;
    if (call.isLocal || call.destination >= 0) {
        const int type = call.callType;
        // Call types 0..6 follow the kinds from kLocal on, user-defined types included.
        if (type >= 0 && type <= 6)
            return static_cast<RowColorKind>(static_cast<int>(RowColorKind::kLocal) + type);
    }
    return RowColorKind::kUnknown;
}

}  // namespace korvel
