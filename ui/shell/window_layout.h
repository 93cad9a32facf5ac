#pragma once
// Position, size and the maximised flag of a window: the main window's in "Layout", the report
// preview's in "ReportLayout".
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace korvel {

class Profile;

struct WindowLayout {
    QRect geometry;  // the restored (normal) geometry
    bool maximize = true;
    bool overview = false;  // the overview dock is shown
    QByteArray docks;       // where the docks sit and their sizes (QMainWindow::saveState)
};

// Where a window keeps its layout: the section and the name of its maximised flag.
struct WindowLayoutKeys {
    QString section;
    QString maximized;
    bool withDocks = false;  // the main window's docks: "Overview" and "Docks"
};
WindowLayoutKeys MainWindowLayoutKeys();     // "Layout", "Maximize"
WindowLayoutKeys ReportPreviewLayoutKeys();  // "ReportLayout", "Maximized"

// The available area of the window's screen.
QRect WorkArea(const QWidget* window);

// Defaults: the work area, maximised. A stored size below one pixel gives the work area's.
WindowLayout LoadWindowLayout(const Profile& profile, const QRect& workArea,
                              const WindowLayoutKeys& keys = MainWindowLayoutKeys());
void SaveWindowLayout(Profile& profile, const WindowLayout& layout,
                      const WindowLayoutKeys& keys = MainWindowLayoutKeys());

// Where a stored (client) geometry is shown so that its title bar, titleBarHeight pixels above
// it, can be grabbed: on the work area that holds the middle of the title bar, else on the
// first one (the primary screen's), moved inside it and shrunk to it where it is larger.
QRect PlaceOnScreen(const QRect& geometry, const QList<QRect>& workAreas, int titleBarHeight);

}  // namespace korvel
