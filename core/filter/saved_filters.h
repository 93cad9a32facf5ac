#pragma once
// The list of named filters, in the order of filter.dat.
#include "core/filter/call_filter.h"

#include <QString>

#include <vector>

namespace korvel {

// The "Apply Filter" popup offers the first this many saved filters (commands 9000..9029).
inline constexpr int kMaxApplyFilterEntries = 30;

QString SavedFilterName(const SavedFilter& saved);

// The first saved filter whose name equals name under the locale collation (case-sensitive);
// -1 when there is none. An empty name means "no filter" and finds nothing.
int FindSavedFilterByName(const std::vector<SavedFilter>& list, const QString& name);

// The first saved filter whose 960 criteria bytes equal filter's; -1 when there is none.
int FindSavedFilterByContent(const std::vector<SavedFilter>& list, const CallFilter& filter);

// "Save As": stores filter under name, cut to the 63 bytes the record holds. A name that is
// already in the list gets the new criteria in its place, so names stay unique; any other name
// is appended. Returns the entry's index, -1 for an empty name (nothing stored).
int SaveFilterAs(std::vector<SavedFilter>& list, const QString& name, const CallFilter& filter);

// Removes entry index; later entries move up. False when index is outside the list.
bool DeleteSavedFilter(std::vector<SavedFilter>& list, int index);

}  // namespace korvel
