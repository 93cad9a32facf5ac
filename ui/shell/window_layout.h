#pragma once
// Position, size and the maximised flag of the main window ("Layout" in the profile).
#include <QByteArray>
#include <QRect>

namespace korvel {

class Profile;

struct WindowLayout {
    QRect geometry;  // the restored (normal) geometry
    bool maximize = true;
    bool overview = false;  // the overview dock is shown
    QByteArray docks;       // where the docks sit and their sizes (QMainWindow::saveState)
};

// Defaults: the work area, maximised. A stored size below one pixel gives the work area's.
WindowLayout LoadWindowLayout(const Profile& profile, const QRect& workArea);
void SaveWindowLayout(Profile& profile, const WindowLayout& layout);

}  // namespace korvel
