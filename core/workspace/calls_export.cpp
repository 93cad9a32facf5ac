/*
 * Turns calls into export texts and writes the visible set in display order through a TextTable.
 * Prepare shows the table's dialogs and supplies the options. ExportCallFieldText chooses between
 * the list's own texts and spreadsheet shapes, while ExportCalls filters by selection, drives the
 * progress and returns what Finish reports.
 */
#include "core/workspace/calls_export.h"

#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/platform/progress_stepper.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "core/textio/text_fields.h"
#include "core/textio/text_table.h"
#include "core/workspace/column_layout.h"
#include "core/workspace/workspace.h"

#include <vector>

namespace korvel {
namespace {

const QString kSection = QStringLiteral("ListCalls");

// Pads to two digits: 7 gives "07".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Columns whose texts a spreadsheet should read as numbers, dates or times; a minus sign there
// is a negative value, not the start of a formula.
bool IsNumberColumn(int column)
{
    switch (column) {
    case kColDate:
    case kColTime:
    case kColExt:
    case kColDuration:
    case kColCost:
    case kColTrunk:
    case kColRingtime: return true;
    default: return false;
    }
}

}  // namespace

QString ExportCallFieldText(const CallTextContext& ctx, const CallRecord& call, int column,
                            bool excelFriendly)
{
    if (!excelFriendly)
        return CallFieldText(ctx, call, column);
    switch (column) {
    case kColDate:
        // Month, day, then the year's last two digits: a year of 2005 becomes 05.
        return TwoDigits(call.start.date.month) + QLatin1Char('/') +
               TwoDigits(call.start.date.day) + QLatin1Char('/') +
               TwoDigits(call.start.date.year % 100);
    case kColTime:
        return TwoDigits(call.start.hour) + QLatin1Char(':') + TwoDigits(call.start.minute);
    // The dialed number passes through ExcelText and then SpreadsheetSafeText, so a spreadsheet
    // keeps it as text.
    case kColDialedNumber: return SpreadsheetSafeText(ExcelText(CallFieldText(ctx, call, column)));
    case kColCost: return FormatMoney(ctx.userData.Money(), call.cost, 0, false, false);
    case kColRingtime: return DurationText(call.ringTime);
    default: break;
    }
    const QString text = CallFieldText(ctx, call, column);
    // Number columns pass unchanged, since a leading minus there is a value; any other text goes
    // through SpreadsheetSafeText.
    return IsNumberColumn(column) ? text : SpreadsheetSafeText(text);
}

bool ExportCalls(Workspace& workspace, TextTableDialogs& dialogs,
                 std::span<const uint32_t> selectedRows)
{
    const CallStore& store = workspace.Store();
    if (store.visibleCount == 0)
        return false;
    TextTable table(false, workspace.AppProfile(), workspace.Notify());
    if (!table.Prepare(kColumnTypeCount, kStrColumnTitleFirst, kSection, dialogs))
        return false;

    const bool selectedOnly = table.Options().exportSelected;
    const bool excel = table.Options().excelFriendly;
    std::vector<bool> selected;
    if (selectedOnly) {
        // Flags indexed by visible row; rows past the visible count are ignored, and duplicate
        // rows just set the same flag again.
        selected.assign(store.visibleCount, false);
        for (const uint32_t row : selectedRows) {
            if (row < store.visibleCount)
                selected[row] = true;
        }
    }

    const CallTextContext ctx = workspace.TextContext();
    Progress& progress = workspace.Progressor();
    // The progress spans every visible row, even when only the selected ones are written.
    progress.Begin(kStrProgressExporting, static_cast<int>(store.visibleCount));
    const ProgressStepper stepper(&progress);
    for (uint32_t row = 0; row < store.visibleCount; ++row) {
        if (selectedOnly && !selected[row])
            continue;
        const CallRecord& call = store.Visible(row);
        table.BeginRecord();
        int column = 0;
        // NextField sets column to each field the table writes and returns false after the last
        // one.
        while (table.NextField(column))
            table.WriteField(ExportCallFieldText(ctx, call, column, excel),
                             !ColumnLayout::RightAligned(column));
        table.EndRecord();
        stepper.At(row);
    }
    progress.End();
    return table.Finish();
}

}  // namespace korvel
