#pragma once
// Which columns the calls list shows, in which order and how wide ("List" in the profile).
#include "core/calls/call_field_text.h"

namespace korvel {

class Profile;

struct ColumnLayout {
    int shown = 14;               // the first `shown` entries of order are visible
    int order[kColumnTypeCount];  // every column type exactly once
    int width[kColumnTypeCount];  // by column type, in pixels

    ColumnLayout();
    static bool RightAligned(int type);
};

// Stored values that could index outside the tables are not used: a count outside 0..19 gives
// the default count, an order with a type outside 0..18 or a repeated type gives the default
// order, a width outside 0..4000 gives the type's default width.
ColumnLayout LoadColumnLayout(const Profile& profile);
void SaveColumnLayout(Profile& profile, const ColumnLayout& layout);

}  // namespace korvel
