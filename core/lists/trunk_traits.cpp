/*
 * Supplies the list rules for trunks. The trunk number is the primary key, used for duplicates,
 * import matching and re-selection; group and carrier are the fields a multiple edit or an import
 * update may change. The carrier is stored as an index into the database's carriers, shown and
 * parsed by its name, and an index outside the range shows as empty text.
 */
#include "core/lists/trunk_traits.h"

#include "core/format/texts.h"
#include "core/lists/field_compare.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/textio/text_table.h"

#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

// These values are both the list's column indices and the import field indices that ParseField and
// Update test.
enum TrunkColumn {
    kTrunkColNumber,
    kTrunkColGroup,
    kTrunkColCarrier
};

QString CarrierName(const CUserData& data, int32_t carrier)
{
    if (carrier < 0 || carrier >= kCarrierCount)
        return QString();
    return AnsiToQString(data.carriers[carrier].name);
}

}  // namespace

std::vector<UDTrunk>& ListTraits<UDTrunk>::Records(CUserData& data) { return data.trunks; }

UDTrunk ListTraits<UDTrunk>::Blank() { return UDTrunk{}; }

QString ListTraits<UDTrunk>::CellText(const UDTrunk& record, int column, const ListContext& context,
                                      bool, bool)
{
    switch (column) {
    // The number follows the trunk form chosen in the preferences.
    case kTrunkColNumber: return TrunkText(record.trunk, context.trunkFormat);
    case kTrunkColGroup: return AnsiToQString(record.group);
    case kTrunkColCarrier: return CarrierName(context.data, record.carrier);
    default: return QString();
    }
}

void ListTraits<UDTrunk>::Sort(std::vector<UDTrunk>& set, int column, bool descending)
{
    SortRecordSet(set, column, descending);
}

bool ListTraits<UDTrunk>::SamePrimaryKey(const UDTrunk& a, const UDTrunk& b)
{
    return a.trunk == b.trunk;
}

bool ListTraits<UDTrunk>::QuickFind(const UDTrunk& record, const QString& typed,
                                    const ListContext& context)
{
    // The number must match exactly from its start; group and carrier are compared ignoring case
    // under the locale collation.
    return StartsExactly(TrunkText(record.trunk, context.trunkFormat), typed) ||
           StartsUnderCollation(AnsiToQString(record.group), typed, context.collatorNoCase) ||
           StartsUnderCollation(CarrierName(context.data, record.carrier), typed,
                                context.collatorNoCase);
}

bool ListTraits<UDTrunk>::SameBy(int button, const UDTrunk& a, const UDTrunk& b,
                                 const ListContext& context)
{
    // Button 0 compares carriers. Any other button compares groups, case-sensitively.
    if (button == 0)
        return a.carrier == b.carrier;
    return SameUnderCollation(a.group, b.group, context.collator);
}

// Every trunk is complete, so only a duplicate number rejects one.
bool ListTraits<UDTrunk>::IsComplete(const UDTrunk&) { return true; }

int ListTraits<UDTrunk>::DuplicateMessage(const UDTrunk& record, const UDTrunk& other)
{
    return record.trunk == other.trunk ? kStrDuplicateTrunk : 0;
}

void ListTraits<UDTrunk>::Blend(UDTrunk& first, const UDTrunk& other)
{
    // A differing group blanks it. A differing carrier becomes -1, which CarrierName shows as
    // empty.
    if (!SameBytes(first.group, other.group))
        first.group[0] = '\0';
    if (first.carrier != other.carrier)
        first.carrier = kMixedNumber;
}

// The number shows empty, as no trunk.
void ListTraits<UDTrunk>::ClearKeys(UDTrunk& record) { record.trunk = kNoExtension; }

void ListTraits<UDTrunk>::ApplyBlended(UDTrunk& target, const UDTrunk& edited)
{
    // An empty group in the edit keeps each target's own group, so a multiple edit cannot clear
    // groups.
    if (edited.group[0] != '\0')
        CopyAnsi(target.group, edited.group);
    if (edited.carrier != kMixedNumber)
        target.carrier = edited.carrier;
}

void ListTraits<UDTrunk>::ParseField(UDTrunk& record, int column, const QString& text,
                                     const ListContext& context)
{
    switch (column) {
    case kTrunkColNumber: record.trunk = LeadingCount(text); break;
    case kTrunkColGroup: QStringToAnsi(text, record.group); break;
    case kTrunkColCarrier:
        // The name must match exactly, case included. With no match, the blank record's carrier is
        // kept.
        for (int c = 0; c < kCarrierCount; ++c) {
            if (AnsiToQString(context.data.carriers[c].name) == text) {
                record.carrier = c;
                break;
            }
        }
        break;
    default: break;
    }
}

// The first trunk with the same number matches.
int ListTraits<UDTrunk>::FindMatch(const std::vector<UDTrunk>& set, const UDTrunk& record)
{
    const auto it = std::find_if(set.begin(), set.end(),
                                 [&](const UDTrunk& t) { return t.trunk == record.trunk; });
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

void ListTraits<UDTrunk>::Update(UDTrunk& existing, const UDTrunk& line, const TextTable& table)
{
    // Only active columns are copied. The number is the key and is never overwritten.
    if (table.IsFieldActive(kTrunkColGroup))
        CopyAnsi(existing.group, line.group);
    if (table.IsFieldActive(kTrunkColCarrier))
        existing.carrier = line.carrier;
}

}  // namespace korvel
