/*
 * Compares and matches digit texts in which "*" stands for any single character, byte by byte
 * without allocating.
 */
#include "core/settings/wildcards.h"

#include <cstring>

namespace korvel {

int CompareWithWildcards(const char* a, const char* b)
{
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    std::size_t i = 0;
    // "12" against "123": both positions agree, a ends at i = 2, and the result is 0 - 1 = -1.
    for (; ua[i] != 0 && ub[i] != 0; ++i) {
        if (ua[i] == '*' || ub[i] == '*')
            continue;
        if (ua[i] != ub[i])
            return int(ua[i]) - int(ub[i]);
    }
    // One text ended at i; the other's remaining length is the difference.
    return static_cast<int>(std::strlen(a + i)) - static_cast<int>(std::strlen(b + i));
}

bool MatchPrefix(const char* number, const char* prefix, int n)
{
    for (int i = 0; i < n; ++i) {
        const char c = number[i];
        const char p = prefix[i];
        if (c == 0 || p == 0)
            return false;
        // "041" against "0*1" with n = 3 matches, since the "*" covers the 4.
        if (c != p && c != '*' && p != '*')
            return false;
    }
    return true;
}

}  // namespace korvel
