// The colour kind of a call's row, decided from the call alone.
#include "core/calls/row_color_kind.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct KindCase {
    const char* name;
    uint32_t direction;
    uint32_t isLocal;
    int32_t destination;
    int32_t callType;
    RowColorKind expected;
};

const KindCase kKindCases[] = {
    // Direction decides first, whatever rating found.
    {"incoming", 1, 0, -1, -1, RowColorKind::kIncoming},
    {"incoming with a known destination", 1, 0, 4, 2, RowColorKind::kIncoming},
    // Outgoing calls with a known destination, by call type.
    {"local", 0, 0, 0, 0, RowColorKind::kLocal},
    {"long distance", 0, 0, 3, 1, RowColorKind::kLongDistance},
    {"international", 0, 0, 3, 2, RowColorKind::kInternational},
    {"first user-defined type", 0, 0, 3, 3, RowColorKind::kUserType1},
    {"second user-defined type", 0, 0, 3, 4, RowColorKind::kUserType2},
    {"third user-defined type", 0, 0, 3, 5, RowColorKind::kUserType3},
    {"last user-defined type", 0, 0, 3, 6, RowColorKind::kUserType4},
    // A local call needs no destination.
    {"local call, no destination", 0, 1, -1, 0, RowColorKind::kLocal},
    {"local flag, user-defined type", 0, 1, -1, 5, RowColorKind::kUserType3},
    // Neither local nor a known destination.
    {"no destination", 0, 0, -1, 1, RowColorKind::kUnknown},
    // A call type outside the known ones.
    {"negative call type", 0, 0, 3, -1, RowColorKind::kUnknown},
    {"call type past the user-defined ones", 0, 1, 3, 7, RowColorKind::kUnknown},
    // Only 1 means incoming.
    {"other direction value", 2, 0, 3, 1, RowColorKind::kLongDistance},
};

TEST(RowColorKind, FollowsDirectionThenDestinationThenCallType)
{
    for (const KindCase& c : kKindCases) {
        CallRecord call{};
        call.direction = c.direction;
        call.isLocal = c.isLocal;
        call.destination = c.destination;
        call.callType = c.callType;
        EXPECT_EQ(c.expected, RowColorKindOf(call)) << c.name;
    }
}

}  // namespace
}  // namespace korvel
