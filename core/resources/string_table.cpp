/*
 * Keeps the built-in strings in one sorted constant array and looks texts up by id with a binary
 * search.
 */
#include "core/resources/string_table.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr StringEntry kStrings[] = {
    {21101, "All files"},
    {21102, "Text files"},
    {21103, "CSV files"},
    {21104, "Call database files"},
    {21105, "Language files"},
};

}  // namespace

std::span<const StringEntry> StringTable() { return kStrings; }

QString BuiltInText(int id)
{
    const auto table = StringTable();
    // lower_bound needs kStrings ascending by id; an id absent from the table yields an empty
    // QString.
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringEntry& e, int key) { return e.id < key; });
    if (it == table.end() || it->id != id)
        return {};
    return QString::fromUtf8(it->text);
}

}  // namespace korvel
