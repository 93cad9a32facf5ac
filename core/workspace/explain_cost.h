#pragma once
// How the rating reached the cost of one loaded call, as the lines the user reads.
#include "core/rating/trace_record.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace korvel {

class Workspace;

struct CostExplanation {
    QStringList lines;
    // One per line: the settings record that decided it, kNone for most lines.
    std::vector<TraceRecord> records;
};

// Rates a copy of the call at callIndex (a position in the calls store) again with a trace,
// under the workspace's settings and display options; empty for an index outside the store.
// The last line states the cost as the calls list shows it.
CostExplanation ExplainCallCostWithRecords(const Workspace& ws, uint32_t callIndex);
QStringList ExplainCallCost(const Workspace& ws, uint32_t callIndex);

}  // namespace korvel
