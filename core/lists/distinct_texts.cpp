/*
 * Builds the sorted, de-duplicated drop-down choices from one text field of each record in a
 * CUserData set. Each public function hands the shared template its record vector and a lambda
 * that returns a reference to the stored char array. The template first de-duplicates by raw bytes
 * and converts only those texts. It then sorts them under the locale's case-sensitive collation
 * and drops neighbours that collate equal.
 */
#include "core/lists/distinct_texts.h"

#include "core/platform/ansi.h"
#include "core/settings/user_data.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace korvel {
namespace {

template <class Record, class Field>
QStringList Distinct(const std::vector<Record>& set, Field field)
{
    // Equal bytes first, cheaply: only the distinct texts are converted and collated.
    QStringList texts;
    // The views point into the records' own arrays, so they stay valid only while set is unchanged
    // during this call.
    std::unordered_set<std::string_view> seen;
    for (const Record& record : set) {
        const auto& text = field(record);
        // sizeof text is the array size because the lambda returns a reference to the array, so
        // strnlen stays inside the field even when it is unterminated.
        if (seen.insert(std::string_view(text, strnlen(text, sizeof text))).second)
            texts.append(AnsiToQString(text));
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    // Texts with different bytes can still collate equal; std::unique keeps the first of each run,
    // so it needs the sort above to make such texts adjacent.
    texts.erase(std::unique(texts.begin(), texts.end(),
                            [&](const QString& a, const QString& b) {
                                return collator.compare(a, b) == 0;
                            }),
                texts.end());
    return texts;
}

}  // namespace

QStringList DistinctDepartments(const CUserData& data)
{
    return Distinct(
        data.users, [](const UDUser& u) -> const auto& { return u.department; });
}

QStringList DistinctTrunkGroups(const CUserData& data)
{
    return Distinct(
        data.trunks, [](const UDTrunk& t) -> const auto& { return t.group; });
}

QStringList DistinctContactNames(const CUserData& data)
{
    // The size check comes before any scan, so a large phone book costs nothing and the drop-down
    // gets no choices.
    if (data.contacts.size() > static_cast<std::size_t>(kMaxContactNameList))
        return {};
    return Distinct(
        data.contacts, [](const UDContact& c) -> const auto& { return c.name; });
}

QStringList DistinctProjectNames(const CUserData& data)
{
    return Distinct(
        data.projects, [](const UDProject& p) -> const auto& { return p.name; });
}

QStringList DistinctCountries(const CUserData& data)
{
    return Distinct(
        data.destinations, [](const UDDestination& d) -> const auto& { return d.country; });
}

}  // namespace korvel
