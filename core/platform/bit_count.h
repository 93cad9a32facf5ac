#pragma once
// Counting set bits in hot paths: std::popcount is a library call on the base x86-64
// instruction set, this is a handful of register operations.
#include <cstdint>

namespace korvel {

inline unsigned CountBits(uint32_t bits)
{
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return (bits * 0x01010101u) >> 24;
}

}  // namespace korvel
