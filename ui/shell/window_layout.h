#pragma once
// Position, size and the maximised flag of the main window ("Layout" in the profile).
#include <QList>
#include <QRect>

namespace korvel {

class Profile;

struct WindowLayout {
    QRect geometry;  // the restored (normal) geometry
    bool maximize = true;
};

// Defaults: the work area, maximised. A stored size below one pixel gives the work area's.
WindowLayout LoadWindowLayout(const Profile& profile, const QRect& workArea);
void SaveWindowLayout(Profile& profile, const WindowLayout& layout);

// Where a stored (client) geometry is shown so that its title bar, titleBarHeight pixels above
// it, can be grabbed: on the work area that holds the middle of the title bar, else on the
// first one (the primary screen's), moved inside it and shrunk to it where it is larger.
QRect PlaceOnScreen(const QRect& geometry, const QList<QRect>& workAreas, int titleBarHeight);

}  // namespace korvel
