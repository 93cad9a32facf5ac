#pragma once
// The workstation profile: an INI file read and written with the rules of the Windows
// private-profile functions, so files carried over from the old program keep working.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel {

class Notifier;

// Far above what the program writes; a bigger "profile" is something else.
inline constexpr qint64 kMaxProfileBytes = 4 << 20;

class Profile {
public:
    Profile() = default;
    explicit Profile(const QString& path);

    // Binds to a file and reads it; a missing or unreadable file is an empty profile. One that
    // is no regular file or larger than any profile (kMaxProfileBytes) is also never written
    // over: every write then fails.
    void Open(const QString& path);
    const QString& Path() const { return path_; }

    // Optional blanks, an optional sign and the leading digits; the default when there are none.
    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    QString GetString(const QString& section, const QString& key,
                      const QString& defaultValue = QString()) const;
    bool HasKey(const QString& section, const QString& key) const;
    QStringList Keys(const QString& section) const;

    // Each write updates the file at once (atomically); false when the file could not be written.
    bool WriteInt(const QString& section, const QString& key, int value);
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool RemoveKey(const QString& section, const QString& key);
    bool RemoveSection(const QString& section);

    // Writes between Begin and End reach the file once, at the outermost End, which returns
    // whether that save succeeded.
    void BeginUpdate() { ++updateDepth_; }
    bool EndUpdate();

    // Where a failed save is shown (messageId, the path as %1): once, until a save succeeds
    // again, so a full disk gives one message and not one per setting. nullptr: only returned.
    void ReportFailuresTo(Notifier* notifier, int messageId);
    Notifier* FailureNotifier() const { return notifier_; }

private:
    struct Location {
        qsizetype sectionLine = -1;  // the "[section]" line
        qsizetype endLine = -1;      // one past the section's last line
        qsizetype keyLine = -1;
    };
    Location Find(const QString& section, const QString& key) const;
    bool Save();

    QString path_;
    QList<QByteArray> lines_;  // the file as read, without line ends
    int updateDepth_ = 0;
    bool dirty_ = false;
    bool keepFile_ = false;
    Notifier* notifier_ = nullptr;
    int failureMessage_ = 0;
    bool failureShown_ = false;
};

// Groups the writes of a scope into one save of the file.
class ProfileUpdate {
public:
    explicit ProfileUpdate(Profile& profile)
        : profile_(profile)
    {
        profile_.BeginUpdate();
    }
    ~ProfileUpdate() { profile_.EndUpdate(); }
    ProfileUpdate(const ProfileUpdate&) = delete;
    ProfileUpdate& operator=(const ProfileUpdate&) = delete;

private:
    Profile& profile_;
};

// The profile of this program: korvel.ini in the home folder.
Profile& AppProfile();

}  // namespace korvel
