#pragma once
// Icons of the main toolbar's commands, all from one theme so that they match: the desktop's
// icon theme when it has every one of them, else the icons drawn by the program itself. The
// report preview's commands take the desktop theme's icon, else the style's own.
#include <QIcon>

class QStyle;

namespace korvel {

// The icon-theme name a toolbar command's icon is asked for first; nullptr for a command
// without one.
const char* ToolbarIconName(int commandId);
// True when the desktop's icon theme has the icon of every toolbar command.
bool DesktopThemeHasToolbarIcons();
// The command's icon from the desktop theme when fromDesktop, else the program's own.
QIcon ToolbarIcon(int commandId, bool fromDesktop);
QIcon PreviewToolbarIcon(int commandId, const QStyle* style);

}  // namespace korvel
