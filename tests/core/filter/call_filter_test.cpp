// The filter record: its defaults as bytes and when it can exclude a call.
#include "core/filter/call_filter.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>

namespace korvel {
namespace {

template <class T>
T At(const CallFilter& f, std::size_t offset)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&f) + offset, sizeof value);
    return value;
}

TEST(ResetFilter, WritesTheDefaultsAtTheirOffsets)
{
    CallFilter f;
    std::memset(&f, 0x5A, sizeof f);
    ResetFilter(f);

    for (std::size_t offset : {4, 8, 12, 16, 20, 66, 278, 478, 650, 746, 814, 818, 822, 826})
        EXPECT_EQ(1, At<int32_t>(f, offset)) << offset;
    for (std::size_t offset : {314, 318, 734, 738})
        EXPECT_EQ(-1, At<int32_t>(f, offset)) << offset;
    EXPECT_EQ(kNoCostBoundBits, At<uint64_t>(f, 326));
    EXPECT_EQ(kNoCostBoundBits, At<uint64_t>(f, 334));
    EXPECT_EQ(23, At<uint8_t>(f, 300));  // latest start: date zero, 23:59
    EXPECT_EQ(59, At<uint8_t>(f, 301));
    EXPECT_EQ(0u, At<uint32_t>(f, 296));
    EXPECT_EQ(23, At<uint8_t>(f, 308));  // latest starting time
    EXPECT_EQ(59, At<uint8_t>(f, 309));

    // Everything else is zero.
    int nonZero = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&f);
    for (std::size_t i = 0; i < sizeof f; ++i)
        nonZero += bytes[i] != 0;
    // 14 flags of 1 (one byte each), 4 bounds of -1 (4 bytes each), 2 doubles (2 bytes each),
    // 2 x (23, 59).
    EXPECT_EQ(14 + 16 + 4 + 4, nonZero);
}

TEST(IsFilterActive, AnyTestOnOrAnyFlagOff)
{
    CallFilter f;
    ResetFilter(f);
    EXPECT_FALSE(IsFilterActive(f));

    // Bounds and texts alone change nothing while their test is off.
    f.minDuration = 10;
    f.dateFrom = PackedDateTime{{2024, 1, 1}, 0, 0};
    std::memcpy(f.employee, "Ann", 4);
    EXPECT_FALSE(IsFilterActive(f));

    const std::size_t switches[] = {
        0,  // invert
        24,  30,  70,  210, 282, 292, 302,
        310,  // CD, number, destination, contact, dates, time, duration
        322, 342, 410, 482, 554, 574, 582,  // cost, employee, department, ext, acc, carrier, group
        654, 730, 742,                      // trunk ranges, ring time, project
    };
    for (std::size_t offset : switches) {
        CallFilter g;
        ResetFilter(g);
        const int32_t on = 1;
        std::memcpy(reinterpret_cast<char*>(&g) + offset, &on, sizeof on);
        EXPECT_TRUE(IsFilterActive(g)) << offset;
    }
    for (std::size_t offset : {4, 8, 12, 16, 20, 814, 818, 822, 826}) {
        CallFilter g;
        ResetFilter(g);
        const int32_t off = 0;
        std::memcpy(reinterpret_cast<char*>(&g) + offset, &off, sizeof off);
        EXPECT_TRUE(IsFilterActive(g)) << offset;
    }
    // Exact-match and "unknown only" flags are not tests of their own.
    for (std::size_t offset : {74, 726}) {
        CallFilter g;
        ResetFilter(g);
        const int32_t on = 1;
        std::memcpy(reinterpret_cast<char*>(&g) + offset, &on, sizeof on);
        EXPECT_FALSE(IsFilterActive(g)) << offset;
    }
}

TEST(IsCostBound, OnlyTheExactPatternIsNoBound)
{
    EXPECT_FALSE(IsCostBound(-1.0));
    EXPECT_TRUE(IsCostBound(-1.0000000001));
    EXPECT_TRUE(IsCostBound(0.0));
    EXPECT_TRUE(IsCostBound(-0.0));
}

TEST(SanitizeFilter, TerminatesTextsAndClampsRangeCounts)
{
    CallFilter f;
    std::memset(&f, 'x', sizeof f);
    f.extensionRangeCount = 9;
    f.trunkRangeCount = -5;
    SanitizeFilter(f);
    EXPECT_EQ(sizeof f.destination - 1, strnlen(f.destination, sizeof f.destination));
    EXPECT_EQ(sizeof f.employee - 1, strnlen(f.employee, sizeof f.employee));
    EXPECT_EQ(sizeof f.accountCode - 1, strnlen(f.accountCode, sizeof f.accountCode));
    EXPECT_EQ(sizeof f.project - 1, strnlen(f.project, sizeof f.project));
    EXPECT_EQ(kMaxFilterRanges, int32_t{f.extensionRangeCount});
    EXPECT_EQ(-5, int32_t{f.trunkRangeCount});  // below 1 still rejects every call
    EXPECT_EQ('x', f.cdPattern[1]);             // the CD pattern has no terminator by design
}

}  // namespace
}  // namespace korvel
