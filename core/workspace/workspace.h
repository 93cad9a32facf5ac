#pragma once
// The run-time state the main window owns, and the operations its commands call: the settings
// database, the loaded calls with the visible set, filtering, sorting, preferences and the
// login level. No widgets: a view listens through WorkspaceObserver.
#include "core/calls/call_field_text.h"
#include "core/calls/call_store.h"
#include "core/filter/filter_edit.h"
#include "core/filter/filter_state.h"
#include "core/prefs/preferences.h"
#include "core/rating/call_rater.h"
#include "core/settings/user_data.h"
#include "core/workspace/call_sort.h"
#include "core/workspace/column_layout.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace korvel {

class Notifier;
class Profile;
class Progress;

class WorkspaceObserver {
public:
    virtual ~WorkspaceObserver() = default;
    // The visible set is about to be replaced or reordered (a view remembers its focused call).
    virtual void ListAboutToChange() {}
    // The visible set was replaced, reordered or emptied (a view resets its rows and restores
    // the focused call).
    virtual void ListChanged() {}
    // Rows were appended by a refresh and moved into place; the list keeps its scroll position.
    virtual void RowsAppended() {}
    virtual void TitleChanged() {}
    virtual void TotalsChanged() {}
    virtual void AutoRefreshChanged(bool) {}
};

struct SelectionSums {
    int rows = 0;
    int32_t duration = 0;
    double cost = 0;
};

// Status pane texts: count, duration and cost, with the selection in parentheses.
struct StatusTexts {
    QString calls;
    QString duration;
    QString cost;
    QString filter;  // empty while no filter is active
};

// Where this workstation finds korvel.dat and Calls/: a network folder, or the home folder.
struct NetworkLocation {
    bool install = false;
    QString path;
};

class Workspace {
public:
    Workspace(Profile& profile, const QString& homeFolder, Notifier& notifier, Progress& progress);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    void SetObserver(WorkspaceObserver* observer) { observer_ = observer; }

    // --- Start and end -----------------------------------------------------------------
    // Preferences, report texts, saved filters, column layout, sort keys, last file, network
    // installation and default filter name from the profile and the home folder.
    void LoadState();
    // Writes what LoadState read (the window writes its own geometry).
    void SaveState();
    // Loads korvel.dat from the data folder (asking for the local one when a network database
    // fails); false after message 25311. Then the filter state is reset as for closed files.
    bool LoadSettings();
    // false after message 25312; the database in memory stays as it is.
    bool SaveSettings();
    // After the settings were edited (a copy taken over or one record changed in place):
    // rebuild, save and re-rate every loaded call.
    void SettingsChanged();

    QString DataFolder() const;
    QString CallsFolder() const;
    // The database file: where it was loaded from, else korvel.dat in the data folder.
    QString SettingsPath() const;
    QString FilterFilePath() const;

    // --- Call files ----------------------------------------------------------------------
    // Closes what is open, then loads the files in order; a failing file is reported and
    // everything is closed again. False on failure.
    bool OpenCallFiles(const QStringList& paths);
    // Reads what the last file gained. Automatic: a failure only stops auto refresh.
    int RefreshCalls(bool automatic);
    void CloseCalls();
    // Writes the visible set as a call file; refuses the open files and files named like the
    // collector's in the calls folder (25173), reports write failures (25172).
    bool SaveCallsAs(const QString& path);
    // SaveCallsAs's refusal alone (shown as 25173), for a file dialog to ask before it asks
    // whether to overwrite.
    bool CheckSaveCallsTarget(const QString& path);

    void StartAutoRefresh();
    void StopAutoRefresh();
    bool AutoRefresh() const { return autoRefresh_; }

    // --- The list ------------------------------------------------------------------------
    void ClearCallsList();
    // Visibility test of every loaded call again (after re-rating them when rerate).
    void RebuildCallsList(bool rerate);
    // A header click on a column of this type.
    void ClickSortColumn(int type);
    void SetSortKeys(const SortKeys& keys);
    // Removes these visible rows (any order, duplicates ignored) and marks records hidden.
    void HideRows(std::span<const uint32_t> rows);
    SelectionSums SumRows(std::span<const uint32_t> rows) const;

    // --- Filtering -----------------------------------------------------------------------
    void ApplyFilter(bool pushHistory);
    void UndoFilter();
    void ClearFilter();
    void ApplySavedFilter(int index);
    // The saved filter becomes the current one without being applied: calls loaded next are
    // tested against it, ApplyFilter makes it effective. False for an index outside the list.
    bool SelectSavedFilter(int index);
    // The filter editor's list after OK (saving it is the caller's).
    void SetSavedFilters(std::vector<SavedFilter> list);
    // The period a report states, when a task gives its own instead of the filter's.
    void SetReportPeriod(const FilterPeriod& period);
    // Quick filter on the call behind a visible row (commands 10010..10020).
    void ApplyQuickFilter(int commandId, int callIndex);
    // The overview charts' quick filters, applied with history like the ones above.
    void ApplyDepartmentFilter(int department);
    void ApplyHourFilter(int firstHour, int lastHour);
    void ApplyCallTypeFilter(int callType);
    // The filter editor's result: applied with history when calls are loaded, else dropped.
    void TakeEditedFilter(const CallFilter& filter);
    // The filter editor opens on the current filter, whose disabled date bounds first take the
    // loaded period, with copies of the saved filters and the default filter name.
    FilterEdit BeginFilterEdit();
    // The editor's OK: the default name is taken; a changed list replaces the saved filters and
    // is written to filter.dat (false when that failed, already reported); then the filter as
    // TakeEditedFilter.
    bool FinishFilterEdit(const FilterEdit& edit);

    // --- Texts ---------------------------------------------------------------------------
    QString TitleText() const;
    StatusTexts StatusPaneTexts(const SelectionSums& selection) const;
    QString CellText(uint32_t row, int columnType) const;
    CallTextContext TextContext() const { return {userData_, prefs_, callTexts_}; }
    // After a language change.
    void ReloadTexts();

    // --- State ---------------------------------------------------------------------------
    bool HasLevel(int level) const { return level_ <= level; }
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

    const CallStore& Store() const { return store_; }
    bool CallsLoaded() const { return store_.count > 0; }
    const CUserData& UserData() const { return userData_; }
    CUserData& MutableUserData() { return userData_; }
    const CallRater& Rater() const { return rater_; }
    const FilterState& Filter() const { return filter_; }
    const SortKeys& Sort() const { return sort_; }
    ColumnLayout& Columns() { return columns_; }
    const ColumnLayout& Columns() const { return columns_; }
    const Preferences& Prefs() const { return prefs_; }
    // New preferences: saved and every call re-rated, one list change (also without calls, so
    // the view takes up columns and colours).
    void SetPreferences(const Preferences& prefs);
    // Which columns show and in which order; the view takes them up at the next list change.
    void SetShownColumns(const ColumnLayout& chosen);
    const ReportTexts& Reports() const { return reportTexts_; }
    void SetReportTexts(const ReportTexts& texts);
    const CallTexts& Texts() const { return callTexts_; }
    const QCollator& Collator() const { return collator_; }
    Profile& AppProfile() { return profile_; }
    Notifier& Notify() { return notifier_; }
    Progress& Progressor() { return progress_; }

    // The location chosen for the next start: the one set this session, else the one in use.
    NetworkLocation NextNetworkLocation() const;
    // Sets (or, with install off, clears) the location the next start uses; SaveState writes
    // it, and this session keeps its data folder.
    void SetNextNetworkLocation(const NetworkLocation& location);
    const QString& LastFile() const { return lastFile_; }

private:
    // A re-open keeps the calls' memory: the same files again need no fresh pages.
    void CloseCalls(bool keepMemory);
    class Processor;
    LoadedDates Loaded() const;
    void ResortAll();
    void ApplyNarrowed(const CallFilter& filter);
    void RebuildVisible(bool rerate);
    // The visible set built anew from every loaded call, sorted; no notification.
    void RefillVisibleSet(bool rerate);
    void Emit(void (WorkspaceObserver::*event)());

    Profile& profile_;
    QString home_;
    Notifier& notifier_;
    Progress& progress_;
    WorkspaceObserver* observer_ = nullptr;

    CUserData userData_;
    CallRater rater_;
    Preferences prefs_;
    ReportTexts reportTexts_;
    CallTexts callTexts_;
    CallStore store_;
    FilterState filter_;
    SortKeys sort_;
    ColumnLayout columns_;
    QCollator collator_;
    int level_ = 0;
    bool autoRefresh_ = false;
    NetworkLocation network_;  // in use since LoadState
    std::optional<NetworkLocation> nextNetwork_;
    QString lastFile_;
    QStringList openPaths_;
    QString loadedSettingsPath_;  // where LoadSettings found the database
};

}  // namespace korvel
