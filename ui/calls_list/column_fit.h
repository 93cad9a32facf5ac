#pragma once
// Widths of the calls list's columns for a profile that has none: each column as wide as the
// usual text of its kind (a date, a duration, a cost, a two-digit trunk, a person's name) or
// its title with the sort arrow, whichever is wider.
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace korvel {

// Texts as long as the column usually shows in the current language and locale.
QStringList ColumnSampleTexts(int columnType);
// Pixels for the samples in the cells' font and the title in the header's.
int FitColumnWidth(int columnType, const QString& title, const QFontMetrics& cells,
                   const QFontMetrics& header);

}  // namespace korvel
