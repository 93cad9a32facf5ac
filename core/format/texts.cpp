/*
 * Turns stored dates, times, durations and line numbers into display texts, and builds file-dialog
 * filters. Dates and times are checked by QDate or QTime and then formatted with the shared
 * calendar's locale and formats, so an impossible value gives an empty text. Numbers go through
 * PaddedNumber with a zero-padded width picked from a format index. File kinds index one fixed
 * table of text ids and extensions.
 */
#include "core/format/texts.h"

#include "core/format/calendar.h"
#include "core/lang/text.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <iterator>

namespace korvel {
namespace {

constexpr int64_t kNoNumberUnsigned = 0xFFFFFFFF;

// -1 may arrive as a 32-bit unsigned value, so both forms mean no number.
bool IsNoNumber(int64_t number) { return number == -1 || number == kNoNumberUnsigned; }

QString PaddedNumber(int64_t number, int width)
{
    // A width of 0 adds no padding: (7, 0) gives "7", (7, 3) gives "007".
    return QString::asprintf("%0*lld", width, static_cast<long long>(number));
}

QString DateText(int year, int month, int day, const QString& format)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    return Calendar().locale.toString(date, format);
}

struct FileKindInfo {
    int nameId;
    const char* extension;
};

constexpr FileKindInfo kFileKinds[] = {
    {21101, ""},     {21102, ".txt"}, {21103, ".csv"}, {21104, ".kvl"},
    {21105, ".lng"}, {21106, ".htm"}, {21107, ".pdf"},
};

bool IsFileKind(int kind) { return kind >= 0 && kind < static_cast<int>(std::size(kFileKinds)); }

}  // namespace

QString LongDateText(const PackedDate& date)
{
    return DateText(date.year, date.month, date.day, Calendar().longDateFormat);
}

QString DayMonthText(const PackedDate& date)
{
    // 2000 is a leap year, so 29 February of an every-year holiday (year 0) still forms a valid
    // date.
    return DateText(2000, date.month, date.day, Calendar().dayMonthFormat);
}

QString ShortDateText(const PackedDate& date)
{
    return DateText(date.year, date.month, date.day, Calendar().shortDateFormat);
}

QString TimeText(int hour, int minute)
{
    const QTime time(hour, minute);
    if (!time.isValid())
        return {};
    return Calendar().locale.toString(time, Calendar().timeFormat);
}

QString DurationText(int64_t seconds)
{
    const char* sign = seconds < 0 ? "-" : "";
    // The sign is written separately so the divisions and remainders work on a positive value:
    // -3725 gives "-1:02:05".
    const long long s = seconds < 0 ? -static_cast<long long>(seconds) : seconds;
    return QString::asprintf("%s%lld:%02lld:%02lld", sign, s / 3600, s / 60 % 60, s % 60);
}

QString RingTimeText(int64_t seconds)
{
    const char* sign = seconds < 0 ? "-" : "";
    const long long s = seconds < 0 ? -static_cast<long long>(seconds) : seconds;
    return QString::asprintf("%s%lld:%02lld", sign, s / 60, s % 60);
}

QString ExtensionText(int64_t number, int formatIndex)
{
    if (IsNoNumber(number))
        return {};
    // Index 2 gives width 3, so 7 shows as "007"; indexes outside 1..4, including 0, give width 0
    // and no padding.
    return PaddedNumber(number, formatIndex >= 1 && formatIndex <= 4 ? formatIndex + 1 : 0);
}

QString TrunkText(int64_t number, int formatIndex)
{
    if (IsNoNumber(number))
        return {};
    return PaddedNumber(number, formatIndex >= 1 && formatIndex <= 5 ? formatIndex + 1 : 0);
}

QString NumberText(int64_t number, int kind, int extIndex, int trunkIndex)
{
    switch (kind) {
    case kNumberExtension: return ExtensionText(number, extIndex);
    case kNumberTrunk: return TrunkText(number, trunkIndex);
    default: return PaddedNumber(number, 0);
    }
}

QString FileKindExtension(int kind)
{
    // kFileAll's extension is empty, so it also returns an empty text.
    return IsFileKind(kind) ? QString::fromLatin1(kFileKinds[kind].extension) : QString();
}

QString FileDialogFilter(std::initializer_list<int> kinds)
{
    QStringList entries;
    for (const int kind : kinds) {
        // Kinds outside the table are skipped rather than used as an index past its end.
        if (!IsFileKind(kind))
            continue;
        // "*.*" would hide files without a dot here; "*" is every file.
        const QString pattern =
            kind == kFileAll ? QStringLiteral("*") : QLatin1Char('*') + FileKindExtension(kind);
        entries << QStringLiteral("%1 (%2)").arg(LoadText(kFileKinds[kind].nameId), pattern);
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace korvel
