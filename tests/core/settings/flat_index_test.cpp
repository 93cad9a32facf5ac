/*
 * Checks FlatIndex, a table from key to record number filled by Put and read by Find, against
 * std::unordered_map. Find must return -1 for a key never stored and for any key after Clear, and
 * the last Put for a key must win. Integer keys drawn from small ranges force repeated keys, while
 * CodeKey<16> text keys check that texts differing only in length or in their last byte stay
 * apart. Each test calls Reserve with its number of Puts before putting.
 */
#include "core/settings/flat_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {
namespace {

TEST(FlatIndex, EmptyOrClearedTableFindsNothing)
{
    FlatIndex<std::uint32_t> index;
    // Find on a table that was never reserved or filled must return -1.
    EXPECT_EQ(index.Find(0), -1);
    index.Reserve(4);
    index.Put(7, 3);
    index.Clear();
    EXPECT_EQ(index.Find(7), -1);
}

struct RandomCase {
    std::size_t count;
    std::uint32_t keyRange;  // small ranges force repeated keys and long probe runs
};

// The table must answer exactly as a map filled by insert_or_assign in the same order, for
// stored keys, repeated keys (the later record wins) and keys never stored.
TEST(FlatIndex, AnswersAsAnOrderedInsertIntoAHashMap)
{
    // {1, 4} stores a single key, and {50, 20} puts 50 records into at most 20 keys so repeats are
    // certain. {5000, 0xFFFFFFFF} has almost no repeats.
    const RandomCase cases[] = {{1, 4}, {50, 20}, {1000, 1500}, {5000, 0xFFFFFFFFu}};
    std::mt19937 rng(99);
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(c.count);
        FlatIndex<std::uint32_t> index;
        std::unordered_map<std::uint32_t, int> expected;
        index.Reserve(c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            const std::uint32_t key = rng() % c.keyRange;
            index.Put(key, static_cast<int>(i));
            expected.insert_or_assign(key, static_cast<int>(i));
        }
        // Every stored key must give the record from its last Put, as insert_or_assign would.
        for (const auto& [key, record] : expected)
            EXPECT_EQ(index.Find(key), record) << key;
        for (int probe = 0; probe < 2000; ++probe) {
            // The probes mix stored keys with keys never stored, and the latter must give -1.
            const std::uint32_t key = rng() % (c.keyRange + 1000u);
            const auto it = expected.find(key);
            EXPECT_EQ(index.Find(key), it == expected.end() ? -1 : it->second) << key;
        }
    }
}

TEST(FlatIndex, TextKeysDifferingInLengthOrLastByteStayApart)
{
    std::mt19937 rng(5);
    // The seed texts include the empty text and a chain of prefixes. The longest is 15 characters,
    // which is the most CodeKey<16> accepts here.
    std::vector<std::string> texts = {"", "1", "12", "123", "1230", "123456789012345"};
    for (int i = 0; i < 3000; ++i) {
        std::string s(1 + rng() % 15, '0');
        for (char& ch : s)
            ch = char('0' + rng() % 4);
        texts.push_back(s);
    }
    FlatIndex<CodeKey<16>> index;
    std::unordered_map<std::string, int> expected;
    index.Reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        CodeKey<16> key;
        // Every text has 15 bytes or fewer, so Assign must succeed.
        ASSERT_TRUE(key.Assign(texts[i].data(), texts[i].size()));
        index.Put(key, static_cast<int>(i));
        expected.insert_or_assign(texts[i], static_cast<int>(i));
    }
    for (const std::string& probe : {std::string("0000000000000000"), std::string("12345"),
                                     std::string("3333333333333333"), std::string("1231")}) {
        // Probes are cut to 15 bytes so they fit. "1231" differs from "123" in length and from
        // "1230" in its last byte.
        texts.push_back(probe.substr(0, 15));
    }
    for (const std::string& text : texts) {
        CodeKey<16> key;
        // Assign's result is not checked here because every text fits. An absent text must give -1
        // and a present one its last record.
        key.Assign(text.data(), text.size());
        const auto it = expected.find(text);
        EXPECT_EQ(index.Find(key), it == expected.end() ? -1 : it->second) << text;
    }
}

}  // namespace
}  // namespace korvel
