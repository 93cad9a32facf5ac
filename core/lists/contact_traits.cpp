/*
 * Supplies the Contacts list's behaviour to the generic record list through the static hooks of
 * ListTraits<UDContact>: how each column is shown, sorted, searched, blended for a multi-selection
 * and read from an import line. Records hold their texts as fixed-size ANSI byte arrays, so every
 * text passes through AnsiToQString, QStringToAnsi or CopyAnsi on the way in or out. The number is
 * the key: primary-key equality, completeness, duplicate checks and import matching all look only
 * at it. The name is used by display, quick find, select-by, blending and import updates.
 */
#include "core/lists/contact_traits.h"

#include "core/lists/field_compare.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/settings/wildcards.h"
#include "core/textio/text_fields.h"
#include "core/textio/text_table.h"

namespace korvel {
namespace {

// Column numbers, shared by display, parsing and the import table's field indices in Update.
enum ContactColumn {
    kContactColNumber,
    kContactColName
};

}  // namespace

std::vector<UDContact>& ListTraits<UDContact>::Records(CUserData& data) { return data.contacts; }

UDContact ListTraits<UDContact>::Blank() { return UDContact{}; }

QString ListTraits<UDContact>::CellText(const UDContact& record, int column, const ListContext&,
                                        bool exportMode, bool excel)
{
    switch (column) {
    case kContactColNumber: {
        const QString number = AnsiToQString(record.number);
        // Only an Excel export passes the number through ExcelText; the screen and other exports
        // get it unchanged.
        return exportMode && excel ? ExcelText(number) : number;
    }
    case kContactColName: return AnsiToQString(record.name);
    default: return QString();
    }
}

void ListTraits<UDContact>::Sort(std::vector<UDContact>& set, int column, bool descending)
{
    SortRecordSet(set, column, descending);
}

bool ListTraits<UDContact>::SamePrimaryKey(const UDContact& a, const UDContact& b)
{
    // Exact byte comparison, unlike DuplicateMessage and FindMatch, which compare through the
    // wildcard-aware CompareWithWildcards.
    return SameBytes(a.number, b.number);
}

bool ListTraits<UDContact>::QuickFind(const UDContact& record, const QString& typed,
                                      const ListContext& context)
{
    // The number must begin exactly with the typed text; the name is matched under the context's
    // no-case collator.
    return StartsExactly(AnsiToQString(record.number), typed) ||
           StartsUnderCollation(AnsiToQString(record.name), typed, context.collatorNoCase);
}

bool ListTraits<UDContact>::SameBy(int, const UDContact& a, const UDContact& b,
                                   const ListContext& context)
{
    // The button number is ignored: the one select-by (kSelectByCount is 1) groups by name, under
    // the context's collator rather than the no-case one.
    return SameUnderCollation(a.name, b.name, context.collator);
}

// A contact without a number is incomplete; the name may stay empty.
bool ListTraits<UDContact>::IsComplete(const UDContact& record) { return record.number[0] != '\0'; }

int ListTraits<UDContact>::DuplicateMessage(const UDContact& record, const UDContact& other)
{
    // Returns the string id of the message to show, or 0 when the numbers do not compare equal.
    return CompareWithWildcards(record.number, other.number) == 0 ? kStrDuplicateNumber : 0;
}

void ListTraits<UDContact>::Blend(UDContact& first, const UDContact& other)
{
    // Building the common record of a selection: a name that differs from another record's is
    // emptied, so an empty name means the names differ.
    if (!SameBytes(first.name, other.name))
        first.name[0] = '\0';
}

void ListTraits<UDContact>::ClearKeys(UDContact& record) { CopyAnsi(record.number, ""); }

void ListTraits<UDContact>::ApplyBlended(UDContact& target, const UDContact& edited)
{
    // An empty name in the edit leaves each target's own name in place, so unchanged names that
    // differed are kept per record.
    if (edited.name[0] != '\0')
        CopyAnsi(target.name, edited.name);
}

void ListTraits<UDContact>::ParseField(UDContact& record, int column, const QString& text,
                                       const ListContext&)
{
    if (column == kContactColNumber)
        CopyLeadingRun(text, "0123456789*", 31, record.number, sizeof record.number);
    else if (column == kContactColName)
        QStringToAnsi(text, record.name);
}

int ListTraits<UDContact>::FindMatch(const std::vector<UDContact>& set, const UDContact& record)
{
    for (std::size_t i = 0; i < set.size(); ++i) {
        // The first record whose number compares equal through the wildcard comparison wins; -1
        // when none does.
        if (CompareWithWildcards(set[i].number, record.number) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void ListTraits<UDContact>::Update(UDContact& existing, const UDContact& line,
                                   const TextTable& table)
{
    // The name is copied only when the import table has the name field active; the number already
    // matched in FindMatch.
    if (table.IsFieldActive(kContactColName))
        CopyAnsi(existing.name, line.name);
}

}  // namespace korvel
