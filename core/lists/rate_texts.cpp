/*
 * Turns rate blocks into the text of the rate lists and supplies the defaults those blocks start
 * from. A block has one general part and four periods. Each period is shown only while its active
 * flag is set, and the block's alternate-currency flag selects the currency format for every
 * amount. SetTimeWindowBits derives a period's window flags from its times, so it must run after
 * those times change.
 */
#include "core/lists/rate_texts.h"

#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/resources/string_ids.h"

#include <QStringList>

namespace korvel {
namespace {

constexpr int kSecondsPerMinute = 60;

QString Money(const UDRateBlock& block, double amount, const MoneyFormats& formats)
{
    // The alternate-currency flag selects currency 1 instead of currency 0 for every amount in the
    // block.
    return FormatMoney(formats, amount, (block.flags & kRateAltCurrency) != 0 ? 1 : 0, true, true);
}

QString Seconds(int32_t value)
{
    return QStringLiteral("%1 %2").arg(value).arg(LoadText(kStrUnitSec));
}

}  // namespace

QString RateGeneralText(const UDRateBlock& block, const MoneyFormats& formats)
{
    QStringList parts;
    // Each part is left out when its value is zero, so an all-zero block gives an empty text. A
    // block with only minCost and roundTo set shows the minimum cost in parentheses followed by
    // the rounding in brackets.
    if (block.minDuration != 0)
        parts << QStringLiteral(">= ") + Seconds(block.minDuration);
    if (block.initialCharge > 0 || block.initialTime != 0)
        parts << Money(block, block.initialCharge, formats) + QStringLiteral(" / ") +
                     Seconds(block.initialTime);
    if (block.minCost > 0)
        parts << QStringLiteral("(%1)").arg(Money(block, block.minCost, formats));
    if (block.roundTo != 0)
        parts << QStringLiteral("[%1]").arg(Seconds(block.roundTo));
    return parts.join(u' ');
}

QString RatePeriodText(const UDRateBlock& block, int period, const MoneyFormats& formats)
{
    if (period < 0 || period > 3)
        return QString();
    // The period is copied by value, so this function never changes the block.
    const UDRatePeriod p = block.period[period];
    if ((p.flags & kPeriodActive) == 0)
        return QString();
    QString text = Money(block, p.rate, formats) + QStringLiteral(" / ");
    // A unit of 60 seconds reads as a minute and a unit of 1 as a second; any other unit shows its
    // length, so 30 shows the unit caption with "(30 sec)".
    if (p.unit == kSecondsPerMinute)
        text += LoadText(kStrUnitMin);
    else if (p.unit == 1)
        text += LoadText(kStrUnitSec);
    else
        text += QStringLiteral("%1 (%2)").arg(LoadText(kStrUnitUnit), Seconds(p.unit));
    if ((p.flags & kPeriodSomeDays) != 0)
        text += QStringLiteral(", ") +
                LoadText((p.flags & kPeriodHolidays) != 0 ? kStrApplyHolidays : kStrApplyWeekdays);
    if ((p.flags & kPeriodWindow) != 0)
        text += QStringLiteral(", %1 - %2")
                    .arg(TimeText(p.fromHour, p.fromMinute), TimeText(p.toHour, p.toMinute));
    return text;
}

QString LocalRateCellText(const UDCarrier& carrier, int row, int column,
                          const MoneyFormats& formats)
{
    // Row 0 is the outgoing rate and row 1 the incoming rate. Column 0 is the direction, column 1
    // the general text and columns 2 to 5 the periods; any later column comes back empty from
    // RatePeriodText's range check.
    if (row < 0 || row >= kLocalRateRowCount)
        return QString();
    if (column == 0)
        return LoadText(row == 0 ? kStrDirectionOutgoing : kStrDirectionIncoming);
    const UDRateBlock& block = row == 0 ? carrier.localRate : carrier.incomingRate;
    if (column == 1)
        return RateGeneralText(block, formats);
    return RatePeriodText(block, column - 2, formats);
}

void ResetRatePeriod(UDRatePeriod& period)
{
    period = UDRatePeriod{};
    // A fresh period charges per minute.
    period.unit = kSecondsPerMinute;
}

UDRateBlock BlankRateBlock()
{
    UDRateBlock block{};
    for (UDRatePeriod& period : block.period)
        ResetRatePeriod(period);
    return block;
}

void SetTimeWindowBits(UDRateBlock& block)
{
    for (UDRatePeriod& period : block.period) {
        const int from = period.fromHour * 60 + period.fromMinute;
        const int to = period.toHour * 60 + period.toMinute;
        // The other flags are kept, and the two window bits are always recomputed from the times.
        int32_t flags = period.flags & ~(kPeriodWindow | kPeriodCrossesMidnight);
        if (from != to)
            flags |= kPeriodWindow;
        // From 22:00 to 06:00 gives 1320 > 360, which sets both the window and crosses-midnight
        // bits, while equal times set neither.
        if (from > to)
            flags |= kPeriodCrossesMidnight;
        period.flags = flags;
    }
}

}  // namespace korvel
