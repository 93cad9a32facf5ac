#pragma once
// Icons of the main toolbar's and the report preview's commands: the desktop theme's icon when
// there is one, else the style's own.
#include <QIcon>

class QStyle;

namespace korvel {

QIcon ToolbarIcon(int commandId, const QStyle* style);

}  // namespace korvel
