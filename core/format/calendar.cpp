/*
 * Builds the process-wide CalendarState from a QLocale and serves it to readers. Calendar builds
 * it on first use from the default locale if InitCalendar never ran; InitCalendar replaces the
 * whole state. The format helpers rewrite Qt date and time format strings field by field. They use
 * a mask of quoted literals, so text inside quotes is never taken for a field. The remaining
 * functions validate and order the packed dates and times of stored records.
 */
#include "core/format/calendar.h"

#include <QList>

namespace korvel {
namespace {

CalendarState g_calendar;
bool g_calendarBuilt = false;

constexpr int kMaxDayNameLength = 79;

// True for every character of a quoted literal, quotes included: those are never fields.
QList<bool> QuotedMask(const QString& format)
{
    QList<bool> mask(format.size(), false);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Each quote toggles the state, so an escaped quote "''" opens and closes at once with
        // both characters marked.
        if (format[i] == u'\'') {
            mask[i] = true;
            quoted = !quoted;
        } else {
            mask[i] = quoted;
        }
    }
    return mask;
}

bool IsDayOrMonthField(const QString& format, const QList<bool>& mask, qsizetype i)
{
    return !mask[i] && (format[i] == u'd' || format[i] == u'M');
}

bool IsBlankOrComma(QChar c) { return c.isSpace() || c == u','; }

// Returns -1, 0 or 1 by comparison rather than subtraction.
int ComparePart(int a, int b) { return (a > b) - (a < b); }

}  // namespace

QString DayMonthFormatOf(const QString& longDateFormat)
{
    const QList<bool> mask = QuotedMask(longDateFormat);
    const qsizetype size = longDateFormat.size();
    qsizetype year = 0;
    // Finds the first unquoted 'y', then the first unquoted day or month field after it.
    while (year < size && (mask[year] || longDateFormat[year] != u'y'))
        ++year;
    // With no year field the format is used unchanged.
    if (year == size)
        return longDateFormat;
    qsizetype next = year;
    while (next < size && !IsDayOrMonthField(longDateFormat, mask, next))
        ++next;

    QString result;
    if (next == size) {
        // The year ends the date: cut before it. A quoted word before it
        // ("d 'de' MMMM 'de' yyyy") joins it to the year and goes too.
        qsizetype end = year;
        while (end > 0 && (IsBlankOrComma(longDateFormat[end - 1]) || mask[end - 1]))
            --end;
        result = longDateFormat.left(end);
    } else {
        // The year leads or stands inside ("yyyy. MMMM d.", "dddd, yyyy MMMM dd"): cutting
        // before it would lose the day or month, so drop it with what joins it to the next field.
        result = longDateFormat.left(year) + longDateFormat.mid(next);
    }
    // Trims separators left at either end. If nothing remains, "d MMMM" is used.
    while (!result.isEmpty() && IsBlankOrComma(result.front()))
        result.remove(0, 1);
    while (!result.isEmpty() && IsBlankOrComma(result.back()))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("d MMMM") : result;
}

QString FourDigitYearFormat(const QString& dateFormat)
{
    const QList<bool> mask = QuotedMask(dateFormat);
    QString out;
    for (qsizetype i = 0; i < dateFormat.size();) {
        if (!mask[i] && dateFormat[i] == u'y') {
            qsizetype run = 0;
            while (i + run < dateFormat.size() && !mask[i + run] && dateFormat[i + run] == u'y')
                ++run;
            // Only a run of exactly two 'y' is widened: "dd/MM/yy" becomes "dd/MM/yyyy", while a
            // single 'y' or a longer run is kept.
            out += run == 2 ? QStringLiteral("yyyy") : QString(run, u'y');
            i += run;
        } else {
            out += dateFormat[i++];
        }
    }
    return out;
}

QString TimeFormatWithoutSeconds(const QString& timeFormat)
{
    const QList<bool> mask = QuotedMask(timeFormat);
    QString out;
    for (qsizetype i = 0; i < timeFormat.size(); ++i) {
        const QChar c = timeFormat[i];
        // Drops each seconds or milliseconds run together with the ':' or '.' before it.
        // "HH:mm:ss" gives "HH:mm" and "h:mm:ss.zzz AP" gives "h:mm AP".
        if (!mask[i] && (c == u's' || c == u'z')) {
            while (!out.isEmpty() && (out.back() == u':' || out.back() == u'.'))
                out.chop(1);
            while (i + 1 < timeFormat.size() && timeFormat[i + 1] == c)
                ++i;
            continue;
        }
        out += c;
    }
    return out;
}

QString TimePickerFormatOf(const QString& timeFormat)
{
    const QList<bool> mask = QuotedMask(timeFormat);
    bool twelveHour = false;
    bool leadingZero = false;
    bool hourSeen = false;
    for (qsizetype i = 0; i < timeFormat.size(); ++i) {
        if (mask[i])
            continue;
        const QChar c = timeFormat[i];
        if (c == u'a' || c == u'A')
            twelveHour = true;
        // Only the first unquoted hour field decides the leading zero, while any unquoted 'a' or
        // 'A' makes the picker twelve-hour.
        if ((c == u'h' || c == u'H') && !hourSeen) {
            hourSeen = true;
            leadingZero = i + 1 < timeFormat.size() && timeFormat[i + 1] == c;
        }
    }
    static const char* const kPickerFormats[4] = {"h:mm AP", "hh:mm AP", "H:mm", "HH:mm"};
    // The index is 0..3. Twelve-hour gives 0 and 24-hour gives 2, plus 1 for a leading zero;
    // "HH:mm" gives 3.
    return QString::fromLatin1(kPickerFormats[(twelveHour ? 0 : 2) + (leadingZero ? 1 : 0)]);
}

void InitCalendar(const QLocale& locale)
{
    CalendarState state;
    state.locale = locale;
    // Qt counts Monday 1 .. Sunday 7; f is 0 Monday .. 6 Sunday.
    const int f = static_cast<int>(locale.firstDayOfWeek()) - 1;
    // Monday (f 0) gives (0+1)%7+1 = 2 and Sunday (f 6) gives 1. A value outside 0..6 falls back
    // to 1.
    state.firstDayOfWeek = (f >= 0 && f <= 6) ? (f + 1) % 7 + 1 : 1;
    for (int d = 0; d < 7; ++d) {
        // Qt day d+1 lands at its position counted from the week start. With firstDayOfWeek 2,
        // Monday (d 0) gives (0-2+9)%7 = 0. With 1, Sunday (d 6) gives (6-1+9)%7 = 0.
        const int entry = (d - state.firstDayOfWeek + 9) % 7;
        state.dayNames[entry] =
            locale.standaloneDayName(d + 1, QLocale::LongFormat).left(kMaxDayNameLength);
    }
    state.longDateFormat = locale.dateFormat(QLocale::LongFormat);
    state.dayMonthFormat = DayMonthFormatOf(state.longDateFormat);
    // Accounting lists span years: a two-digit year would make them ambiguous.
    state.shortDateFormat = FourDigitYearFormat(locale.dateFormat(QLocale::ShortFormat));
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    state.timeFormat = TimeFormatWithoutSeconds(shortTime);
    state.timePickerFormat = TimePickerFormatOf(shortTime);
    // The state is built in a local and moved in whole, so the previous state stays in place until
    // the new one is complete.
    g_calendar = std::move(state);
    g_calendarBuilt = true;
}

const CalendarState& Calendar()
{
    // Tests and tools that skip the program's start-up still get a usable state.
    if (!g_calendarBuilt)
        InitCalendar();
    return g_calendar;
}

QString DayName(int position)
{
    if (position < 1 || position > 7)
        return {};
    return Calendar().dayNames[position - 1];
}

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // February gains its 29th day only in leap years.
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDateTime(const PackedDateTime& value)
{
    const PackedDate& d = value.date;
    return d.month >= 1 && d.month <= 12 && d.year >= 1980 && d.year <= 2099 && value.hour <= 23 &&
           value.minute < 60 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

int CompareDate(const PackedDate& a, const PackedDate& b)
{
    // Compares year, then month, then day, so the first part that differs decides.
    if (a.year != b.year)
        return ComparePart(a.year, b.year);
    if (a.month != b.month)
        return ComparePart(a.month, b.month);
    return ComparePart(a.day, b.day);
}

int CompareTime(int hourA, int minuteA, int hourB, int minuteB)
{
    if (hourA != hourB)
        return ComparePart(hourA, hourB);
    return ComparePart(minuteA, minuteB);
}

int CompareTime(const PackedDateTime& a, const PackedDateTime& b)
{
    return CompareTime(a.hour, a.minute, b.hour, b.minute);
}

int CompareDateTime(const PackedDateTime& a, const PackedDateTime& b)
{
    const int byDate = CompareDate(a.date, b.date);
    // The time is compared only when the dates are equal.
    return byDate != 0 ? byDate : CompareTime(a, b);
}

}  // namespace korvel
