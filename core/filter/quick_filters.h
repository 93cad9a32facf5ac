#pragma once
// Quick filters (commands 10010..10020): narrow the filter in force by one property of the
// selected call. The caller applies the filter afterwards, with a history entry.
#include "core/calls/call_record.h"
#include "core/filter/call_filter.h"

namespace korvel {

class CUserData;

bool IsQuickFilterCommand(int commandId);

// Whether the command is enabled; call is the selected call, nullptr when none.
bool IsQuickFilterEnabled(int commandId, const CallRecord* call, const CUserData& userData);

// Changes the fields the command sets and leaves the rest. Does nothing and returns false when
// the command is not a quick filter or is disabled for this call.
bool ApplyQuickFilter(int commandId, CallFilter& filter, const CallRecord& call,
                      const CUserData& userData);

// The overview charts' quick filters, narrowing the filter in force like the ones above.
// Department: the department test on, exact, with this name; the tests that would contradict
// it off.
void NarrowToDepartment(CallFilter& filter, const char* name);
// Starting time between firstHour:00 and lastHour:59 (hours 0..23, first <= last).
void NarrowToHours(CallFilter& filter, int firstHour, int lastHour);
// Only this call type (0..6) passes; the direction flags stay.
void NarrowToCallType(CallFilter& filter, int callType);

}  // namespace korvel
