#pragma once
// Money texts: the main (0) and alternative (1) currency formats built from the locale and the
// settings' currency blocks, display and edit texts, parsing and rounding to the currency unit.
#include "core/settings/ud_currency.h"

#include <QLocale>
#include <QString>

namespace korvel {

struct MoneyFormat {
    int decimals = 2;
    bool leadingZero = true;
    int groupSize = 3;            // 0: no grouping
    char decimalSep[8] = ".";     // Windows-1252, NUL-terminated
    char groupSep[8] = ",";
    int negativeForm = 0;         // always 0: "(1.1$)"
    int symbolPosition = 0;       // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
    char symbol[8] = "$";
};

struct MoneyFormats {
    MoneyFormat format[2];        // 0 main currency, 1 alternative currency
    MoneyFormat rounding;         // decimals of format 0, no grouping, "." as decimal separator
};

// Fills an empty currency block from the locale (the alternative one then gets the symbol "?")
// and builds the formats. overrideLocale: format 0 takes grouping, decimals, separators, symbol
// and position from the main block instead of the locale.
MoneyFormats BuildMoneyFormats(UDCurrency& mainCurrency, UDCurrency& altCurrency,
                               bool overrideLocale, const QLocale& locale = QLocale());

// localeStyle: the display form (grouping, symbol, parentheses for negatives);
// otherwise the plain edit-field form. localDecimal: plain form uses the format's separator.
QString FormatMoney(const MoneyFormats& formats, double amount, int format, bool localeStyle,
                    bool localDecimal);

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
