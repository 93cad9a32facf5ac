#pragma once
// The program's own toolbar icons, drawn as lines and shapes at whatever size is asked for, so
// that they match each other and stay sharp on every screen.
#include <QIcon>

namespace korvel {

// The icon of a freedesktop icon name the toolbar uses; a null icon for any other name.
QIcon BundledIcon(const char* themeName);

}  // namespace korvel
