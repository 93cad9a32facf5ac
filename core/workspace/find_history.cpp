/*
 * Keeps the search history in one profile section as a count plus numbered string entries. Adding
 * a pattern writes the whole list again under a single ProfileUpdate.
 */
#include "core/workspace/find_history.h"

#include "core/platform/profile.h"

#include <algorithm>

namespace korvel {
namespace {
const QString kSection = QStringLiteral("MRU");
const QString kSize = QStringLiteral("Size");

QString EntryKey(int i) { return QStringLiteral("Str%1").arg(i); }
}  // namespace

QStringList LoadSearchHistory(const Profile& profile)
{
    const int stored = static_cast<int>(profile.Keys(kSection).size());
    // Size is clamped to the range 0 through the number of keys in the section. For example, a
    // Size of 20 with 12 stored keys reads 12 entries, and a negative Size reads none.
    const int size = std::clamp(profile.GetInt(kSection, kSize, 0), 0, stored);
    QStringList history;
    for (int i = 0; i < size; ++i)
        history.append(profile.GetString(kSection, EntryKey(i)));
    return history;
}

void AddToSearchHistory(Profile& profile, QStringList& history, const QString& pattern)
{
    if (history.contains(pattern, Qt::CaseSensitive))
        return;
    history.prepend(pattern);
    // With 16 entries already stored, the new pattern makes 17, so the oldest one at the end is
    // dropped.
    if (history.size() > kMaxSearchHistory)
        history.resize(kMaxSearchHistory);
    const int size = static_cast<int>(history.size());
    ProfileUpdate update(profile);
    profile.WriteInt(kSection, kSize, size);
    for (int i = 0; i < size; ++i)
        profile.WriteString(kSection, EntryKey(i), history[i]);
}

}  // namespace korvel
