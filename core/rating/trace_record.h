#pragma once
// The settings record that decided a step of a rating trace, so an explanation can lead the
// user to the place where the step's outcome is set.
#include "core/rating/rating_trace.h"

#include <cstdint>

namespace korvel {

enum class TraceRecordKind : uint8_t {
    kNone,
    kEmployee,      // index into the employees
    kTrunk,         // index into the trunks
    kContact,       // index into the contacts
    kProject,       // index into the projects
    kPrefix,        // carrier; index into its prefixes, -1 the set as a whole
    kTollRate,      // carrier; index: the destination
    kLocalRate,     // carrier
    kIncomingRate,  // carrier
    kCostCalc,      // carrier: its cost-calculation settings (the cost modifier)
    kCurrency,      // index into the exchange-rate history, -1 the currency settings
};

struct TraceRecord {
    TraceRecordKind kind = TraceRecordKind::kNone;
    int carrier = -1;
    int index = -1;

    bool operator==(const TraceRecord&) const = default;
};

// Indexes are those of the settings the traced rating used.
TraceRecord RecordOfStep(const TraceEntry& entry);

}  // namespace korvel
