#pragma once
// Totals of call durations are 32-bit values that wrap on overflow, as the stored totals always
// have; doing it through unsigned arithmetic keeps it defined.
#include <cstdint>

namespace korvel {

constexpr int32_t WrappingAdd(int32_t total, int32_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(value));
}

constexpr int32_t WrappingSubtract(int32_t total, int32_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(total) - static_cast<uint32_t>(value));
}

}  // namespace korvel
