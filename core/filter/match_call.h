#pragma once
// The one test of a call against a filter, written straight from the filter's fields. It reads
// texts and asks the collator per call, so lists and reports use FilterMatcher, which gives the
// same answers from tables prepared once.
#include "core/calls/call_record.h"
#include "core/filter/call_filter.h"

namespace korvel {

class CUserData;

// The 20 steps in order, before inversion; the first that fails rejects the call. A record
// index outside its set counts as none (-1).
bool MatchCall(const CallFilter& filter, const CallRecord& call, const CUserData& userData);

// Whether the list shows the call: every call while the filter is not active, else the
// result of MatchCall, negated by invert.
bool IsCallVisible(const CallFilter& filter, const CallRecord& call, const CUserData& userData);

}  // namespace korvel
