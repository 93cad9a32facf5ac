/*
 * Checks that WrappingAdd and WrappingSubtract wrap in two's complement, so max plus max gives -2.
 * It also checks that subtracting a value undoes an add of it that overflowed.
 */
#include "core/platform/wrapping_sum.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvel {
namespace {

TEST(WrappingSum, OverflowWrapsAndSubtractingUndoesIt)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(kMin, WrappingAdd(kMax, 1));
    EXPECT_EQ(-2, WrappingAdd(kMax, kMax));
    EXPECT_EQ(kMax, WrappingSubtract(kMin, 1));
    EXPECT_EQ(kMax, WrappingSubtract(WrappingAdd(kMax, 3600), 3600));
}

}  // namespace
}  // namespace korvel
