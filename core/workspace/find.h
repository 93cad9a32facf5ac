#pragma once
// "Find dialed number": the search state and the step to the next visible row whose dialed
// number matches the pattern. The search never wraps around.
#include <QString>

#include <cstdint>

namespace korvel {

class CallStore;

struct FindState {
    QString text;  // the last pattern; empty: nothing to find yet
    bool exact = false;
    bool fromCursor = false;  // the dialog's start choice
    int64_t position = -1;    // row of the last hit; -1 before the first row

    // After every rebuild, refresh, re-sort or clear of the list.
    void Reset() { position = -1; }
};

// Tests the visible rows after state.position. A hit becomes the position and is returned;
// without one the position becomes the last row (so the next search finds nothing either
// until the position is reset) and -1 is returned.
int64_t FindNextRow(const CallStore& store, FindState& state);

}  // namespace korvel
