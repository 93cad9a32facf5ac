#include "ui/calls_list/row_colors.h"

namespace korvel {

RowColors RowColorsOf(const CallRecord& call, const Preferences& prefs)
{
    if (call.direction == 1)
        return {prefs.colorIn, prefs.backIn};
    if (call.isLocal || call.destination >= 0) {
        const int type = call.callType;
        if (type >= 0 && type <= 2)
            return {prefs.colorOut[type], prefs.backOut[type]};
        if (type >= 3 && type <= 6)
            return {prefs.colorUser[type - 3], prefs.backUser[type - 3]};
    }
    return {prefs.colorUnknown, prefs.backUnknown};
}

}  // namespace korvel
