#pragma once
// The colours of a calls list row: the preferences' colour pair of the row's kind.
#include "core/calls/row_color_kind.h"
#include "core/prefs/preferences.h"

namespace korvel {

struct RowColors {
    ColorRef text = 0;
    ColorRef back = kWhite;
    // White means the list's own background: the row sets no background of its own.
    bool HasBackground() const { return back != kWhite; }
};

RowColors RowColorsOf(RowColorKind kind, const Preferences& prefs);

}  // namespace korvel
