/*
 * Implements the two reduced date lists, holidays and the exchange-rate history. Both show and
 * read a date as separate month, day and year text fields through DateFieldText and
 * ParseDateField, and both check it with ValidDate, which takes years 1900..2099 and, for holidays
 * only, year 0 for every year. Holidays are matched by whole-record equality and are added only
 * when valid and not yet listed. Exchange rates never match on import; Insert keeps them in
 * ascending date order and replaces an entry of the same date. The hooks for editing, quick find
 * and select-by do nothing or return false or 0.
 */
#include "core/lists/date_list_traits.h"

#include "core/format/calendar.h"
#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/lists/import_parse.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/textio/text_fields.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace korvel {
namespace {

// Text field indices; kFieldLast is read and written by each list's own ExportText and ParseField.
enum DateField {
    kFieldMonth,
    kFieldDay,
    kFieldYear,
    kFieldLast  // holidays: yearly; exchange rates: the rate
};

// Neither 0 nor within 1900..2099, so ValidDate rejects a record whose year was never set.
constexpr uint16_t kNoYear = 0xFFFF;
// The year range ValidDate accepts for dated entries.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;
// February of a holiday that comes every year has 29 days.
constexpr int kAnyLeapYear = 2000;

// Year 0 counts as every year only when allowed; otherwise it fails the range check like any year
// outside 1900..2099.
bool ValidDate(const PackedDate& date, bool everyYearAllowed)
{
    const bool everyYear = date.year == 0 && everyYearAllowed;
    if (!everyYear && (date.year < kFirstYear || date.year > kLastYear))
        return false;
    if (date.month < 1 || date.month > 12)
        return false;
    // Example: 2/29 of every year is checked against 2000 and passes; 2/29/2023 is checked against
    // 2023 and fails.
    return date.day >= 1 &&
           date.day <= DaysInMonth(everyYear ? kAnyLeapYear : date.year, date.month);
}

// Out-of-range numbers become values no date has, so the line is rejected.
template <class T>
T Clipped(const QString& text)
{
    // A month or day above 255 becomes 0, which ValidDate rejects.
    const int64_t value = LeadingNumber(text);
    return value < 0 || value > std::numeric_limits<T>::max() ? T(0) : static_cast<T>(value);
}

QString DateFieldText(const PackedDate& date, int field)
{
    switch (field) {
    case kFieldMonth: return QString::number(date.month);
    case kFieldDay: return QString::number(date.day);
    // A yearly holiday exports its year as "0".
    case kFieldYear: return QString::number(date.year);
    default: return QString();
    }
}

void ParseDateField(PackedDate& date, int field, const QString& text)
{
    switch (field) {
    case kFieldMonth: date.month = Clipped<uint8_t>(text); break;
    case kFieldDay: date.day = Clipped<uint8_t>(text); break;
    case kFieldYear: date.year = Clipped<uint16_t>(text); break;
    default: break;
    }
}

}  // namespace

// Holidays.

std::vector<UDHoliday>& ListTraits<UDHoliday>::Records(CUserData& data) { return data.holidays; }

// No year until a column gives one: a line without the year column is rejected unless yearly.
UDHoliday ListTraits<UDHoliday>::Blank() { return UDHoliday{kNoYear, 0, 0}; }

QString ListTraits<UDHoliday>::CellText(const UDHoliday& record, int, const ListContext&, bool,
                                        bool)
{
    // A yearly holiday shows only day and month; a dated one shows the short date.
    return record.year == 0 ? DayMonthText(record) : ShortDateText(record);
}

QString ListTraits<UDHoliday>::ExportText(const UDHoliday& record, int field, const ListContext&,
                                          bool)
{
    if (field == kFieldLast)
        return record.year == 0 ? QStringLiteral("1") : QStringLiteral("0");
    return DateFieldText(record, field);
}

void ListTraits<UDHoliday>::Sort(std::vector<UDHoliday>& set, int column, bool descending)
{
    SortRecordSet(set, column, descending);
}

bool ListTraits<UDHoliday>::SamePrimaryKey(const UDHoliday& a, const UDHoliday& b)
{
    // Whole-record equality: the same date, and yearly only against yearly.
    return a == b;
}

bool ListTraits<UDHoliday>::QuickFind(const UDHoliday&, const QString&, const ListContext&)
{
    return false;
}

bool ListTraits<UDHoliday>::SameBy(int, const UDHoliday&, const UDHoliday&, const ListContext&)
{
    return false;
}

bool ListTraits<UDHoliday>::IsComplete(const UDHoliday& record) { return ValidDate(record, true); }

int ListTraits<UDHoliday>::DuplicateMessage(const UDHoliday&, const UDHoliday&) { return 0; }

void ListTraits<UDHoliday>::Blend(UDHoliday&, const UDHoliday&) {}

void ListTraits<UDHoliday>::ClearKeys(UDHoliday&) {}

void ListTraits<UDHoliday>::ApplyBlended(UDHoliday&, const UDHoliday&) {}

void ListTraits<UDHoliday>::ParseField(UDHoliday& record, int field, const QString& text,
                                       const ListContext&)
{
    if (field == kFieldLast) {
        // A true flag makes the holiday yearly; a false one leaves whatever year is already set.
        if (ParseImportFlag(text))
            record.year = 0;
        return;
    }
    // The yearly flag wins over a year that comes after it in the line.
    if (field == kFieldYear && record.year == 0)
        return;
    ParseDateField(record, field, text);
}

int ListTraits<UDHoliday>::FindMatch(const std::vector<UDHoliday>& set, const UDHoliday& record)
{
    // The first equal record; -1 when none.
    const auto it = std::find(set.begin(), set.end(), record);
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

void ListTraits<UDHoliday>::Update(UDHoliday&, const UDHoliday&, const TextTable&) {}

bool AddHoliday(CUserData& data, const UDHoliday& date)
{
    using Traits = ListTraits<UDHoliday>;
    // Invalid or already listed dates are refused without a message; nothing is sorted here, the
    // new date goes to the end.
    if (!Traits::IsComplete(date) || Traits::FindMatch(data.holidays, date) >= 0)
        return false;
    data.holidays.push_back(date);
    return true;
}

// Exchange rates.

std::vector<UDExchangeRate>& ListTraits<UDExchangeRate>::Records(CUserData& data)
{
    return data.rateHistory;
}

UDExchangeRate ListTraits<UDExchangeRate>::Blank() { return UDExchangeRate{}; }

QString ListTraits<UDExchangeRate>::CellText(const UDExchangeRate& record, int column,
                                             const ListContext& context, bool, bool)
{
    if (column == 0)
        return ShortDateText(record.date);
    // The rate is formatted with the document's money formats; ParseField reads it back with the
    // same formats.
    if (column == 1)
        return FormatMoney(context.data.Money(), record.rate, 0, false, true);
    return QString();
}

QString ListTraits<UDExchangeRate>::ExportText(const UDExchangeRate& record, int field,
                                               const ListContext&, bool)
{
    // Shortest round-trip form in the C locale, so an export reads back to the same double.
    if (field == kFieldLast)
        return QString::number(record.rate, 'f', QLocale::FloatingPointShortest);
    return DateFieldText(record.date, field);
}

void ListTraits<UDExchangeRate>::Sort(std::vector<UDExchangeRate>& set, int, bool)
{
    // Column and direction are ignored; the stable sort keeps entries of equal date in their
    // present order.
    std::stable_sort(set.begin(), set.end(), [](const UDExchangeRate& a, const UDExchangeRate& b) {
        return CompareDate(a.date, b.date) < 0;
    });
}

bool ListTraits<UDExchangeRate>::SamePrimaryKey(const UDExchangeRate& a, const UDExchangeRate& b)
{
    return a.date == b.date;
}

bool ListTraits<UDExchangeRate>::QuickFind(const UDExchangeRate&, const QString&,
                                           const ListContext&)
{
    return false;
}

bool ListTraits<UDExchangeRate>::SameBy(int, const UDExchangeRate&, const UDExchangeRate&,
                                        const ListContext&)
{
    return false;
}

bool ListTraits<UDExchangeRate>::IsComplete(const UDExchangeRate& record)
{
    return ValidDate(record.date, false);
}

int ListTraits<UDExchangeRate>::DuplicateMessage(const UDExchangeRate&, const UDExchangeRate&)
{
    return 0;
}

void ListTraits<UDExchangeRate>::Blend(UDExchangeRate&, const UDExchangeRate&) {}

void ListTraits<UDExchangeRate>::ClearKeys(UDExchangeRate&) {}

void ListTraits<UDExchangeRate>::ApplyBlended(UDExchangeRate&, const UDExchangeRate&) {}

void ListTraits<UDExchangeRate>::ParseField(UDExchangeRate& record, int field, const QString& text,
                                            const ListContext& context)
{
    // The rate field goes through ParseMoney with the document's money formats; the three other
    // fields are date parts.
    if (field == kFieldLast)
        record.rate = ParseMoney(context.data.Money(), text);
    else
        ParseDateField(record.date, field, text);
}

int ListTraits<UDExchangeRate>::FindMatch(const std::vector<UDExchangeRate>&, const UDExchangeRate&)
{
    // Always -1, so an import never updates an entry here.
    return -1;
}

void ListTraits<UDExchangeRate>::Update(UDExchangeRate&, const UDExchangeRate&, const TextTable&) {}

void ListTraits<UDExchangeRate>::Insert(std::vector<UDExchangeRate>& set,
                                        const UDExchangeRate& record)
{
    // Requires the set already ascending by date; finds the first entry not earlier than the new
    // one.
    const auto at = std::lower_bound(set.begin(), set.end(), record,
                                     [](const UDExchangeRate& a, const UDExchangeRate& b) {
                                         return CompareDate(a.date, b.date) < 0;
                                     });
    // An entry of the same date is overwritten, keeping one entry per date; otherwise the new one
    // is inserted before later dates.
    if (at != set.end() && at->date == record.date)
        *at = record;
    else
        set.insert(at, record);
}

// The dialog's entry takes the same path as Insert, so the history stays ascending with one entry
// per date.
void InsertExchangeRate(CUserData& data, const UDExchangeRate& entry)
{
    ListTraits<UDExchangeRate>::Insert(data.rateHistory, entry);
}

}  // namespace korvel
