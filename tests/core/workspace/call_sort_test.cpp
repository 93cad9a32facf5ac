/*
 * Tests how the call list is ordered and grouped, and how its columns are stored. SortVisibleSet
 * reorders store_.visible, a list of row indexes into store_.calls. CompareCalls is the reference
 * the result is checked against; in the numeric tests, a std::stable_sort over NumericSortKey is
 * the reference instead. Rows from firstNew onward are treated as newly appended, so small and
 * large refreshes are both covered. Other tests cover how header clicks change SortKeys, where
 * GroupChanged draws delimiters, and how LoadColumnLayout and LoadSortKeys replace out-of-range
 * stored values.
 */
#include "core/workspace/call_sort.h"

#include "core/calls/call_sort_key.h"

#include "core/platform/profile.h"
#include "core/prefs/preferences.h"
#include "core/settings/user_data.h"
#include "core/workspace/column_layout.h"

#include <QCollator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace korvel {
namespace {

// Value-initialises the record, then sets every index field to -1 rather than the 0 that
// value-initialisation leaves.
CallRecord Call(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                uint32_t ext, int32_t duration, double cost)
{
    CallRecord c{};
    c.start = PackedDateTime{PackedDate{year, month, day}, hour, minute};
    c.extension = ext;
    c.duration = duration;
    c.cost = cost;
    c.employee = c.contact = c.destination = c.department = c.project = c.trunkIndex = -1;
    return c;
}

// Clicking the primary column flips its direction; clicking another column makes it primary and
// ascending, and the old primary moves to secondary with its direction kept.
TEST(SortKeys, HeaderClicksFlipOrPromote)
{
    SortKeys keys;  // Date ascending, then Ext ascending
    keys.Click(kColDate);
    EXPECT_EQ(kColDate, keys.primary.type);
    EXPECT_TRUE(keys.primary.descending);
    keys.Click(kColCost);
    EXPECT_EQ(kColCost, keys.primary.type);
    EXPECT_FALSE(keys.primary.descending);
    EXPECT_EQ(kColDate, keys.secondary.type);
    EXPECT_TRUE(keys.secondary.descending);
}

class SortVisibleSetTest : public ::testing::Test {
protected:
    // A fixed seed makes every run identical; Reserve must come before writing into calls[count],
    // and AppendCall(true) adds the row to the visible set.
    void Fill(uint32_t n, uint32_t seed)
    {
        std::mt19937 rng(seed);
        store_.Reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            CallRecord c = Call(
                2024, static_cast<uint8_t>(1 + rng() % 3), static_cast<uint8_t>(1 + rng() % 28),
                static_cast<uint8_t>(rng() % 24), static_cast<uint8_t>(rng() % 60),
                100 + rng() % 20, static_cast<int32_t>(rng() % 600), (rng() % 1000) / 100.0);
            // Destination runs from -1 to 3 and contact from -1 to 1, so index -1 is mixed in with
            // the others.
            c.destination = static_cast<int32_t>(rng() % 5) - 1;
            c.isLocal = rng() % 4 == 0;
            c.contact = static_cast<int32_t>(rng() % 3) - 1;
            std::snprintf(c.dialedNumber, sizeof c.dialedNumber, "0%u",
                          static_cast<unsigned>(rng() % 50));
            std::snprintf(c.partyName, sizeof c.partyName, "p%u", static_cast<unsigned>(rng() % 7));
            store_.calls[store_.count] = c;
            store_.AppendCall(true);
        }
    }
    void ExpectOrdered(const SortKeys& keys)
    {
        // Checks each adjacent pair: CompareCalls must give at most 0, so the order never goes
        // backwards.
        for (uint32_t r = 1; r < store_.visibleCount; ++r)
            ASSERT_LE(CompareCalls(store_.Visible(r - 1), store_.Visible(r), keys, collator_), 0)
                << "row " << r;
    }
    // Every call is still there exactly once.
    void ExpectEveryCallOnce()
    {
        // The visible rows, once sorted, must be exactly 0 to count-1: nothing lost and nothing
        // doubled.
        std::vector<uint32_t> rows(store_.visible.data(),
                                   store_.visible.data() + store_.visibleCount);
        std::sort(rows.begin(), rows.end());
        for (uint32_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(i, rows[i]);
    }
    CallStore store_;
    QCollator collator_;
};

TEST_F(SortVisibleSetTest, EveryKeyPairSortsByTheComparison)
{
    Fill(3000, 7);
    const SortKey pairs[][2] = {
        {{kColDate, false}, {kColExt, false}},
        {{kColDestination, true}, {kColDuration, false}},
        {{kColDialedNumber, false}, {kColDate, true}},
        {{kColContact, false}, {kColTime, false}},
        {{kColExt, true}, {kColExt, false}},
        {{kColCost, true}, {kColTrunk, false}},
        {{kColDuration, false}, {kColCost, false}},
    };
    for (const auto& p : pairs) {
        const SortKeys keys{p[0], p[1]};
        // firstNew 0 re-sorts everything, starting each time from the order the previous pair
        // left.
        SortVisibleSet(store_, 0, keys, collator_);
        ExpectOrdered(keys);
    }
    ExpectEveryCallOnce();
}

TEST_F(SortVisibleSetTest, AFewAppendedRowsAreInsertedIntoPlace)
{
    Fill(500, 3);
    const SortKeys keys;
    SortVisibleSet(store_, 0, keys, collator_);
    const uint32_t before = store_.visibleCount;
    Fill(40, 4);
    // Rows 500 to 539 are marked as new against the 500 already sorted; the result must still be
    // fully ordered.
    SortVisibleSet(store_, before, keys, collator_);
    ExpectOrdered(keys);
    EXPECT_EQ(540u, store_.visibleCount);
}

// The dashes of rating count: "0-312" comes before "0299" as the list shows them, although
// the numbers as dialed sort the other way.
TEST_F(SortVisibleSetTest, TheDialedNumberSortsAsShownWithItsDashes)
{
    const struct {
        const char* dialed;
        uint32_t dashes;
    } numbers[] = {
        {"0299", 0},
        {"0312", 1u << 1},
        // Alike in the first 16 characters shown; the rest decides.
        {"031234567890123456", 1u << 1},
        {"031234567890123455", 1u << 1},
    };
    // Rows 0 to 3 in array order. Ascending gives 1, 3, 2, 0: the shorter "0-312" comes first,
    // then the two long ones by their last digit (455 before 456), and "0299" comes last.
    // Descending is the exact reverse: 0, 2, 3, 1.
    store_.Reserve(4);
    for (const auto& n : numbers) {
        CallRecord c = Call(2024, 1, 1, 9, 0, 100, 60, 1.0);
        std::strcpy(c.dialedNumber, n.dialed);
        c.dialedDashes = n.dashes;
        store_.calls[store_.count] = c;
        store_.AppendCall(true);
    }
    const auto order = [&] {
        return std::vector<uint32_t>(store_.visible.data(), store_.visible.data() + 4);
    };
    SortKeys keys{{kColDialedNumber, false}, {kColDate, false}};
    SortVisibleSet(store_, 0, keys, collator_);
    EXPECT_EQ((std::vector<uint32_t>{1, 3, 2, 0}), order());
    ExpectOrdered(keys);

    keys.primary.descending = true;
    SortVisibleSet(store_, 0, keys, collator_);
    EXPECT_EQ((std::vector<uint32_t>{0, 2, 3, 1}), order());
    ExpectOrdered(keys);
}

// Sets large enough to be sorted in slices on several threads and merged, sorted again after
// they grew: texts that agree far into their length, dashes, empty texts, ties.
TEST_F(SortVisibleSetTest, TextKeysSortLargeSetsAgainAndAgain)
{
    std::mt19937 rng(11);
    const auto add = [&](uint32_t n) {
        store_.Reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            CallRecord c =
                Call(2024, 1, static_cast<uint8_t>(1 + rng() % 28), 9, 0, 100 + rng() % 5, 60, 1.0);
            // Half of the numbers share a 16-character prefix, the rest start "00"; up to 13
            // digits from 0 to 2 follow, so long shared stretches and many ties are common.
            std::string number = rng() % 2 ? "0049301234567890" : "00";
            for (uint32_t k = rng() % 14; k > 0; --k)
                number += char('0' + rng() % 3);
            // Copies at most size-1 characters; the last byte stays zero from the record's
            // value-initialisation.
            std::strncpy(c.dialedNumber, number.c_str(), sizeof c.dialedNumber - 1);
            // About one number in three gets the dash bit 4.
            c.dialedDashes = rng() % 3 == 0 ? 1u << 4 : 0;
            // An account code of 0 to 15 characters, then cut at a random position, so some codes
            // end up empty.
            std::snprintf(c.accountCode, sizeof c.accountCode, "%.*s", static_cast<int>(rng() % 16),
                          "123456789012345");
            c.accountCode[rng() % 16] = 0;
            c.contact = static_cast<int32_t>(rng() % 4) - 1;
            std::snprintf(c.partyName, sizeof c.partyName, "p%u", static_cast<unsigned>(rng() % 5));
            store_.calls[store_.count] = c;
            store_.AppendCall(true);
        }
    };
    const SortKey pairs[][2] = {
        {{kColAcc, true}, {kColDialedNumber, false}},
        {{kColDialedNumber, false}, {kColContact, true}},
        {{kColContact, false}, {kColAcc, false}},
        {{kColDialedNumber, true}, {kColDate, false}},
        {{kColExt, false}, {kColDialedNumber, true}},
        {{kColAcc, false}, {kColAcc, true}},
    };
    // 40,000, 50,000 and 90,000 rows: sorted in buckets on the pool.
    for (uint32_t grow : {40000u, 10000u, 40000u}) {
        add(grow);
        // Every pair is re-sorted from the previous pair's order, and again after each growth
        // step.
        for (const auto& p : pairs) {
            const SortKeys keys{p[0], p[1]};
            SortVisibleSet(store_, 0, keys, collator_);
            ExpectOrdered(keys);
        }
    }
    ExpectEveryCallOnce();
}

// Callers' names in the order of the collation, not of their bytes, each name in one stretch
// of a set large enough to be read in several slices.
TEST_F(SortVisibleSetTest, CallersNamesSortByTheCollationWhereverTheyStand)
{
    const char* const names[] = {"delta", "Alpha", "charlie", "Bravo", "echo", "alpha", "bravo"};
    constexpr uint32_t kCalls = 70000;
    store_.Reserve(kCalls);
    for (uint32_t i = 0; i < kCalls; ++i) {
        CallRecord c = Call(2024, 1, 1 + i % 28, 9, 0, 100, 60, 1.0);
        // i*7/70000 puts each name in one block of 10,000 rows, in array order, mixing upper and
        // lower case.
        std::strcpy(c.partyName, names[i * std::size(names) / kCalls]);
        store_.calls[store_.count] = c;
        store_.AppendCall(true);
    }
    for (const bool descending : {false, true}) {
        const SortKeys keys{{kColContact, descending}, {kColDate, false}};
        SortVisibleSet(store_, 0, keys, collator_);
        ExpectOrdered(keys);
        // The first and last rows must hold names that compare as different, so the sort really
        // spans several names.
        EXPECT_NE(0, collator_.compare(QString::fromLatin1(store_.Visible(0).partyName),
                                       QString::fromLatin1(store_.Visible(kCalls - 1).partyName)));
    }
    ExpectEveryCallOnce();
}

// Calls as they come out of files: the minute since the first of January and an extension.
class NumericSortTest : public SortVisibleSetTest {
protected:
    // A minute is mapped onto 28-day months. For example, 40400 gives month 1+40400/40320 = 2, day
    // 1+(28%28) = 1, hour 673%24 = 1 and minute 20.
    void Add(const std::vector<std::pair<uint32_t, uint32_t>>& calls)
    {
        store_.Reserve(static_cast<uint32_t>(calls.size()));
        for (const auto& [minute, ext] : calls) {
            store_.calls[store_.count] = Call(2024, static_cast<uint8_t>(1 + minute / (28 * 1440)),
                                              static_cast<uint8_t>(1 + minute / 1440 % 28),
                                              static_cast<uint8_t>(minute / 60 % 24),
                                              static_cast<uint8_t>(minute % 60), ext, 60, 1.0);
            store_.AppendCall(true);
        }
    }
    // The visible set must become exactly the stable sort of its order before by both keys.
    void SortAndCompare(uint32_t firstNew, const SortKeys& keys, const char* name)
    {
        // For descending keys ~v reverses the order, so an ascending compare puts larger values
        // first.
        const auto key = [&](uint32_t row, const SortKey& k) {
            const uint64_t v = NumericSortKey(store_.calls[row], k.type);
            return k.descending ? ~v : v;
        };
        // When both keys are the same column, the secondary contributes 0 and only the primary
        // decides.
        const bool both = keys.secondary.type != keys.primary.type;
        std::vector<std::tuple<uint64_t, uint64_t, uint32_t>> expected(store_.visibleCount);
        for (uint32_t i = 0; i < store_.visibleCount; ++i) {
            const uint32_t row = store_.visible[i];
            expected[i] = {key(row, keys.primary), both ? key(row, keys.secondary) : 0, row};
        }
        // Compares only the two keys, so rows that tie keep the order they had in visible.
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) <
                   std::tie(std::get<0>(b), std::get<1>(b));
        });
        SortVisibleSet(store_, firstNew, keys, collator_);
        for (uint32_t i = 0; i < store_.visibleCount; ++i)
            ASSERT_EQ(std::get<2>(expected[i]), store_.visible[i])
                << name << ", keys " << keys.primary.type << (keys.primary.descending ? "-" : "+")
                << keys.secondary.type << (keys.secondary.descending ? "-" : "+") << ", row " << i;
    }
};

// Large enough for several slices; extensions repeat, so equal pairs keep their order.
TEST_F(NumericSortTest, EqualsTheStableSortWhateverOrderTheFilesHad)
{
    // kMinutes spans three 28-day months, the range that Add maps to months 1 to 3.
    constexpr uint32_t kCalls = 140000, kMinutes = 3 * 28 * 1440;
    std::mt19937 rng(5);
    using Calls = std::vector<std::pair<uint32_t, uint32_t>>;
    const auto make = [&](auto minuteOf, bool extInOrder) {
        Calls calls(kCalls);
        for (uint32_t i = 0; i < kCalls; ++i)
            calls[i] = {minuteOf(i), 100 + rng() % 5};
        if (extInOrder)
            std::sort(calls.begin(), calls.end());
        return calls;
    };
    // In order but for two calls in the middle, where the set's halves meet.
    Calls swapped = make([&](uint32_t i) { return i / 2; }, true);
    std::swap(swapped[kCalls / 2 - 1], swapped[kCalls / 2]);
    const struct {
        const char* name;
        Calls calls;
    } inputs[] = {
        {"two swapped", swapped},
        {"random", make([&](uint32_t) { return rng() % kMinutes; }, false)},
        {"in order", make([&](uint32_t i) { return i / 3; }, true)},
        {"in time order",
         make([&, m = 0u](uint32_t) mutable { return m += rng() % 40 == 0; }, false)},
        {"one minute", make([&](uint32_t) { return 600u; }, false)},
        {"newest first", make([&](uint32_t i) { return (kCalls - i) / 60; }, false)},
    };
    const SortKeys pairs[] = {
        {{kColDate, false}, {kColExt, false}}, {{kColDate, true}, {kColExt, false}},
        {{kColDate, false}, {kColExt, true}},  {{kColDate, true}, {kColExt, true}},
        {{kColExt, false}, {kColDate, false}}, {{kColDate, false}, {kColDate, false}},
    };
    for (const auto& input : inputs) {
        for (const SortKeys& keys : pairs) {
            // Cleared for each combination, so every sort starts from the files' own order.
            store_.Clear();
            Add(input.calls);
            SortAndCompare(0, keys, input.name);
        }
    }
}

// More new rows than are inserted one by one: the whole set is sorted again, mostly in order.
TEST_F(NumericSortTest, ARefreshWithManyNewRowsSortsTheWholeSet)
{
    std::mt19937 rng(8);
    std::vector<std::pair<uint32_t, uint32_t>> calls(100000);
    for (uint32_t i = 0; i < calls.size(); ++i)
        calls[i] = {i / 30, 100 + rng() % 5};
    for (const SortKeys& keys : {SortKeys{{kColDate, false}, {kColExt, false}},
                                 SortKeys{{kColDate, true}, {kColExt, true}}}) {
        store_.Clear();
        Add(calls);
        SortVisibleSet(store_, 0, keys, collator_);
        const uint32_t before = store_.visibleCount;
        // The new calls go on where the old ones end, a few of them a little earlier.
        std::vector<std::pair<uint32_t, uint32_t>> more(40000);
        for (uint32_t i = 0; i < more.size(); ++i)
            more[i] = {3333 - (i % 50 == 0 ? 2 : 0) + i / 30, 100 + rng() % 5};
        Add(more);
        // before marks the first new row, so the sort sees 40,000 new rows against 100,000 old
        // ones.
        SortAndCompare(before, keys, "refresh");
    }
}

TEST(GroupChanged, DelimitersFollowThePrimaryKey)
{
    CUserData ud;
    Preferences prefs;
    CallTexts texts;
    QCollator collator;
    const CallTextContext ctx{ud, prefs, texts};
    // The cases show that a duration of 159 s groups with 100 s while 160 s does not, that 9:59
    // stays with 9:10 while 10:00 does not, and that a cost of 1.009 stays with 1.00 while 1.02
    // does not.
    const CallRecord a = Call(2024, 1, 1, 9, 10, 100, 100, 1.00);
    struct Case {
        CallRecord b;
        int type;
        bool changed;
    } cases[] = {
        {Call(2024, 1, 1, 9, 59, 100, 159, 1.009), kColDuration, false},
        {Call(2024, 1, 1, 9, 59, 100, 160, 1.00), kColDuration, true},
        {Call(2024, 1, 1, 9, 59, 100, 100, 1.00), kColTime, false},
        {Call(2024, 1, 1, 10, 0, 100, 100, 1.00), kColTime, true},
        {Call(2024, 1, 2, 9, 10, 100, 100, 1.00), kColDate, true},
        {Call(2024, 1, 1, 9, 10, 100, 100, 1.009), kColCost, false},
        {Call(2024, 1, 1, 9, 10, 100, 100, 1.02), kColCost, true},
        {Call(2024, 1, 1, 9, 10, 101, 100, 1.00), kColExt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.changed, GroupChanged(ctx, a, c.b, c.type, collator)) << c.type;
}

TEST(ColumnLayout, StoredValuesThatCouldIndexOutsideAreNotUsed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvel.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 25 columns, a duplicated type, a negative width and sort type 40 are all out of range and
    // must be replaced.
    f.write("[List]\nColumns=25\nType0=3\nType1=3\nWidth2=-5\nWidth3=200\n"
            "[CallsSort0]\nType=40\nOrder=1\n");
    f.close();
    const Profile profile(path);
    const ColumnLayout layout = LoadColumnLayout(profile);
    // The out-of-range column count falls back to 14, and the duplicated types reset the order to
    // 0, 1, 2 and so on.
    EXPECT_EQ(14, layout.shown);
    for (int i = 0; i < kColumnTypeCount; ++i)
        EXPECT_EQ(i, layout.order[i]);
    // The negative width becomes 56, while 200 is kept.
    EXPECT_EQ(56, layout.width[2]);
    EXPECT_EQ(200, layout.width[3]);
    const SortKeys keys = LoadSortKeys(profile);
    // Type 40 falls back to Date, yet Order=1 still makes it descending.
    EXPECT_EQ(kColDate, keys.primary.type);
    EXPECT_TRUE(keys.primary.descending);
    EXPECT_EQ(kColExt, keys.secondary.type);
}

TEST(ColumnLayout, RoundTripsThroughTheProfile)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath(QStringLiteral("korvel.ini")));
    ColumnLayout layout;
    layout.shown = 0;
    // Moves column 18 to the front and column 0 to position 18, and sets shown to 0, to check that
    // 0 survives a save and load.
    std::swap(layout.order[0], layout.order[18]);
    layout.width[6] = 99;
    SaveColumnLayout(profile, layout);
    // A new Profile on the same path, so the values come back from the file.
    const ColumnLayout back = LoadColumnLayout(Profile(profile.Path()));
    EXPECT_EQ(0, back.shown);
    EXPECT_EQ(18, back.order[0]);
    EXPECT_EQ(0, back.order[18]);
    EXPECT_EQ(99, back.width[6]);
}

}  // namespace
}  // namespace korvel
