#pragma once
// The dialed-number test of the filter and of "Find dialed number".
#include <cstddef>

namespace korvel {

// Walks the digits of number (every other character skipped) against pattern, where a digit
// must be equal and any other pattern character matches any digit. Succeeds when the whole
// pattern was used; with exact, nothing at all may follow the last digit used, so an empty
// pattern then passes only an empty number. Without exact the pattern is a prefix of the
// number's digits. Texts end at their first NUL or at their length.
bool MatchNumberPattern(const char* number, std::size_t numberLength, const char* pattern,
                        std::size_t patternLength, bool exact);
bool MatchNumberPattern(const char* number, const char* pattern, bool exact);

}  // namespace korvel
