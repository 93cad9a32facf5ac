#pragma once
// The patterns searched before (profile section "MRU"), newest first.
#include <QStringList>

namespace korvel {

class Profile;

inline constexpr int kMaxSearchHistory = 16;

// "Size" entries "Str0".."Str<Size-1>"; a count beyond the keys really stored is not trusted.
QStringList LoadSearchHistory(const Profile& profile);

// A pattern not yet in the history (case-sensitive) goes to the front and at most the first
// kMaxSearchHistory entries are written back; a known pattern leaves history and profile alone.
void AddToSearchHistory(Profile& profile, QStringList& history, const QString& pattern);

}  // namespace korvel
