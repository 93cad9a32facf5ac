#include "core/platform/regular_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

bool OpenRegularFile(QFile& file, const QString& path)
{
    // Checked on the opened descriptor, so nothing can swap the file in between; opened
    // non-blocking so a FIFO without a writer does not stop us before the check.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

RegularRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    QFile file;
    if (!OpenRegularFile(file, path))
        return RegularRead::kCannotOpen;
    const qint64 size = file.size();
    if (size > maxBytes)
        return RegularRead::kTooLarge;
    bytes = file.read(size);  // what was there when opened, even if it grows meanwhile
    return RegularRead::kOk;
}

}  // namespace korvel
