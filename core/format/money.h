#pragma once
// Money texts: the main (0) and alternative (1) currency formats built from the locale and the
// settings' currency blocks, display and edit texts, parsing and rounding to the currency unit.
#include "core/format/currency_block.h"

#include <QLocale>
#include <QString>

namespace korvel {

// Separators and symbol are QStrings: the locale's may lie outside Windows-1252 (U+202F as the
// French group separator, "₽", "zł"); the stored blocks are converted when read.
struct MoneyFormat {
    int decimals = 2;  // 0..9
    bool leadingZero = true;
    int groupSize = 3;  // 0: no grouping
    QString decimalSep = QStringLiteral(".");
    QString groupSep = QStringLiteral(",");
    int negativeForm = 0;    // always 0: the positive form in parentheses, "(1.1 $)"
    int symbolPosition = 0;  // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
    QString symbol = QStringLiteral("$");
};

struct MoneyFormats {
    MoneyFormat format[2];  // 0 main currency, 1 alternative currency
    MoneyFormat rounding;   // decimals of format 0, no grouping, "." as decimal separator
};

// The locale's currency conventions, as a currency block takes them.
struct LocaleMoney {
    QString symbol;
    QString decimalSep;
    QString groupSep;
    int symbolPosition = 0;
    int decimals = 2;
    int groupSize = 3;
    bool leadingZero = true;
};
LocaleMoney LocaleMoneyOf(const QLocale& locale);

// Fills an empty currency block from the locale (the alternative one then gets the symbol "?")
// and builds the formats. overrideLocale: format 0 takes grouping, decimals, separators, symbol
// and position from the main block instead of the locale.
MoneyFormats BuildMoneyFormats(UDCurrency& mainCurrency, UDCurrency& altCurrency,
                               bool overrideLocale, const QLocale& locale = QLocale());

// localeStyle: the display form (grouping, symbol, parentheses for negatives);
// otherwise the plain edit-field form. localDecimal: plain form uses the format's separator.
QString FormatMoney(const MoneyFormats& formats, double amount, int format, bool localeStyle,
                    bool localDecimal);

// Format 0's decimal separator is read as "."; reading stops at the first character that
// cannot belong to the number; no number gives 0.
double ParseMoney(const MoneyFormats& formats, const QString& text);

// Rounds to format 0's decimals, half away from zero on the six-decimal text; negative
// amounts give 0. Allocation-free: it runs for every rated call.
double RoundToCurrency(const MoneyFormats& formats, double amount);

// The format's symbol when it stands on that side of the number, else empty.
QString CurrencySymbolBeside(const MoneyFormats& formats, int format, bool rightSide);

// Money edit fields: -1 for an empty optional field.
QString MoneyToEditText(const MoneyFormats& formats, double value, bool optional);
double MoneyFromEditText(const MoneyFormats& formats, const QString& text, bool optional);

// The characters a money edit field accepts.
inline constexpr const char* kMoneyEditChars = "0123456789.,";

}  // namespace korvel
