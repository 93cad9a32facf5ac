#pragma once
// The program's icon, drawn in code: the window icon and the About box's picture.
#include <QIcon>
#include <QPixmap>

namespace korvel {

QPixmap AppPixmap(int size);
QIcon AppIcon();

}  // namespace korvel
