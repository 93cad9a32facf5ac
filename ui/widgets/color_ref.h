#pragma once
// A stored colour (red in the lowest byte) and the QColor that shows it.
#include "core/prefs/preferences.h"

#include <QColor>

namespace korvel {

QColor ToQColor(ColorRef c);
ColorRef ToColorRef(const QColor& c);

}  // namespace korvel
