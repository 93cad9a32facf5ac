// Currency formats from the locale and the settings' blocks; display and edit texts, parsing,
// rounding to the currency unit.
#include "core/format/money.h"

#include "core/platform/ansi.h"
#include "support/print_qstring.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

namespace korvel {
namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);

// Builds a settings block from zero, copying each text as a Windows-1252 string; the defaults give
// a dollar-style layout with symbol position 0 (before, no space), two decimals and groups of
// three.
UDCurrency Block(const char* symbol, const char* decimal = ".", const char* group = ",",
                 int position = 0, int decimals = 2, int groupSize = 3)
{
    UDCurrency c{};
    CopyAnsi(c.symbol, symbol);
    CopyAnsi(c.decimalSymbol, decimal);
    CopyAnsi(c.groupSymbol, group);
    c.symbolPosition = position;
    c.decimals = decimals;
    c.groupSize = groupSize;
    return c;
}

// Format 0 from the given main block (overrideLocale on), under en_US.
MoneyFormats Overridden(UDCurrency main)
{
    // Callers only check format 0, so the alternative block just needs some symbol.
    UDCurrency alt = Block("?");
    return BuildMoneyFormats(main, alt, true, kUs);
}

// Empty blocks with the override off, so every convention of format 0 comes from the given locale;
// the blocks BuildMoneyFormats fills in are local here and thrown away.
MoneyFormats FromLocale(const QLocale& locale)
{
    UDCurrency main{};
    UDCurrency alt{};
    return BuildMoneyFormats(main, alt, false, locale);
}

TEST(LocaleMoney, ConventionsComeFromTheLocale)
{
    // Positions follow the layout tested further down: 0 before, 1 after, 2 before with a space, 3
    // after with a space; the yen has no decimals, and France groups with a narrow no-break space.
    const struct {
        QLocale locale;
        const char* symbol;
        const char* decimal;
        const char* group;
        int position;
        int decimals;
    } cases[] = {
        {kUs, "$", ".", ",", 0, 2},
        {kGermany, "€", ",", ".", 3, 2},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), "€", ",", ".", 2, 2},
        {QLocale(QLocale::Japanese, QLocale::Japan), "￥", ".", ",", 0, 0},
        {QLocale(QLocale::French, QLocale::France), "€", ",", "\u202f", 3, 2},
    };
    for (const auto& c : cases) {
        const LocaleMoney m = LocaleMoneyOf(c.locale);
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(m.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(m.decimalSep, QString::fromUtf8(c.decimal));
        EXPECT_EQ(m.groupSep, QString::fromUtf8(c.group));
        EXPECT_EQ(m.symbolPosition, c.position);
        EXPECT_EQ(m.decimals, c.decimals);
        // Every one of these locales groups by three.
        EXPECT_EQ(m.groupSize, 3);
    }
}

TEST(BuildMoneyFormats, EmptyBlocksAreFilledFromTheLocale)
{
    UDCurrency main{};
    UDCurrency alt{};
    // BuildMoneyFormats writes back into both blocks: empty fields of main get the locale's
    // values, and an empty alternative symbol becomes "?" placed like the locale's symbol.
    const MoneyFormats f = BuildMoneyFormats(main, alt, false, kGermany);
    EXPECT_STREQ(main.symbol, "\x80");  // the euro sign in Windows-1252
    EXPECT_STREQ(main.decimalSymbol, ",");
    EXPECT_STREQ(main.groupSymbol, ".");
    EXPECT_EQ(main.symbolPosition, 3);
    EXPECT_EQ(main.decimals, 2);
    EXPECT_EQ(main.groupSize, 3);
    EXPECT_STREQ(alt.symbol, "?");
    EXPECT_EQ(alt.symbolPosition, 3);

    // The formats hold Unicode text while the blocks hold the Windows-1252 byte, so the same euro
    // sign appears in both forms.
    EXPECT_EQ(f.format[0].symbol, "€");
    EXPECT_EQ(f.format[1].symbol, "?");
    // The rounding format keeps the main decimals but uses a point and no grouping even under
    // de_DE, so its text reads back the same way.
    EXPECT_EQ(f.rounding.decimals, 2);
    EXPECT_EQ(f.rounding.decimalSep, ".");
    EXPECT_EQ(f.rounding.groupSize, 0);
}

TEST(BuildMoneyFormats, SetBlocksAreKeptAndOverrideChoosesTheMainBlock)
{
    UDCurrency main = Block("K\x9a", ";", "'", 3, 3, 4);
    UDCurrency alt = Block("\xa3", ".", ",", 1);
    const UDCurrency mainBefore = main;

    // With the override off, the set main block stays byte for byte as it was, and format 0 takes
    // the en_US conventions instead.
    const MoneyFormats local = BuildMoneyFormats(main, alt, false, kUs);
    EXPECT_EQ(0, std::memcmp(&main, &mainBefore, sizeof main));
    EXPECT_EQ(local.format[0].symbol, "$");
    EXPECT_EQ(local.format[0].decimals, 2);
    // The alternative currency's symbol and place apply whatever the override says.
    EXPECT_EQ(local.format[1].symbol, "£");
    EXPECT_EQ(local.format[1].symbolPosition, 1);

    // With the override on, format 0 copies every main field, and format 1 borrows main's decimals
    // and separators while keeping the alternative's symbol and place.
    const MoneyFormats own = BuildMoneyFormats(main, alt, true, kUs);
    EXPECT_EQ(own.format[0].symbol, QString::fromUtf8("Kš"));
    EXPECT_EQ(own.format[0].decimalSep, ";");
    EXPECT_EQ(own.format[0].groupSep, "'");
    EXPECT_EQ(own.format[0].decimals, 3);
    EXPECT_EQ(own.format[0].groupSize, 4);
    EXPECT_EQ(own.format[0].symbolPosition, 3);
    EXPECT_EQ(own.format[1].decimals, 3);
    EXPECT_EQ(own.format[1].decimalSep, ";");
    EXPECT_EQ(own.rounding.decimals, 3);
}

TEST(BuildMoneyFormats, OutOfRangeBlockValuesAreClamped)
{
    // Position 7, 99 decimals and a group size of -3 come out as position 0, 9 decimals and no
    // grouping.
    const MoneyFormats f = Overridden(Block("$", ".", ",", 7, 99, -3));
    EXPECT_EQ(f.format[0].symbolPosition, 0);
    EXPECT_EQ(f.format[0].decimals, 9);
    EXPECT_EQ(f.format[0].groupSize, 0);
}

TEST(FormatMoneyLocaleStyle, SymbolPlacesGroupingRoundingAndParentheses)
{
    const struct {
        UDCurrency block;
        double amount;
        const char* text;
    } cases[] = {
        {Block("$", ".", ",", 0), 1234567.891, "$1,234,567.89"},
        {Block("$", ".", ",", 1), 1234567.891, "1,234,567.89$"},
        {Block("$", ".", ",", 2), 1234567.891, "$ 1,234,567.89"},
        {Block("$", ".", ",", 3), 1234567.891, "1,234,567.89 $"},
        {Block("$", ".", ",", 0), -1234.5, "($1,234.50)"},
        {Block("$", ".", ",", 3), -1234.5, "(1,234.50 $)"},
        {Block("$", ".", ",", 0), 1e12, "$1,000,000,000,000.00"},
        {Block("$", ".", ",", 0, 2, 0), 1234567.891, "$1234567.89"},
        {Block("$", ".", ",", 0, 2, 2), 1234567.891, "$1,23,45,67.89"},
        {Block("$", ".", ",", 0), 123.0, "$123.00"},
        {Block("$", ".", ",", 0), 0.5, "$0.50"},
        // Half away from zero on the six-decimal text, carries through the groups.
        {Block("$", ".", ",", 0), 1.005, "$1.01"},
        {Block("$", ".", ",", 0), 999.995, "$1,000.00"},
        {Block("$", ".", ",", 0, 0), 2.5, "$3"},
        {Block("$", ".", ",", 0, 0), -2.5, "($3)"},
        {Block("$", ".", ",", 0, 3), 1.5, "$1.500"},
        // What rounds to nothing is not shown as a debt.
        {Block("$", ".", ",", 0), -0.001, "$0.00"},
        {Block("\x80", ",", ".", 3), 1234.5, "1.234,50 €"},
    };
    // Each case goes through format 0 in display style: negatives are wrapped in parentheses with
    // the symbol inside, a group size of 0 turns grouping off, and 999.995 rounds up to 1000.00,
    // which adds a group.
    for (const auto& c : cases) {
        const MoneyFormats f = Overridden(c.block);
        EXPECT_EQ(FormatMoney(f, c.amount, 0, true, false), QString::fromUtf8(c.text)) << c.amount;
    }
}

TEST(FormatMoneyLocaleStyle, LocaleFormatsAndTheAlternativeCurrency)
{
    EXPECT_EQ(FormatMoney(FromLocale(kUs), 1234.5, 0, true, false), "$1,234.50");
    EXPECT_EQ(FormatMoney(FromLocale(kGermany), 1234567.5, 0, true, false), "1.234.567,50 €");
    // Separators outside Windows-1252 survive when they come from the locale.
    EXPECT_EQ(
        FormatMoney(FromLocale(QLocale(QLocale::French, QLocale::France)), -1234.5, 0, true, false),
        QString::fromUtf8("(1\u202f234,50 €)"));
    // The yen has no decimals, so 1234.5 rounds half away from zero to 1,235.
    EXPECT_EQ(
        FormatMoney(FromLocale(QLocale(QLocale::Japanese, QLocale::Japan)), 1234.5, 0, true, false),
        QString::fromUtf8("￥1,235"));

    // An empty alternative symbol shows as "?".
    const MoneyFormats us = FromLocale(kUs);
    // Index 1 picks the alternative currency; its filled-in "?" sits before the amount like the
    // en_US dollar.
    EXPECT_EQ(FormatMoney(us, 1.0, 1, true, false), "?1.00");

    UDCurrency main = Block("$", ".", ",", 0, 3);
    UDCurrency alt = Block("\xa3", "", "", 3);
    // The alternative block's empty separators do not matter, since format 1 takes the separators
    // and the three decimals from main.
    const MoneyFormats two = BuildMoneyFormats(main, alt, true, kUs);
    EXPECT_EQ(FormatMoney(two, 2.5, 0, true, false), "$2.500");
    EXPECT_EQ(FormatMoney(two, 2.5, 1, true, false), "2.500 £");
}

TEST(FormatMoneyPlainStyle, EditFieldTexts)
{
    const struct {
        int decimals;
        const char* decimalSep;
        double amount;
        bool localDecimal;
        const char* text;
    } cases[] = {
        {2, ".", 1.5, false, "1.50"},
        {2, ".", 1.23456, false, "1.23456"},
        {2, ".", 1.0, false, "1.00"},
        {2, ".", 1234567.0, false, "1234567.00"},
        {2, ".", 0.123456789, false, "0.12345679"},
        {2, ".", -1.5, false, "-1.50"},
        {0, ".", 2.99, false, "2"},
        {2, ",", 1.5, true, "1,50"},
        {2, ",", 1.5, false, "1.50"},
        {0, ",", 2.99, true, "2"},
        {2, "", 1.5, true, "1.50000000"},
    };
    // Plain style has no symbol and no grouping: it pads to the currency's decimals, keeps up to
    // eight when more are significant (0.123456789 shows 0.12345679), cuts 2.99 to 2 when there
    // are none, and uses the format's decimal separator only with localDecimal set; an empty
    // separator falls back to a point with eight decimals.
    for (const auto& c : cases) {
        const MoneyFormats f = Overridden(Block("$", c.decimalSep, " ", 0, c.decimals));
        EXPECT_EQ(FormatMoney(f, c.amount, 0, false, c.localDecimal), c.text) << c.amount;
    }
}

TEST(ParseMoney, ReadsTheFormatsDecimalSeparator)
{
    const MoneyFormats comma = Overridden(Block("$", ",", "."));
    const MoneyFormats point = Overridden(Block("$", ".", ","));
    const struct {
        const MoneyFormats* formats;
        const char* text;
        double value;
    } cases[] = {
        {&comma, "1,25", 1.25}, {&comma, "  12,5 EUR", 12.5}, {&comma, "-3,5", -3.5},
        {&comma, "+7", 7},      {&point, "1.25", 1.25},       {&point, "1,25", 1},
        {&point, ".5", 0.5},    {&point, "1e3", 1000},        {&point, "2e", 2},
        {&point, "", 0},        {&point, "abc", 0},           {&point, "-", 0},
        {&point, "inf", 0},     {&point, "nan", 0},           {&point, "0x10", 0},
        {&point, "1e999", 0},
    };
    // Reading skips leading spaces and stops at the first character that cannot continue the
    // number, so with a point separator "1,25" gives 1 and "2e" gives 2; empty text, a lone sign,
    // inf, nan, hex and an overflowing exponent all give 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseMoney(*c.formats, QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(RoundToCurrency, RoundsTheSixDecimalText)
{
    const struct {
        int decimals;
        double amount;
        double rounded;
    } cases[] =
        {
            {2, 1.005, 1.01},   {2, 1.004, 1.0},
            {2, 2.675, 2.68},  // 2.67499999... in binary, 2.675000 as text
            {2, 9.995, 10.0},   {2, 0.0049, 0.0},
            {2, 0.005, 0.01},   {2, 123456789.125, 123456789.13},
            {0, 2.5, 3.0},      {0, 2.4999, 2.0},
            {3, 1.0005, 1.001}, {7, 1.23456789, 1.234568},
            {2, -5.0, 0.0},     {2, -0.004, 0.0},
            {2, 0.0, 0.0},
        };
    // Negative amounts, large or small, come back as 0 in these cases, and 0.0049 rounds to
    // nothing at two decimals.
    for (const auto& c : cases) {
        const MoneyFormats f = Overridden(Block("$", ",", ".", 0, c.decimals));
        EXPECT_DOUBLE_EQ(RoundToCurrency(f, c.amount), c.rounded)
            << c.amount << " to " << c.decimals;
    }
    const MoneyFormats f = Overridden(Block("$"));
    // NaN becomes 0, while 1e300 and infinity pass through unchanged.
    EXPECT_EQ(RoundToCurrency(f, std::nan("")), 0.0);
    EXPECT_EQ(RoundToCurrency(f, 1e300), 1e300);
    EXPECT_EQ(RoundToCurrency(f, INFINITY), INFINITY);
}

// The rounded amount is the double nearest to its own text with that many decimals, as
// parsing the rounded text gives, and it is within half a unit of the last place.
TEST(RoundToCurrency, GivesTheDoubleNearestToTheRoundedText)
{
    // A fixed seed keeps the 140000 random amounts (7 decimal counts, 4 scales, 5000 each) the
    // same on every run.
    std::mt19937_64 random(11);
    for (const int decimals : {0, 1, 2, 3, 4, 6, 9}) {
        const MoneyFormats f = Overridden(Block("$", ",", ".", 0, decimals));
        for (const double scale : {1.0, 1e3, 1e6, 1e9}) {
            std::uniform_real_distribution<double> amounts(0.0, scale);
            for (int i = 0; i < 5000; ++i) {
                const double amount = amounts(random);
                const double rounded = RoundToCurrency(f, amount);
                char text[64];
                // Printing with exactly that many decimals and reading back must give the same
                // double, just as a rounded amount would come back from its own text.
                const auto printed = std::to_chars(text, text + sizeof text, rounded,
                                                   std::chars_format::fixed, decimals);
                double parsed = -1;
                std::from_chars(text, printed.ptr, parsed, std::chars_format::fixed);
                ASSERT_EQ(parsed, rounded) << amount << " to " << decimals;
                // The extra 1e-6 allows for the first rounding to six decimals.
                ASSERT_LE(std::fabs(rounded - amount), 0.5 * std::pow(10.0, -decimals) + 1e-6)
                    << amount << " to " << decimals;
            }
        }
    }
}

TEST(MoneyEdits, SymbolsBesideAndFieldExchange)
{
    UDCurrency main = Block("$", ",", ".", 0);
    UDCurrency alt = Block("\x80", "", "", 3);
    // Main puts "$" before the amount with a comma decimal; the alternative puts the euro sign
    // after it.
    const MoneyFormats f = BuildMoneyFormats(main, alt, true, kUs);
    // The symbol comes back only for the side of the edit field that its position names; the other
    // side is empty.
    EXPECT_EQ(CurrencySymbolBeside(f, 0, false), "$");
    EXPECT_EQ(CurrencySymbolBeside(f, 0, true), "");
    EXPECT_EQ(CurrencySymbolBeside(f, 1, false), "");
    EXPECT_EQ(CurrencySymbolBeside(f, 1, true), "€");

    // With the flag set, -1 stands for no amount: it shows as an empty field, and an empty field
    // reads back as -1; without the flag, -1 is an ordinary amount and empty text reads as 0.
    EXPECT_EQ(MoneyToEditText(f, -1, true), "");
    EXPECT_EQ(MoneyToEditText(f, -1, false), "-1,00");
    EXPECT_EQ(MoneyToEditText(f, 2.5, true), "2,50");
    EXPECT_EQ(MoneyFromEditText(f, "", true), -1);
    EXPECT_EQ(MoneyFromEditText(f, "", false), 0);
    EXPECT_EQ(MoneyFromEditText(f, "2,5", true), 2.5);
    // Edit text uses the format's comma, so ParseMoney reads it back to the same amount.
    EXPECT_EQ(ParseMoney(f, MoneyToEditText(f, 1234.75, false)), 1234.75);
}

}  // namespace
}  // namespace korvel
