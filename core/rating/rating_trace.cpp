/*
 * Reads the recorded steps from the end, so the latest kCost entry gives the final cost.
 */
#include "core/rating/rating_trace.h"

namespace korvel {

double RatingTrace::FinalCost() const
{
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        if (it->step == TraceStep::kCost)
            return it->amount[0];
    return 0;
}

}  // namespace korvel
