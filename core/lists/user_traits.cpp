/*
 * Implements the ListTraits hooks for UDUser, the Directory records that are keyed both by
 * extension and by account code. The UserColumn order maps each column index to a field. CellText
 * and ParseField are the two directions of that map: one renders a field for display or export,
 * the other writes typed or imported text into the fixed ANSI fields. Blend and ApplyBlended work
 * as a pair for editing several records at once. FindMatch and Update serve text import: a line is
 * matched by either key, then only active columns are copied.
 */
#include "core/lists/user_traits.h"

#include "core/format/texts.h"
#include "core/lists/field_compare.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/textio/text_fields.h"
#include "core/textio/text_table.h"

#include <algorithm>
#include <cstdint>

namespace korvel {

// Column indices in display order. CellText, ParseField and Update switch on them, and the count
// must equal kColumnCount in the header.
enum UserColumn {
    kUserColExt,
    kUserColAccountCode,
    kUserColName,
    kUserColDepartment,
    kUserColCostModifier
};

std::vector<UDUser>& ListTraits<UDUser>::Records(CUserData& data) { return data.users; }

UDUser ListTraits<UDUser>::Blank()
{
    UDUser u{};
    u.extension = kNoExtension;
    // 100 is the neutral modifier: CellText shows it as an empty cell.
    u.costModifier = 100;
    return u;
}

QString ListTraits<UDUser>::CellText(const UDUser& record, int column, const ListContext& context,
                                     bool exportMode, bool excel)
{
    switch (column) {
    case kUserColExt: return ExtensionText(record.extension, context.extensionFormat);
    case kUserColAccountCode: {
        const QString code = AnsiToQString(record.accountCode);
        // The code goes through ExcelText only when exporting for Excel; on screen and in other
        // exports it is the plain text.
        return exportMode && excel ? ExcelText(code) : code;
    }
    case kUserColName: return AnsiToQString(record.name);
    case kUserColDepartment: return AnsiToQString(record.department);
    case kUserColCostModifier: {
        const int32_t modifier = record.costModifier;
        // The neutral 100 shows blank, and a modifier of 85 shows as "85%".
        return modifier == 100 ? QString() : QStringLiteral("%1%").arg(modifier);
    }
    default: return QString();
    }
}

void ListTraits<UDUser>::Sort(std::vector<UDUser>& set, int column, bool descending)
{
    SortRecordSet(set, column, descending);
}

bool ListTraits<UDUser>::SamePrimaryKey(const UDUser& a, const UDUser& b)
{
    // Only the extension counts here, although DuplicateMessage and FindMatch also match on the
    // account code.
    return a.extension == b.extension;
}

bool ListTraits<UDUser>::QuickFind(const UDUser& record, const QString& typed,
                                   const ListContext& context)
{
    // The typed text may match the start of any of four fields. Extension and account code must
    // match exactly; name and department are compared with the case-insensitive collator.
    return StartsExactly(ExtensionText(record.extension, context.extensionFormat), typed) ||
           StartsUnderCollation(AnsiToQString(record.name), typed, context.collatorNoCase) ||
           StartsExactly(AnsiToQString(record.accountCode), typed) ||
           StartsUnderCollation(AnsiToQString(record.department), typed, context.collatorNoCase);
}

bool ListTraits<UDUser>::SameBy(int button, const UDUser& a, const UDUser& b,
                                const ListContext& context)
{
    // The department must always agree. Button 0 selects by department alone; any other button
    // also requires the same name.
    if (!SameUnderCollation(a.department, b.department, context.collator))
        return false;
    return button == 0 || SameUnderCollation(a.name, b.name, context.collator);
}

bool ListTraits<UDUser>::IsComplete(const UDUser& record)
{
    // A record needs at least one key; a name, department or modifier alone does not make it
    // complete.
    return record.extension != kNoExtension || record.accountCode[0] != '\0';
}

int ListTraits<UDUser>::DuplicateMessage(const UDUser& record, const UDUser& other)
{
    // Returns the string id for the first clash, checking extension before account code, or 0 when
    // none is found. An empty key never counts as a clash.
    if (record.extension != kNoExtension && record.extension == other.extension)
        return kStrDuplicateExtension;
    if (record.accountCode[0] != '\0' && SameBytes(record.accountCode, other.accountCode))
        return kStrDuplicateAccountCode;
    return 0;
}

void ListTraits<UDUser>::Blend(UDUser& first, const UDUser& other)
{
    // Called once for each further selected record against the running result. A differing text
    // field becomes empty and a differing modifier becomes kMixedNumber, and ApplyBlended treats
    // exactly those values as "left unchanged".
    if (!SameBytes(first.name, other.name))
        first.name[0] = '\0';
    if (!SameBytes(first.department, other.department))
        first.department[0] = '\0';
    if (first.costModifier != other.costModifier)
        first.costModifier = kMixedNumber;
}

void ListTraits<UDUser>::ClearKeys(UDUser& record)
{
    // Afterwards IsComplete is false for the record, and neither key can clash in
    // DuplicateMessage.
    record.extension = kNoExtension;
    CopyAnsi(record.accountCode, "");
}

void ListTraits<UDUser>::ApplyBlended(UDUser& target, const UDUser& edited)
{
    // Empty text and kMixedNumber mean "left mixed", so the target keeps its own value. As a
    // result, a blended edit cannot clear a name or department.
    if (edited.name[0] != '\0')
        CopyAnsi(target.name, edited.name);
    if (edited.department[0] != '\0')
        CopyAnsi(target.department, edited.department);
    if (edited.costModifier != kMixedNumber)
        target.costModifier = edited.costModifier;
}

void ListTraits<UDUser>::ParseField(UDUser& record, int column, const QString& text,
                                    const ListContext&)
{
    switch (column) {
    case kUserColExt: {
        const QString trimmed = text.trimmed();
        // A blank cell means no extension; any other text is read by LeadingCount.
        record.extension = trimmed.isEmpty() ? kNoExtension : LeadingCount(trimmed);
        break;
    }
    case kUserColAccountCode:
        // Passes the digit set and a limit of 15 together with the field size, so only digits are
        // stored as the account code.
        CopyLeadingRun(text, "0123456789", 15, record.accountCode, sizeof record.accountCode);
        break;
    case kUserColName: QStringToAnsi(text, record.name); break;
    case kUserColDepartment: QStringToAnsi(text, record.department); break;
    case kUserColCostModifier:
        // The value is clamped before narrowing so it cannot wrap: a negative number stores 0, and
        // anything above INT32_MAX stores INT32_MAX.
        record.costModifier =
            static_cast<int32_t>(std::clamp<int64_t>(LeadingNumber(text), 0, INT32_MAX));
        break;
    default: break;
    }
}

int ListTraits<UDUser>::FindMatch(const std::vector<UDUser>& set, const UDUser& record)
{
    const bool hasCode = record.accountCode[0] != '\0';
    // Returns the first record that shares either non-empty key. If the extension and the code
    // point at two different records, whichever comes first in set wins. Returns -1 when nothing
    // matches.
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (record.extension != kNoExtension && set[i].extension == record.extension)
            return static_cast<int>(i);
        if (hasCode && SameBytes(set[i].accountCode, record.accountCode))
            return static_cast<int>(i);
    }
    return -1;
}

void ListTraits<UDUser>::Update(UDUser& existing, const UDUser& line, const TextTable& table)
{
    // Only columns present in the imported table overwrite. The keys are never changed, since they
    // were used to find the record.
    if (table.IsFieldActive(kUserColName))
        CopyAnsi(existing.name, line.name);
    if (table.IsFieldActive(kUserColDepartment))
        CopyAnsi(existing.department, line.department);
    if (table.IsFieldActive(kUserColCostModifier))
        existing.costModifier = line.costModifier;
}

}  // namespace korvel
