#pragma once
// Field texts shared by the import and export callers of TextTable.
#include <QString>

namespace korvel {

// The text with a no-break space (byte 0xA0) behind it, so a spreadsheet keeps a number-like
// text (dialed number, account code, prefix) as text; empty stays empty.
QString ExcelText(const QString& text);

// A text a spreadsheet would take for a formula (it starts with "=", "+", "-" or "@") comes back
// quoted behind an apostrophe, so the spreadsheet shows it as text; any other text unchanged.
QString SpreadsheetSafeText(const QString& text);

// "h:m" with at most two digits each, optionally followed by "A"/"a" or "P"/"p" (12-hour
// clock); an hour of 24 or more becomes 23, a minute of 60 or more 59. Without both numbers,
// hour and minute stay as they are.
void ParseImportTime(const QString& text, int& hour, int& minute);

// A flag column is set when its text holds a "1" anywhere.
bool ParseImportFlag(const QString& text);

}  // namespace korvel
