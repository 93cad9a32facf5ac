/*
 * Reads and writes a window's restored geometry and maximised flag in the profile section named by
 * WindowLayoutKeys, and fits a stored geometry onto an available screen area. The main window's
 * keys also carry the overview flag and the dock state, stored as base64 text. The preview's keys
 * leave withDocks false, so those two are neither read nor written for it.
 */
#include "ui/shell/window_layout.h"

#include "core/platform/profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace korvel {

QRect WorkArea(const QWidget* window)
{
    // Falls back to the primary screen, and to a fixed 1024x768 area when there is no screen at
    // all.
    QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

WindowLayoutKeys MainWindowLayoutKeys()
{
    return {QStringLiteral("Layout"), QStringLiteral("Maximize"), true};
}

WindowLayoutKeys ReportPreviewLayoutKeys()
{
    return {QStringLiteral("ReportLayout"), QStringLiteral("Maximized")};
}

WindowLayout LoadWindowLayout(const Profile& profile, const QRect& workArea,
                              const WindowLayoutKeys& keys)
{
    const QString& section = keys.section;
    WindowLayout layout;
    const int left = profile.GetInt(section, QStringLiteral("Left"), workArea.left());
    const int top = profile.GetInt(section, QStringLiteral("Top"), workArea.top());
    int width = profile.GetInt(section, QStringLiteral("Width"), workArea.width());
    int height = profile.GetInt(section, QStringLiteral("Height"), workArea.height());
    // A stored width or height of zero or less takes the work area's value; left and top are used
    // as stored.
    if (width < 1)
        width = workArea.width();
    if (height < 1)
        height = workArea.height();
    layout.geometry = QRect(left, top, width, height);
    // A missing key reads as 1, so a window with no stored layout opens maximised.
    layout.maximize = profile.GetInt(section, keys.maximized, 1) != 0;
    if (keys.withDocks) {
        layout.overview = profile.GetInt(section, QStringLiteral("Overview"), 0) != 0;
        layout.docks =
            QByteArray::fromBase64(profile.GetString(section, QStringLiteral("Docks")).toLatin1());
    }
    return layout;
}

void SaveWindowLayout(Profile& profile, const WindowLayout& layout, const WindowLayoutKeys& keys)
{
    const QString& section = keys.section;
    // update stays alive until the function returns, so it spans all the writes.
    ProfileUpdate update(profile);
    profile.WriteInt(section, QStringLiteral("Left"), layout.geometry.left());
    profile.WriteInt(section, QStringLiteral("Top"), layout.geometry.top());
    profile.WriteInt(section, QStringLiteral("Width"), layout.geometry.width());
    profile.WriteInt(section, QStringLiteral("Height"), layout.geometry.height());
    profile.WriteInt(section, keys.maximized, layout.maximize ? 1 : 0);
    if (keys.withDocks) {
        profile.WriteInt(section, QStringLiteral("Overview"), layout.overview ? 1 : 0);
        profile.WriteString(section, QStringLiteral("Docks"),
                            QString::fromLatin1(layout.docks.toBase64()));
    }
}

QRect PlaceOnScreen(const QRect& geometry, const QList<QRect>& workAreas, int titleBarHeight)
{
    if (workAreas.isEmpty())
        return geometry;
    // Geometry (100, 50, 800x600) with titleBarHeight 30 gives the point (499, 35).
    const QPoint titleMiddle(geometry.center().x(), geometry.top() - titleBarHeight / 2);
    QRect area = workAreas.constFirst();
    for (const QRect& a : workAreas) {
        if (a.contains(titleMiddle)) {
            area = a;
            break;
        }
    }
    // Width and height shrink to the area, and the height leaves room for the title bar. With area
    // (0, 0, 1920x1040), title bar 30 and geometry (1500, 10, 800x600), left is clamped to 1120
    // and top is raised from 10 to 30. The min and max keep each clamp's lower bound at or below
    // its upper bound.
    const int width = std::min(geometry.width(), area.width());
    const int height = std::min(geometry.height(), std::max(1, area.height() - titleBarHeight));
    const int left = std::clamp(geometry.left(), area.left(), area.right() + 1 - width);
    const int top = std::clamp(geometry.top(), std::min(area.top() + titleBarHeight, area.bottom()),
                               std::max(area.top() + titleBarHeight, area.bottom() + 1 - height));
    return QRect(left, top, width, height);
}

}  // namespace korvel
