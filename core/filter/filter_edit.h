#pragma once
// What the filter editor edits: private copies of the current filter, the saved filters and
// the default filter name. Nothing reaches the filter state before the editor's OK.
#include "core/filter/call_filter.h"

#include <QString>

#include <vector>

namespace korvel {

struct FilterEdit {
    CallFilter filter{};
    std::vector<SavedFilter> saved;
    QString defaultName;
    // A saved filter was added, replaced or deleted: filter.dat is written on OK.
    bool listChanged = false;

    // Stores the edited filter under name (see SaveFilterAs: an existing name is replaced in
    // place, a new one appended). The index of the entry, -1 for an empty name.
    int SaveAs(const QString& name);
    // Entry index becomes the edited filter; a date bound the saved filter has off keeps the
    // edited filter's date, so the disabled pickers keep showing the loaded period.
    bool Load(int index);
    bool Delete(int index);
    void Reset() { ResetFilter(filter); }
};

}  // namespace korvel
