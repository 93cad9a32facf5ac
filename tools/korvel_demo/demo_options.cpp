/*
 * Turns the argument list into DemoOptions, starting from the struct's defaults with the end month
 * set to the current one. Options with a value accept "--name=value" or "--name value", and a
 * repeated option keeps its last value. Parsing stops at the first bad argument with a message in
 * result.error. --help returns at once, even if invalid arguments follow it. After the loop, --out
 * must be present and the span of months must fit in 1980..2099.
 */
#include "tools/korvel_demo/demo_options.h"

#include <QRegularExpression>

namespace korvel {
namespace {

constexpr int kFirstYear = 1980;  // the range call dates may take
constexpr int kLastYear = 2099;

// The pattern allows 1 to 20 digits and no sign, space or empty text. A 20-digit text can still
// exceed 2^64 − 1, for example 18446744073709551616, and toULongLong then reports failure. The max
// check comes last.
bool ParseCount(const QString& text, uint64_t max, uint64_t& out)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    if (!digits.match(text).hasMatch())
        return false;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > max)
        return false;
    out = value;
    return true;
}

// Needs exactly four year digits and two month digits. year and month are written even when the
// range check then fails.
bool ParseMonth(const QString& text, int& year, int& month)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    year = m.captured(1).toInt();
    month = m.captured(2).toInt();
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12;
}

}  // namespace

DemoOptionsResult ParseDemoOptions(const QStringList& arguments, int currentYear, int currentMonth)
{
    DemoOptionsResult result;
    DemoOptions& o = result.options;
    o.endYear = currentYear;
    o.endMonth = currentMonth;

    // Returns a copy of result, so every failing path ends with `return fail(...)`.
    auto fail = [&result](const QString& why) {
        result.ok = false;
        result.error = why;
        return result;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString value;
        bool hasValue = false;
        // Only a "--" option with '=' after its first character is split. "--out=" yields an empty
        // value with hasValue set, and "--help=x" still counts as --help.
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasValue = true;
        }
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            result.ok = true;
            result.help = true;
            return result;
        }
        // Every option except help takes a value.
        static const QStringList withValue = {
            QStringLiteral("--out"),  QStringLiteral("--calls"),   QStringLiteral("--months"),
            QStringLiteral("--seed"), QStringLiteral("--profile"), QStringLiteral("--end")};
        if (!withValue.contains(name))
            return fail(QStringLiteral("unknown option: %1").arg(arguments[i]));
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("%1 needs a value").arg(name));
            // The next argument is taken as the value as it stands. "--out --calls" sets outDir to
            // "--calls".
            value = arguments[++i];
        }

        uint64_t number = 0;
        if (name == QLatin1String("--out")) {
            if (value.isEmpty())
                return fail(QStringLiteral("--out needs a folder"));
            o.outDir = value;
        } else if (name == QLatin1String("--calls")) {
            if (!ParseCount(value, kMaxDemoCalls, number))
                return fail(
                    QStringLiteral("--calls takes a number from 0 to %1").arg(kMaxDemoCalls));
            o.calls = number;
        } else if (name == QLatin1String("--months")) {
            // 0 passes ParseCount but is refused here, so months are 1..240.
            if (!ParseCount(value, kMaxDemoMonths, number) || number == 0)
                return fail(
                    QStringLiteral("--months takes a number from 1 to %1").arg(kMaxDemoMonths));
            o.months = static_cast<int>(number);
        } else if (name == QLatin1String("--seed")) {
            // The seed accepts the full unsigned 64-bit range.
            if (!ParseCount(value, UINT64_MAX, number))
                return fail(QStringLiteral("--seed takes an unsigned 64-bit number"));
            o.seed = number;
        } else if (name == QLatin1String("--profile")) {
            if (value == QLatin1String("small"))
                o.profile = DemoProfile::Small;
            else if (value == QLatin1String("large"))
                o.profile = DemoProfile::Large;
            else
                return fail(QStringLiteral("--profile is small or large"));
        } else {
            // Only --end reaches this branch, since every other name in withValue is handled
            // above.
            if (!ParseMonth(value, o.endYear, o.endMonth))
                return fail(QStringLiteral("--end takes YYYY-MM from %1-01 to %2-12")
                                .arg(kFirstYear)
                                .arg(kLastYear));
        }
    }

    if (o.outDir.isEmpty())
        return fail(QStringLiteral("--out is required"));
    // Needed when --end is absent, since the current year and month passed in are not checked
    // elsewhere.
    if (o.endYear < kFirstYear || o.endYear > kLastYear || o.endMonth < 1 || o.endMonth > 12)
        return fail(QStringLiteral("the end month lies outside %1..%2; give --end")
                        .arg(kFirstYear)
                        .arg(kLastYear));
    // The first month's index must not fall before January of kFirstYear. For example, ending at
    // month 3 of kFirstYear with 4 months gives kFirstYear × 12 − 1 and is refused.
    const int firstMonthIndex = o.endYear * 12 + (o.endMonth - 1) - (o.months - 1);
    if (firstMonthIndex < kFirstYear * 12)
        return fail(QStringLiteral("%1 months before %2-%3 reach back before %4")
                        .arg(o.months)
                        .arg(o.endYear)
                        .arg(o.endMonth, 2, 10, QLatin1Char('0'))
                        .arg(kFirstYear));
    result.ok = true;
    return result;
}

// The defaults and limits in this text repeat DemoOptions, kMaxDemoCalls and kMaxDemoMonths, so a
// change there needs a change here too.
QString DemoUsageText()
{
    return QStringLiteral(
        "Usage: korvel-demo --out DIR [--calls N] [--months M] [--seed S]\n"
        "                   [--profile small|large] [--end YYYY-MM]\n"
        "\n"
        "Builds a demo home folder: DIR/korvel.dat (the settings database of an office\n"
        "in Frankfurt am Main) and DIR/Calls/YYYY_MM.kvl, one call file for each of the\n"
        "last M months ending at --end, holding N calls between them in time order.\n"
        "The same options and seed always give the same bytes.\n"
        "\n"
        "  --out DIR        folder to write (created when missing; files are replaced)\n"
        "  --calls N        number of calls, 0..1000000000 (default 20000)\n"
        "  --months M       number of monthly call files, 1..240 (default 3)\n"
        "  --seed S         unsigned 64-bit seed (default 1)\n"
        "  --profile P      small: 4 carriers, 60 employees, 16 trunks, a few hundred\n"
        "                   contacts (default); large, for benchmarks: 6 carriers with\n"
        "                   400 prefixes each, 8000 destinations, 2000 contacts,\n"
        "                   500 employees\n"
        "  --end YYYY-MM    last month (default: the current month)\n"
        "  --help           show this text\n"
        "\n"
        "Every login level has an empty password and no login is required.\n");
}

}  // namespace korvel
