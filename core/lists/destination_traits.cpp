/*
 * Implements the Destinations list: each destination has a numeric code as its key, a country, a
 * city and one rate block per carrier, of which only the context's carrier is shown, sorted,
 * parsed, blended and updated. A rate block is flattened into text columns: seven block fields
 * after the three destination fields, then six fields for each of four periods. BlockText,
 * ParseBlockField and CopyBlockField all decode a field index the same way, into a block field or
 * into a period and one of its sub-fields. Flag columns change only their own bits of a shared
 * flags word through WithBits, and SetTimeWindowBits runs on the block after any parse or update
 * of block fields.
 */
#include "core/lists/destination_traits.h"

#include "core/format/money.h"
#include "core/lang/text.h"
#include "core/lists/field_compare.h"
#include "core/lists/import_parse.h"
#include "core/lists/rate_texts.h"
#include "core/platform/ansi.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/textio/text_fields.h"
#include "core/textio/text_table.h"

#include <QLocale>

#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

// Display columns: code, country and city, a general rate summary, then one column per period.
enum DestinationColumn {
    kDestColCode,
    kDestColCountry,
    kDestColCity,
    kDestColGeneral,
    kDestColFirstPeriod
};

// The text columns: destination, block, then six per period.
enum DestinationField {
    // The first three values equal the display columns, so ExportText can hand them to CellText.
    kFieldCode,
    kFieldCountry,
    kFieldCity,
    kFieldMinTime,
    kFieldMinCost,
    kFieldInitialTime,
    kFieldInitialCost,
    kFieldAltCurrency,
    kFieldRoundTo,
    kFieldDiscardRemainder,
    kFieldFirstPeriod
};
// Sub-field within one period's group of six text columns.
enum PeriodField {
    kPeriodFieldActive,
    kPeriodFieldRate,
    kPeriodFieldUnit,
    kPeriodFieldFrom,
    kPeriodFieldTo,
    kPeriodFieldApply,
    kPeriodFieldCount
};
// Seven block fields, from minimum time to discard-remainder.
constexpr int kBlockFieldCount = kFieldFirstPeriod - kFieldMinTime;
constexpr int kMaxCodeText = 31;
constexpr int kMaxPlaceText = 63;
// Both day bits of a period, set or cleared together by the apply column.
constexpr int kPeriodDays = kPeriodSomeDays | kPeriodHolidays;

int Carrier(const ListContext& context)
{
    // Clamps the context's carrier into 0..kCarrierCount - 1, so it never indexes past the rate
    // blocks.
    return std::clamp(context.carrier, 0, kCarrierCount - 1);
}

// Shortest round-trip form in the C locale, read back by ParseMoney on import.
QString Amount(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }

QString Flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

QString ClockText(int hour, int minute)
{
    // Zero-padded hours and minutes: ClockText(7, 5) gives "07:05".
    return QStringLiteral("%1:%2")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'));
}

int32_t WithBits(int32_t flags, int32_t bits, int32_t value)
{
    // Replaces only the masked bits: flags 0b1010, bits 0b0011, value ~0 gives 0b1011; value 0
    // would clear those two bits.
    return (flags & ~bits) | (value & bits);
}

QString BlockText(const UDRateBlock& block, int field)
{
    switch (field) {
    case kFieldMinTime: return QString::number(block.minDuration);
    case kFieldMinCost: return Amount(block.minCost);
    case kFieldInitialTime: return QString::number(block.initialTime);
    case kFieldInitialCost: return Amount(block.initialCharge);
    case kFieldAltCurrency: return Flag((block.flags & kRateAltCurrency) != 0);
    case kFieldRoundTo: return QString::number(block.roundTo);
    case kFieldDiscardRemainder: return Flag((block.flags & kRateDiscardRemainder) != 0);
    default: break;
    }
    // Example: field kFieldFirstPeriod + 8 gives index 8, so period 1 and sub-field 2, the unit.
    const int index = field - kFieldFirstPeriod;
    const UDRatePeriod p = block.period[index / kPeriodFieldCount];
    switch (index % kPeriodFieldCount) {
    case kPeriodFieldActive: return Flag((p.flags & kPeriodActive) != 0);
    case kPeriodFieldRate: return Amount(p.rate);
    case kPeriodFieldUnit: return QString::number(p.unit);
    case kPeriodFieldFrom: return ClockText(p.fromHour, p.fromMinute);
    case kPeriodFieldTo: return ClockText(p.toHour, p.toMinute);
    default:
        // Empty when no specific days are set; otherwise the holidays text when the holiday bit is
        // set, else the weekdays text.
        if ((p.flags & kPeriodSomeDays) == 0)
            return QString();
        return LoadText((p.flags & kPeriodHolidays) != 0 ? kStrApplyHolidays : kStrApplyWeekdays);
    }
}

struct Clock {
    uint8_t hour;
    uint8_t minute;
};

// The time of the text, or the stored one when the text holds none.
Clock ParsedClock(const QString& text, Clock stored)
{
    int hour = stored.hour;
    int minute = stored.minute;
    ParseImportTime(text, hour, minute);
    // Narrowed to bytes to fit the period's hour and minute fields.
    return {static_cast<uint8_t>(hour), static_cast<uint8_t>(minute)};
}

void ParseBlockField(UDRateBlock& block, int field, const QString& text, const MoneyFormats& money)
{
    switch (field) {
    case kFieldMinTime: block.minDuration = static_cast<int32_t>(LeadingCount(text)); return;
    case kFieldMinCost: block.minCost = ParseMoney(money, text); return;
    case kFieldInitialTime: block.initialTime = static_cast<int32_t>(LeadingCount(text)); return;
    case kFieldInitialCost: block.initialCharge = ParseMoney(money, text); return;
    case kFieldAltCurrency:
        // ~0 sets every masked bit, 0 clears it, so only this column's bit of the flags changes.
        block.flags = WithBits(block.flags, kRateAltCurrency, ParseImportFlag(text) ? ~0 : 0);
        return;
    case kFieldRoundTo: block.roundTo = static_cast<int32_t>(LeadingCount(text)); return;
    case kFieldDiscardRemainder:
        block.flags = WithBits(block.flags, kRateDiscardRemainder, ParseImportFlag(text) ? ~0 : 0);
        return;
    default: break;
    }
    const int index = field - kFieldFirstPeriod;
    UDRatePeriod& p = block.period[index / kPeriodFieldCount];
    switch (index % kPeriodFieldCount) {
    case kPeriodFieldActive:
        p.flags = WithBits(p.flags, kPeriodActive, ParseImportFlag(text) ? ~0 : 0);
        break;
    case kPeriodFieldRate: p.rate = ParseMoney(money, text); break;
    case kPeriodFieldUnit: p.unit = static_cast<int32_t>(LeadingCount(text)); break;
    case kPeriodFieldFrom: {
        const Clock from = ParsedClock(text, {p.fromHour, p.fromMinute});
        p.fromHour = from.hour;
        p.fromMinute = from.minute;
        break;
    }
    case kPeriodFieldTo: {
        const Clock to = ParsedClock(text, {p.toHour, p.toMinute});
        p.toHour = to.hour;
        p.toMinute = to.minute;
        break;
    }
    default: {
        int32_t days = 0;
        // Compared, ignoring case, with the same loaded texts BlockText writes; any other text
        // clears both day bits.
        if (text.compare(LoadText(kStrApplyHolidays), Qt::CaseInsensitive) == 0)
            days = kPeriodSomeDays | kPeriodHolidays;
        else if (text.compare(LoadText(kStrApplyWeekdays), Qt::CaseInsensitive) == 0)
            days = kPeriodSomeDays;
        p.flags = WithBits(p.flags, kPeriodDays, days);
        break;
    }
    }
}

// Copies one text column's value, and only its own bits of a flags word.
void CopyBlockField(UDRateBlock& to, const UDRateBlock& from, int field)
{
    switch (field) {
    case kFieldMinTime: to.minDuration = from.minDuration; return;
    case kFieldMinCost: to.minCost = from.minCost; return;
    case kFieldInitialTime: to.initialTime = from.initialTime; return;
    case kFieldInitialCost: to.initialCharge = from.initialCharge; return;
    // The whole source flags are passed, but WithBits takes only this column's bit from them.
    case kFieldAltCurrency: to.flags = WithBits(to.flags, kRateAltCurrency, from.flags); return;
    case kFieldRoundTo: to.roundTo = from.roundTo; return;
    case kFieldDiscardRemainder:
        to.flags = WithBits(to.flags, kRateDiscardRemainder, from.flags);
        return;
    default: break;
    }
    const int index = field - kFieldFirstPeriod;
    UDRatePeriod& p = to.period[index / kPeriodFieldCount];
    // A copy of the source period; only the sub-field of this column is taken from it.
    const UDRatePeriod q = from.period[index / kPeriodFieldCount];
    switch (index % kPeriodFieldCount) {
    case kPeriodFieldActive: p.flags = WithBits(p.flags, kPeriodActive, q.flags); break;
    case kPeriodFieldRate: p.rate = q.rate; break;
    case kPeriodFieldUnit: p.unit = q.unit; break;
    case kPeriodFieldFrom:
        p.fromHour = q.fromHour;
        p.fromMinute = q.fromMinute;
        break;
    case kPeriodFieldTo:
        p.toHour = q.toHour;
        p.toMinute = q.toMinute;
        break;
    default: p.flags = WithBits(p.flags, kPeriodDays, q.flags); break;
    }
}

}  // namespace

std::vector<UDDestination>& ListTraits<UDDestination>::Records(CUserData& data)
{
    return data.destinations;
}

QStringList ListTraits<UDDestination>::TextColumnNames()
{
    QStringList names;
    // Code, country and city captions are consecutive string ids from kStrRateColCode to
    // kStrRateColCity.
    for (int id = kStrRateColCode; id <= kStrRateColCity; ++id)
        names << LoadText(id);
    for (int i = 0; i < kBlockFieldCount; ++i)
        names << LoadText(kStrRateImportBlockFirst + i);
    // Four periods of six names each, every name formatted with its period number.
    for (int n = 1; n <= 4; ++n) {
        for (int i = 0; i < kPeriodFieldCount; ++i)
            names << FormatText(kStrRateImportPeriodFirst + i, {QString::number(n)});
    }
    return names;
}

UDDestination ListTraits<UDDestination>::Blank()
{
    UDDestination record{};
    // Every carrier's block starts as BlankRateBlock; the texts stay zero-filled, so the code is
    // empty.
    for (UDRateBlock& block : record.rate)
        block = BlankRateBlock();
    return record;
}

QString ListTraits<UDDestination>::ColumnCaption(int column)
{
    // The first four columns take consecutive caption ids; column 4 becomes the title of period 1,
    // column 5 of period 2.
    if (column < kDestColFirstPeriod)
        return LoadText(kFirstCaptionId + column);
    return FormatText(kStrRatePeriodTitle, {QString::number(column - kDestColFirstPeriod + 1)});
}

QString ListTraits<UDDestination>::CellText(const UDDestination& record, int column,
                                            const ListContext& context, bool exportMode, bool excel)
{
    switch (column) {
    case kDestColCode: {
        const QString code = AnsiToQString(record.code);
        // Only an Excel export passes the code through ExcelText.
        return exportMode && excel ? ExcelText(code) : code;
    }
    case kDestColCountry: return AnsiToQString(record.country);
    case kDestColCity: return AnsiToQString(record.city);
    case kDestColGeneral:
        return RateGeneralText(record.rate[Carrier(context)], context.data.Money());
    default:
        // Guards indices beyond the last period column, so RatePeriodText only gets a valid period
        // number.
        if (column < kDestColFirstPeriod || column >= kColumnCount)
            return QString();
        return RatePeriodText(record.rate[Carrier(context)], column - kDestColFirstPeriod,
                              context.data.Money());
    }
}

QString ListTraits<UDDestination>::ExportText(const UDDestination& record, int field,
                                              const ListContext& context, bool excel)
{
    // Code, country and city export as their display texts; block fields as plain numbers, flags
    // and times.
    if (field < kFieldMinTime)
        return CellText(record, field, context, true, excel);
    if (field >= kTextColumnCount)
        return QString();
    return BlockText(record.rate[Carrier(context)], field);
}

void ListTraits<UDDestination>::Sort(std::vector<UDDestination>& set, int column, bool descending,
                                     const ListContext& context)
{
    SortRecordSet(set, column, descending, Carrier(context));
}

bool ListTraits<UDDestination>::SamePrimaryKey(const UDDestination& a, const UDDestination& b)
{
    return SameBytes(a.code, b.code);
}

bool ListTraits<UDDestination>::QuickFind(const UDDestination& record, const QString& typed,
                                          const ListContext& context)
{
    return StartsExactly(AnsiToQString(record.code), typed) ||
           StartsUnderCollation(AnsiToQString(record.city), typed, context.collatorNoCase) ||
           StartsUnderCollation(AnsiToQString(record.country), typed, context.collatorNoCase);
}

bool ListTraits<UDDestination>::SameBy(int button, const UDDestination& a, const UDDestination& b,
                                       const ListContext& context)
{
    // Button 0 groups by country under the collator; any other button by the carrier's rate key,
    // equal when CompareRateKey gives 0.
    if (button == 0)
        return SameUnderCollation(a.country, b.country, context.collator);
    const int carrier = Carrier(context);
    return CompareRateKey(a.rate[carrier], b.rate[carrier]) == 0;
}

bool ListTraits<UDDestination>::IsComplete(const UDDestination& record)
{
    return record.code[0] != '\0';
}

int ListTraits<UDDestination>::DuplicateMessage(const UDDestination& record,
                                                const UDDestination& other)
{
    // Duplicate codes are found by exact byte comparison, the same test as SamePrimaryKey.
    return SameBytes(record.code, other.code) ? kStrDuplicateCode : 0;
}

void ListTraits<UDDestination>::Blend(UDDestination& first, const UDDestination& other)
{
    // A differing country or city is emptied, marking it as mixed across the selection.
    if (!SameBytes(first.country, other.country))
        first.country[0] = '\0';
    if (!SameBytes(first.city, other.city))
        first.city[0] = '\0';
}

void ListTraits<UDDestination>::ClearKeys(UDDestination& record) { record.code[0] = '\0'; }

void ListTraits<UDDestination>::ApplyBlended(UDDestination& target, const UDDestination& edited,
                                             const ListContext& context)
{
    // Empty texts keep each target's own; the carrier's rate block is always replaced by the
    // edited one.
    if (edited.country[0] != '\0')
        CopyAnsi(target.country, edited.country);
    if (edited.city[0] != '\0')
        CopyAnsi(target.city, edited.city);
    const int carrier = Carrier(context);
    target.rate[carrier] = edited.rate[carrier];
}

void ListTraits<UDDestination>::ParseField(UDDestination& record, int field, const QString& text,
                                           const ListContext& context)
{
    switch (field) {
    case kFieldCode:
        // Keeps the leading run of digits only, at most 31 characters.
        CopyLeadingRun(text, "0123456789", kMaxCodeText, record.code, sizeof record.code);
        return;
    // Country and city are cut to 63 characters before conversion.
    case kFieldCountry: QStringToAnsi(text.left(kMaxPlaceText), record.country); return;
    case kFieldCity: QStringToAnsi(text.left(kMaxPlaceText), record.city); return;
    default: break;
    }
    // Indices outside the text columns are ignored; the rest parse into the current carrier's
    // block.
    if (field < 0 || field >= kTextColumnCount)
        return;
    UDRateBlock& block = record.rate[Carrier(context)];
    ParseBlockField(block, field, text, context.data.Money());
    SetTimeWindowBits(block);
}

int ListTraits<UDDestination>::FindMatch(const std::vector<UDDestination>& set,
                                         const UDDestination& record)
{
    // The first destination whose code bytes equal the line's; -1 when none.
    const auto it = std::find_if(set.begin(), set.end(), [&](const UDDestination& d) {
        return SameBytes(d.code, record.code);
    });
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

void ListTraits<UDDestination>::Update(UDDestination& existing, const UDDestination& line,
                                       const TextTable& table, const ListContext& context)
{
    // Only active import fields overwrite; the code is never copied, since it was the match.
    if (table.IsFieldActive(kFieldCountry))
        CopyAnsi(existing.country, line.country);
    if (table.IsFieldActive(kFieldCity))
        CopyAnsi(existing.city, line.city);
    const int carrier = Carrier(context);
    UDRateBlock& block = existing.rate[carrier];
    // Each active block field replaces only its own value or bits in the carrier's block.
    for (int field = kFieldMinTime; field < kTextColumnCount; ++field) {
        if (table.IsFieldActive(field))
            CopyBlockField(block, line.rate[carrier], field);
    }
    SetTimeWindowBits(block);
}

}  // namespace korvel
