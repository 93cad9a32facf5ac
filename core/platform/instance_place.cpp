/*
 * Names the lock file and socket of one running instance. InstancePlaceIn hashes the cleaned home
 * path and the display name with SHA-256 and keeps 16 hex digits, so every instance for the same
 * home and display finds the same two files. The folder comes from XDG_RUNTIME_DIR, or else from a
 * per-user folder under /tmp that must pass ownership and permission checks.
 */
#include "core/platform/instance_place.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QStandardPaths>
#endif

namespace korvel {

InstancePlace InstancePlaceIn(const QString& runtimeFolder, const QString& home,
                              const QString& display)
{
    // With no runtime folder the place is empty, which callers see as an empty lockPath.
    if (runtimeFolder.isEmpty())
        return {};
    // Short enough for a socket path (108 bytes) under any usual runtime folder.
    const QByteArray key = QCryptographicHash::hash(
        (QDir::cleanPath(home) + u'\n' + display).toUtf8(), QCryptographicHash::Sha256);
    // For example, this gives <runtime>/korvel-<16 hex digits>.lock and the same base with
    // .socket.
    const QString base =
        QDir(runtimeFolder)
            .filePath(QStringLiteral("korvel-") + QString::fromLatin1(key.toHex().left(16)));
    return {base + QStringLiteral(".lock"), base + QStringLiteral(".socket")};
}

QString UserRuntimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
#ifdef Q_OS_UNIX
    return PrivateFolderIn(QStringLiteral("/tmp"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

QString PrivateFolderIn(const QString& parent)
{
#ifdef Q_OS_UNIX
    const QString path =
        QDir(parent).filePath(QStringLiteral("korvel-") + QString::number(getuid()));
    const QByteArray native = QFile::encodeName(path);
    ::mkdir(native.constData(), 0700);
    struct stat info {};
    // lstat is used rather than stat, so a symlink fails the directory check. Any group or other
    // permission bit rejects the folder too.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != getuid() || (info.st_mode & 077) != 0)
        return {};
    return path;
#else
    Q_UNUSED(parent);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

QString DisplayName()
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    return wayland.isEmpty() ? qEnvironmentVariable("DISPLAY") : wayland;
}

InstancePlace CurrentInstancePlace(const QString& home)
{
    // The canonical path makes a symlinked home and its target give the same place. When the home
    // does not exist, the path is used as given.
    const QString canonical = QFileInfo(home).canonicalFilePath();
    return InstancePlaceIn(UserRuntimeFolder(), canonical.isEmpty() ? home : canonical,
                           DisplayName());
}

}  // namespace korvel
