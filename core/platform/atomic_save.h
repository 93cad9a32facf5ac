#pragma once
// Saving a file so that the old one stays whole until every byte of the new one is written.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace korvel {

// Writes go to a temporary file beside the target, which replaces the target only on Commit and
// only when every write reached it. A write that fails (a full disk, a size limit) makes every
// later write and the Commit fail; the temporary file is then removed.
class AtomicSave {
public:
    explicit AtomicSave(const QString& path);
    ~AtomicSave();
    AtomicSave(const AtomicSave&) = delete;
    AtomicSave& operator=(const AtomicSave&) = delete;

    // False when the temporary file cannot be created.
    bool Open();
    bool Write(const void* data, qint64 size);
    bool Write(const QByteArray& bytes);
    // True only when the file now holds exactly what was written.
    bool Commit();
    void Cancel();
    bool Failed() const { return failed_; }

private:
    bool WriteThrough(const char* data, qint64 size);

    QSaveFile file_;
    QByteArray pending_;  // small writes gathered into few large ones
    bool failed_ = false;
};

// Opens, writes and commits in one go.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace korvel
