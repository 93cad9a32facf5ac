/*
 * Tests FindNextRow and the search history. The Rows helper builds a CallStore whose visible rows
 * each hold one dialed number. FindNextRow matches FindState's pattern, where '*' spans
 * characters, against those numbers starting after s.position. It moves the position to each hit
 * and returns -1 at the end of the list without wrapping. The history tests store patterns in the
 * profile's MRU section and read them back through LoadSearchHistory.
 */
#include "core/workspace/find.h"

#include "core/calls/call_store.h"
#include "core/platform/ansi.h"
#include "core/platform/profile.h"
#include "core/workspace/find_history.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

// Visible rows in the given order, each with one dialed number.
class Rows {
public:
    // Each record is written into calls[count] before AppendCall(true) takes that slot and makes
    // it visible. Reserve comes first so the slots exist.
    explicit Rows(const std::vector<const char*>& numbers)
    {
        store_.Reserve(static_cast<uint32_t>(numbers.size()));
        for (const char* n : numbers) {
            CallRecord c{};
            CopyAnsi(c.dialedNumber, n);
            store_.calls[store_.count] = c;
            store_.AppendCall(true);
        }
    }
    const CallStore& Store() const { return store_; }

private:
    CallStore store_;
};

TEST(FindNextRow, StepsThroughHitsAndNeverWrapsAround)
{
    // "12*4" hits "1-2-3-4-5", "1294" and "1234"; it misses "999" and "12-3", which has no 4.
    const Rows rows({"1-2-3-4-5", "999", "1294", "12-3", "1234"});
    FindState s;
    s.text = QStringLiteral("12*4");
    EXPECT_EQ(0, FindNextRow(rows.Store(), s));
    EXPECT_EQ(2, FindNextRow(rows.Store(), s));
    EXPECT_EQ(4, FindNextRow(rows.Store(), s));
    // No more hits: the position rests on the last row and every further search fails too.
    EXPECT_EQ(-1, FindNextRow(rows.Store(), s));
    EXPECT_EQ(4, s.position);
    EXPECT_EQ(-1, FindNextRow(rows.Store(), s));
    s.Reset();
    EXPECT_EQ(0, FindNextRow(rows.Store(), s));
}

TEST(FindNextRow, ExactMatchWantsNothingAfterThePattern)
{
    const Rows rows({"1-2-3-4-5", "12-34", "1234-"});
    FindState s;
    s.text = QStringLiteral("12*4");
    // With exact set, "1-2-3-4-5" misses because a 5 follows the pattern, and "1234-" misses
    // because a dash follows. Only "12-34" is a hit.
    s.exact = true;
    EXPECT_EQ(1, FindNextRow(rows.Store(), s));
    EXPECT_EQ(-1, FindNextRow(rows.Store(), s));
}

TEST(FindNextRow, StartsBehindTheGivenRowAndHandlesAnEmptyList)
{
    const Rows rows({"555", "777", "555"});
    FindState s;
    s.text = QStringLiteral("555");
    // Position 0 means row 0 is skipped, so the next "555" found is row 2.
    s.position = 0;
    EXPECT_EQ(2, FindNextRow(rows.Store(), s));

    const Rows none({});
    FindState e;
    e.text = QStringLiteral("1");
    EXPECT_EQ(-1, FindNextRow(none.Store(), e));
    // On an empty list the search fails and the position stays at its starting value of -1.
    EXPECT_EQ(-1, e.position);
}

class SearchHistoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    const QString mru_ = QStringLiteral("MRU");
};

TEST_F(SearchHistoryTest, NewPatternsGoToTheFrontAndAtMostSixteenAreWritten)
{
    QStringList history;
    // Adds the patterns 100 to 116. The newest goes first and only 16 are written, so "100" drops
    // out and "101" is last.
    for (int i = 0; i < 17; ++i)
        AddToSearchHistory(profile_, history, QString::number(100 + i));
    EXPECT_EQ(16, profile_.GetInt(mru_, QStringLiteral("Size"), -1));
    const QStringList loaded = LoadSearchHistory(profile_);
    ASSERT_EQ(16, loaded.size());
    EXPECT_EQ(QStringLiteral("116"), loaded.first());
    EXPECT_EQ(QStringLiteral("101"), loaded.last());

    // A pattern searched again keeps its place.
    QStringList again = loaded;
    // "105" is already in the list, so neither its place nor the stored history changes.
    AddToSearchHistory(profile_, again, QStringLiteral("105"));
    EXPECT_EQ(loaded, again);
    EXPECT_EQ(loaded, LoadSearchHistory(profile_));
}

TEST_F(SearchHistoryTest, AStoredCountBeyondTheEntriesIsNotTrusted)
{
    // The stored size claims a million entries but only Str0 exists. Loading returns at most two
    // entries, the first being "12".
    profile_.WriteInt(mru_, QStringLiteral("Size"), 1000000);
    profile_.WriteString(mru_, QStringLiteral("Str0"), QStringLiteral("12"));
    EXPECT_LE(LoadSearchHistory(profile_).size(), 2);
    EXPECT_EQ(QStringLiteral("12"), LoadSearchHistory(profile_).value(0));
    // A negative stored size, or a default-constructed Profile, loads an empty history.
    profile_.WriteInt(mru_, QStringLiteral("Size"), -3);
    EXPECT_TRUE(LoadSearchHistory(profile_).isEmpty());
    EXPECT_TRUE(LoadSearchHistory(Profile()).isEmpty());
}

}  // namespace
}  // namespace korvel
