/*
 * Holds the prefix list rules for one carrier's prefixes, together with the helpers that the
 * prefix dialog and the carrier copy use. Call types 0 to 2 are built in, and 3 to 6 are
 * user-defined. Only user-defined types keep flags, such as treat-as-local, which removes the
 * international code. changeCarrierTo stores a carrier number plus one, with 0 meaning no change,
 * and kMixedNumber marks a value that differs across a multiple edit. Blend and ApplyBlended work
 * as a pair for multiple edits. ParseField, FindMatch and Update work together for text import.
 */
#include "core/lists/prefix_traits.h"

#include "core/lang/text.h"
#include "core/lists/field_compare.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/prefs/preferences.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/settings/wildcards.h"
#include "core/textio/text_fields.h"
#include "core/textio/text_table.h"

#include <algorithm>

namespace korvel {
namespace {

// These indices number both the list columns and the text-import fields, so CellText, ParseField
// and Update all rely on this order.
enum PrefixColumn {
    kPrefixColPrefix,
    kPrefixColIntlCode,
    kPrefixColCallType,
    kPrefixColCarrier
};

constexpr int kFirstUserType = 3;
constexpr int kMaxPrefixText = 31;

// A local call, or one of a user-defined type treated as local, has no international part.
bool HasIntlCode(const UDPrefix& record)
{
    if (record.callType == 0)
        return false;
    return !(record.callType >= kFirstUserType && (record.flags & kPrefixTreatAsLocal) != 0);
}

}  // namespace

QString CallTypeName(int callType, const Preferences* prefs)
{
    switch (callType) {
    case 0: return LoadText(kStrCallTypeLocal);
    case 1: return LoadText(kStrCallTypeLongDistance);
    case 2: return LoadText(kStrCallTypeInternational);
    default: break;
    }
    // callType 5, for example, gives user 2, which is shown without preferences as the
    // user-defined caption followed by " 3".
    const int user = callType - kFirstUserType;
    if (user < 0 || user > 3)
        return QString();
    if (prefs)
        return UserTypeName(*prefs, user);
    return LoadText(kStrUserDefinedType) + QStringLiteral(" %1").arg(user + 1);
}

void TidyPrefix(UDPrefix& record, int carrier)
{
    // A type left mixed by a multiple edit may be user-defined on some of the prefixes.
    const bool userType = record.callType >= kFirstUserType || record.callType == kMixedNumber;
    if (!userType)
        record.flags = 0;
    // A mixed type with the treat-as-local flag also loses its code, because some of the edited
    // prefixes may be local.
    if (record.callType == 0 || (userType && (record.flags & kPrefixTreatAsLocal) != 0))
        record.intlCode[0] = '\0';
    // With carrier 2, a changeCarrierTo of 3 would name the prefix's own carrier, so it is cleared
    // to 0.
    if (record.changeCarrierTo == carrier + 1)
        record.changeCarrierTo = 0;
}

void CopyPrefixes(CUserData& data, int from, int to)
{
    // An index out of range, or a copy onto itself, leaves the data unchanged.
    if (from < 0 || from >= kCarrierCount || to < 0 || to >= kCarrierCount || from == to)
        return;
    // The copy is adjusted before it replaces the target, so the source carrier's prefixes stay as
    // they were.
    std::vector<UDPrefix> copy = data.prefixes[from];
    for (UDPrefix& prefix : copy) {
        if (prefix.changeCarrierTo == to + 1)
            prefix.changeCarrierTo = 0;
    }
    data.prefixes[to] = std::move(copy);
}

std::vector<UDPrefix>& ListTraits<UDPrefix>::Records(CUserData& data, const ListContext& context)
{
    // The clamp keeps a bad context carrier inside the array, so -1 reads carrier 0.
    return data.prefixes[std::clamp(context.carrier, 0, kCarrierCount - 1)];
}

UDPrefix ListTraits<UDPrefix>::Blank()
{
    UDPrefix record{};
    // A new prefix starts as international (type 2).
    record.callType = 2;
    return record;
}

QString ListTraits<UDPrefix>::CellText(const UDPrefix& record, int column,
                                       const ListContext& context, bool exportMode, bool excel)
{
    switch (column) {
    case kPrefixColPrefix: {
        const QString prefix = AnsiToQString(record.prefix);
        return exportMode && excel ? ExcelText(prefix) : prefix;
    }
    case kPrefixColIntlCode:
        // A stored code is hidden whenever HasIntlCode says the call has no international part.
        return HasIntlCode(record) ? AnsiToQString(record.intlCode) : QString();
    case kPrefixColCallType: return CallTypeName(record.callType, context.prefs);
    case kPrefixColCarrier:
        // 0 (no change) and kMixedNumber both fall outside 1..kCarrierCount, so both show an empty
        // cell.
        if (record.changeCarrierTo > 0 && record.changeCarrierTo <= kCarrierCount)
            return AnsiToQString(context.data.carriers[record.changeCarrierTo - 1].name);
        return QString();
    default: return QString();
    }
}

void ListTraits<UDPrefix>::Sort(std::vector<UDPrefix>& set, int column, bool descending)
{
    SortRecordSet(set, column, descending);
}

bool ListTraits<UDPrefix>::SamePrimaryKey(const UDPrefix& a, const UDPrefix& b)
{
    // Keys are compared with CompareWithWildcards rather than byte for byte.
    return CompareWithWildcards(a.prefix, b.prefix) == 0;
}

// The page has no quick find; the prefix is what one would type.
bool ListTraits<UDPrefix>::QuickFind(const UDPrefix& record, const QString& typed,
                                     const ListContext&)
{
    return StartsExactly(AnsiToQString(record.prefix), typed);
}

bool ListTraits<UDPrefix>::SameBy(int, const UDPrefix& a, const UDPrefix& b, const ListContext&)
{
    // kSelectByCount is 0, so the button is ignored and the call type is the only criterion.
    return a.callType == b.callType;
}

// Every prefix counts as complete, even an empty one.
bool ListTraits<UDPrefix>::IsComplete(const UDPrefix&) { return true; }

int ListTraits<UDPrefix>::DuplicateMessage(const UDPrefix& record, const UDPrefix& other)
{
    return CompareWithWildcards(record.prefix, other.prefix) == 0 ? kStrDuplicatePrefix : 0;
}

void ListTraits<UDPrefix>::Blend(UDPrefix& first, const UDPrefix& other)
{
    // A field that differs across the selection becomes blank or kMixedNumber, which ApplyBlended
    // then leaves untouched on each prefix. Flags are ORed, so a flag set on any prefix shows as
    // set.
    if (!SameBytes(first.intlCode, other.intlCode))
        first.intlCode[0] = '\0';
    if (first.callType != other.callType)
        first.callType = kMixedNumber;
    if (first.changeCarrierTo != other.changeCarrierTo)
        first.changeCarrierTo = kMixedNumber;
    first.flags |= other.flags;
}

void ListTraits<UDPrefix>::ClearKeys(UDPrefix& record) { record.prefix[0] = '\0'; }

void ListTraits<UDPrefix>::ApplyBlended(UDPrefix& target, const UDPrefix& edited)
{
    if (edited.intlCode[0] != '\0')
        CopyAnsi(target.intlCode, edited.intlCode);
    if (edited.callType != kMixedNumber)
        target.callType = edited.callType;
    if (edited.changeCarrierTo != kMixedNumber)
        target.changeCarrierTo = edited.changeCarrierTo;
    // Unlike the other fields, flags are always overwritten, with no mixed marker.
    target.flags = edited.flags;
}

void ListTraits<UDPrefix>::ParseField(UDPrefix& record, int column, const QString& text,
                                      const ListContext& context)
{
    switch (column) {
    case kPrefixColPrefix:
        // A prefix may contain digits and '*', while an international code may contain digits
        // only. Both stop at 31 characters or at the array size, whichever is smaller.
        CopyLeadingRun(text, "0123456789*", kMaxPrefixText, record.prefix, sizeof record.prefix);
        break;
    case kPrefixColIntlCode:
        CopyLeadingRun(text, "0123456789", kMaxPrefixText, record.intlCode, sizeof record.intlCode);
        break;
    case kPrefixColCallType:
        // Names are matched case-insensitively against all seven types as CallTypeName gives them
        // with the context's preferences. With no match, the record keeps its type, which is 2 on
        // a blank record.
        for (int type = 0; type < kCallTypeCount; ++type) {
            if (CallTypeName(type, context.prefs).compare(text, Qt::CaseInsensitive) == 0) {
                record.callType = type;
                break;
            }
        }
        break;
    case kPrefixColCarrier:
        if (text.isEmpty())
            break;
        // Carriers with empty names are skipped, so they can never match. The first carrier whose
        // name matches is stored as its index plus one.
        for (int c = 0; c < kCarrierCount; ++c) {
            const QString name = AnsiToQString(context.data.carriers[c].name);
            if (!name.isEmpty() && name.compare(text, Qt::CaseInsensitive) == 0) {
                record.changeCarrierTo = c + 1;
                break;
            }
        }
        break;
    default: break;
    }
}

int ListTraits<UDPrefix>::FindMatch(const std::vector<UDPrefix>& set, const UDPrefix& record)
{
    const auto it = std::find_if(set.begin(), set.end(), [&](const UDPrefix& p) {
        // The first prefix equal under CompareWithWildcards is taken, and -1 is returned when none
        // is equal.
        return CompareWithWildcards(p.prefix, record.prefix) == 0;
    });
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

void ListTraits<UDPrefix>::Update(UDPrefix& existing, const UDPrefix& line, const TextTable& table)
{
    // Only the fields active in the table are updated. The prefix is the match key and is left
    // unchanged.
    if (table.IsFieldActive(kPrefixColIntlCode))
        CopyAnsi(existing.intlCode, line.intlCode);
    if (table.IsFieldActive(kPrefixColCallType))
        existing.callType = line.callType;
    if (table.IsFieldActive(kPrefixColCarrier))
        existing.changeCarrierTo = line.changeCarrierTo;
}

}  // namespace korvel
