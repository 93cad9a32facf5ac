/*
 * Holds the Projects list rules, keyed by the account code byte for byte. The name serves as the
 * select-by criterion and is the one field shared in a multiple edit. Blend blanks a name that
 * differs and ApplyBlended skips a blank name, so a multiple edit changes names only when one is
 * typed. Import matches lines by account code through FindMatch and then copies only the name
 * through Update.
 */
#include "core/lists/project_traits.h"

#include "core/lists/field_compare.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/textio/text_fields.h"
#include "core/textio/text_table.h"

namespace korvel {
namespace {

enum ProjectColumn {
    kProjectColAccountCode,
    kProjectColName
};

}  // namespace

std::vector<UDProject>& ListTraits<UDProject>::Records(CUserData& data) { return data.projects; }

UDProject ListTraits<UDProject>::Blank() { return UDProject{}; }

QString ListTraits<UDProject>::CellText(const UDProject& record, int column, const ListContext&,
                                        bool exportMode, bool excel)
{
    switch (column) {
    case kProjectColAccountCode: {
        const QString code = AnsiToQString(record.accountCode);
        // In an Excel export, the account code goes out in the form ExcelText gives; the name goes
        // out as stored.
        return exportMode && excel ? ExcelText(code) : code;
    }
    case kProjectColName: return AnsiToQString(record.name);
    default: return QString();
    }
}

void ListTraits<UDProject>::Sort(std::vector<UDProject>& set, int column, bool descending)
{
    SortRecordSet(set, column, descending);
}

bool ListTraits<UDProject>::SamePrimaryKey(const UDProject& a, const UDProject& b)
{
    return SameBytes(a.accountCode, b.accountCode);
}

bool ListTraits<UDProject>::QuickFind(const UDProject& record, const QString& typed,
                                      const ListContext& context)
{
    // The code must match character for character, while the name is matched case-insensitively
    // under the locale's collation.
    return StartsExactly(AnsiToQString(record.accountCode), typed) ||
           StartsUnderCollation(AnsiToQString(record.name), typed, context.collatorNoCase);
}

bool ListTraits<UDProject>::SameBy(int, const UDProject& a, const UDProject& b,
                                   const ListContext& context)
{
    // There is only one select-by, so the button is ignored and names are compared under the
    // case-sensitive collator.
    return SameUnderCollation(a.name, b.name, context.collator);
}

bool ListTraits<UDProject>::IsComplete(const UDProject& record)
{
    // A project without an account code cannot be saved.
    return record.accountCode[0] != '\0';
}

int ListTraits<UDProject>::DuplicateMessage(const UDProject& record, const UDProject& other)
{
    // An empty code is never reported as a duplicate, since IsComplete already rejects it.
    return record.accountCode[0] != '\0' && SameBytes(record.accountCode, other.accountCode)
               ? kStrDuplicateAccountCode
               : 0;
}

void ListTraits<UDProject>::Blend(UDProject& first, const UDProject& other)
{
    // A name that differs across the selection shows as blank, and a name left blank leaves each
    // project's own name in place.
    if (!SameBytes(first.name, other.name))
        first.name[0] = '\0';
}

void ListTraits<UDProject>::ClearKeys(UDProject& record) { CopyAnsi(record.accountCode, ""); }

void ListTraits<UDProject>::ApplyBlended(UDProject& target, const UDProject& edited)
{
    if (edited.name[0] != '\0')
        CopyAnsi(target.name, edited.name);
}

void ListTraits<UDProject>::ParseField(UDProject& record, int column, const QString& text,
                                       const ListContext&)
{
    if (column == kProjectColAccountCode)
        CopyLeadingRun(text, "0123456789", 15, record.accountCode, sizeof record.accountCode);
    else if (column == kProjectColName)
        QStringToAnsi(text, record.name);
}

int ListTraits<UDProject>::FindMatch(const std::vector<UDProject>& set, const UDProject& record)
{
    // Returns the first project whose code is byte-equal to the line's code, or -1 when there is
    // none; a line without a code matches a project without one.
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (SameBytes(set[i].accountCode, record.accountCode))
            return static_cast<int>(i);
    }
    return -1;
}

void ListTraits<UDProject>::Update(UDProject& existing, const UDProject& line,
                                   const TextTable& table)
{
    // Only the name can change, because the account code is the key that FindMatch matched on.
    if (table.IsFieldActive(kProjectColName))
        CopyAnsi(existing.name, line.name);
}

}  // namespace korvel
