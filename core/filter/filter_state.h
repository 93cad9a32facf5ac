#pragma once
// The filtering state the main window owns: the current filter, its flags, the undo history,
// the saved filters, the default filter name and the filter period. Operations change this
// state only; whenever one returns true the caller rebuilds the visible set from every loaded
// call with FilterMatcher(Current(), userData).Visible (hidden rows come back).
#include "core/calls/call_record.h"
#include "core/filter/call_filter.h"
#include "core/format/packed_date.h"

#include <QString>

#include <vector>

namespace korvel {

class CUserData;
class Notifier;

// The dates of the loaded calls; any = false when no call is loaded.
struct LoadedDates {
    bool any = false;
    PackedDate earliest{};
    PackedDate latest{};
};

// The period the report generator states.
struct FilterPeriod {
    PackedDateTime start{};
    PackedDateTime end{};
};

class FilterState {
public:
    FilterState();

    const CallFilter& Current() const { return current_; }
    // The filter editor's result, before ApplyFilter.
    void SetCurrent(const CallFilter& filter) { current_ = filter; }

    bool FilterActive() const { return active_; }
    bool RecordsHidden() const { return recordsHidden_; }
    // "Hide selected records" removed rows from the visible set.
    void MarkRecordsHidden() { recordsHidden_ = true; }

    // Most recent first; entry 0 is the filter applied last with a history entry.
    const std::vector<CallFilter>& History() const { return history_; }

    const std::vector<SavedFilter>& SavedFilters() const { return saved_; }
    // The filter editor's list after OK; the caller then runs SaveSavedFilters.
    void SetSavedFilters(std::vector<SavedFilter> list) { saved_ = std::move(list); }
    const QString& DefaultFilterName() const { return defaultName_; }
    void SetDefaultFilterName(const QString& name) { defaultName_ = name; }

    const FilterPeriod& Period() const { return period_; }
    // A task states its own period.
    void SetPeriod(const FilterPeriod& period) { period_ = period; }

    // Makes the current filter effective: the active flag is recomputed, hidden records are
    // forgotten, an active filter gets a history entry when pushHistory and calls are loaded,
    // and the period follows the filter's date bounds or else the loaded dates.
    // True when calls are loaded: rebuild the visible set.
    bool ApplyFilter(bool pushHistory, bool callsLoaded, const LoadedDates& loaded);

    // Back to the filter before the last one (or the default filter); after hiding records
    // only shows them again. Then ApplyFilter without history entry.
    bool UndoFilter(bool callsLoaded, const LoadedDates& loaded);

    // The built-in defaults (not the default filter), history emptied; then ApplyFilter
    // without history entry.
    bool ClearFilter(bool callsLoaded, const LoadedDates& loaded);

    // The saved filter named as the default, else the built-in defaults. Nothing is applied.
    void SelectDefaultFilter();

    // At start-up after the settings database is loaded, and whenever call files are opened
    // or closed: history emptied, the default filter selected, flags recomputed, period zero.
    // Calls loaded afterwards are tested against Current() as they are appended; when loading
    // ends, SetLoadedPeriod.
    void ResetForCallFiles();
    // The period when loading ended: the loaded dates from 00:00 to 23:59, zero without calls.
    void SetLoadedPeriod(const LoadedDates& loaded);

    // Commands 9000..9029: the current filter becomes saved filter index. False (nothing
    // changed) for an index outside the list. The caller then runs ApplyFilter(true, ...).
    bool SelectSavedFilter(int index);

    // Commands 10010..10020 on the selected call; false when disabled (nothing changed).
    // The caller then runs ApplyFilter(true, ...).
    bool ApplyQuickFilter(int commandId, const CallRecord& call, const CUserData& userData);

    // Command 10106.
    bool CanUndoFilter() const { return !history_.empty() || recordsHidden_; }
    // Command 10105.
    bool CanClearFilter(bool callsLoaded) const
    {
        return callsLoaded && (active_ || recordsHidden_);
    }

    int FindSavedFilterByName(const QString& name) const;
    int FindSavedFilterByContent(const CallFilter& filter) const;

    // filter.dat; results as LoadFilterFile / SaveFilterFile.
    int LoadSavedFilters(const QString& path);
    int SaveSavedFilters(const QString& path, Notifier& notifier) const;

    // The filter editor shows the loaded period in its disabled date pickers: a date bound
    // that is off takes the earliest loaded date at 00:00 / the latest at 23:59.
    void ShowLoadedDatesInCurrent(const LoadedDates& loaded);

private:
    CallFilter current_;
    bool active_ = false;
    bool recordsHidden_ = false;
    std::vector<CallFilter> history_;
    std::vector<SavedFilter> saved_;
    QString defaultName_;
    FilterPeriod period_;
};

}  // namespace korvel
