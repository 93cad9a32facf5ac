#pragma once
// Where one running instance keeps its lock and its hand-over socket: a folder only this user
// can enter, and names that tell apart the home folders (each has its own settings database)
// and the displays of the user.
#include <QString>

namespace korvel {

struct InstancePlace {
    QString lockPath;    // empty when no private folder could be had
    QString serverName;  // an absolute socket path
};

// Pure: the same home and display give the same place, any other gives another one.
InstancePlace InstancePlaceIn(const QString& runtimeFolder, const QString& home,
                              const QString& display);

// The user's runtime folder: $XDG_RUNTIME_DIR when set, else PrivateFolderIn("/tmp").
QString UserRuntimeFolder();

// parent/korvel-<uid>, created 0700 when missing; empty when it is not a real folder of this
// user that no one else can enter (a symlink or a folder planted by someone else).
QString PrivateFolderIn(const QString& parent);

// WAYLAND_DISPLAY, else DISPLAY, else empty.
QString DisplayName();

// This process's place: the user's runtime folder, the home folder as the file system names
// it (a symlinked path is the same home) and this display.
InstancePlace CurrentInstancePlace(const QString& home);

}  // namespace korvel
