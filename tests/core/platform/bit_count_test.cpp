/*
 * Checks CountBits against std::popcount for every 16-bit value and for 100000 values from a
 * fixed-seed generator. It then pins the two extremes: all 32 bits set, and only the top bit set.
 */
#include "core/platform/bit_count.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace korvel {
namespace {

TEST(CountBits, AgreesWithTheStandardCount)
{
    for (uint32_t bits = 0; bits <= 0xFFFF; ++bits)
        ASSERT_EQ(static_cast<unsigned>(std::popcount(bits)), CountBits(bits)) << bits;
    // The fixed seed 7 yields the same values on every run, so a failing value printed after <<
    // can be tried again.
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        const uint32_t bits = random();
        ASSERT_EQ(static_cast<unsigned>(std::popcount(bits)), CountBits(bits)) << bits;
    }
    EXPECT_EQ(32u, CountBits(0xFFFFFFFFu));
    EXPECT_EQ(1u, CountBits(0x80000000u));
}

}  // namespace
}  // namespace korvel
