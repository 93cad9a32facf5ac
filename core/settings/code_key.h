#pragma once
// A short text as a look-up key held inline, so per-call look-ups build their key on the
// stack instead of allocating a string.
#include <cstddef>
#include <cstring>

namespace korvel {

template <std::size_t N>
struct CodeKey {
    char bytes[N] = {};  // NUL-padded; at most N - 1 characters

    // False when the text does not fit, so it cannot equal any stored key.
    bool Assign(const char* text, std::size_t length)
    {
        if (length >= N)
            return false;
        std::memcpy(bytes, text, length);
        std::memset(bytes + length, 0, N - length);
        return true;
    }

    bool operator==(const CodeKey& other) const { return std::memcmp(bytes, other.bytes, N) == 0; }
};

}  // namespace korvel
