/*
 * Compares a dialed number with a digit pattern. Both are bounded texts that may also end at a
 * NUL. The overload without lengths measures both with strlen and forwards to the bounded one.
 */
#include "core/filter/number_pattern.h"

#include <cstring>

namespace korvel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool MatchNumberPattern(const char* number, std::size_t numberLength, const char* pattern,
                        std::size_t patternLength, bool exact)
{
    std::size_t n = 0;
    std::size_t p = 0;
    while (n < numberLength && number[n] != 0 && p < patternLength && pattern[p] != 0) {
        const char digit = number[n++];
        if (!IsDigit(digit))
            continue;
        if (IsDigit(pattern[p]) && pattern[p] != digit)
            return false;
        ++p;
    }
    if (p < patternLength && pattern[p] != 0)
        return false;
    // For example, number "12-34" and pattern "12?" use 1 and 2, skip '-', then use 3. n stops at
    // 4, so the prefix test passes, but the exact test fails on the '4' that follows.
    return !exact || n >= numberLength || number[n] == 0;
}

bool MatchNumberPattern(const char* number, const char* pattern, bool exact)
{
    return MatchNumberPattern(number, std::strlen(number), pattern, std::strlen(pattern), exact);
}

}  // namespace korvel
