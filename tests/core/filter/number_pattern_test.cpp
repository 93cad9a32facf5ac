// The dialed-number pattern: digits walked against the pattern, separators skipped.
#include "core/filter/number_pattern.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct PatternCase {
    const char* number;
    const char* pattern;
    bool exact;
    bool matches;
};

TEST(MatchNumberPattern, Cases)
{
    const PatternCase cases[] = {
        {"1-2-3-4-5", "12*4", false, true},
        {"12345", "12*4", false, true},
        {"1294", "12*4", false, true},
        {"1235", "12*4", false, false},
        {"123", "12*4", false, false},  // pattern not used up
        {"1234", "12*4", true, true},
        {"12-34", "12*4", true, true},
        {"-1234", "1234", true, true},   // leading separator skipped
        {"12345", "12*4", true, false},  // a fifth digit
        {"1234-", "12*4", true, false},  // a separator after the last digit used
        {"", "", true, true},
        {"-", "", true, false},
        {"5", "", true, false},
        {"", "", false, true},
        {"987", "", false, true},
        {"", "1", false, false},
        {"12:4", "124", false, true},  // nibbles above 9 decode to non-digits
        {"1a2b", "1*", true, false},   // letters are separators too
        {"1a2", "1*", true, true},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(c.matches, MatchNumberPattern(c.number, c.pattern, c.exact))
            << '"' << c.number << "\" vs \"" << c.pattern << "\" exact " << c.exact;
}

TEST(MatchNumberPattern, StopsAtTheGivenLengths)
{
    const char number[4] = {'1', '2', '3', '4'};  // no terminator
    const char pattern[2] = {'1', '2'};
    EXPECT_TRUE(MatchNumberPattern(number, 4, pattern, 2, false));
    EXPECT_FALSE(MatchNumberPattern(number, 4, pattern, 2, true));
    EXPECT_TRUE(MatchNumberPattern(number, 2, pattern, 2, true));
}

}  // namespace
}  // namespace korvel
