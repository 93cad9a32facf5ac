/*
 * Finds a starting width for a calls list column from sample texts in the current language and
 * locale. FitColumnWidth takes the wider of the title plus arrow room and the widest sample, then
 * adds the cell padding.
 */
#include "ui/calls_list/column_fit.h"

#include "core/calls/call_field_text.h"
#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/resources/string_ids.h"

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>

namespace korvel {

namespace {
// Room for the cell's margins and for the sort arrow beside a title.
constexpr int kCellPadding = 12;
constexpr int kArrowRoom = 18;
}  // namespace

QStringList ColumnSampleTexts(int columnType)
{
    switch (columnType) {
    // When a column has several samples, each one is measured and the widest counts.
    case kColDate: return {ShortDateText(PackedDate{2026, 12, 28}), QStringLiteral("00.00.0000")};
    case kColTime: return {TimeText(23, 59), TimeText(11, 59)};
    case kColExt: return {QStringLiteral("00000")};
    case kColDialedNumber: return {QStringLiteral("00000-00-0000000000")};
    case kColDestination: return {QStringLiteral("United Kingdom - Mobile Network")};
    // 9*3600+59*60+59 is 35999 seconds.
    case kColDuration: return {DurationText(9 * 3600 + 59 * 60 + 59)};
    case kColCost: return {QLocale().toCurrencyString(9999.99)};
    case kColEmployee: return {QStringLiteral("Alexandra Johansson")};
    case kColDepartment:
    case kColProject: return {QStringLiteral("Customer Service")};
    case kColContact: return {QStringLiteral("Northwind Trading Company")};
    case kColTrunk: return {QStringLiteral("00")};
    case kColTrunkGroup:
    case kColCarrier: return {QStringLiteral("Main Carrier")};
    case kColAcc: return {QStringLiteral("00000000")};
    case kColCD: return {QStringLiteral("XX")};
    case kColDirection: return {LoadText(kStrDirectionOutgoing), LoadText(kStrDirectionIncoming)};
    case kColType:
        return {LoadText(kStrCallTypeLocal), LoadText(kStrCallTypeLongDistance),
                LoadText(kStrCallTypeInternational)};
    case kColRingtime: return {RingTimeText(9 * 60 + 59)};
    default: return {};
    }
}

int FitColumnWidth(int columnType, const QString& title, const QFontMetrics& cells,
                   const QFontMetrics& header)
{
    // For example, a 60-pixel title gives 78, samples up to 70 pixels leave it at 78, and the
    // padding makes 90. A type without samples gets the title width, the arrow room and the
    // padding only.
    int width = header.horizontalAdvance(title) + kArrowRoom;
    for (const QString& sample : ColumnSampleTexts(columnType))
        width = std::max(width, cells.horizontalAdvance(sample));
    return width + kCellPadding;
}

}  // namespace korvel
