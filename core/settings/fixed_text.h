#pragma once
// The length of a short fixed-size text field, read a word at a time: per-call look-ups measure
// their fields without a library call.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace korvel {

// strnlen(text, N): the characters before the first NUL, N when there is none.
template <std::size_t N>
inline std::size_t FixedTextLength(const char (&text)[N])
{
    static_assert(N % 8 == 0);
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    for (std::size_t i = 0; i < N; i += 8) {
        uint64_t word;
        std::memcpy(&word, text + i, 8);
        // The lowest flagged byte is the first NUL; a borrow only flags bytes above it.
        const uint64_t zero = (word - kOnes) & ~word & kHighs;
        if (zero != 0)
            return i + static_cast<std::size_t>(std::countr_zero(zero)) / 8;
    }
    return N;
}

}  // namespace korvel
