#pragma once
// The colours of a calls list row: by direction, then call type for calls with a known or local
// destination, else the colours of unknown destinations.
#include "core/calls/call_record.h"
#include "core/prefs/preferences.h"

#include <QColor>

namespace korvel {

struct RowColors {
    ColorRef text = 0;
    ColorRef back = kWhite;
    // White means the list's own background: the row sets no background of its own.
    bool HasBackground() const { return back != kWhite; }
};

RowColors RowColorsOf(const CallRecord& call, const Preferences& prefs);

// A stored colour (red in the lowest byte) as a QColor.
QColor ToQColor(ColorRef c);

}  // namespace korvel
