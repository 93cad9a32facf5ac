// The workspace's call files: opening, refreshing, closing and saving them.
#include "core/workspace/workspace.h"

#include "core/platform/notifier.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"
#include "core/workspace/workspace_processor.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <vector>

namespace korvel {
namespace {

constexpr uint32_t kStepEvery = 500;

}  // namespace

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
    if (store_.openFiles > 0)
        CloseCalls();
    Emit(&WorkspaceObserver::ListAboutToChange);
    const Processor processor(*this);
    for (const QString& path : paths) {
        const int result = LoadCallFile(store_, path, false, processor, progress_);
        filter_.SetLoadedPeriod(Loaded());
        if (result != kLoadOk) {
            notifier_.ShowMessage(kStrErrorOpeningFile - 1 + result,
                                  {QDir::toNativeSeparators(path)}, MessageIcon::Error);
            CloseCalls();
            return false;
        }
        store_.AddOpenFile(path);
        lastFile_ = path;
        openPaths_.append(path);
    }
    Emit(&WorkspaceObserver::TitleChanged);
    SortVisibleSet(store_, 0, sort_, collator_);
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
    if (prefs_.autoRefreshAfterOpen)
        StartAutoRefresh();
    return true;
}

int Workspace::RefreshCalls(bool automatic)
{
    if (store_.openFiles != 1)
        return kLoadOk;
    const uint32_t before = store_.visibleCount;
    const uint32_t callsBefore = store_.count;
    const Processor processor(*this);
    const int result = LoadCallFile(store_, store_.lastPath, true, processor, progress_);
    filter_.SetLoadedPeriod(Loaded());
    if (result != kLoadOk) {
        if (automatic)
            StopAutoRefresh();
        else
            notifier_.ShowMessage(kStrErrorOpeningFile - 1 + result,
                                  {QDir::toNativeSeparators(store_.lastPath)}, MessageIcon::Error);
    }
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

void Workspace::CloseCalls()
{
    StopAutoRefresh();
    store_.Clear();
    openPaths_.clear();
    filter_.ResetForCallFiles();
    ClearCallsList();
    Emit(&WorkspaceObserver::TitleChanged);
}

void Workspace::StartAutoRefresh()
{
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

bool Workspace::SaveCallsAs(const QString& path)
{
    const QFileInfo target(path);
    const QString canonicalTarget = target.absoluteFilePath();
    bool primary = false;
    for (const QString& open : openPaths_)
        primary = primary || QFileInfo(open).absoluteFilePath() == canonicalTarget;
    static const QRegularExpression collectorName(
        QStringLiteral("^\\d{4}_\\d{2}(_\\d{2})?\\.kvl$"), QRegularExpression::CaseInsensitiveOption);
    if (QDir(target.absolutePath()) == QDir(CallsFolder()) &&
        collectorName.match(target.fileName()).hasMatch())
        primary = true;
    if (primary) {
        notifier_.ShowMessage(kStrPrimaryCallFileOverwrite, {}, MessageIcon::Error);
        return false;
    }

    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    progress_.Begin(kStrProgressSaving, static_cast<int>(store_.visibleCount));
    std::vector<CallFileRecord> chunk;
    chunk.reserve(4096);
    for (uint32_t row = 0; ok && row < store_.visibleCount; ++row) {
        if (row % kStepEvery == 0)
            progress_.Step(static_cast<int>(row));
        CallFileRecord record;
        EncodeCallRecord(store_.Visible(row), record);
        chunk.push_back(record);
        if (chunk.size() == chunk.capacity() || row + 1 == store_.visibleCount) {
            const auto bytes = static_cast<qint64>(chunk.size() * sizeof(CallFileRecord));
            ok = file.write(reinterpret_cast<const char*>(chunk.data()), bytes) == bytes;
            chunk.clear();
        }
    }
    ok = ok && file.commit();
    progress_.End();
    if (!ok)
        notifier_.ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(path)},
                              MessageIcon::Error);
    return ok;
}

}  // namespace korvel
