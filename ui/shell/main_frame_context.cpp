// The main window's calls list commands: the context menu, hiding rows, quick filters, dialing,
// adding or editing the settings record behind a call, explaining a call's cost and finding a
// dialed number.
#include "core/platform/ansi.h"
#include "core/platform/notifier.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/workspace/explain_cost.h"
#include "core/workspace/find_history.h"
#include "ui/calls_list/calls_list_context_menu.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/calls_list/explain_cost_dialog.h"
#include "ui/settings/settings_sheet.h"
#include "ui/shell/busy_scope.h"
#include "ui/shell/find_dialog.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/settings_from_call.h"
#include "ui/shell/settings_from_trace.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace korvel {

bool CMainFrame::CommandEnabled(int commandId) const
{
    return EvaluateCommand(commandId, Snapshot()).enabled;
}

const CallRecord* CMainFrame::CurrentCallRecord() const
{
    const CallStore& store = ws_.Store();
    if (currentCall_ < 0 || currentCall_ >= static_cast<int64_t>(store.count))
        return nullptr;
    return &store.calls[static_cast<uint32_t>(currentCall_)];
}

// --- Context menu ----------------------------------------------------------------------------

void CMainFrame::ShowCallContextMenu(int row, const QPoint& globalPos)
{
    const CallStore& store = ws_.Store();
    currentCall_ = row >= 0 && static_cast<uint32_t>(row) < store.visibleCount
                       ? static_cast<int64_t>(store.visible[static_cast<uint32_t>(row)])
                       : -1;
    contextMenu_->Popup(globalPos);
}

void CMainFrame::OnHideSelected()
{
    if (!CommandEnabled(kCmdHideSelectedRecords))
        return;
    const std::vector<uint32_t> rows = SelectedRows();
    if (rows.empty())
        return;
    // The list keeps its place: no row is selected afterwards and nothing scrolls.
    QScrollBar* bar = list_->verticalScrollBar();
    const int scrolled = bar->value();
    {
        BusyScope busy(*this);
        ws_.HideRows(rows);
    }
    list_->clearSelection();
    bar->setValue(scrolled);
    UpdateCommands();
}

void CMainFrame::OnQuickFilter(int commandId)
{
    if (!CommandEnabled(commandId))
        return;
    BusyScope busy(*this);
    ws_.ApplyQuickFilter(commandId, static_cast<int>(currentCall_));
}

void CMainFrame::OnDialNumber()
{
    const CallRecord* call = CurrentCallRecord();
    if (!call || !CommandEnabled(kCmdDialNumber))
        return;
    // Only the digits reach the desktop: the stored number may hold other characters.
    QString digits;
    for (const QChar c : AnsiToQString(call->dialedNumber))
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    if (digits.isEmpty())
        return;
    const QUrl url(QStringLiteral("tel:") + digits);
    if (dialer_)
        dialer_(url);
    else
        QDesktopServices::openUrl(url);
}

void CMainFrame::OnEditSettingOfCall(int commandId)
{
    const CallRecord* current = CurrentCallRecord();
    if (!current || !CommandEnabled(commandId))
        return;
    // A copy: an automatic refresh may grow the store while the dialog is open.
    const CallRecord call = *current;
    if (!EditSettingOfCall(commandId, call, ws_.MutableUserData(), ws_.Notify(), this))
        return;
    BusyScope busy(*this);
    ws_.SettingsChanged();
}

void CMainFrame::OnExplainCost()
{
    if (!CurrentCallRecord() || !CommandEnabled(kCmdExplainCost))
        return;
    // The call keeps its place in the store while the settings change: after the sheet's OK the
    // dialog explains it again under the new settings.
    const auto callIndex = static_cast<uint32_t>(currentCall_);
    ExplainCostDialog dialog({}, this);
    std::vector<SheetRecord> targets;
    const auto explain = [&] {
        const CostExplanation explanation = ExplainCallCostWithRecords(ws_, callIndex);
        targets.assign(explanation.records.size(), SheetRecord{});
        QStringList links;
        for (std::size_t line = 0; line < targets.size(); ++line) {
            targets[line] = SheetRecordOf(explanation.records[line], ws_.UserData());
            links << CSheetUD::PageCaption(targets[line].page);
        }
        // Following a link edits the settings: the Settings command's rule.
        dialog.SetExplanation(explanation.lines, links, CommandEnabled(kCmdSettings));
    };
    explain();
    connect(&dialog, &ExplainCostDialog::LinkFollowed, &dialog, [&](int line) {
        const auto at = static_cast<std::size_t>(line);
        if (!CommandEnabled(kCmdSettings) || line < 0 || at >= targets.size() ||
            targets[at].page < 0)
            return;
        // A copy: explaining again refills the targets.
        const SheetRecord target = targets[at];
        if (RunSettingsSheet(&target, &dialog))
            explain();
    });
    dialog.exec();
}

// --- Find ------------------------------------------------------------------------------------

void CMainFrame::OnFind()
{
    if (!CommandEnabled(kCmdFind))
        return;
    FindDialog dialog(find_.text, find_.exact, find_.fromCursor, LoadSearchHistory(profile_), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    StartFind(dialog.Pattern(), dialog.Exact(), dialog.FromCursor());
}

void CMainFrame::StartFind(const QString& pattern, bool exact, bool fromCursor)
{
    if (pattern.isEmpty())
        return;
    find_.text = pattern;
    find_.exact = exact;
    find_.fromCursor = fromCursor;
    QStringList history = LoadSearchHistory(profile_);
    AddToSearchHistory(profile_, history, pattern);

    find_.position = -1;
    if (fromCursor) {
        int first = -1;
        for (const QItemSelectionRange& range : list_->selectionModel()->selection())
            if (first < 0 || range.top() < first)
                first = range.top();
        find_.position = first;
    }
    OnFindNext();
}

void CMainFrame::OnFindNext()
{
    if (!CommandEnabled(kCmdFindNext))
        return;
    int64_t row = -1;
    {
        BusyScope busy(*this);
        row = FindNextRow(ws_.Store(), find_);
    }
    if (row < 0) {
        ws_.Notify().ShowMessage(kStrNumberNotFound, {}, MessageIcon::Warning);
        return;
    }
    list_->SelectOnly(static_cast<int>(row));
}

}  // namespace korvel
