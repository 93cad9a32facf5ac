/*
 * Picks a row kind's text and background colours from the preferences. Outgoing and user kinds
 * index their arrays by their distance from the first kind of their group, which relies on the
 * enum keeping them in this order.
 */
#include "ui/calls_list/row_colors.h"

namespace korvel {

RowColors RowColorsOf(RowColorKind kind, const Preferences& prefs)
{
    switch (kind) {
    case RowColorKind::kIncoming: return {prefs.colorIn, prefs.backIn};
    case RowColorKind::kLocal:
    case RowColorKind::kLongDistance:
    case RowColorKind::kInternational: {
        const int i = static_cast<int>(kind) - static_cast<int>(RowColorKind::kLocal);
        return {prefs.colorOut[i], prefs.backOut[i]};
    }
    case RowColorKind::kUserType1:
    case RowColorKind::kUserType2:
    case RowColorKind::kUserType3:
    case RowColorKind::kUserType4: {
        const int i = static_cast<int>(kind) - static_cast<int>(RowColorKind::kUserType1);
        return {prefs.colorUser[i], prefs.backUser[i]};
    }
    case RowColorKind::kUnknown: break;
    }
    // kUnknown and any value outside the cases get the unknown pair.
    return {prefs.colorUnknown, prefs.backUnknown};
}

}  // namespace korvel
