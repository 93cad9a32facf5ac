/*
 * Helpers for text exchanged with spreadsheets and import files: texts are marked or quoted for
 * export, and import fields are read as a clock time or a flag.
 */
#include "core/textio/text_fields.h"

#include <algorithm>

namespace korvel {
namespace {

// Up to two ASCII digits from pos; -1 when there is none.
int ReadTwoDigits(const QString& text, qsizetype& pos)
{
    int value = -1;
    for (int n = 0; n < 2 && pos < text.size(); ++n, ++pos) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            break;
        // Because value starts at -1, no digit gives -1. "123" reads 12 and leaves pos at 2.
        value = (value < 0 ? 0 : value * 10) + (c - u'0');
    }
    return value;
}

}  // namespace

// Appends a no-break space (U+00A0) to any text that is not empty.
QString ExcelText(const QString& text) { return text.isEmpty() ? QString() : text + QChar(0xA0); }

QString SpreadsheetSafeText(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    if (first != u'=' && first != u'+' && first != u'-' && first != u'@')
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    // "=1+2" becomes "'=1+2" inside double quotes, with any inner quotes doubled.
    return QStringLiteral("\"'") + quoted + u'"';
}

void ParseImportTime(const QString& text, int& hour, int& minute)
{
    qsizetype pos = 0;
    int h = ReadTwoDigits(text, pos);
    // The hour must be followed directly by ":". Otherwise hour and minute keep the values the
    // caller passed in.
    if (h < 0 || pos >= text.size() || text[pos] != u':')
        return;
    ++pos;
    int m = ReadTwoDigits(text, pos);
    if (m < 0)
        return;
    h = std::min(h, 23);
    m = std::min(m, 59);
    if (pos < text.size()) {
        const char16_t c = text[pos].unicode();
        // Only the character right after the minutes is checked: "7:05p" gives 19:05 and "12:10a"
        // gives 0:10, but in "7:05 p" the space comes first and the hour stays 7.
        if ((c == u'P' || c == u'p') && h != 12)
            h += 12;
        else if ((c == u'A' || c == u'a') && h == 12)
            h = 0;
    }
    hour = std::min(h, 23);
    minute = m;
}

// Any "1" anywhere in the text makes the flag true.
bool ParseImportFlag(const QString& text) { return text.contains(u'1'); }

}  // namespace korvel
