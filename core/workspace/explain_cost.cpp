#include "core/workspace/explain_cost.h"

#include "core/rating/rating_trace_text.h"
#include "core/workspace/workspace.h"

namespace korvel {

QStringList ExplainCallCost(const Workspace& ws, uint32_t callIndex)
{
    const CallStore& store = ws.Store();
    if (callIndex >= store.count)
        return {};
    CallRecord call = store.calls[callIndex];
    RatingTrace trace;
    ws.Rater().ClassifyCall(call, ws.Prefs().rating, &trace);
    return FormatRatingTrace(trace, ws.TextContext(), call);
}

}  // namespace korvel
