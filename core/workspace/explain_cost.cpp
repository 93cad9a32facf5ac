/*
 * Re-rates one stored call with a trace, formats the trace as lines of text and pairs each line
 * with the settings record behind its step. The plain variant keeps only the lines.
 */
#include "core/workspace/explain_cost.h"

#include "core/rating/rating_trace_text.h"
#include "core/workspace/workspace.h"

namespace korvel {

CostExplanation ExplainCallCostWithRecords(const Workspace& ws, uint32_t callIndex)
{
    const CallStore& store = ws.Store();
    if (callIndex >= store.count)
        return {};
    // The trace run gets a copy, so the stored call itself is never passed to ClassifyCall.
    CallRecord call = store.calls[callIndex];
    RatingTrace trace;
    ws.Rater().ClassifyCall(call, ws.Prefs().rating, &trace);
    CostExplanation explanation;
    std::vector<int> stepOfLine;
    explanation.lines = FormatRatingTrace(trace, ws.TextContext(), call, &stepOfLine);
    // A step of several lines leads from its first one only.
    explanation.records.resize(stepOfLine.size());
    for (std::size_t line = 0; line < stepOfLine.size(); ++line)
        if (line == 0 || stepOfLine[line] != stepOfLine[line - 1])
            explanation.records[line] =
                RecordOfStep(trace.Steps()[static_cast<std::size_t>(stepOfLine[line])]);
    return explanation;
}

QStringList ExplainCallCost(const Workspace& ws, uint32_t callIndex)
{
    return ExplainCallCostWithRecords(ws, callIndex).lines;
}

}  // namespace korvel
