/*
 * Converts between QColor and the packed ColorRef, which holds red in bits 0-7, green in bits 8-15
 * and blue in bits 16-23.
 */
#include "ui/widgets/color_ref.h"

namespace korvel {

QColor ToQColor(ColorRef c)
{
    return QColor(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff),
                  static_cast<int>((c >> 16) & 0xff));
}

ColorRef ToColorRef(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

}  // namespace korvel
