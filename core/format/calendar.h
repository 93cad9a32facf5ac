#pragma once
// The process-wide calendar state (week start, day names, date and time formats), built once
// from the locale at start-up, and the date arithmetic the stored records need.
#include "core/format/packed_date.h"

#include <QLocale>
#include <QString>

namespace korvel {

struct CalendarState {
    int firstDayOfWeek = 1;  // 1 Sunday, 2 Monday .. 7 Saturday
    QString dayNames[7];     // full names; entry 0 is the first day of the week
    // Formats in Qt's date/time syntax.
    QString longDateFormat;
    QString dayMonthFormat;    // longDateFormat without the year
    QString shortDateFormat;   // with a four-digit year
    QString timeFormat;        // hours and minutes, no seconds
    QString timePickerFormat;  // "h:mm AP", "hh:mm AP", "H:mm" or "HH:mm"
    QLocale locale;            // month and day names for the date texts
};

// Builds the state; later locale changes are not followed until the next call.
void InitCalendar(const QLocale& locale = QLocale());

// The state; built from the default locale on first use when InitCalendar never ran.
const CalendarState& Calendar();

// dayNames[position - 1] for position 1..7; empty outside.
QString DayName(int position);

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
// Month 1..12, year 1980..2099, day 1..DaysInMonth, hour <= 23, minute < 60.
bool IsValidDateTime(const PackedDateTime& value);

// Negative, 0 or positive.
int CompareDateTime(const PackedDateTime& a, const PackedDateTime& b);
int CompareDate(const PackedDate& a, const PackedDate& b);
int CompareTime(int hourA, int minuteA, int hourB, int minuteB);
int CompareTime(const PackedDateTime& a, const PackedDateTime& b);

// Format derivations, exposed for tests.
QString DayMonthFormatOf(const QString& longDateFormat);
QString FourDigitYearFormat(const QString& dateFormat);
QString TimeFormatWithoutSeconds(const QString& timeFormat);
QString TimePickerFormatOf(const QString& timeFormat);

}  // namespace korvel
