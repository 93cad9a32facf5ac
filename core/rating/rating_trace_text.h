#pragma once
// The readable, translated text of a rating trace: one line per step, the cost last.
#include "core/calls/call_field_text.h"
#include "core/rating/rating_trace.h"

#include <QStringList>

#include <vector>

namespace korvel {

// call: the call as the traced rating left it (names are looked up through its fields).
// stepOfLine, when given, receives for every line the index of the step that wrote it.
QStringList FormatRatingTrace(const RatingTrace& trace, const CallTextContext& ctx,
                              const CallRecord& call, std::vector<int>* stepOfLine = nullptr);

}  // namespace korvel
