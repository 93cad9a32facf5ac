#pragma once
// A place in the settings sheet: a page, the carrier it shows, and the record to select there.
#include "core/settings/ud_records.h"

#include <variant>

namespace korvel {

struct SheetRecord {
    int page = -1;      // CSheetUD::Page; -1 none
    int carrier = -1;   // the Carriers and Rates pages: the carrier tab
    int rateMode = -1;  // the Rates page: CPageUDRate::Mode
    int localRow = -1;  // the Rates page's local list: 0 local, 1 incoming
    // Found by its key in the page's list.
    std::variant<std::monostate, UDUser, UDTrunk, UDContact, UDProject, UDPrefix, UDDestination,
                 UDExchangeRate>
        record;
};

}  // namespace korvel
