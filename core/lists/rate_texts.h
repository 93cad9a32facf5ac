#pragma once
// The rate summaries a rates list shows, and the rules that keep a rate block consistent.
#include "core/settings/ud_records.h"

#include <QString>

namespace korvel {

struct MoneyFormats;

// The charges that do not depend on the time of day: minimum duration, initial charge per
// initial time, minimum cost, rounding. Empty for an all-zero block.
QString RateGeneralText(const UDRateBlock& block, const MoneyFormats& formats);
// Period 0..3 as "amount / unit, days, from - to"; empty when the period is not active.
QString RatePeriodText(const UDRateBlock& block, int period, const MoneyFormats& formats);

// The local list: two fixed rows of the carrier's blocks, outgoing and incoming, with column
// widths only. Columns: direction, general summary, the four period summaries.
inline constexpr const char* kLocalRateSection = "ListRateLocal";
inline constexpr int kLocalRateColumnCount = 6;
inline constexpr int kLocalRateRowCount = 2;
inline constexpr int kLocalRateWidths[kLocalRateColumnCount] = {96, 128, 128, 128, 128, 128};
QString LocalRateCellText(const UDCarrier& carrier, int row, int column,
                          const MoneyFormats& formats);

// An unused period: zero, charged per minute.
void ResetRatePeriod(UDRatePeriod& period);
// A block with four unused periods.
UDRateBlock BlankRateBlock();
// Recomputes each period's time-window bits from its from and to times.
void SetTimeWindowBits(UDRateBlock& block);

}  // namespace korvel
