/*
 * Tests Workspace end to end in a temporary data folder. The fixture writes a settings database
 * with one carrier, two users, a local prefix and an international "00" prefix that rates Germany
 * ("49"). The tests write call files into Calls and drive opening, refreshing, filtering, hiding,
 * sorting, rating, saving and the status texts. They check the store's counts and totals, the
 * observer's list-change calls and the notifier's messages. The last tests read the network
 * database location from the profile's Network section and check which data folder is used now and
 * at the next start.
 */
#include "core/workspace/workspace.h"

#include "core/calls/call_loader.h"
#include "core/filter/call_filter.h"
#include "core/filter/saved_filters.h"
#include "core/format/calendar.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_builder.h"
#include "support/call_file_writer.h"
#include "support/file_size_limit.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace korvel {
namespace {

using test::MakeFileCall;
using test::WriteCallFile;

// Builds a time on the given day of March 2024; the minute defaults to 0.
PackedDateTime At(uint8_t day, uint8_t hour, uint8_t minute = 0)
{
    return PackedDateTime{PackedDate{2024, 3, day}, hour, minute};
}

// An office with one carrier: local numbers cost 0.10 a minute, "00" is international.
class WorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Calls")));
        test::UDBuilder b;
        b.Carrier(0, "Telco")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Bob", "Support")
            .Trunk(1, 0, "Main")
            .Prefix(0, "", 0)
            .Prefix(0, "00", 2, "")
            .Destination("49", "Germany", "");
        // Local calls cost 0.10 per 60 s. Calls dialed with "00" to "49" are rated as Germany at
        // 1.0 per 60 s, so the 60 s call to 0049301234 costs 1.0.
        b.Data().carriers[0].localRate = test::MakeRate(0.10, 60);
        b.Data().destinations[0].rate[0] = test::MakeRate(1.0, 60);
        ASSERT_EQ(0, b.Build().Exchange(true, dir_.filePath(QStringLiteral("korvel.dat"))));
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());
    }

    QString CallFile(const char* name, const std::vector<CallFileRecord>& calls)
    {
        const QString path = dir_.filePath(QStringLiteral("Calls/") + QString::fromLatin1(name));
        EXPECT_TRUE(WriteCallFile(path, calls));
        return path;
    }

    // Four calls on March 1 to 4 lasting 120, 60, 30 and 600 s. The third is incoming (last
    // argument 1) and costs nothing, so the total is 0.2 + 1.0 + 0 + 1.0.
    std::vector<CallFileRecord> Month()
    {
        return {
            MakeFileCall("5551234", 100, 1, At(1, 9), 120),
            MakeFileCall("0049301234", 101, 1, At(2, 10), 60),
            MakeFileCall("5550000", 101, 1, At(3, 11), 30, 1),
            MakeFileCall("5557777", 100, 1, At(4, 12), 600),
        };
    }

    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
    NullProgress progress_;
    // Declared after the profile, notifier and progress it is built from, since members are
    // constructed in declaration order.
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
};

TEST_F(WorkspaceTest, OpensRatesSortsAndTitlesFiles)
{
    const QString path = CallFile("2024_03.kvl", Month());
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    EXPECT_EQ(4u, ws_.Store().visibleCount);
    // With one file, the title ends with the file's native path and auto refresh is on. With two
    // files, the title counts them and auto refresh is off.
    EXPECT_TRUE(ws_.TitleText().endsWith(QDir::toNativeSeparators(path)));
    // Sorted by date: the first row is the call of the 1st, a local call of 2 minutes.
    EXPECT_EQ(120, ws_.Store().Visible(0).duration);
    EXPECT_DOUBLE_EQ(0.2, ws_.Store().Visible(0).cost);
    EXPECT_EQ(QStringLiteral("Germany"), ws_.CellText(1, kColDestination));
    EXPECT_EQ(QStringLiteral("Ann"), ws_.CellText(0, kColEmployee));
    EXPECT_DOUBLE_EQ(0.2 + 1.0 + 0.0 + 1.0, ws_.Store().totalCost);
    EXPECT_TRUE(ws_.AutoRefresh());

    const QString second = CallFile("2024_04.kvl", Month());
    ASSERT_TRUE(ws_.OpenCallFiles({path, second}));
    EXPECT_EQ(8u, ws_.Store().visibleCount);
    EXPECT_TRUE(ws_.TitleText().endsWith(QStringLiteral(" - 2 files")));
    EXPECT_FALSE(ws_.AutoRefresh());
}

// Opening the same files again reuses the calls' memory and shows the same list; closing
// gives the memory back.
TEST_F(WorkspaceTest, ReopeningKeepsTheMemoryAndClosingFreesIt)
{
    const QString path = CallFile("2024_03.kvl", Month());
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    // Remembered to show that reopening the same file keeps the same buffer, and does not count
    // the file or its calls twice.
    const CallRecord* const first = ws_.Store().calls.data();
    const double cost = ws_.Store().totalCost;
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    EXPECT_EQ(first, ws_.Store().calls.data());
    EXPECT_EQ(4u, ws_.Store().count);
    EXPECT_EQ(4u, ws_.Store().visibleCount);
    EXPECT_EQ(1, ws_.Store().openFiles);
    EXPECT_DOUBLE_EQ(cost, ws_.Store().totalCost);
    EXPECT_EQ(120, ws_.Store().Visible(0).duration);
    EXPECT_EQ(QStringLiteral("Germany"), ws_.CellText(1, kColDestination));
    ws_.CloseCalls();
    // Closing releases both buffers completely, not just their contents.
    EXPECT_EQ(0u, ws_.Store().calls.capacity());
    EXPECT_EQ(0u, ws_.Store().visible.capacity());
}

TEST_F(WorkspaceTest, ACorruptFileInTheMiddleClosesEverything)
{
    const QString good = CallFile("2024_01.kvl", Month());
    const QString bad = dir_.filePath(QStringLiteral("Calls/2024_02.kvl"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Record size is 64 bytes (see the 3 * 64 below), so 65 zero bytes leave a partial record. The
    // whole open fails, including the good first file, with one message naming this file.
    f.write(QByteArray(65, '\0'));
    f.close();
    const QString third = CallFile("2024_03.kvl", Month());
    EXPECT_FALSE(ws_.OpenCallFiles({good, bad, third}));
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrLoadingFailedCorrupt, notifier_.messages[0].id);
    EXPECT_EQ(QDir::toNativeSeparators(bad), notifier_.messages[0].args.value(0));
    EXPECT_EQ(0, ws_.Store().openFiles);
    EXPECT_EQ(0u, ws_.Store().count);
    EXPECT_EQ(0u, ws_.Store().visibleCount);
}

TEST_F(WorkspaceTest, FiltersHideAndUndo)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    CallFilter incomingOnly;
    ResetFilter(incomingOnly);
    // Turning outgoing off keeps only the incoming 30 s call.
    incomingOnly.outgoing = 0;
    ws_.TakeEditedFilter(incomingOnly);
    EXPECT_EQ(1u, ws_.Store().visibleCount);
    EXPECT_EQ(30, ws_.Store().totalDuration);
    ws_.UndoFilter();
    EXPECT_EQ(4u, ws_.Store().visibleCount);

    // In date order, rows 0 and 2 are the 120 s and 30 s calls. Hiding them leaves 660 s, and undo
    // shows all four again.
    const uint32_t rows[] = {0, 2};
    const SelectionSums sums = ws_.SumRows(rows);
    EXPECT_EQ(2, sums.rows);
    ws_.HideRows(rows);
    EXPECT_EQ(2u, ws_.Store().visibleCount);
    EXPECT_EQ(60 + 600 + 120 + 30 - sums.duration, ws_.Store().totalDuration);
    EXPECT_TRUE(ws_.Filter().CanUndoFilter());
    ws_.UndoFilter();
    EXPECT_EQ(4u, ws_.Store().visibleCount);
}

// A view resets its rows and looks for the focused call once per list change: an operation
// that announced two changes would do both twice.
class ListChanges : public WorkspaceObserver {
public:
    // Counts the notifications so each test can check that exactly one pair was sent.
    void ListAboutToChange() override { ++aboutToChange; }
    void ListChanged() override { ++changed; }
    int aboutToChange = 0;
    int changed = 0;
};

TEST_F(WorkspaceTest, EveryOperationAnnouncesOneListChange)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    CallFilter incomingOnly;
    ResetFilter(incomingOnly);
    incomingOnly.outgoing = 0;
    std::vector<SavedFilter> saved(1);
    saved[0].filter = incomingOnly;
    ws_.SetSavedFilters(saved);
    const uint32_t firstRow[] = {0};

    // Each operation runs with a fresh observer and must send exactly one about-to-change and one
    // changed.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"edited filter", [&] { ws_.TakeEditedFilter(incomingOnly); }},
        {"undo", [&] { ws_.UndoFilter(); }},
        {"saved filter", [&] { ws_.ApplySavedFilter(0); }},
        {"clear", [&] { ws_.ClearFilter(); }},
        {"quick filter", [&] { ws_.ApplyQuickFilter(kCmdQuickFilterExtension, 0); }},
        {"hide", [&] { ws_.HideRows(firstRow); }},
        {"preferences", [&] { ws_.SetPreferences(ws_.Prefs()); }},
        {"settings", [&] { ws_.SettingsChanged(); }},
        {"rebuild", [&] { ws_.RebuildCallsList(true); }},
        {"sort", [&] { ws_.ClickSortColumn(kColCost); }},
    };
    for (const auto& [name, operation] : operations) {
        ListChanges changes;
        ws_.SetObserver(&changes);
        operation();
        // Detached before the local observer goes out of scope at the end of the iteration.
        ws_.SetObserver(nullptr);
        EXPECT_EQ(1, changes.aboutToChange) << name;
        EXPECT_EQ(1, changes.changed) << name;
    }
    // After the whole sequence, some calls are still visible.
    EXPECT_GT(ws_.Store().visibleCount, 0u);
}

TEST_F(WorkspaceTest, PreferencesWithoutCallsStillChangeTheListOnce)
{
    // Even with no calls open, new preferences announce one list change.
    ListChanges changes;
    ws_.SetObserver(&changes);
    ws_.SetPreferences(ws_.Prefs());
    ws_.SetObserver(nullptr);
    EXPECT_EQ(1, changes.aboutToChange);
    EXPECT_EQ(1, changes.changed);
}

// The store's counts, totals and dates against a count made again from the calls.
void ExpectStoreAgreesWithARecount(const CallStore& store, const char* after)
{
    ASSERT_LE(store.visibleCount, store.count) << after;
    std::vector<uint8_t> seen(store.count);
    uint32_t duration = 0;
    double cost = 0;
    for (uint32_t r = 0; r < store.visibleCount; ++r) {
        ASSERT_LT(store.visible[r], store.count) << after;
        EXPECT_EQ(0, seen[store.visible[r]]++) << after << ": a call shown twice";
        duration += static_cast<uint32_t>(store.Visible(r).duration);
        cost += store.Visible(r).cost;
    }
    EXPECT_EQ(static_cast<int32_t>(duration), store.totalDuration) << after;
    EXPECT_NEAR(cost, store.totalCost, 1e-9) << after;
    for (uint32_t i = 0; i < store.count; ++i) {
        EXPECT_LE(CompareDate(store.earliest, store.calls[i].start.date), 0) << after;
        EXPECT_GE(CompareDate(store.latest, store.calls[i].start.date), 0) << after;
    }
}

TEST_F(WorkspaceTest, CountsAndTotalsAlwaysEqualARecount)
{
    std::vector<CallFileRecord> calls = Month();
    const QString path = CallFile("2024_03.kvl", calls);
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    ExpectStoreAgreesWithARecount(ws_.Store(), "open");

    // Two calls appended to the open file, read by a manual refresh: 6 calls.
    calls.push_back(MakeFileCall("0049301111", 100, 1, At(5, 8), 90));
    calls.push_back(MakeFileCall("5552222", 101, 1, At(6, 8), 45, 1));
    CallFile("2024_03.kvl", calls);
    ws_.RefreshCalls(false);
    EXPECT_EQ(6u, ws_.Store().count);
    ExpectStoreAgreesWithARecount(ws_.Store(), "refresh");

    // Row 1 twice and the out-of-range 99 are ignored, so only rows 4 and 1 are hidden, leaving 4
    // visible.
    const uint32_t rows[] = {4, 1, 1, 99};
    ws_.HideRows(rows);
    EXPECT_EQ(4u, ws_.Store().visibleCount);
    ExpectStoreAgreesWithARecount(ws_.Store(), "hide");

    CallFilter outgoingOnly;
    ResetFilter(outgoingOnly);
    outgoingOnly.incoming = 0;
    // The new filter is applied to all calls, so the outgoing calls hidden above show again: 4 of
    // the 6.
    ws_.TakeEditedFilter(outgoingOnly);
    EXPECT_EQ(4u, ws_.Store().visibleCount);
    ExpectStoreAgreesWithARecount(ws_.Store(), "filter");

    // Shorter than what was read: everything is read again from the start.
    calls.erase(calls.begin(), calls.begin() + 3);
    CallFile("2024_03.kvl", calls);
    ws_.RefreshCalls(false);
    EXPECT_EQ(3u, ws_.Store().count);
    ExpectStoreAgreesWithARecount(ws_.Store(), "shorter file");
    EXPECT_EQ(0, CompareDate(PackedDate{2024, 3, 4}, ws_.Store().earliest));

    ws_.ClearFilter();
    ExpectStoreAgreesWithARecount(ws_.Store(), "clear");
    EXPECT_EQ(3u, ws_.Store().visibleCount);
}

TEST_F(WorkspaceTest, FilterEditorOpensOnTheLoadedPeriodAndOkSavesWhatChanged)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    // The editor opens on the loaded period, March 1 00:00 to March 4 23:59.
    FilterEdit edit = ws_.BeginFilterEdit();
    EXPECT_EQ(At(1, 0), edit.filter.dateFrom);
    EXPECT_EQ(At(4, 23, 59), edit.filter.dateTo);
    EXPECT_FALSE(edit.listChanged);

    edit.filter.outgoing = 0;
    // SaveAs returns the entry's index. Saving a name that already exists replaces it at the same
    // index, and an empty name is refused with -1.
    ASSERT_EQ(0, edit.SaveAs(QStringLiteral("Incoming")));
    edit.filter.incoming = 0;
    edit.filter.outgoing = 1;
    ASSERT_EQ(1, edit.SaveAs(QStringLiteral("Outgoing")));
    edit.filter.minDuration = 100;
    edit.filter.durationOn = 1;
    ASSERT_EQ(0, edit.SaveAs(QStringLiteral("Incoming")));  // replaced in place
    ASSERT_EQ(2, edit.SaveAs(QStringLiteral("Scratch")));
    ASSERT_TRUE(edit.Delete(2));
    EXPECT_EQ(-1, edit.SaveAs(QString()));
    edit.defaultName = QStringLiteral("Outgoing");
    // Applying the saved "Outgoing" filter shows the 3 outgoing calls and can be undone.
    edit.filter = edit.saved[1].filter;
    EXPECT_TRUE(ws_.FinishFilterEdit(edit));
    EXPECT_EQ(3u, ws_.Store().visibleCount);  // the outgoing calls
    EXPECT_TRUE(ws_.Filter().CanUndoFilter());
    ws_.SaveState();

    // A later start reads the list back from filter.dat and the default name from the profile.
    Profile profile(dir_.filePath(QStringLiteral("korvel.ini")));
    // A new workspace on the same folder and ini sees what SaveState wrote.
    Workspace fresh(profile, dir_.path(), notifier_, progress_);
    fresh.LoadState();
    const std::vector<SavedFilter>& saved = fresh.Filter().SavedFilters();
    ASSERT_EQ(2u, saved.size());
    EXPECT_EQ(QStringLiteral("Incoming"), SavedFilterName(saved[0]));
    // "Incoming" holds the criteria of its last SaveAs: incoming off and a minimum duration of
    // 100.
    EXPECT_EQ(100, int32_t{saved[0].filter.minDuration});
    EXPECT_EQ(0, int32_t{saved[0].filter.incoming});
    EXPECT_EQ(QStringLiteral("Outgoing"), SavedFilterName(saved[1]));
    EXPECT_EQ(QStringLiteral("Outgoing"), fresh.Filter().DefaultFilterName());
    EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(WorkspaceTest, FilterEditorLoadKeepsTheShownDatesOfBoundsThatAreOff)
{
    FilterEdit edit;
    ResetFilter(edit.filter);
    edit.filter.dateFrom = At(1, 0);
    edit.filter.dateTo = At(4, 23, 59);
    CallFilter withFrom;
    ResetFilter(withFrom);
    withFrom.dateFromOn = 1;
    withFrom.dateFrom = At(2, 8);
    // The saved filter has only its from-date switched on. Load takes that date and keeps the
    // shown to-date of the editor.
    edit.saved = {SavedFilter{"a", withFrom}};
    ASSERT_TRUE(edit.Load(0));
    EXPECT_EQ(At(2, 8), edit.filter.dateFrom);
    EXPECT_EQ(At(4, 23, 59), edit.filter.dateTo);
    // An index past the list fails for Load and Delete alike and leaves listChanged false.
    EXPECT_FALSE(edit.Load(1));
    EXPECT_FALSE(edit.Delete(1));
    EXPECT_FALSE(edit.listChanged);
}

TEST_F(WorkspaceTest, FilterEditorOkWithoutCallsKeepsOnlyTheListAndName)
{
    FilterEdit edit = ws_.BeginFilterEdit();
    const CallFilter before = ws_.Filter().Current();
    edit.filter.outgoing = 0;
    edit.defaultName = QStringLiteral("x");
    // With no calls open, OK keeps the current filter byte for byte and stores only the default
    // name. No filter file is written because the list did not change.
    EXPECT_TRUE(ws_.FinishFilterEdit(edit));
    EXPECT_EQ(0, std::memcmp(&before, &ws_.Filter().Current(), sizeof before));
    EXPECT_EQ(QStringLiteral("x"), ws_.Filter().DefaultFilterName());
    EXPECT_FALSE(QFile::exists(ws_.FilterFilePath()));  // the list did not change
}

TEST_F(WorkspaceTest, FilterEditorReportsAFailedFilterFileAndKeepsTheOldOne)
{
    FilterEdit edit = ws_.BeginFilterEdit();
    ASSERT_EQ(0, edit.SaveAs(QStringLiteral("A")));
    ASSERT_TRUE(ws_.FinishFilterEdit(edit));
    QFile f(ws_.FilterFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    ASSERT_EQ(1, edit.SaveAs(QStringLiteral("B")));
    bool ok = true;
    {
        // Caps the file size below what two entries need, so writing the filter file fails. The
        // old file must survive unchanged and one error is reported.
        test::FileSizeLimit limit(old.size() + 100);  // two entries do not fit
        ASSERT_TRUE(limit.Set());
        ok = ws_.FinishFilterEdit(edit);
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier_.messages[0].id);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(old, f.readAll());
}

TEST_F(WorkspaceTest, RerateGivesWhatLoadingGave)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    const double cost = ws_.Store().totalCost;
    const QString number = ws_.CellText(1, kColDialedNumber);
    // Clearing the list and rating it again must give the same total and the same dialed-number
    // text as loading did.
    ws_.ClearCallsList();
    ws_.RebuildCallsList(true);
    EXPECT_EQ(4u, ws_.Store().visibleCount);
    EXPECT_DOUBLE_EQ(cost, ws_.Store().totalCost);
    EXPECT_EQ(number, ws_.CellText(1, kColDialedNumber));
}

TEST_F(WorkspaceTest, RatingAgainStartsFromTheNumberAsDialed)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    Preferences prefs = ws_.Prefs();
    // Both dash options turn 0049301234 into "00-49-301234". Applying them twice adds no further
    // dashes, and turning them off restores the stored number as dialed.
    prefs.rating.dashToll = true;
    prefs.rating.dashCode = true;
    ws_.SetPreferences(prefs);
    EXPECT_EQ(QStringLiteral("00-49-301234"), ws_.CellText(1, kColDialedNumber));
    ws_.SetPreferences(prefs);
    EXPECT_EQ(QStringLiteral("00-49-301234"), ws_.CellText(1, kColDialedNumber));

    prefs.rating.dashToll = false;
    prefs.rating.dashCode = false;
    ws_.SetPreferences(prefs);
    EXPECT_EQ(QStringLiteral("0049301234"), ws_.CellText(1, kColDialedNumber));
    EXPECT_STREQ("0049301234", ws_.Store().Visible(1).dialedNumber);
}

TEST_F(WorkspaceTest, StatusPanesShowTheSelectionInParentheses)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    const uint32_t one[] = {0};
    // With one row selected the calls pane shows no parentheses. Three rows give "4 (3) calls" and
    // 0:13:00 of the 0:13:30 total, since rows 0, 1 and 3 last 120 + 60 + 600 s.
    EXPECT_EQ(QStringLiteral("4 calls"), ws_.StatusPaneTexts(ws_.SumRows(one)).calls);
    const uint32_t three[] = {0, 1, 3};
    const StatusTexts t = ws_.StatusPaneTexts(ws_.SumRows(three));
    EXPECT_EQ(QStringLiteral("4 (3) calls"), t.calls);
    EXPECT_EQ(QStringLiteral("0:13:30 (0:13:00)"), t.duration);
}

TEST_F(WorkspaceTest, AStatusTextNamesTheActiveFilter)
{
    ASSERT_TRUE(ws_.OpenCallFiles({CallFile("2024_03.kvl", Month())}));
    // Empty sums and no filter give an empty filter text.
    EXPECT_TRUE(ws_.StatusPaneTexts({}).filter.isEmpty());
    CallFilter incomingOnly;
    ResetFilter(incomingOnly);
    incomingOnly.outgoing = 0;
    std::vector<SavedFilter> saved(1);
    std::strcpy(saved[0].name, "Incoming");
    saved[0].filter = incomingOnly;
    ws_.SetSavedFilters(saved);

    ws_.ApplySavedFilter(0);
    EXPECT_EQ(QStringLiteral("Incoming"), ws_.StatusPaneTexts({}).filter);
    // The same criteria set in the editor are still that filter.
    ws_.ClearFilter();
    EXPECT_TRUE(ws_.StatusPaneTexts({}).filter.isEmpty());
    // Criteria equal to a saved filter are named after it, even when set through the editor. A
    // quick filter shows the generic "Filter".
    ws_.TakeEditedFilter(incomingOnly);
    EXPECT_EQ(QStringLiteral("Incoming"), ws_.StatusPaneTexts({}).filter);
    ws_.ApplyQuickFilter(kCmdQuickFilterExtension, 0);
    EXPECT_EQ(QStringLiteral("Filter"), ws_.StatusPaneTexts({}).filter);
    // Hidden rows alone are no filter.
    ws_.ClearFilter();
    const uint32_t firstRow[] = {0};
    ws_.HideRows(firstRow);
    EXPECT_TRUE(ws_.StatusPaneTexts({}).filter.isEmpty());
}

TEST_F(WorkspaceTest, SaveAsRefusesPrimaryFilesAndWritesTheVisibleSet)
{
    const QString path = CallFile("2024_03.kvl", Month());
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    // Overwriting the open call file is refused, and so is another call-file name in the Calls
    // folder. The second refusal reports kStrPrimaryCallFileOverwrite.
    EXPECT_FALSE(ws_.SaveCallsAs(path));
    EXPECT_FALSE(ws_.SaveCallsAs(dir_.filePath(QStringLiteral("Calls/2023_12_31.kvl"))));
    ASSERT_EQ(2u, notifier_.messages.size());
    EXPECT_EQ(kStrPrimaryCallFileOverwrite, notifier_.messages[1].id);

    const uint32_t first[] = {0};
    ws_.HideRows(first);
    const QString copy = dir_.filePath(QStringLiteral("copy.kvl"));
    ASSERT_TRUE(ws_.SaveCallsAs(copy));
    // One row is hidden, so three 64-byte records are written.
    EXPECT_EQ(3 * 64, QFileInfo(copy).size());
    ASSERT_TRUE(ws_.OpenCallFiles({copy}));
    EXPECT_EQ(3u, ws_.Store().count);
    // Dashes are removed before comparing, so the check holds whether or not the saved number
    // carries them.
    EXPECT_EQ(QStringLiteral("0049301234"),
              QString::fromLatin1(ws_.Store().calls[0].dialedNumber).remove(QLatin1Char('-')));
}

TEST_F(WorkspaceTest, AnUnreadableDatabaseIsReported)
{
    QFile::remove(dir_.filePath(QStringLiteral("korvel.dat")));
    // A second workspace reads the settings again after the database was removed.
    Workspace other(profile_, dir_.path(), notifier_, progress_);
    EXPECT_FALSE(other.LoadSettings());
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrDatabaseMissing, notifier_.messages[0].id);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// A network database that cannot be read: with "yes" the local one is used, and saved back
// there, never over the network folder.
TEST(WorkspaceNetwork, LocalFallbackIsSavedLocally)
{
    // The home folder has a database but the network folder is empty, while the profile points at
    // the network folder.
    QTemporaryDir home, network;
    ASSERT_EQ(
        0, test::UDBuilder().Build().Exchange(true, home.filePath(QStringLiteral("korvel.dat"))));
    Profile profile(home.filePath(QStringLiteral("korvel.ini")));
    profile.WriteInt(QStringLiteral("Network"), QStringLiteral("Install"), 1);
    profile.WriteString(QStringLiteral("Network"), QStringLiteral("Path"), network.path());
    test::RecordingNotifier notifier;
    // Answering yes to the recorded question makes the workspace use the home database, and
    // SaveSettings writes it there, not into the network folder.
    notifier.answer = true;
    NullProgress progress;
    Workspace ws(profile, home.path(), notifier, progress);
    ws.LoadState();
    ASSERT_TRUE(ws.LoadSettings());
    EXPECT_EQ((std::vector<int>{kStrNetworkDatabaseMissing}), notifier.questions);
    ASSERT_TRUE(ws.SaveSettings());
    EXPECT_FALSE(QFile::exists(network.filePath(QStringLiteral("korvel.dat"))));

    // Answering no makes loading fail with kStrDatabaseMissing.
    notifier.answer = false;
    Workspace refused(profile, home.path(), notifier, progress);
    refused.LoadState();
    EXPECT_FALSE(refused.LoadSettings());
    EXPECT_EQ(kStrDatabaseMissing, notifier.messages.back().id);
}

// A location chosen in a session is used from the next start: this session keeps its data
// folder, and the profile holds the choice after SaveState, or the location in use without one.
TEST(WorkspaceNetwork, TheChosenLocationIsWrittenForTheNextStart)
{
    QTemporaryDir home, network, other;
    const QString ini = home.filePath(QStringLiteral("korvel.ini"));
    // stored is the profile's location at start, and chosen is the one set during the session, if
    // any. dataNow is the folder used in this session, and dataNext the folder used after a
    // restart.
    struct {
        const char* what;
        NetworkLocation stored;
        std::optional<NetworkLocation> chosen;
        QString dataNow;
        QString dataNext;
    } const cases[] = {
        {"none chosen, local", {false, QString()}, std::nullopt, home.path(), home.path()},
        {"none chosen, network",
         {true, network.path()},
         std::nullopt,
         network.path(),
         network.path()},
        {"turned on",
         {false, QString()},
         NetworkLocation{true, other.path()},
         home.path(),
         other.path()},
        {"moved",
         {true, network.path()},
         NetworkLocation{true, other.path()},
         network.path(),
         other.path()},
        {"turned off",
         {true, network.path()},
         NetworkLocation{false, network.path()},
         network.path(),
         home.path()},
        {"cleared",
         {true, network.path()},
         NetworkLocation{false, QString()},
         network.path(),
         home.path()},
        {"on without a path",
         {true, network.path()},
         NetworkLocation{true, QString()},
         network.path(),
         home.path()},
    };
    test::RecordingNotifier notifier;
    NullProgress progress;
    for (const auto& c : cases) {
        // Removes the previous case's ini so each case starts from only what it writes.
        ASSERT_TRUE(!QFile::exists(ini) || QFile::remove(ini));
        {
            Profile profile(ini);
            profile.WriteInt(QStringLiteral("Network"), QStringLiteral("Install"),
                             c.stored.install ? 1 : 0);
            profile.WriteString(QStringLiteral("Network"), QStringLiteral("Path"), c.stored.path);
            Workspace ws(profile, home.path(), notifier, progress);
            ws.LoadState();
            if (c.chosen)
                ws.SetNextNetworkLocation(*c.chosen);
            // NextNetworkLocation reports the chosen location, or the stored one when none was
            // chosen.
            const NetworkLocation next = c.chosen.value_or(c.stored);
            EXPECT_EQ(next.install, ws.NextNetworkLocation().install) << c.what;
            EXPECT_EQ(next.path, ws.NextNetworkLocation().path) << c.what;
            EXPECT_EQ(c.dataNow, ws.DataFolder()) << c.what;
            ws.SaveState();
            // SaveState does not move this session's data folder.
            EXPECT_EQ(c.dataNow, ws.DataFolder()) << c.what;
        }
        Profile reread(ini);
        const NetworkLocation next = c.chosen.value_or(c.stored);
        EXPECT_EQ(next.install ? 1 : 0,
                  reread.GetInt(QStringLiteral("Network"), QStringLiteral("Install"), -1))
            << c.what;
        EXPECT_EQ(next.path, reread.GetString(QStringLiteral("Network"), QStringLiteral("Path")))
            << c.what;
        Workspace nextStart(reread, home.path(), notifier, progress);
        nextStart.LoadState();
        // A network install without a path, or one switched off, starts on the home folder.
        EXPECT_EQ(c.dataNext, nextStart.DataFolder()) << c.what;
    }
}

// What the list hears from the workspace.
struct RecordingObserver : WorkspaceObserver {
    void ListChanged() override { ++listChanged; }
    void RowsAppended() override { ++rowsAppended; }
    int listChanged = 0;
    int rowsAppended = 0;
};

TEST_F(WorkspaceTest, RefreshSortsTheNewCallsIntoPlaceAndAddsThemUp)
{
    std::vector<CallFileRecord> calls = Month();
    const QString path = CallFile("2024_03.kvl", calls);
    ASSERT_TRUE(ws_.OpenCallFiles({path}));
    // Sorting by duration, so the refresh must insert the new rows in duration order, not date
    // order.
    ws_.ClickSortColumn(kColDuration);
    RecordingObserver seen;
    ws_.SetObserver(&seen);
    const double costBefore = ws_.Store().totalCost;

    // Durations 45 and 300 belong between the loaded 30, 60, 120 and 600.
    calls.push_back(MakeFileCall("5553333", 100, 1, At(5, 8), 300));
    calls.push_back(MakeFileCall("5554444", 101, 1, At(5, 9), 45));
    CallFile("2024_03.kvl", calls);
    EXPECT_EQ(kLoadOk, ws_.RefreshCalls(false));
    ws_.SetObserver(nullptr);

    ASSERT_EQ(6u, ws_.Store().visibleCount);
    const int32_t expected[] = {30, 45, 60, 120, 300, 600};
    for (uint32_t row = 0; row < 6; ++row)
        EXPECT_EQ(expected[row], ws_.Store().Visible(row).duration) << row;
    EXPECT_EQ(30 + 45 + 60 + 120 + 300 + 600, ws_.Store().totalDuration);
    EXPECT_DOUBLE_EQ(costBefore + 0.5 + 0.075, ws_.Store().totalCost);
    // A refresh that only adds calls reports appended rows, not a whole list change.
    EXPECT_EQ(1, seen.rowsAppended);
    EXPECT_EQ(0, seen.listChanged);
    EXPECT_TRUE(notifier_.messages.empty());
}

// A manual refresh that cannot read the file says why and with which file; an automatic one
// only stops refreshing.
TEST_F(WorkspaceTest, ARefreshThatFailsIsReportedOnlyWhenAskedFor)
{
    struct Case {
        const char* what;
        bool removeFile;
        int message;
    };
    // A removed file reports the "cannot open" load result. Ten appended bytes leave a partial
    // 64-byte record and report the file as corrupt.
    const Case cases[] = {
        {"file gone", true, kStrLoadResultBase + kLoadCannotOpen},
        {"torn record", false, kStrLoadingFailedCorrupt},
    };
    for (const Case& c : cases) {
        for (const bool automatic : {false, true}) {
            notifier_.messages.clear();
            const QString path = CallFile("2024_03.kvl", Month());
            // Each round writes the file again, which also restores it after the file-gone case,
            // and opens it with auto refresh on.
            ASSERT_TRUE(ws_.OpenCallFiles({path}));
            ASSERT_TRUE(ws_.AutoRefresh());
            if (c.removeFile) {
                ASSERT_TRUE(QFile::remove(path));
            } else {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::Append));
                f.write(QByteArray(10, '\0'));
            }
            EXPECT_NE(kLoadOk, ws_.RefreshCalls(automatic)) << c.what;
            // An automatic refresh reports nothing and only turns auto refresh off. A manual one
            // sends one message naming the file.
            if (automatic) {
                EXPECT_TRUE(notifier_.messages.empty()) << c.what;
                EXPECT_FALSE(ws_.AutoRefresh()) << c.what;
            } else {
                ASSERT_EQ(1u, notifier_.messages.size()) << c.what;
                EXPECT_EQ(c.message, notifier_.messages[0].id) << c.what;
                EXPECT_EQ(QDir::toNativeSeparators(path), notifier_.messages[0].args.value(0))
                    << c.what;
            }
            // Closes so the next round starts with no calls open.
            ws_.CloseCalls();
        }
    }
}

}  // namespace
}  // namespace korvel
