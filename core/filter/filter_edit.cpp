/*
 * Applies editor actions to the editor's private copies. Saving and deleting go through the
 * saved-filter helpers and mark the list changed only when they succeed. Loading copies a saved
 * entry into the edited filter.
 */
#include "core/filter/filter_edit.h"

#include "core/filter/saved_filters.h"

namespace korvel {

int FilterEdit::SaveAs(const QString& name)
{
    const int index = SaveFilterAs(saved, name, filter);
    if (index >= 0)
        listChanged = true;
    return index;
}

bool FilterEdit::Load(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= saved.size())
        return false;
    const CallFilter& chosen = saved[static_cast<std::size_t>(index)].filter;
    // The current dates are kept before the copy overwrites them.
    const PackedDateTime from = filter.dateFrom;
    const PackedDateTime to = filter.dateTo;
    filter = chosen;
    if (!chosen.dateFromOn)
        filter.dateFrom = from;
    if (!chosen.dateToOn)
        filter.dateTo = to;
    return true;
}

bool FilterEdit::Delete(int index)
{
    if (!DeleteSavedFilter(saved, index))
        return false;
    listChanged = true;
    return true;
}

}  // namespace korvel
