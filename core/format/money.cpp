/*
 * Formats and parses money amounts. BuildMoneyFormats fills the main and alternative currency
 * blocks from the locale when their symbol is empty. It then derives three formats: main, taken
 * from the blocks when overrideLocale is set and from the locale otherwise; alt, which is main
 * with the alternative symbol and position; and a plain rounding format. FormatMoney renders
 * either in locale style (grouping, symbol, parentheses for negatives) or in plain fixed-point
 * style for edit fields. ParseMoney reads the plain style back, and RoundToCurrency rounds through
 * the same digit text the locale style prints.
 */
#include "core/format/money.h"

#include "core/platform/ansi.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string_view>

namespace korvel {
namespace {

constexpr int kMaxDecimals = 9;
// The largest double in fixed notation has 309 integer digits; add sign, dot, eight decimals,
// padding up to kMaxDecimals, and one place in front for a carry out of the top digit.
constexpr std::size_t kFixedBufferSize = 344;

// Out-of-range settings are clamped, or fall back to position 0, before they are used as counts or
// cases.
int ValidDecimals(int decimals) { return std::clamp(decimals, 0, kMaxDecimals); }

int ValidGroupSize(int groupSize) { return std::clamp(groupSize, 0, 9); }

int ValidPosition(int position) { return position >= 0 && position <= 3 ? position : 0; }

const MoneyFormat& FormatAt(const MoneyFormats& formats, int format)
{
    // Any format other than 1 selects the main one.
    return formats.format[format == 1 ? 1 : 0];
}

// The digits of a non-negative finite amount printed with six decimals, then rounded half away
// from zero to `decimals` places on that text (more than six are padded with zeros). Rounding the
// text, not the binary value, is what makes 1.005 come out as 1.01.
struct RoundedDigits {
    char buffer[kFixedBufferSize];
    const char* integer = nullptr;
    std::size_t integerLength = 0;
    const char* fraction = nullptr;
    std::size_t fractionLength = 0;
};

void RoundSixDecimalText(double magnitude, int decimals, RoundedDigits& out)
{
    // One byte is left free in front for a carry. Rounding 9.996 to two places turns "9.996000"
    // into "10.00" by writing the '1' there.
    char* const first = out.buffer + 1;
    // The end bound keeps kMaxDecimals bytes at the back for the padding zeros.
    const auto printed = std::to_chars(first, out.buffer + kFixedBufferSize - kMaxDecimals,
                                       magnitude, std::chars_format::fixed, 6);
    char* end = printed.ptr;
    // If printing fails the amount is treated as zero.
    if (printed.ec != std::errc{}) {
        std::memcpy(first, "0.000000", 8);
        end = first + 8;
    }
    char* const dot = std::find(first, end, '.');
    char* const fraction = dot + 1;
    const auto wanted = static_cast<std::size_t>(decimals);
    std::size_t fractionLength = static_cast<std::size_t>(end - fraction);
    char* integer = first;
    if (wanted < fractionLength) {
        // Only the first dropped digit decides. For 2.345 to two places, fraction[2] is '5', so
        // the '4' becomes '5' and gives 2.35.
        const bool up = fraction[wanted] >= '5';
        fractionLength = wanted;
        if (up) {
            bool carry = true;
            // The carry moves left, stepping over the '.', turning each '9' into '0' until a
            // smaller digit absorbs it.
            for (char* p = fraction + wanted; carry && p > first;) {
                --p;
                if (*p == '.')
                    continue;
                if (*p == '9') {
                    *p = '0';
                } else {
                    ++*p;
                    carry = false;
                }
            }
            if (carry)
                *--integer = '1';
        }
    } else {
        // For more decimals than the six printed, zeros are written into the bytes reserved at the
        // end.
        while (fractionLength < wanted)
            fraction[fractionLength++] = '0';
    }
    out.integer = integer;
    out.integerLength = static_cast<std::size_t>(dot - integer);
    out.fraction = fraction;
    out.fractionLength = fractionLength;
}

bool IsZero(const RoundedDigits& d)
{
    const auto zero = [](char c) { return c == '0'; };
    return std::all_of(d.integer, d.integer + d.integerLength, zero) &&
           std::all_of(d.fraction, d.fraction + d.fractionLength, zero);
}

QString LocaleStyleText(const MoneyFormat& f, double amount)
{
    if (!std::isfinite(amount))
        return {};
    RoundedDigits d;
    RoundSixDecimalText(std::fabs(amount), ValidDecimals(f.decimals), d);

    QString number;
    // Without leadingZero, 0.50 prints as ".50". The integer part is dropped only when it is
    // exactly "0" and decimals follow.
    const bool bareFraction =
        !f.leadingZero && d.fractionLength > 0 && d.integerLength == 1 && d.integer[0] == '0';
    if (!bareFraction) {
        const std::size_t n = d.integerLength;
        const auto group = static_cast<std::size_t>(ValidGroupSize(f.groupSize));
        for (std::size_t i = 0; i < n; ++i) {
            // A separator goes before each digit whose count of remaining digits is a multiple of
            // the group size: 1234567 with size 3 gives 1,234,567. Size 0 turns grouping off.
            if (i > 0 && group > 0 && (n - i) % group == 0)
                number += f.groupSep;
            number += QLatin1Char(d.integer[i]);
        }
    }
    if (d.fractionLength > 0) {
        // An empty separator would glue the cents to the units.
        number += f.decimalSep.isEmpty() ? QStringLiteral(".") : f.decimalSep;
        number += QLatin1String(d.fraction, static_cast<qsizetype>(d.fractionLength));
    }

    QString text;
    switch (ValidPosition(f.symbolPosition)) {
    case 0: text = f.symbol + number; break;
    case 1: text = number + f.symbol; break;
    case 2: text = f.symbol + QLatin1Char(' ') + number; break;
    default: text = number + QLatin1Char(' ') + f.symbol; break;
    }
    // A negative amount that rounds to zero, such as -0.001 with two decimals, shows as zero
    // without parentheses.
    if (amount < 0 && !IsZero(d))
        text = QLatin1Char('(') + text + QLatin1Char(')');
    return text;
}

QString PlainStyleText(const MoneyFormat& f, double amount, bool localDecimal)
{
    char buffer[kFixedBufferSize];
    // Prints eight decimals, the sign included.
    const auto printed =
        std::to_chars(buffer, buffer + kFixedBufferSize, amount, std::chars_format::fixed, 8);
    if (printed.ec != std::errc{})
        return {};
    std::string_view text(buffer, static_cast<std::size_t>(printed.ptr - buffer));
    const std::size_t dot = text.find('.');
    // Without a configured decimal separator, the eight-decimal text is returned as printed.
    if (dot == std::string_view::npos || f.decimalSep.isEmpty())
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const auto decimals = static_cast<std::size_t>(ValidDecimals(f.decimals));
    if (decimals == 0) {
        text = text.substr(0, dot);
    } else {
        // Trailing zeros are trimmed down to the format's decimals, never below them. 12.5 with
        // two decimals gives "12.50", while 12.125 keeps "12.125".
        while (text.size() - dot - 1 > decimals && text.back() == '0')
            text.remove_suffix(1);
    }
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (localDecimal && decimals > 0)
        out[static_cast<qsizetype>(dot)] = f.decimalSep[0];
    return out;
}

// First digit of a formatted amount and the end of its digit run (through the decimals).
void DigitSpan(const QString& text, const QString& decimalSep, qsizetype& begin, qsizetype& end,
               int& decimals)
{
    begin = 0;
    while (begin < text.size() && !text[begin].isDigit())
        ++begin;
    end = begin;
    while (end < text.size() && text[end].isDigit())
        ++end;
    decimals = 0;
    // The decimals after the separator count only when the separator directly follows the integer
    // digits and is itself followed by digits.
    if (!decimalSep.isEmpty() && text.mid(end, decimalSep.size()) == decimalSep) {
        qsizetype p = end + decimalSep.size();
        while (p < text.size() && text[p].isDigit()) {
            ++p;
            ++decimals;
        }
        if (decimals > 0)
            end = p;
    }
}

bool HasSpace(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

void FillFromLocale(UDCurrency& block, const LocaleMoney& money)
{
    QStringToAnsi(money.symbol, block.symbol);
    QStringToAnsi(money.decimalSep, block.decimalSymbol);
    QStringToAnsi(money.groupSep, block.groupSymbol);
    block.symbolPosition = money.symbolPosition;
    block.decimals = money.decimals;
    block.groupSize = money.groupSize;
}

}  // namespace

LocaleMoney LocaleMoneyOf(const QLocale& locale)
{
    LocaleMoney money;
    money.symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (money.symbol.isEmpty())  // Qt itself shows the ISO code then ("ETB 1.00")
        money.symbol = locale.currencySymbol(QLocale::CurrencyIsoCode);
    money.decimalSep = locale.decimalPoint();
    money.groupSep = locale.groupSeparator();
    money.groupSize = 3;
    money.leadingZero = true;

    // Qt tells the currency's digits and the symbol's place only through a formatted amount.
    const QString sample = locale.toCurrencyString(1.0);
    qsizetype begin = 0;
    qsizetype end = 0;
    // The currency's decimals are read from the sample, so "1.00" after the symbol gives 2.
    DigitSpan(sample, money.decimalSep, begin, end, money.decimals);
    const qsizetype at = money.symbol.isEmpty() ? -1 : sample.indexOf(money.symbol);
    // The symbol before the digits gives position 0, or 2 when a space lies between them. After
    // the digits it gives 1, or 3 with a space; "1,00 €" gives 3. A symbol that is not found, or
    // that sits inside the digits, gives 0.
    if (at >= 0 && at < begin) {
        const qsizetype after = at + money.symbol.size();
        money.symbolPosition = HasSpace(sample.mid(after, begin - after)) ? 2 : 0;
    } else if (at >= end) {
        money.symbolPosition = HasSpace(sample.mid(end, at - end)) ? 3 : 1;
    } else {
        money.symbolPosition = 0;
    }
    return money;
}

MoneyFormats BuildMoneyFormats(UDCurrency& mainCurrency, UDCurrency& altCurrency,
                               bool overrideLocale, const QLocale& locale)
{
    const LocaleMoney money = LocaleMoneyOf(locale);
    // A block with an empty symbol is filled from the locale. The alternative block also gets the
    // locale's separators and digits, but the symbol "?".
    if (mainCurrency.symbol[0] == '\0')
        FillFromLocale(mainCurrency, money);
    if (altCurrency.symbol[0] == '\0') {
        FillFromLocale(altCurrency, money);
        CopyAnsi(altCurrency.symbol, "?");
    }

    MoneyFormats formats;
    MoneyFormat& main = formats.format[0];
    main.leadingZero = money.leadingZero;
    main.negativeForm = 0;
    if (overrideLocale) {
        main.groupSize = ValidGroupSize(mainCurrency.groupSize);
        main.decimals = ValidDecimals(mainCurrency.decimals);
        main.decimalSep = AnsiToQString(mainCurrency.decimalSymbol);
        main.groupSep = AnsiToQString(mainCurrency.groupSymbol);
        main.symbol = AnsiToQString(mainCurrency.symbol);
        main.symbolPosition = ValidPosition(mainCurrency.symbolPosition);
    } else {
        main.groupSize = ValidGroupSize(money.groupSize);
        main.decimals = ValidDecimals(money.decimals);
        main.decimalSep = money.decimalSep;
        main.groupSep = money.groupSep;
        main.symbol = money.symbol;
        main.symbolPosition = ValidPosition(money.symbolPosition);
    }

    MoneyFormat& alt = formats.format[1];
    // Alt shares main's decimals, separators and grouping; only the symbol and its position come
    // from the alternative block.
    alt = main;
    alt.symbol = AnsiToQString(altCurrency.symbol);
    alt.symbolPosition = ValidPosition(altCurrency.symbolPosition);

    // This format uses a '.' separator with no grouping or symbol; RoundToCurrency reads only its
    // decimals.
    MoneyFormat& rounding = formats.rounding;
    rounding.decimals = main.decimals;
    rounding.leadingZero = true;
    rounding.groupSize = 0;
    rounding.decimalSep = QStringLiteral(".");
    rounding.groupSep.clear();
    rounding.negativeForm = 0;
    rounding.symbolPosition = 0;
    rounding.symbol.clear();
    return formats;
}

QString FormatMoney(const MoneyFormats& formats, double amount, int format, bool localeStyle,
                    bool localDecimal)
{
    const MoneyFormat& f = FormatAt(formats, format);
    return localeStyle ? LocaleStyleText(f, amount) : PlainStyleText(f, amount, localDecimal);
}

double ParseMoney(const MoneyFormats& formats, const QString& text)
{
    QString t = text;
    const QString& sep = formats.format[0].decimalSep;
    // Only the first occurrence of the separator's first character becomes '.'. With "," as
    // separator, "12,5" reads as 12.5.
    if (!sep.isEmpty() && !sep[0].isNull()) {
        const qsizetype at = t.indexOf(sep[0]);
        if (at >= 0)
            t[at] = u'.';
    }

    // What strtod would read, minus its locale, hexadecimal, infinity and NaN forms.
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    QByteArray number;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            number += '-';
        ++i;
    }
    const auto isDigit = [&t](qsizetype p) { return p < t.size() && t[p] >= u'0' && t[p] <= u'9'; };
    bool digits = false;
    while (isDigit(i)) {
        number += static_cast<char>(t[i++].unicode());
        digits = true;
    }
    if (i < t.size() && t[i] == u'.') {
        number += '.';
        ++i;
        while (isDigit(i)) {
            number += static_cast<char>(t[i++].unicode());
            digits = true;
        }
    }
    // Text with no digit on either side of the point, such as "-" or ".", gives 0.
    if (!digits)
        return 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype p = i + 1;
        QByteArray exponent("e");
        if (p < t.size() && (t[p] == u'-' || t[p] == u'+'))
            exponent += static_cast<char>(t[p++].unicode());
        // An 'e' with no digits after it is left out, so "5e" reads as 5.
        if (isDigit(p)) {
            while (isDigit(p))
                exponent += static_cast<char>(t[p++].unicode());
            number += exponent;
        }
    }
    double value = 0;
    const auto parsed = std::from_chars(number.constData(), number.constData() + number.size(),
                                        value, std::chars_format::general);
    // A failed conversion, including an out-of-range value, gives 0.
    return parsed.ec == std::errc{} ? value : 0;
}

double RoundToCurrency(const MoneyFormats& formats, double amount)
{
    // Negative amounts come out of the rounding format in parentheses, which read as 0.
    if (!(amount > 0))
        return 0;
    // Infinity is returned unchanged; NaN already returned 0 through the test above.
    if (std::isinf(amount))
        return amount;
    RoundedDigits d;
    RoundSixDecimalText(amount, ValidDecimals(formats.rounding.decimals), d);
    // Up to 15 digits the number is exact as an integer and so is the power of ten: one
    // correctly rounded division gives the double nearest to the text, as parsing it would.
    if (d.integerLength + d.fractionLength <= 15) {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        static_assert(std::size(kPowers) == kMaxDecimals + 1);
        uint64_t digits = 0;
        for (std::size_t i = 0; i < d.integerLength; ++i)
            digits = digits * 10 + static_cast<uint64_t>(d.integer[i] - '0');
        for (std::size_t i = 0; i < d.fractionLength; ++i)
            digits = digits * 10 + static_cast<uint64_t>(d.fraction[i] - '0');
        // For example, 2.675 to two places becomes the text "2.68", the digits 268, and 268 / 100
        // = 2.68.
        return static_cast<double>(digits) / kPowers[d.fractionLength];
    }
    double value = 0;
    // The integer digits, the '.' and the fraction digits form one contiguous run of the buffer,
    // so they parse as one fixed-notation number.
    std::from_chars(d.integer, d.fraction + d.fractionLength, value, std::chars_format::fixed);
    return value;
}

QString CurrencySymbolBeside(const MoneyFormats& formats, int format, bool rightSide)
{
    const MoneyFormat& f = FormatAt(formats, format);
    const int position = ValidPosition(f.symbolPosition);
    const bool onRight = position == 1 || position == 3;
    // The symbol is returned only when it sits on the requested side, so a caller can ask for the
    // left and right sides separately.
    return onRight == rightSide ? f.symbol : QString();
}

QString MoneyToEditText(const MoneyFormats& formats, double value, bool optional)
{
    // An optional amount of -1 means "unset" and shows as empty text. MoneyFromEditText maps empty
    // or blank text back to -1.
    if (optional && value == -1)
        return {};
    // Edit fields use the main format in plain style, with the local decimal character, which
    // ParseMoney turns back into '.'.
    return FormatMoney(formats, value, 0, false, true);
}

double MoneyFromEditText(const MoneyFormats& formats, const QString& text, bool optional)
{
    if (text.trimmed().isEmpty())
        return optional ? -1 : 0;
    return ParseMoney(formats, text);
}

}  // namespace korvel
