#pragma once
// How the rating reached the cost of one loaded call, as the lines the user reads.
#include <QStringList>

#include <cstdint>

namespace korvel {

class Workspace;

// Rates a copy of the call at callIndex (a position in the calls store) again with a trace,
// under the workspace's settings and display options; empty for an index outside the store.
// The last line states the cost as the calls list shows it.
QStringList ExplainCallCost(const Workspace& ws, uint32_t callIndex);

}  // namespace korvel
