/*
 * Maintains the ordered list of named filters. Lookups by name go through the shared filter
 * collator, and lookups by content compare the raw filter bytes. Saving overwrites the criteria of
 * an entry with the same name instead of adding a second one.
 */
#include "core/filter/saved_filters.h"

#include "core/filter/filter_text.h"
#include "core/platform/ansi.h"

#include <cstring>

namespace korvel {

QString SavedFilterName(const SavedFilter& saved) { return AnsiToQString(saved.name); }

int FindSavedFilterByName(const std::vector<SavedFilter>& list, const QString& name)
{
    if (name.isEmpty())
        return -1;
    const QCollator& collator = FilterCollator();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (TextEquals(collator, SavedFilterName(list[i]), name))
            return static_cast<int>(i);
    }
    return -1;
}

int FindSavedFilterByContent(const std::vector<SavedFilter>& list, const CallFilter& filter)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The whole record is compared byte for byte. Equal texts still differ here if the bytes
        // after their NUL differ.
        if (std::memcmp(&list[i].filter, &filter, sizeof filter) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int SaveFilterAs(std::vector<SavedFilter>& list, const QString& name, const CallFilter& filter)
{
    SavedFilter entry{};
    QStringToAnsi(name, entry.name);
    // The check runs after conversion, so a name that converts to no bytes stores nothing.
    if (entry.name[0] == 0)
        return -1;
    entry.filter = filter;
    // The lookup uses the converted, possibly shortened name, so the duplicate test matches what
    // would be stored.
    const int existing = FindSavedFilterByName(list, SavedFilterName(entry));
    if (existing >= 0) {
        list[existing].filter = filter;
        return existing;
    }
    list.push_back(entry);
    return static_cast<int>(list.size()) - 1;
}

bool DeleteSavedFilter(std::vector<SavedFilter>& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return false;
    list.erase(list.begin() + index);
    return true;
}

}  // namespace korvel
