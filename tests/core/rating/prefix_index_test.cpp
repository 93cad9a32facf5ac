// The prefix index must give exactly the plain walk's answer.
#include "core/rating/prefix_index.h"

#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace korvel {
namespace {

using test::MakePrefix;

// Turns each text into a prefix entry in order, so an entry's index is its position in the list.
std::vector<UDPrefix> Prefixes(std::initializer_list<const char*> texts)
{
    std::vector<UDPrefix> set;
    for (const char* t : texts)
        set.push_back(MakePrefix(t, 0));
    return set;
}

struct PrefixCase {
    std::vector<const char*> prefixes;
    const char* number;
    int expected;  // index of the winning prefix, -1 none
};

TEST(PrefixIndex, FindsWhatTheWalkFinds)
{
    // The table pins the rules both searches share. The longest matching prefix wins, and equal
    // lengths go to the lowest index. A '*' on either side matches any one byte, so "1*3" takes
    // both "123" and "143". A prefix longer than the number never matches, and the empty prefix
    // matches every number.
    const PrefixCase cases[] = {
        {{"0", "00"}, "0049301234", 1},  // the longer one wins
        {{"0", "00"}, "0301234567", 0},
        {{"00", "0"}, "0049301234", 0},
        {{"0", "00"}, "", -1},
        {{"", "0"}, "", 0},         // the empty prefix matches even nothing
        {{"", "0"}, "5551234", 0},  // and is the fallback
        {{"0", ""}, "0123", 0},
        {{"12", "1*", "12"}, "129", 0},  // equally long: the earliest
        {{"1*", "12"}, "129", 0},
        {{"1*3", "12"}, "123", 0},
        {{"1*3", "12"}, "143", 0},
        {{"1*3", "12"}, "124", 1},
        {{"123456"}, "12345", -1},  // longer than the number
        {{"12345", "*"}, "12345", 0},
        {{"*"}, "", -1},
        {{"1", "12"}, "1*", 1},   // a '*' in the number matches too
        {{"1", "1:"}, "1:5", 1},  // other bytes compare as bytes
        {{"1", "1:"}, "125", 0},
        {{"#9", "*9"}, "#9", 0},
        {{"\xE9", "*"}, "\xE9", 0},
        {{"1-", "1*"}, "1-2", 0},
    };
    for (const PrefixCase& c : cases) {
        std::vector<UDPrefix> set;
        for (const char* t : c.prefixes)
            set.push_back(MakePrefix(t, 0));
        PrefixIndex index;
        index.Build(set.data(), set.size());
        // Both the walk and the index are held to the same expected answer.
        EXPECT_EQ(c.expected, LinearPrefixWalk(set.data(), set.size(), c.number)) << c.number;
        EXPECT_EQ(c.expected, index.Find(c.number)) << c.number;
    }
}

// A default index finds nothing, and a second Build drops the first set entirely: "123" no longer
// matches the old "1" and "12".
TEST(PrefixIndex, EmptySetAndRebuildAnswerFromTheCurrentSet)
{
    PrefixIndex index;
    EXPECT_EQ(-1, index.Find("123"));
    const std::vector<UDPrefix> first = Prefixes({"1", "12"});
    index.Build(first.data(), first.size());
    EXPECT_EQ(1, index.Find("123"));
    const std::vector<UDPrefix> second = Prefixes({"9"});
    index.Build(second.data(), second.size());
    EXPECT_EQ(-1, index.Find("123"));
    EXPECT_EQ(0, index.Find("95"));
}

TEST(PrefixIndex, AgreesWithTheWalkOnRandomSets)
{
    // A fixed seed makes every failing round reproducible from its printed number.
    std::mt19937 rng(20030501);
    // A small alphabet makes matches, wildcards and duplicates frequent.
    const std::string prefixChars = "0123**";
    // With a 3 % chance per character, a byte from this list replaces the normal one, so prefixes
    // and numbers also hold punctuation and a byte above 127.
    const std::string rareChars = ":#\xE9";
    const std::string numberChars = "01234";
    const auto pick = [&](const std::string& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    const auto randomText = [&](int maxLength, const std::string& chars, int rarePercent) {
        // Lengths run from 0 to maxLength, so empty prefixes and empty numbers occur.
        std::string s(std::uniform_int_distribution<int>(0, maxLength)(rng), '0');
        for (char& ch : s)
            ch = std::uniform_int_distribution<int>(0, 99)(rng) < rarePercent ? pick(rareChars)
                                                                              : pick(chars);
        return s;
    };

    int matched = 0;
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<UDPrefix> set;
        // Sets range from empty to 80 entries.
        const int count = std::uniform_int_distribution<int>(0, 80)(rng);
        for (int i = 0; i < count; ++i) {
            // One entry in ten after the first repeats an earlier one exactly, testing the
            // lowest-index rule on duplicates.
            if (i > 0 && std::uniform_int_distribution<int>(0, 9)(rng) == 0)
                set.push_back(set[std::uniform_int_distribution<int>(0, i - 1)(rng)]);
            else
                set.push_back(MakePrefix(randomText(7, prefixChars, 3).c_str(), 0));
        }
        PrefixIndex index;
        index.Build(set.data(), set.size());
        for (int k = 0; k < 40; ++k) {
            std::string number = randomText(9, numberChars, 3);
            // One non-empty number in twenty gets a '*' at a random position.
            if (std::uniform_int_distribution<int>(0, 19)(rng) == 0 && !number.empty())
                number[std::uniform_int_distribution<std::size_t>(0, number.size() - 1)(rng)] = '*';
            const int walk = LinearPrefixWalk(set.data(), set.size(), number.c_str());
            ASSERT_EQ(walk, index.Find(number.c_str()))
                << "round " << round << " number \"" << number << "\"";
            ++checked;
            // Counts the numbers that any prefix matched, for the coverage check after the loop.
            matched += walk >= 0 ? 1 : 0;
        }
    }
    // The sets must really exercise matching, not only the no-match answer.
    EXPECT_GT(matched, checked / 2);
}

TEST(PrefixIndex, FullLengthPrefixesAndNumbers)
{
    // A 31-character number with a 31-character prefix, and an unterminated 32-byte prefix
    // that can never fit a number.
    std::vector<UDPrefix> set(2);
    std::memset(set[0].prefix, '7', 31);
    // Entry 0 holds 31 '7's, while entry 1 fills all 32 bytes with '7' and has no terminator. The
    // expected 0 shows that the 31-character number matches only entry 0.
    std::memset(set[1].prefix, '7', 32);
    PrefixIndex index;
    index.Build(set.data(), set.size());
    const std::string number(31, '7');
    EXPECT_EQ(0, LinearPrefixWalk(set.data(), set.size(), number.c_str()));
    EXPECT_EQ(0, index.Find(number.c_str()));
}

}  // namespace
}  // namespace korvel
