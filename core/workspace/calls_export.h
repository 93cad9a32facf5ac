#pragma once
// The calls export (command "Export..."): the visible set, in display order, to a text table.
#include "core/calls/call_field_text.h"

#include <QString>

#include <cstdint>
#include <span>

namespace korvel {

class TextTableDialogs;
class Workspace;

// The text a call field is exported with; the Excel friendly form keeps dates, times, dialed
// numbers, costs and ring times in shapes a spreadsheet reads as such, and every other text
// that starts like a formula is kept as text (see SpreadsheetSafeText).
QString ExportCallFieldText(const CallTextContext& ctx, const CallRecord& call, int column,
                            bool excelFriendly);

// Runs the export with the section "ListCalls" and the 19 column titles as field names.
// selectedRows are the rows selected in the list (any order) for the "Export selected records"
// option. Nothing happens when the visible set is empty. True when the file was written.
bool ExportCalls(Workspace& workspace, TextTableDialogs& dialogs,
                 std::span<const uint32_t> selectedRows);

}  // namespace korvel
