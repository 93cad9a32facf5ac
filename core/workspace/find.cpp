/*
 * Converts the pattern once into the ANSI form that MatchNumberPattern takes, then scans the
 * visible rows forward from the last hit. state.position carries the search from one call to the
 * next.
 */
#include "core/workspace/find.h"

#include "core/calls/call_store.h"
#include "core/filter/number_pattern.h"
#include "core/platform/ansi.h"

#include <QByteArray>

namespace korvel {

int64_t FindNextRow(const CallStore& store, FindState& state)
{
    // One byte more than the pattern's character count; the length used for matching is then
    // measured by AnsiLength inside that buffer, not taken from text.size().
    QByteArray pattern(state.text.size() + 1, '\0');
    QStringToAnsi(state.text, pattern.data(), static_cast<std::size_t>(pattern.size()));
    const std::size_t patternLength =
        AnsiLength(pattern.constData(), static_cast<std::size_t>(pattern.size()));

    const int64_t count = store.visibleCount;
    // A position of -1 starts the scan at row 0. A hit at row 5 makes the next call start at row
    // 6.
    for (int64_t row = state.position < 0 ? 0 : state.position + 1; row < count; ++row) {
        const CallRecord& call = store.Visible(static_cast<uint32_t>(row));
        if (MatchNumberPattern(call.dialedNumber, sizeof call.dialedNumber, pattern.constData(),
                               patternLength, state.exact)) {
            state.position = row;
            return row;
        }
    }
    state.position = count - 1;
    return -1;
}

}  // namespace korvel
