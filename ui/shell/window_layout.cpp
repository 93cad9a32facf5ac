#include "ui/shell/window_layout.h"

#include "core/platform/profile.h"

#include <algorithm>

namespace korvel {

namespace {
const QString kLayout = QStringLiteral("Layout");
}

WindowLayout LoadWindowLayout(const Profile& profile, const QRect& workArea)
{
    WindowLayout layout;
    const int left = profile.GetInt(kLayout, QStringLiteral("Left"), workArea.left());
    const int top = profile.GetInt(kLayout, QStringLiteral("Top"), workArea.top());
    int width = profile.GetInt(kLayout, QStringLiteral("Width"), workArea.width());
    int height = profile.GetInt(kLayout, QStringLiteral("Height"), workArea.height());
    if (width < 1)
        width = workArea.width();
    if (height < 1)
        height = workArea.height();
    layout.geometry = QRect(left, top, width, height);
    layout.maximize = profile.GetInt(kLayout, QStringLiteral("Maximize"), 1) != 0;
    return layout;
}

void SaveWindowLayout(Profile& profile, const WindowLayout& layout)
{
    ProfileUpdate update(profile);
    profile.WriteInt(kLayout, QStringLiteral("Left"), layout.geometry.left());
    profile.WriteInt(kLayout, QStringLiteral("Top"), layout.geometry.top());
    profile.WriteInt(kLayout, QStringLiteral("Width"), layout.geometry.width());
    profile.WriteInt(kLayout, QStringLiteral("Height"), layout.geometry.height());
    profile.WriteInt(kLayout, QStringLiteral("Maximize"), layout.maximize ? 1 : 0);
}

QRect PlaceOnScreen(const QRect& geometry, const QList<QRect>& workAreas, int titleBarHeight)
{
    if (workAreas.isEmpty())
        return geometry;
    const QPoint titleMiddle(geometry.center().x(), geometry.top() - titleBarHeight / 2);
    QRect area = workAreas.constFirst();
    for (const QRect& a : workAreas) {
        if (a.contains(titleMiddle)) {
            area = a;
            break;
        }
    }
    const int width = std::min(geometry.width(), area.width());
    const int height = std::min(geometry.height(), std::max(1, area.height() - titleBarHeight));
    const int left = std::clamp(geometry.left(), area.left(), area.right() + 1 - width);
    const int top = std::clamp(geometry.top(), std::min(area.top() + titleBarHeight, area.bottom()),
                               std::max(area.top() + titleBarHeight, area.bottom() + 1 - height));
    return QRect(left, top, width, height);
}

}  // namespace korvel
