#pragma once
// Reading the program's own files without hanging or growing without end on something that is
// not a file: a FIFO would wait for a writer, a device like /dev/zero never ends.
#include <QByteArray>
#include <QString>

class QFile;

namespace korvel {

// Opens path for reading only when it is a regular file; anything else fails at once.
bool OpenRegularFile(QFile& file, const QString& path);

enum class RegularRead {
    kOk,
    kCannotOpen,  // missing, unreadable, or not a regular file
    kTooLarge,    // larger than the format allows; nothing read
};

// The whole of a regular file no larger than maxBytes.
RegularRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

}  // namespace korvel
