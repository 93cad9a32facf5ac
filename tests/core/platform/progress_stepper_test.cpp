/*
 * Tests ProgressStepper. It reports a position to a progress sink at the first unit and at every
 * 500th unit after it. At uses the caller's index, while Next keeps its own count but reports the
 * position it is given. A false return passes on the sink's cancel.
 */
#include "core/platform/progress_stepper.h"

#include "support/recording_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

TEST(ProgressStepper, StepsAtTheFirstUnitAndEveryStepAfterAndPassesTheCancelOn)
{
    test::RecordingProgress progress;
    progress.cancelAt = 1000;
    const ProgressStepper stepper(&progress);
    std::vector<uint32_t> refused;
    for (uint32_t i = 0; i < 1200; ++i)
        if (!stepper.At(i))
            refused.push_back(i);
    // Indexes 0, 500 and 1000 are stepped. Only 1000 is refused, because there the sink cancels.
    EXPECT_EQ((std::vector<int>{0, 500, 1000}), progress.steps);
    EXPECT_EQ(std::vector<uint32_t>{1000}, refused);

    // Its own count, with positions of the caller's choosing.
    test::RecordingProgress counted;
    ProgressStepper next(&counted);
    for (int i = 0; i < 501; ++i)
        EXPECT_TRUE(next.Next(7 + i / 100));
    // Calls 0 and 500 step, and their positions are 7 + 0/100 = 7 and 7 + 500/100 = 12.
    EXPECT_EQ((std::vector<int>{7, 12}), counted.steps);

    // With no sink there is nothing to cancel, so Next returns true.
    ProgressStepper none(nullptr);
    EXPECT_TRUE(none.Next(0));
}

}  // namespace
}  // namespace korvel
