/*
 * Maps a rating-trace step to the settings record that decided it. RecordOfStep picks the record
 * kind by step and takes the position from the entry: Found builds records located by index alone,
 * OfCarrier builds those that belong to a carrier.
 */
#include "core/rating/trace_record.h"

namespace korvel {
namespace {

TraceRecord Found(TraceRecordKind kind, int index)
{
    // A negative index means nothing was found, so the result is the empty kNone record.
    return index >= 0 ? TraceRecord{.kind = kind, .carrier = -1, .index = index} : TraceRecord{};
}

TraceRecord OfCarrier(TraceRecordKind kind, int carrier, int index = -1)
{
    return TraceRecord{.kind = kind, .carrier = carrier, .index = index};
}

}  // namespace

TraceRecord RecordOfStep(const TraceEntry& e)
{
    switch (e.step) {
    case TraceStep::kEmployee:
    case TraceStep::kEmployeeModifier: return Found(TraceRecordKind::kEmployee, e.index);
    case TraceStep::kTrunk: return Found(TraceRecordKind::kTrunk, e.index);
    // Contacts and projects take their position from the entry's detail, not its index.
    case TraceStep::kContact: return Found(TraceRecordKind::kContact, e.detail);
    case TraceStep::kProject: return Found(TraceRecordKind::kProject, e.detail);
    case TraceStep::kPrefix: return OfCarrier(TraceRecordKind::kPrefix, e.detail, e.index);
    case TraceStep::kNoPrefix: return OfCarrier(TraceRecordKind::kPrefix, e.detail);
    case TraceStep::kRateDestination:
        return OfCarrier(TraceRecordKind::kTollRate, e.detail, e.index);
    case TraceStep::kRateLocal: return OfCarrier(TraceRecordKind::kLocalRate, e.detail);
    case TraceStep::kRateIncoming: return OfCarrier(TraceRecordKind::kIncomingRate, e.detail);
    case TraceStep::kCarrierModifier: return OfCarrier(TraceRecordKind::kCostCalc, e.detail);
    // No history entry (-1) leads to the page that sets the fixed rate.
    case TraceStep::kExchangeRate: return OfCarrier(TraceRecordKind::kCurrency, -1, e.index);
    case TraceStep::kCurrencyRounding: return OfCarrier(TraceRecordKind::kCurrency, -1);
    // Steps with no settings record behind them give kNone.
    default: return {};
    }
}

}  // namespace korvel
