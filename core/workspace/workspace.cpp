#include "core/workspace/workspace.h"

#include "core/calls/call_loader.h"
#include "core/filter/filter_matcher.h"
#include "core/filter/quick_filters.h"
#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/platform/notifier.h"
#include "core/platform/parallel.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

constexpr uint32_t kStepEvery = 500;

const QString kFile = QStringLiteral("File");
const QString kNetwork = QStringLiteral("Network");

}  // namespace

// Rates with the workspace's settings and tests against a filter prepared once per pass.
class Workspace::Processor final : public CallProcessor {
public:
    explicit Processor(const Workspace& ws)
        : ws_(ws), matcher_(ws.filter_.Current(), ws.userData_)
    {
    }
    void Rate(CallRecord& call) const override { ws_.rater_.ClassifyCall(call, ws_.prefs_.rating); }
    bool Accept(const CallRecord& call) const override
    {
        return !ws_.filter_.FilterActive() || matcher_.Visible(call);
    }

private:
    const Workspace& ws_;
    FilterMatcher matcher_;
};

Workspace::Workspace(Profile& profile, const QString& homeFolder, Notifier& notifier,
                     Progress& progress)
    : profile_(profile), home_(homeFolder), notifier_(notifier), progress_(progress),
      rater_(userData_)
{
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    callTexts_.Load();
}

Workspace::~Workspace() = default;

void Workspace::Emit(void (WorkspaceObserver::*event)())
{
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
    networkInstall_ = profile_.GetInt(kNetwork, QStringLiteral("Install"), 0) != 0;
    networkPath_ = profile_.GetString(kNetwork, QStringLiteral("Path"));
    filter_.SetDefaultFilterName(profile_.GetString(kFile, QStringLiteral("Filter")));
}

void Workspace::SaveState()
{
    StopAutoRefresh();
    ProfileUpdate update(profile_);
    profile_.WriteInt(kNetwork, QStringLiteral("Install"), networkInstall_ ? 1 : 0);
    profile_.WriteString(kNetwork, QStringLiteral("Path"), networkPath_);
    profile_.WriteString(kFile, QStringLiteral("Name"), lastFile_);
    SaveSortKeys(profile_, sort_);
    SaveColumnLayout(profile_, columns_);
    profile_.WriteString(kFile, QStringLiteral("Filter"), filter_.DefaultFilterName());
}

QString Workspace::DataFolder() const
{
    if (networkInstall_ && !networkPath_.isEmpty())
        return QDir::cleanPath(networkPath_);
    return home_;
}

QString Workspace::CallsFolder() const { return DataFolder() + QStringLiteral("/Calls"); }
QString Workspace::SettingsPath() const
{
    return loadedSettingsPath_.isEmpty() ? DataFolder() + QStringLiteral("/korvel.dat")
                                         : loadedSettingsPath_;
}
QString Workspace::FilterFilePath() const { return home_ + QStringLiteral("/filter.dat"); }

bool Workspace::LoadSettings()
{
    QString path = DataFolder() + QStringLiteral("/korvel.dat");
    int result = userData_.Exchange(false, path);
    if (result != 0 && networkInstall_ &&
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
    ClearCallsList();
    userData_.Rebuild();
    rater_.Rebuild();
    SaveSettings();
    RebuildCallsList(true);
}

void Workspace::SetNetworkInstall(bool on, const QString& path)
{
    networkInstall_ = on;
    networkPath_ = path;
}

void Workspace::SetPreferences(const Preferences& prefs)
{
    ClearCallsList();
    prefs_ = prefs;
    SavePreferences(profile_, prefs_);
    RebuildCallsList(true);
}

void Workspace::SetReportTexts(const ReportTexts& texts)
{
    reportTexts_ = texts;
    SaveReportTexts(profile_, reportTexts_);
}

void Workspace::ReloadTexts()
{
    callTexts_.Load();
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

// --- Call files ----------------------------------------------------------------------------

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
        store_.lastPath = path;
        lastFile_ = path;
        openPaths_.append(path);
        ++store_.openFiles;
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
    std::vector<uint8_t> accepted(n);
    const Processor processor(*this);
    ParallelFor(n, 4096, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) {
            if (rerate) {
                CallFileRecord stored;
                EncodeCallRecord(calls[i], stored);
                DecodeCallRecord(stored, calls[i]);
                processor.Rate(calls[i]);
            }
            accepted[i] = processor.Accept(calls[i]) ? 1 : 0;
        }
    });
    store_.ClearVisible();
    for (uint32_t i = 0; i < n; ++i) {
        if (i % kStepEvery == 0)
            progress_.Step(static_cast<int>(i));
        if (accepted[i])
            store_.Show(i);
    }
}

void Workspace::RebuildCallsList(bool rerate)
{
    if (store_.count == 0) {
        Emit(&WorkspaceObserver::TotalsChanged);
        return;
    }
    Emit(&WorkspaceObserver::ListAboutToChange);
    progress_.Begin(kStrProgressLoading, static_cast<int>(store_.count));
    RebuildVisible(rerate);
    progress_.End();
    SortVisibleSet(store_, 0, sort_, collator_);
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

void Workspace::ResortAll()
{
    Emit(&WorkspaceObserver::ListAboutToChange);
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
    if (rows.empty())
        return;
    std::vector<uint8_t> hide(store_.visibleCount);
    for (const uint32_t r : rows)
        if (r < store_.visibleCount)
            hide[r] = 1;
    Emit(&WorkspaceObserver::ListAboutToChange);
    uint32_t kept = 0;
    for (uint32_t r = 0; r < store_.visibleCount; ++r) {
        if (hide[r]) {
            const CallRecord& c = store_.Visible(r);
            store_.totalDuration = static_cast<int32_t>(static_cast<uint32_t>(store_.totalDuration) -
                                                        static_cast<uint32_t>(c.duration));
            store_.totalCost -= c.cost;
        } else {
            store_.visible[kept++] = store_.visible[r];
        }
    }
    store_.visibleCount = kept;
    filter_.MarkRecordsHidden();
    Emit(&WorkspaceObserver::ListChanged);
    Emit(&WorkspaceObserver::TotalsChanged);
}

SelectionSums Workspace::SumRows(std::span<const uint32_t> rows) const
{
    SelectionSums sums;
    for (const uint32_t r : rows) {
        if (r >= store_.visibleCount)
            continue;
        const CallRecord& c = store_.Visible(r);
        ++sums.rows;
        sums.duration = static_cast<int32_t>(static_cast<uint32_t>(sums.duration) +
                                             static_cast<uint32_t>(c.duration));
        sums.cost += c.cost;
    }
    return sums;
}

// --- Filtering -----------------------------------------------------------------------------

void Workspace::ApplyFilter(bool pushHistory)
{
    if (filter_.ApplyFilter(pushHistory, CallsLoaded(), Loaded())) {
        ClearCallsList();
        RebuildCallsList(false);
    }
}

void Workspace::UndoFilter()
{
    if (filter_.UndoFilter(CallsLoaded(), Loaded())) {
        ClearCallsList();
        RebuildCallsList(false);
    }
}

void Workspace::ClearFilter()
{
    if (filter_.ClearFilter(CallsLoaded(), Loaded())) {
        ClearCallsList();
        RebuildCallsList(false);
    }
}

void Workspace::ApplySavedFilter(int index)
{
    if (filter_.SelectSavedFilter(index))
        ApplyFilter(true);
}

void Workspace::ApplyQuickFilter(int commandId, int callIndex)
{
    if (callIndex < 0 || static_cast<uint32_t>(callIndex) >= store_.count)
        return;
    if (filter_.ApplyQuickFilter(commandId, store_.calls[static_cast<uint32_t>(callIndex)],
                                 userData_))
        ApplyFilter(true);
}

void Workspace::TakeEditedFilter(const CallFilter& filter)
{
    if (!CallsLoaded())
        return;
    filter_.SetCurrent(filter);
    ApplyFilter(true);
}

// --- Texts ---------------------------------------------------------------------------------

QString Workspace::TitleText() const
{
    QString title = LoadText(kStrAppTitle);
    if (store_.openFiles == 1)
        title += QStringLiteral(" - ") + QDir::toNativeSeparators(store_.lastPath);
    else if (store_.openFiles > 1)
        title += LoadText(kStrTitleFileCount).replace(QStringLiteral("%d"),
                                                      QString::number(store_.openFiles));
    return title;
}

StatusTexts Workspace::StatusPaneTexts(const SelectionSums& selection) const
{
    StatusTexts t;
    QString count = QString::number(store_.visibleCount);
    QString duration = DurationText(store_.totalDuration);
    QString cost = FormatMoney(userData_.Money(), store_.totalCost, 0, true, true);
    if (selection.rows > 1) {
        count += QStringLiteral(" (%1)").arg(selection.rows);
        duration += QStringLiteral(" (%1)").arg(DurationText(selection.duration));
        cost += QStringLiteral(" (%1)").arg(
            FormatMoney(userData_.Money(), selection.cost, 0, true, true));
    }
    t.calls = LoadText(kStrCallCountFormat).replace(QStringLiteral("%s"), count);
    t.duration = duration;
    t.cost = cost;
    return t;
}

QString Workspace::CellText(uint32_t row, int columnType) const
{
    if (row >= store_.visibleCount)
        return QString();
    return CallFieldText(TextContext(), store_.Visible(row), columnType);
}

}  // namespace korvel
