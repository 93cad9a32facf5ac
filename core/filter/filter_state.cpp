/*
 * Carries out FilterState's operations on its own members only, handing quick filters,
 * saved-filter lookups and filter.dat reading and writing to the free functions of the same names.
 */
#include "core/filter/filter_state.h"

#include "core/filter/filter_file.h"
#include "core/filter/quick_filters.h"
#include "core/filter/saved_filters.h"

namespace korvel {
namespace {

PackedDateTime StartOfDay(const PackedDate& date) { return PackedDateTime{date, 0, 0}; }

PackedDateTime EndOfDay(const PackedDate& date) { return PackedDateTime{date, 23, 59}; }

}  // namespace

FilterState::FilterState() { ResetFilter(current_); }

bool FilterState::ApplyFilter(bool pushHistory, bool callsLoaded, const LoadedDates& loaded)
{
    active_ = IsFilterActive(current_);
    recordsHidden_ = false;
    // The newest entry goes to the front, and UndoFilter reads entry 1 as the filter before this
    // one.
    if (callsLoaded && active_ && pushHistory)
        history_.insert(history_.begin(), current_);

    // A date bound that is off takes the loaded range instead: the earliest loaded day at 00:00
    // and the latest at 23:59, or a zeroed value when nothing is loaded.
    if (current_.dateFromOn)
        period_.start = current_.dateFrom;
    else
        period_.start = loaded.any ? StartOfDay(loaded.earliest) : PackedDateTime{};
    if (current_.dateToOn)
        period_.end = current_.dateTo;
    else
        period_.end = loaded.any ? EndOfDay(loaded.latest) : PackedDateTime{};
    return callsLoaded;
}

bool FilterState::UndoFilter(bool callsLoaded, const LoadedDates& loaded)
{
    // After hiding records the history is left alone, because reapplying clears recordsHidden_ and
    // the hidden rows come back. Otherwise, with history [C, B, A] the current filter becomes B
    // and the history shrinks to [B, A]; with one entry or none, the default filter is selected.
    if (!recordsHidden_) {
        if (history_.size() >= 2)
            current_ = history_[1];
        else
            SelectDefaultFilter();
        if (!history_.empty())
            history_.erase(history_.begin());
    }
    return ApplyFilter(false, callsLoaded, loaded);
}

bool FilterState::ClearFilter(bool callsLoaded, const LoadedDates& loaded)
{
    history_.clear();
    ResetFilter(current_);
    return ApplyFilter(false, callsLoaded, loaded);
}

void FilterState::SelectDefaultFilter()
{
    // A default name that matches no saved filter yields -1 and falls back to the built-in
    // defaults.
    const int index = FindSavedFilterByName(defaultName_);
    if (index >= 0)
        current_ = saved_[index].filter;
    else
        ResetFilter(current_);
}

void FilterState::ResetForCallFiles()
{
    history_.clear();
    SelectDefaultFilter();
    active_ = IsFilterActive(current_);
    recordsHidden_ = false;
    period_ = FilterPeriod{};
}

void FilterState::SetLoadedPeriod(const LoadedDates& loaded)
{
    if (loaded.any)
        period_ = FilterPeriod{StartOfDay(loaded.earliest), EndOfDay(loaded.latest)};
    else
        period_ = FilterPeriod{};
}

bool FilterState::SelectSavedFilter(int index)
{
    // The size_t cast happens only after the negative check, so a negative index cannot wrap to a
    // huge value.
    if (index < 0 || static_cast<std::size_t>(index) >= saved_.size())
        return false;
    current_ = saved_[index].filter;
    return true;
}

bool FilterState::ApplyQuickFilter(int commandId, const CallRecord& call, const CUserData& userData)
{
    return korvel::ApplyQuickFilter(commandId, current_, call, userData);
}

int FilterState::FindSavedFilterByName(const QString& name) const
{
    return korvel::FindSavedFilterByName(saved_, name);
}

int FilterState::FindSavedFilterByContent(const CallFilter& filter) const
{
    return korvel::FindSavedFilterByContent(saved_, filter);
}

int FilterState::LoadSavedFilters(const QString& path) { return LoadFilterFile(path, saved_); }

int FilterState::SaveSavedFilters(const QString& path, Notifier& notifier) const
{
    return SaveFilterFile(path, saved_, notifier);
}

void FilterState::ShowLoadedDatesInCurrent(const LoadedDates& loaded)
{
    if (!loaded.any)
        return;
    if (!current_.dateFromOn)
        current_.dateFrom = StartOfDay(loaded.earliest);
    if (!current_.dateToOn)
        current_.dateTo = EndOfDay(loaded.latest);
}

}  // namespace korvel
