// The main window's filter state: apply with history, undo, clear, the default filter, the
// period, and the saved-filter list.
#include "core/filter/filter_state.h"
#include "core/filter/saved_filters.h"
#include "core/resources/command_ids.h"
#include "filter_fixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using test::DefaultFilter;

// A default filter with only the duration test on, so filters that differ by one number are active
// and can enter the history.
CallFilter WithDuration(int32_t minimum)
{
    CallFilter f = DefaultFilter();
    f.durationOn = 1;
    f.minDuration = minimum;
    return f;
}

// The entry is brace-initialised before the name is copied in, and the content search compares
// whole filters, so the filter is stored as given.
SavedFilter Saved(const char* name, const CallFilter& filter)
{
    SavedFilter s{};
    CopyAnsi(s.name, name);
    s.filter = filter;
    return s;
}

// Raw byte comparison covers reserved and padding bytes too, which is why both sides are built
// through DefaultFilter.
bool Same(const CallFilter& a, const CallFilter& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class FilterStateTest : public ::testing::Test {
protected:
    // Applies filter the way the editor does: set, then apply with a history entry.
    bool Apply(const CallFilter& filter)
    {
        state.SetCurrent(filter);
        // The first flag asks for a history entry and the second tells whether calls are loaded,
        // as the tests below pass them. The result is whether the call list must be rebuilt.
        return state.ApplyFilter(true, true, loaded);
    }

    FilterState state;
    // Calls are loaded for all of March 2024. The period tests expect these day bounds to widen to
    // 00:00 on the first day and 23:59 on the last.
    LoadedDates loaded{true, {2024, 3, 1}, {2024, 3, 31}};
};

TEST_F(FilterStateTest, StartsWithTheDefaultsAndNothingToUndo)
{
    EXPECT_TRUE(Same(DefaultFilter(), state.Current()));
    EXPECT_FALSE(state.FilterActive());
    EXPECT_FALSE(state.CanUndoFilter());
    EXPECT_FALSE(state.CanClearFilter(true));
}

TEST_F(FilterStateTest, OnlyAnActiveFilterWithCallsLoadedEntersTheHistory)
{
    // The default filter is inactive, so the apply still returns true for the rebuild but adds no
    // history entry.
    EXPECT_TRUE(Apply(DefaultFilter()));  // calls loaded: rebuild
    EXPECT_TRUE(state.History().empty());
    EXPECT_FALSE(state.CanUndoFilter());

    EXPECT_TRUE(Apply(WithDuration(10)));
    EXPECT_TRUE(Apply(WithDuration(20)));
    ASSERT_EQ(2u, state.History().size());
    EXPECT_EQ(20, int32_t{state.History()[0].minDuration});  // most recent first
    EXPECT_EQ(10, int32_t{state.History()[1].minDuration});
    EXPECT_TRUE(state.FilterActive());

    // With the history flag false the filter is applied again without an entry, so the size stays
    // 2.
    EXPECT_TRUE(state.ApplyFilter(false, true, loaded));  // without push
    EXPECT_EQ(2u, state.History().size());

    state.SetCurrent(WithDuration(30));
    // With no calls loaded the apply returns false and adds no entry. The current filter is still
    // set and counts as active.
    EXPECT_FALSE(state.ApplyFilter(true, false, LoadedDates{}));  // no calls: nothing to rebuild
    EXPECT_EQ(2u, state.History().size());
    EXPECT_TRUE(state.FilterActive());
}

TEST_F(FilterStateTest, UndoWalksBackThenFallsToTheDefaultFilter)
{
    std::vector<SavedFilter> saved = {Saved("Long calls", WithDuration(300))};
    state.SetSavedFilters(saved);
    state.SetDefaultFilterName(QStringLiteral("Long calls"));

    Apply(WithDuration(10));
    Apply(WithDuration(20));
    // Undo drops the newest entry (20) and restores the one below it (10), which stays as the only
    // history entry.
    EXPECT_TRUE(state.UndoFilter(true, loaded));
    EXPECT_EQ(10, int32_t{state.Current().minDuration});
    ASSERT_EQ(1u, state.History().size());
    EXPECT_EQ(10, int32_t{state.History()[0].minDuration});

    // One entry left: back to the default filter, not to the state before the first filter.
    EXPECT_TRUE(state.UndoFilter(true, loaded));
    EXPECT_EQ(300, int32_t{state.Current().minDuration});
    EXPECT_TRUE(state.History().empty());
    EXPECT_FALSE(state.CanUndoFilter());

    // Without a default filter of that name: the built-in defaults.
    state.SetDefaultFilterName(QStringLiteral("long calls"));
    Apply(WithDuration(10));
    state.UndoFilter(true, loaded);
    EXPECT_TRUE(Same(DefaultFilter(), state.Current()));
    EXPECT_FALSE(state.FilterActive());
}

TEST_F(FilterStateTest, UndoAfterHidingRecordsOnlyShowsThemAgain)
{
    Apply(WithDuration(10));
    Apply(WithDuration(20));
    // Hiding records is an undo step of its own. The first undo only shows them again and leaves
    // the filter and its two-entry history untouched.
    state.MarkRecordsHidden();
    EXPECT_TRUE(state.CanUndoFilter());
    EXPECT_TRUE(state.CanClearFilter(true));
    EXPECT_TRUE(state.UndoFilter(true, loaded));
    EXPECT_FALSE(state.RecordsHidden());
    EXPECT_EQ(20, int32_t{state.Current().minDuration});
    EXPECT_EQ(2u, state.History().size());

    // Hidden records make undo possible with an empty history and an inactive filter.
    state.ClearFilter(true, loaded);
    state.MarkRecordsHidden();
    EXPECT_TRUE(state.CanUndoFilter());
    EXPECT_TRUE(state.CanClearFilter(true));
    // With false as the argument, hidden records alone do not allow a clear.
    EXPECT_FALSE(state.CanClearFilter(false));
}

TEST_F(FilterStateTest, ClearGoesToTheBuiltInDefaultsNotTheDefaultFilter)
{
    // Clear ignores the saved default filter "Mine". It drops the history and the hidden records
    // together.
    state.SetSavedFilters({Saved("Mine", WithDuration(300))});
    state.SetDefaultFilterName(QStringLiteral("Mine"));
    Apply(WithDuration(10));
    state.MarkRecordsHidden();
    EXPECT_TRUE(state.ClearFilter(true, loaded));
    EXPECT_TRUE(Same(DefaultFilter(), state.Current()));
    EXPECT_TRUE(state.History().empty());
    EXPECT_FALSE(state.FilterActive());
    EXPECT_FALSE(state.RecordsHidden());
    EXPECT_FALSE(state.CanClearFilter(true));
}

TEST_F(FilterStateTest, PeriodFollowsTheDateBoundsOrTheLoadedDates)
{
    // With both date tests off, the period is the loaded dates widened to whole days: 1 March
    // 00:00 to 31 March 23:59.
    Apply(DefaultFilter());
    EXPECT_EQ(1, state.Period().start.date.day);
    EXPECT_EQ(0, state.Period().start.hour);
    EXPECT_EQ(31, state.Period().end.date.day);
    EXPECT_EQ(23, state.Period().end.hour);
    EXPECT_EQ(59, state.Period().end.minute);

    CallFilter f = DefaultFilter();
    f.dateFromOn = 1;
    f.dateFrom = PackedDateTime{{2024, 3, 10}, 8, 15};
    // Only dateFromOn is set. The period starts at the bound, 10 March 08:15, while the end still
    // comes from the loaded dates, 31 March.
    f.dateTo = PackedDateTime{{2024, 3, 20}, 9, 0};  // test off: not used
    Apply(f);
    EXPECT_EQ(10, state.Period().start.date.day);
    EXPECT_EQ(15, state.Period().start.minute);
    EXPECT_EQ(31, state.Period().end.date.day);

    // Without loaded dates the enabled start bound remains, and the end is left empty with year 0.
    state.ApplyFilter(false, false, LoadedDates{});
    EXPECT_EQ(10, state.Period().start.date.day);
    EXPECT_EQ(0, state.Period().end.date.year);
}

TEST_F(FilterStateTest, OpeningOrClosingFilesSelectsTheDefaultFilter)
{
    state.SetSavedFilters({Saved("Other", WithDuration(1)), Saved("Mine", WithDuration(300))});
    state.SetDefaultFilterName(QStringLiteral("Mine"));
    Apply(WithDuration(10));
    state.MarkRecordsHidden();

    // Opening or closing call files drops the history and the hidden records and selects the saved
    // default filter by name, here the second entry with 300. The period stays empty until
    // SetLoadedPeriod supplies dates.
    state.ResetForCallFiles();
    EXPECT_EQ(300, int32_t{state.Current().minDuration});
    EXPECT_TRUE(state.FilterActive());
    EXPECT_FALSE(state.RecordsHidden());
    EXPECT_TRUE(state.History().empty());
    EXPECT_EQ(0, state.Period().start.date.year);

    state.SetLoadedPeriod(loaded);
    EXPECT_EQ(1, state.Period().start.date.day);
    EXPECT_EQ(31, state.Period().end.date.day);
    EXPECT_EQ(59, state.Period().end.minute);
}

TEST_F(FilterStateTest, SavedFilterCommandsAndQuickFiltersChangeTheCurrentFilter)
{
    state.SetSavedFilters({Saved("A", WithDuration(1)), Saved("B", WithDuration(2))});
    // Index 1 of two entries is valid. The indexes 2 and -1 are out of range, return false and
    // leave the current filter as it was.
    EXPECT_TRUE(state.SelectSavedFilter(1));
    EXPECT_EQ(2, int32_t{state.Current().minDuration});
    EXPECT_FALSE(state.SelectSavedFilter(2));
    EXPECT_FALSE(state.SelectSavedFilter(-1));
    EXPECT_EQ(2, int32_t{state.Current().minDuration});

    const CUserData ud = test::OfficeData();
    const CallRecord call = test::PlainCall();
    // A quick filter adds a test taken from the call to the current filter. The project quick
    // filter returns false for the plain call, whose project is -1.
    EXPECT_TRUE(state.ApplyQuickFilter(kCmdQuickFilterDate, call, ud));
    EXPECT_TRUE(state.Current().dateFromOn != 0);
    EXPECT_EQ(2, int32_t{state.Current().minDuration});  // narrowed, not replaced
    EXPECT_FALSE(state.ApplyQuickFilter(kCmdQuickFilterProject, call, ud));
}

TEST_F(FilterStateTest, EditorSeesTheLoadedDatesInDisabledBounds)
{
    CallFilter f = DefaultFilter();
    f.dateToOn = 1;
    f.dateTo = PackedDateTime{{2024, 3, 5}, 12, 0};
    state.SetCurrent(f);
    // Bounds whose test is off are filled with the loaded first day at 00:00 for display. An
    // enabled bound keeps its own value, 5 March 12:00.
    state.ShowLoadedDatesInCurrent(loaded);
    EXPECT_EQ(1, state.Current().dateFrom.date.day);
    EXPECT_EQ(0, state.Current().dateFrom.hour);
    EXPECT_EQ(5, state.Current().dateTo.date.day);  // on: kept
    EXPECT_EQ(12, state.Current().dateTo.hour);
}

TEST(SavedFilters, FindByNameIsWholeTextAndCaseSensitive)
{
    const std::vector<SavedFilter> list = {
        Saved("Work", WithDuration(1)), Saved("work", WithDuration(2)),
        Saved("Work", WithDuration(3)), Saved("Work hours", WithDuration(4))};
    // Both whole text and case count. Of two equal names the first index is returned. Neither a
    // prefix nor an empty name is found, even in a list whose only entry has an empty name.
    EXPECT_EQ(0, FindSavedFilterByName(list, QStringLiteral("Work")));  // first of two
    EXPECT_EQ(1, FindSavedFilterByName(list, QStringLiteral("work")));
    EXPECT_EQ(3, FindSavedFilterByName(list, QStringLiteral("Work hours")));
    EXPECT_EQ(-1, FindSavedFilterByName(list, QStringLiteral("Wor")));
    EXPECT_EQ(-1, FindSavedFilterByName(list, QString()));
    EXPECT_EQ(-1, FindSavedFilterByName({Saved("", WithDuration(1))}, QString()));
}

TEST(SavedFilters, FindByContentComparesEveryByte)
{
    std::vector<SavedFilter> list = {Saved("A", WithDuration(1)), Saved("B", WithDuration(2)),
                                     Saved("C", WithDuration(2))};
    // B and C hold the same filter, and the first of them, index 1, is returned.
    EXPECT_EQ(1, FindSavedFilterByContent(list, WithDuration(2)));
    CallFilter f = WithDuration(2);
    // One changed byte in the reserved area is enough for no entry to compare equal.
    f.reserved[129] = 1;
    EXPECT_EQ(-1, FindSavedFilterByContent(list, f));
}

TEST(SavedFilters, SaveAsAppendsOrReplacesByNameAndDeleteMovesUp)
{
    std::vector<SavedFilter> list;
    // SaveFilterAs returns the index it wrote. A new name appends, a known name replaces that
    // entry in place, and an empty name writes nothing and returns -1.
    EXPECT_EQ(0, SaveFilterAs(list, QStringLiteral("A"), WithDuration(1)));
    EXPECT_EQ(1, SaveFilterAs(list, QStringLiteral("B"), WithDuration(2)));
    EXPECT_EQ(0, SaveFilterAs(list, QStringLiteral("A"), WithDuration(3)));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(3, int32_t{list[0].filter.minDuration});
    EXPECT_EQ(-1, SaveFilterAs(list, QString(), WithDuration(4)));
    EXPECT_EQ(2u, list.size());

    const QString longName(80, QLatin1Char('x'));
    // An 80-character name is stored cut to 63 characters. Saving the same long name again finds
    // the cut entry and replaces it, so the list stays at three.
    EXPECT_EQ(2, SaveFilterAs(list, longName, WithDuration(5)));
    EXPECT_EQ(63, SavedFilterName(list[2]).size());
    EXPECT_EQ(2, SaveFilterAs(list, longName, WithDuration(6)));  // the cut name is found
    EXPECT_EQ(3u, list.size());

    // Index 3 is past the end of three entries. Deleting index 0 moves B up to the front.
    EXPECT_FALSE(DeleteSavedFilter(list, 3));
    EXPECT_TRUE(DeleteSavedFilter(list, 0));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(QStringLiteral("B"), SavedFilterName(list[0]));
}

}  // namespace
}  // namespace korvel
