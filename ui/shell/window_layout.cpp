#include "ui/shell/window_layout.h"

#include "core/platform/profile.h"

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
    layout.overview = profile.GetInt(kLayout, QStringLiteral("Overview"), 0) != 0;
    layout.docks =
        QByteArray::fromBase64(profile.GetString(kLayout, QStringLiteral("Docks")).toLatin1());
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
    profile.WriteInt(kLayout, QStringLiteral("Overview"), layout.overview ? 1 : 0);
    profile.WriteString(kLayout, QStringLiteral("Docks"),
                        QString::fromLatin1(layout.docks.toBase64()));
}

}  // namespace korvel
