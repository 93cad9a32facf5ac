/*
 * Holds the session state: profile, user database, rater, call store, filter, sort keys and column
 * layout. Each action that changes the list follows the same sequence: tell the observer the list
 * is about to change, change the store, then announce that the list and totals changed. LoadState
 * and SaveState move the user's choices between the profile and memory. LoadSettings reads the
 * user database from the data folder and can fall back to the home folder's copy. Changes to the
 * rating inputs empty the visible set first, rebuild the look-ups, then re-rate every call and
 * refill and re-sort the visible rows.
 */
#include "core/workspace/workspace.h"

#include "core/workspace/workspace_processor.h"

#include "core/filter/quick_filters.h"
#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/platform/notifier.h"
#include "core/platform/parallel.h"
#include "core/platform/profile.h"
#include "core/platform/progress_stepper.h"
#include "core/platform/wrapping_sum.h"
#include "core/resources/string_ids.h"

#include <QDir>

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

const QString kFile = QStringLiteral("File");
const QString kNetwork = QStringLiteral("Network");

}  // namespace

Workspace::Workspace(Profile& profile, const QString& homeFolder, Notifier& notifier,
                     Progress& progress)
    : profile_(profile)
    , home_(homeFolder)
    , notifier_(notifier)
    , progress_(progress)
    , rater_(userData_)
{
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    callTexts_.Load();
    // From here on, profile save failures are reported through this workspace's notifier, until
    // the destructor releases it.
    profile_.ReportFailuresTo(&notifier_, kStrErrorSavingFile);
}

Workspace::~Workspace()
{
    // Released only if the profile still points at this notifier, so a notifier set by someone
    // else since then stays in place.
    if (profile_.FailureNotifier() == &notifier_)
        profile_.ReportFailuresTo(nullptr, 0);
}

void Workspace::Emit(void (WorkspaceObserver::*event)())
{
    // Events are dropped while no observer is set.
    if (observer_)
        (observer_->*event)();
}

// --- Start and end -------------------------------------------------------------------------

void Workspace::LoadState()
{
    prefs_ = LoadPreferences(profile_);
    reportTexts_ = LoadReportTexts(profile_);
    filter_.LoadSavedFilters(FilterFilePath());
    columns_ = LoadColumnLayout(profile_);
    sort_ = LoadSortKeys(profile_);
    lastFile_ = profile_.GetString(kFile, QStringLiteral("Name"));
    // network_ is read here, so DataFolder, and with it LoadSettings, depends on LoadState having
    // run first.
    network_.install = profile_.GetInt(kNetwork, QStringLiteral("Install"), 0) != 0;
    network_.path = profile_.GetString(kNetwork, QStringLiteral("Path"));
    filter_.SetDefaultFilterName(profile_.GetString(kFile, QStringLiteral("Filter")));
}

void Workspace::SaveState()
{
    StopAutoRefresh();
    ProfileUpdate update(profile_);
    // A network location chosen during this session is saved for the next start, while DataFolder
    // keeps using the current one until then.
    const NetworkLocation network = NextNetworkLocation();
    profile_.WriteInt(kNetwork, QStringLiteral("Install"), network.install ? 1 : 0);
    profile_.WriteString(kNetwork, QStringLiteral("Path"), network.path);
    profile_.WriteString(kFile, QStringLiteral("Name"), lastFile_);
    SaveSortKeys(profile_, sort_);
    SaveColumnLayout(profile_, columns_);
    profile_.WriteString(kFile, QStringLiteral("Filter"), filter_.DefaultFilterName());
}

QString Workspace::DataFolder() const
{
    // The network folder is used only when the network install is set and its path is not empty;
    // otherwise the home folder is used.
    if (network_.install && !network_.path.isEmpty())
        return QDir::cleanPath(network_.path);
    return home_;
}

QString Workspace::CallsFolder() const { return DataFolder() + QStringLiteral("/Calls"); }
QString Workspace::SettingsPath() const
{
    // Once a database is loaded, saves go back to the file it came from; before that, to the data
    // folder's file.
    return loadedSettingsPath_.isEmpty() ? DataFolder() + QStringLiteral("/korvel.dat")
                                         : loadedSettingsPath_;
}
QString Workspace::FilterFilePath() const { return home_ + QStringLiteral("/filter.dat"); }

bool Workspace::LoadSettings()
{
    QString path = DataFolder() + QStringLiteral("/korvel.dat");
    int result = userData_.Exchange(false, path);
    // A nonzero result from Exchange counts as failure. The home folder's copy is offered only in
    // a network install, and only if the user agrees.
    if (result != 0 && network_.install &&
        notifier_.AskYesNo(kStrNetworkDatabaseMissing, {QDir::toNativeSeparators(path)})) {
        path = home_ + QStringLiteral("/korvel.dat");
        result = userData_.Exchange(false, path);
    }
    if (result != 0) {
        notifier_.ShowMessage(kStrDatabaseMissing, {QDir::toNativeSeparators(path)},
                              MessageIcon::Error);
        return false;
    }
    // Saved where it came from: a database taken from the local fallback never overwrites the
    // network one.
    loadedSettingsPath_ = path;
    // userData_ is rebuilt before rater_, which was constructed on it.
    userData_.Rebuild();
    rater_.Rebuild();
    filter_.ResetForCallFiles();
    return true;
}

bool Workspace::SaveSettings()
{
    const QString path = SettingsPath();
    if (userData_.Exchange(true, path) != 0) {
        notifier_.ShowMessage(kStrErrorSavingDatabase, {QDir::toNativeSeparators(path)},
                              MessageIcon::Error);
        return false;
    }
    return true;
}

void Workspace::SettingsChanged()
{
    // Emptied first: the rebuilt look-ups no longer fit the calls' rating.
    Emit(&WorkspaceObserver::ListAboutToChange);
    store_.ClearVisible();
    userData_.Rebuild();
    rater_.Rebuild();
    // A failed save only shows a message; the list is refilled regardless.
    SaveSettings();
    RefillVisibleSet(true);
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

// Without a pending change, the current location is returned.
NetworkLocation Workspace::NextNetworkLocation() const { return nextNetwork_.value_or(network_); }

void Workspace::SetNextNetworkLocation(const NetworkLocation& location) { nextNetwork_ = location; }

void Workspace::SetPreferences(const Preferences& prefs)
{
    Emit(&WorkspaceObserver::ListAboutToChange);
    store_.ClearVisible();
    prefs_ = prefs;
    SavePreferences(profile_, prefs_);
    RefillVisibleSet(true);
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

void Workspace::SetShownColumns(const ColumnLayout& chosen)
{
    // Only visibility and order are taken; the widths in chosen are ignored, and nothing reaches
    // the profile before SaveState.
    columns_.shown = chosen.shown;
    std::copy(std::begin(chosen.order), std::end(chosen.order), std::begin(columns_.order));
}

void Workspace::SetReportTexts(const ReportTexts& texts)
{
    reportTexts_ = texts;
    SaveReportTexts(profile_, reportTexts_);
}

void Workspace::ReloadTexts()
{
    callTexts_.Load();
    // Only the displayed texts change, so there is no ListAboutToChange and no rebuild.
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

// --- The list ------------------------------------------------------------------------------

void Workspace::ClearCallsList()
{
    Emit(&WorkspaceObserver::ListAboutToChange);
    store_.ClearVisible();
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

void Workspace::RebuildVisible(bool rerate)
{
    const uint32_t n = store_.count;
    CallRecord* const calls = store_.calls.data();
    // Rating and acceptance run in parallel into one flag per call, each call handled by a single
    // worker. The visible set is then filled serially in store order, so the result does not
    // depend on how the work was split.
    std::vector<uint8_t> accepted(n);
    const Processor processor(*this);
    ParallelFor(n, 4096, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) {
            if (rerate)
                processor.Rate(calls[i]);
            accepted[i] = processor.Accept(calls[i]) ? 1 : 0;
        }
    });
    store_.ClearVisible();
    const ProgressStepper stepper(&progress_);
    for (uint32_t i = 0; i < n; ++i) {
        stepper.At(i);
        if (accepted[i])
            store_.Show(i);
    }
}

void Workspace::RefillVisibleSet(bool rerate)
{
    // With no calls, there is nothing to rate or sort, and no progress is shown.
    if (store_.count == 0) {
        store_.ClearVisible();
        return;
    }
    progress_.Begin(kStrProgressLoading, static_cast<int>(store_.count));
    RebuildVisible(rerate);
    progress_.End();
    SortVisibleSet(store_, 0, sort_, collator_);
}

void Workspace::RebuildCallsList(bool rerate)
{
    if (store_.count == 0) {
        // Even with nothing loaded, the totals are announced, but the list gets no change events.
        Emit(&WorkspaceObserver::TotalsChanged);
        return;
    }
    Emit(&WorkspaceObserver::ListAboutToChange);
    RefillVisibleSet(rerate);
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

void Workspace::ResortAll()
{
    Emit(&WorkspaceObserver::ListAboutToChange);
    // A re-sort changes only the row order, so TotalsChanged is not sent.
    SortVisibleSet(store_, 0, sort_, collator_);
    Emit(&WorkspaceObserver::ListChanged);
}

void Workspace::ClickSortColumn(int type)
{
    sort_.Click(type);
    ResortAll();
}

void Workspace::SetSortKeys(const SortKeys& keys)
{
    sort_ = keys;
    ResortAll();
}

void Workspace::HideRows(std::span<const uint32_t> rows)
{
    // An empty selection changes nothing and sends no events.
    if (rows.empty())
        return;
    Emit(&WorkspaceObserver::ListAboutToChange);
    store_.HideRows(rows);
    filter_.MarkRecordsHidden();
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

SelectionSums Workspace::SumRows(std::span<const uint32_t> rows) const
{
    SelectionSums sums;
    for (const uint32_t r : rows) {
        // Rows past the visible count are skipped, so sums.rows can be smaller than rows.size().
        if (r >= store_.visibleCount)
            continue;
        const CallRecord& c = store_.Visible(r);
        ++sums.rows;
        sums.duration = WrappingAdd(sums.duration, c.duration);
        sums.cost += c.cost;
    }
    return sums;
}

// --- Filtering -----------------------------------------------------------------------------

void Workspace::ApplyFilter(bool pushHistory)
{
    // Only the accepted rows change here, so the calls are rebuilt without re-rating.
    if (filter_.ApplyFilter(pushHistory, CallsLoaded(), Loaded()))
        RebuildCallsList(false);
}

void Workspace::UndoFilter()
{
    if (filter_.UndoFilter(CallsLoaded(), Loaded()))
        RebuildCallsList(false);
}

void Workspace::ClearFilter()
{
    if (filter_.ClearFilter(CallsLoaded(), Loaded()))
        RebuildCallsList(false);
}

void Workspace::ApplySavedFilter(int index)
{
    if (SelectSavedFilter(index))
        ApplyFilter(true);
}

bool Workspace::SelectSavedFilter(int index) { return filter_.SelectSavedFilter(index); }

void Workspace::SetSavedFilters(std::vector<SavedFilter> list)
{
    filter_.SetSavedFilters(std::move(list));
}

void Workspace::SetReportPeriod(const FilterPeriod& period) { filter_.SetPeriod(period); }

void Workspace::ApplyQuickFilter(int commandId, int callIndex)
{
    // callIndex is a position in the store, not a visible row; an index out of range does nothing.
    if (callIndex < 0 || static_cast<uint32_t>(callIndex) >= store_.count)
        return;
    if (filter_.ApplyQuickFilter(commandId, store_.calls[static_cast<uint32_t>(callIndex)],
                                 userData_))
        ApplyFilter(true);
}

void Workspace::ApplyDepartmentFilter(int department)
{
    const auto& names = userData_.Departments();
    // Needs loaded calls and a valid department index. The department's name, not its index, is
    // written into the filter.
    if (!CallsLoaded() || department < 0 || static_cast<std::size_t>(department) >= names.size())
        return;
    CallFilter f = filter_.Current();
    NarrowToDepartment(f, names[static_cast<std::size_t>(department)].text);
    ApplyNarrowed(f);
}

void Workspace::ApplyHourFilter(int firstHour, int lastHour)
{
    // Accepts hours within 0..23 with first <= last, for example 9 and 17; anything else is
    // ignored.
    if (!CallsLoaded() || firstHour < 0 || lastHour > 23 || firstHour > lastHour)
        return;
    CallFilter f = filter_.Current();
    NarrowToHours(f, firstHour, lastHour);
    ApplyNarrowed(f);
}

void Workspace::ApplyCallTypeFilter(int callType)
{
    if (!CallsLoaded() || callType < 0 || callType > 2 + kUserTypeCount)
        return;
    CallFilter f = filter_.Current();
    NarrowToCallType(f, callType);
    ApplyNarrowed(f);
}

void Workspace::ApplyNarrowed(const CallFilter& filter)
{
    // The narrowed copy becomes the current filter and is applied like any other edit, with
    // history.
    filter_.SetCurrent(filter);
    ApplyFilter(true);
}

void Workspace::TakeEditedFilter(const CallFilter& filter)
{
    if (!CallsLoaded())
        return;
    filter_.SetCurrent(filter);
    ApplyFilter(true);
}

FilterEdit Workspace::BeginFilterEdit()
{
    filter_.ShowLoadedDatesInCurrent(Loaded());
    FilterEdit edit;
    edit.filter = filter_.Current();
    edit.saved = filter_.SavedFilters();
    edit.defaultName = filter_.DefaultFilterName();
    return edit;
}

bool Workspace::FinishFilterEdit(const FilterEdit& edit)
{
    // The default name is always taken, and the saved list is taken when edited, even without
    // loaded calls; only the edited filter itself is then dropped by TakeEditedFilter.
    filter_.SetDefaultFilterName(edit.defaultName);
    bool saved = true;
    if (edit.listChanged) {
        filter_.SetSavedFilters(edit.saved);
        // A result of 0 means the list was written. On failure the edited filter is still applied,
        // and false tells the caller.
        saved = filter_.SaveSavedFilters(FilterFilePath(), notifier_) == 0;
    }
    TakeEditedFilter(edit.filter);
    return saved;
}

// --- Texts ---------------------------------------------------------------------------------

QString Workspace::TitleText() const
{
    QString title = LoadText(kStrAppTitle);
    // One open file shows its path, several show their count, and none shows the bare title.
    if (store_.openFiles == 1)
        title += QStringLiteral(" - ") + QDir::toNativeSeparators(store_.lastPath);
    else if (store_.openFiles > 1)
        title += FormatText(kStrTitleFileCount, {QString::number(store_.openFiles)});
    return title;
}

StatusTexts Workspace::StatusPaneTexts(const SelectionSums& selection) const
{
    StatusTexts t;
    QString count = QString::number(store_.visibleCount);
    QString duration = DurationText(store_.totalDuration);
    QString cost = FormatMoney(userData_.Money(), store_.totalCost, 0, true, true);
    // The selection is appended in parentheses only for more than one row. For example, 120
    // visible rows with 3 selected show "120 (3)".
    if (selection.rows > 1) {
        count += QStringLiteral(" (%1)").arg(selection.rows);
        duration += QStringLiteral(" (%1)").arg(DurationText(selection.duration));
        cost += QStringLiteral(" (%1)").arg(
            FormatMoney(userData_.Money(), selection.cost, 0, true, true));
    }
    t.calls = FormatText(kStrCallCountFormat, {count});
    t.duration = duration;
    t.cost = cost;
    if (filter_.FilterActive()) {
        // A saved filter is known by its name however it was applied.
        const int saved = filter_.FindSavedFilterByContent(filter_.Current());
        // A negative result means no saved filter has this content, and the editor's caption is
        // shown instead.
        t.filter = saved >= 0 ? AnsiToQString(filter_.SavedFilters()[saved].name)
                              : LoadText(kStrFilterEditorCaption);
    }
    return t;
}

QString Workspace::CellText(uint32_t row, int columnType) const
{
    // Rows past the visible set give an empty text.
    if (row >= store_.visibleCount)
        return QString();
    return CallFieldText(TextContext(), store_.Visible(row), columnType);
}

}  // namespace korvel
