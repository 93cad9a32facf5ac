#pragma once
// The steps one call's rating took, written by ClassifyCall and CalculateCost themselves when
// they are handed a trace, so an explanation can never tell another story than the rating.
// Steps hold record indexes and numbers only; FormatRatingTrace turns them into text.
#include "core/format/packed_date.h"

#include <cstdint>
#include <span>
#include <vector>

namespace korvel {

enum class TraceStep : uint8_t {
    // Classification. index: the record found, -1 none.
    kEmployee,         // detail: kFoundByAccountCode / kFoundByExtension
    kProject,          // index into the project names; detail: the project record, -1 none
    kTrunk,            // number[0]: trunk number; detail: carrier (first one when not found)
    kContact,          // the call's contact field; detail: the contact record, -1 none
    kIncomingAsLocal,  // incoming calls are local: no prefix, no destination
    kPrefix,           // detail: carrier whose set; number[]: call type, local, free
    kNoPrefix,         // detail: carrier whose set
    kCarrierChanged,   // detail: the carrier the prefix hands the call to
    kDashAfterPrefix,  // number[0]: position in the shown number
    kDestinationCode,  // text: the code tried; index: its destination
    kDestination,      // the destination that won
    kDashAfterCode,    // number[0]: position
    kUsaFormat,
    kShownNumber,  // text
    // Cost. amount[] in the main currency unless said otherwise.
    kFree,
    kNoCarrier,
    kSuppliedCost,       // amount[0]
    kSuppliedPulses,     // number[0]: pulses; amount[0]: pulse value, amount[1]: product
    kExchangeRate,       // date; amount[0]: rate; index: history entry, -1 the fixed rate
    kSuppliedConverted,  // amount[0] alternative currency, amount[1] main
    kRateIncoming,       // detail: carrier
    kRateLocal,          // detail: carrier
    kRateDestination,    // index: destination; detail: carrier
    kNoDestination,
    kGrace,          // number[]: duration, grace, chargeable seconds
    kTooShort,       // number[]: chargeable seconds, minimum duration
    kInitialCharge,  // amount[0] as set, amount[1] main; detail: 1 alternative currency
    kInitialTime,    // number[]: initial time, chargeable seconds left
    kRounding,       // number[]: before, round to, after; detail: 1 remainder discarded
    // index: period 0..3; date/second: where it starts; detail: day kind (HolidayKind, or -1
    // when no period asked); number[]: seconds charged, seconds it lasts, unit, 1 when the start
    // rate counts for the whole call; amount[]: rate, exchange rate (0 none), charged, cost so far.
    kPeriod,
    kNoPeriod,          // date/second; number[0]: seconds left uncharged; detail: day kind
    kMinimumCost,       // amount[]: minimum as set, minimum main, cost before, cost after
    kCarrierModifier,   // number[0]: percent; amount[]: before, after; detail: carrier
    kEmployeeModifier,  // number[0]: percent; amount[]: before, after; index: employee
    kCurrencyRounding,  // amount[]: before, after
    kCost,              // amount[0]: the call's cost
};

inline constexpr int kFoundByAccountCode = 0;
inline constexpr int kFoundByExtension = 1;

// Why a day counts as a holiday.
enum HolidayKind : int8_t {
    kNoHoliday = 0,
    kDatedHoliday,
    kYearlyHoliday,
    kWeeklyHoliday,
};

struct TraceEntry {
    TraceStep step{};
    int32_t index = -1;
    int32_t detail = 0;
    int64_t number[4] = {};
    double amount[4] = {};
    PackedDate date{};
    int32_t second = 0;  // of the day
    char text[32] = {};
};

class RatingTrace {
public:
    void Clear() { steps_.clear(); }
    void Add(const TraceEntry& entry) { steps_.push_back(entry); }
    std::span<const TraceEntry> Steps() const { return steps_; }
    // The amount of the last kCost step; 0 when the rating stopped before it.
    double FinalCost() const;

private:
    std::vector<TraceEntry> steps_;
};

}  // namespace korvel
