#include "core/platform/atomic_save.h"

namespace korvel {
namespace {

// A QSaveFile opened buffered can lose the failure of its last buffered write and commit a cut
// file, so the file is opened unbuffered and the gathering is done here, where every write of
// the gathered bytes is checked.
constexpr qsizetype kGather = 64 << 10;

}  // namespace

AtomicSave::AtomicSave(const QString& path)
    : file_(path)
{}

AtomicSave::~AtomicSave()
{
    if (file_.isOpen())
        file_.cancelWriting();
}

bool AtomicSave::Open()
{
    failed_ = !file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return !failed_;
}

bool AtomicSave::WriteThrough(const char* data, qint64 size)
{
    // A short count without an error is how a full disk shows after part of a write.
    if (!failed_ && size > 0 && file_.write(data, size) != size)
        failed_ = true;
    return !failed_;
}

bool AtomicSave::Write(const void* data, qint64 size)
{
    if (failed_ || !file_.isOpen()) {
        failed_ = true;
        return false;
    }
    if (size <= 0)
        return true;
    const auto* bytes = static_cast<const char*>(data);
    if (pending_.size() + size < kGather) {
        pending_.append(bytes, static_cast<qsizetype>(size));
        return true;
    }
    const bool ok = WriteThrough(pending_.constData(), pending_.size());
    pending_.clear();
    return ok && WriteThrough(bytes, size);
}

bool AtomicSave::Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }

bool AtomicSave::Commit()
{
    if (!file_.isOpen())
        return false;
    const bool written = WriteThrough(pending_.constData(), pending_.size());
    pending_.clear();
    if (!written || !file_.flush()) {
        Cancel();
        return false;
    }
    if (!file_.commit()) {
        failed_ = true;
        return false;
    }
    return true;
}

void AtomicSave::Cancel()
{
    failed_ = true;
    pending_.clear();
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();  // refused after the cancel; removes the temporary file now
    }
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicSave save(path);
    return save.Open() && save.Write(bytes) && save.Commit();
}

}  // namespace korvel
