#pragma once
// How often long work shows its progress and looks for a cancel: every kProgressStep units.
// Between steps it costs one division by a constant, so loops over millions of records stay cheap.
#include "core/platform/progress.h"

#include <cstdint>

namespace korvel {

inline constexpr uint32_t kProgressStep = 500;

class ProgressStepper {
public:
    // A null progress never steps and never cancels.
    explicit ProgressStepper(Progress* progress)
        : progress_(progress)
    {}

    // Unit `unit` of the work, counted from 0: every kProgressStep-th shows `position`.
    // False when the user cancelled.
    bool At(uint64_t unit, int position) const
    {
        return unit % kProgressStep != 0 || !progress_ || progress_->Step(position);
    }
    // The position is the unit itself.
    bool At(uint32_t unit) const { return At(unit, static_cast<int>(unit)); }
    // The next unit of a count the stepper keeps itself.
    bool Next(int position) { return At(units_++, position); }

private:
    Progress* progress_;
    uint64_t units_ = 0;
};

}  // namespace korvel
