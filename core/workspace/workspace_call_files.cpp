// The workspace's call files: opening, refreshing, closing and saving them.
#include "core/workspace/workspace.h"

#include "core/calls/call_file_names.h"
#include "core/platform/atomic_save.h"
#include "core/platform/notifier.h"
#include "core/platform/progress_stepper.h"
#include "core/resources/string_ids.h"
#include "core/workspace/workspace_processor.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace korvel {

// Packs the store's loaded range for FilterState::SetLoadedPeriod; any is true only while the
// store holds at least one call.
LoadedDates Workspace::Loaded() const
{
    LoadedDates d;
    d.any = store_.count > 0;
    d.earliest = store_.earliest;
    d.latest = store_.latest;
    return d;
}

bool Workspace::OpenCallFiles(const QStringList& paths)
{
    // Files already open are closed while keeping their memory, so opening the same files again
    // needs no fresh pages.
    if (store_.openFiles > 0)
        CloseCalls(true);
    Emit(&WorkspaceObserver::ListAboutToChange);
    // One Processor serves every file of this pass: it rates each call and tests it against the
    // filter that is current now.
    const Processor processor(*this);
    ReserveForCallFiles(store_, paths);
    for (const QString& path : paths) {
        const int result = LoadCallFile(store_, path, false, processor, progress_);
        // The loaded period is updated after each file, including a failing one, before the result
        // is checked.
        filter_.SetLoadedPeriod(Loaded());
        // A failure shows message kStrLoadResultBase plus the loader's result code, then closes
        // everything without keeping memory, so the files loaded earlier in the list are dropped
        // too.
        if (result != kLoadOk) {
            notifier_.ShowMessage(kStrLoadResultBase + result, {QDir::toNativeSeparators(path)},
                                  MessageIcon::Error);
            CloseCalls();
            return false;
        }
        store_.AddOpenFile(path);
        lastFile_ = path;
        openPaths_.append(path);
    }
    Emit(&WorkspaceObserver::TitleChanged);
    // Sorting from row 0 once, after all files, orders the calls of every file together.
    SortVisibleSet(store_, 0, sort_, collator_);
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
    // StartAutoRefresh does nothing unless exactly one file is open.
    if (prefs_.autoRefreshAfterOpen)
        StartAutoRefresh();
    return true;
}

int Workspace::RefreshCalls(bool automatic)
{
    // With zero or several open files there is nothing to refresh, and the call reports success.
    if (store_.openFiles != 1)
        return kLoadOk;
    const uint32_t before = store_.visibleCount;
    const uint32_t callsBefore = store_.count;
    const Processor processor(*this);
    // The same loader as OpenCallFiles, on the last path, with true where opening passes false.
    const int result = LoadCallFile(store_, store_.lastPath, true, processor, progress_);
    filter_.SetLoadedPeriod(Loaded());
    // The list is updated below even after a failure, since the store may have changed before the
    // loader stopped.
    if (result != kLoadOk) {
        if (automatic)
            StopAutoRefresh();
        else
            notifier_.ShowMessage(kStrLoadResultBase + result,
                                  {QDir::toNativeSeparators(store_.lastPath)}, MessageIcon::Error);
    }
    // Fewer calls than before means the store was refilled, for example 500 calls before and 120
    // after; every row is re-sorted and the view resets.
    if (store_.count < callsBefore || store_.visibleCount < before) {
        // The file became shorter and was read again from its start.
        Emit(&WorkspaceObserver::ListAboutToChange);
        SortVisibleSet(store_, 0, sort_, collator_);
        Emit(&WorkspaceObserver::ListChanged);
        Emit(&WorkspaceObserver::TotalsChanged);
    } else if (store_.visibleCount != before) {
        SortVisibleSet(store_, before, sort_, collator_);
        Emit(&WorkspaceObserver::RowsAppended);
        Emit(&WorkspaceObserver::TotalsChanged);
    }
    return result;
}

void Workspace::CloseCalls() { CloseCalls(false); }

void Workspace::CloseCalls(bool keepMemory)
{
    // The observer hears AutoRefreshChanged(false) only when auto refresh was on.
    StopAutoRefresh();
    if (keepMemory)
        store_.ClearKeepingMemory();
    else
        store_.Clear();
    openPaths_.clear();
    filter_.ResetForCallFiles();
    ClearCallsList();
    Emit(&WorkspaceObserver::TitleChanged);
}

void Workspace::StartAutoRefresh()
{
    // Repeated starts send no second event.
    if (autoRefresh_ || store_.openFiles != 1)
        return;
    autoRefresh_ = true;
    if (observer_)
        observer_->AutoRefreshChanged(true);
}

void Workspace::StopAutoRefresh()
{
    if (!autoRefresh_)
        return;
    autoRefresh_ = false;
    if (observer_)
        observer_->AutoRefreshChanged(false);
}

bool Workspace::CheckSaveCallsTarget(const QString& path)
{
    const QFileInfo target(path);
    const QString canonicalTarget = target.absoluteFilePath();
    bool primary = false;
    // Each open file is compared by its absolute path.
    for (const QString& open : openPaths_)
        primary = primary || QFileInfo(open).absoluteFilePath() == canonicalTarget;
    // A collector-named file in the calls folder is refused even when it is not open.
    if (QDir(target.absolutePath()) == QDir(CallsFolder()) &&
        IsCollectorCallFileName(target.fileName()))
        primary = true;
    if (primary)
        notifier_.ShowMessage(kStrPrimaryCallFileOverwrite, {}, MessageIcon::Error);
    return !primary;
}

bool Workspace::SaveCallsAs(const QString& path)
{
    if (!CheckSaveCallsTarget(path))
        return false;

    // Commit runs only if opening and every write succeeded, so a failed save never reaches it.
    AtomicSave file(path);
    bool ok = file.Open();
    // Progress begins even when Open failed, which keeps Begin and End paired.
    progress_.Begin(kStrProgressSaving, static_cast<int>(store_.visibleCount));
    const ProgressStepper stepper(&progress_);
    std::vector<CallFileRecord> chunk;
    // Records are written in chunks of 4096: 10000 visible rows give writes of 4096, 4096 and 1808
    // records.
    chunk.reserve(4096);
    // A failed write clears ok, which ends the loop at once.
    for (uint32_t row = 0; ok && row < store_.visibleCount; ++row) {
        stepper.At(row);
        CallFileRecord record;
        EncodeCallRecord(store_.Visible(row), record);
        chunk.push_back(record);
        if (chunk.size() == chunk.capacity() || row + 1 == store_.visibleCount) {
            const auto bytes = static_cast<qint64>(chunk.size() * sizeof(CallFileRecord));
            ok = file.Write(chunk.data(), bytes);
            chunk.clear();
        }
    }
    // With no visible rows the loop never runs, and the empty file is still committed when Open
    // succeeded.
    ok = ok && file.Commit();
    progress_.End();
    // One message covers a failed open, write or commit.
    if (!ok)
        notifier_.ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(path)},
                              MessageIcon::Error);
    return ok;
}

}  // namespace korvel
