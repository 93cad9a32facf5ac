/*
 * Maps a record that a cost explanation traced back to onto the settings sheet page and record to
 * open for it. Table records carry a copy of the user data entry at the traced index. Prefix and
 * rate steps also carry the carrier, and rate steps carry the rate mode the page should show. An
 * unknown kind, a carrier out of range or an index out of range yields a default SheetRecord.
 */
#include "ui/shell/settings_from_trace.h"

#include "core/settings/user_data.h"
#include "ui/settings/page_ud_rate.h"
#include "ui/settings/settings_sheet.h"

#include <vector>

namespace korvel {
namespace {

// Valid carriers run from 0 to kCarrierCount - 1.
bool IsCarrier(int carrier) { return carrier >= 0 && carrier < kCarrierCount; }

// The record at index of set, found by its key once the page has sorted its list.
template <class Record>
SheetRecord RecordPage(int page, const std::vector<Record>& set, int index, int carrier = -1)
{
    // An index outside the set leaves the target at its defaults, so the step offers no record.
    SheetRecord target;
    if (index < 0 || static_cast<std::size_t>(index) >= set.size())
        return target;
    target.page = page;
    target.carrier = carrier;
    target.record = set[static_cast<std::size_t>(index)];
    return target;
}

SheetRecord RatesPage(int carrier, int mode)
{
    SheetRecord target;
    if (!IsCarrier(carrier))
        return target;
    target.page = CSheetUD::kPageRates;
    target.carrier = carrier;
    target.rateMode = mode;
    return target;
}

}  // namespace

SheetRecord SheetRecordOf(const TraceRecord& traced, const CUserData& data)
{
    switch (traced.kind) {
    case TraceRecordKind::kNone: break;
    case TraceRecordKind::kEmployee:
        return RecordPage(CSheetUD::kPageDirectory, data.users, traced.index);
    case TraceRecordKind::kTrunk:
        return RecordPage(CSheetUD::kPageTrunks, data.trunks, traced.index);
    case TraceRecordKind::kContact:
        return RecordPage(CSheetUD::kPageContacts, data.contacts, traced.index);
    case TraceRecordKind::kProject:
        return RecordPage(CSheetUD::kPageProjects, data.projects, traced.index);
    case TraceRecordKind::kPrefix: {
        if (!IsCarrier(traced.carrier))
            break;
        // A negative prefix index opens the carriers page on that carrier with no prefix selected.
        if (traced.index < 0)
            return SheetRecord{.page = CSheetUD::kPageCarriers,
                               .carrier = traced.carrier,
                               .rateMode = -1,
                               .localRow = -1,
                               .record = {}};
        return RecordPage(CSheetUD::kPageCarriers, data.prefixes[traced.carrier], traced.index,
                          traced.carrier);
    }
    case TraceRecordKind::kTollRate: {
        if (!IsCarrier(traced.carrier))
            break;
        // Destinations form one table, but the carrier is kept so the rates page shows that
        // carrier's toll rates.
        SheetRecord target =
            RecordPage(CSheetUD::kPageRates, data.destinations, traced.index, traced.carrier);
        target.rateMode = CPageUDRate::kModeToll;
        return target;
    }
    case TraceRecordKind::kLocalRate:
    case TraceRecordKind::kIncomingRate: {
        SheetRecord target = RatesPage(traced.carrier, CPageUDRate::kModeLocal);
        // localRow is set only when RatesPage accepted the carrier: 0 for the local rate, 1 for
        // the incoming rate.
        if (target.page >= 0)
            target.localRow = traced.kind == TraceRecordKind::kLocalRate ? 0 : 1;
        return target;
    }
    case TraceRecordKind::kCostCalc: return RatesPage(traced.carrier, CPageUDRate::kModeCostCalc);
    case TraceRecordKind::kCurrency: {
        SheetRecord target = RecordPage(CSheetUD::kPageCurrency, data.rateHistory, traced.index);
        // The page is set even when the index was out of range, so the currency page still opens,
        // just with no record chosen.
        target.page = CSheetUD::kPageCurrency;
        return target;
    }
    }
    // Reached for kNone and for prefix or toll steps whose carrier is out of range.
    return {};
}

}  // namespace korvel
