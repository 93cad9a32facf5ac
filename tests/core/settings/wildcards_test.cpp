/*
 * Checks the wildcard comparison and the prefix match. A star on either side matches any one
 * character, texts are ordered by the first differing byte and then by length, and MatchPrefix
 * compares only the first n characters.
 */
#include "core/settings/wildcards.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Reduces a comparison result to -1, 0 or 1, since the antisymmetry check below compares only
// signs.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Wildcards, CompareSkipsStarsAndOrdersByLengthLast)
{
    struct {
        const char* a;
        const char* b;
        int expected;  // exact value where it is the length or byte difference
    } const cases[] = {
        {"12*4", "1234", 0},
        {"1234", "12*4", 0},
        {"123", "1234", -1},
        {"1234", "12", 2},
        {"5*", "6*", -1},
        {"*", "9", 0},
        {"", "", 0},
        {"", "1", -1},
        {"12", "13", -1},
        {"2", "10", 1},
        {"\xe4", "a", 0xe4 - 'a'},
    };
    // "2" against "10" gives '2' - '1' = 1 before length is looked at, and "\xe4" against "a" is
    // positive, so bytes compare as unsigned.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CompareWithWildcards(c.a, c.b)) << c.a << " vs " << c.b;
}

TEST(Wildcards, CompareIsAntisymmetric)
{
    const char* texts[] = {"", "0", "00", "0*", "*1", "12*4", "1234", "99", "9*9"};
    for (const char* a : texts)
        for (const char* b : texts)
            EXPECT_EQ(Sign(CompareWithWildcards(a, b)), -Sign(CompareWithWildcards(b, a)))
                << a << " vs " << b;
}

TEST(Wildcards, MatchPrefix)
{
    struct {
        const char* number;
        const char* prefix;
        int n;
        bool match;
    } const cases[] = {
        {"0012345678", "00", 2, true},
        {"0", "00", 2, false},
        {"0912345678", "00", 2, false},
        {"0912345678", "0*", 2, true},
        {"*1", "01", 2, true},
        {"123", "", 0, true},
        {"", "", 0, true},
        {"12", "123", 3, false},
        {"1234", "1239", 3, true},
    };
    // A number shorter than n fails, as "0" against "00" shows. Only n characters count, so "1234"
    // matches "1239" at 3.
    for (const auto& c : cases)
        EXPECT_EQ(c.match, MatchPrefix(c.number, c.prefix, c.n))
            << c.number << " / " << c.prefix << " / " << c.n;
}

}  // namespace
}  // namespace korvel
