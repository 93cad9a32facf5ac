/*
 * Holds the comparisons that quick find and select-by use, over QStrings and over Windows-1252
 * char arrays.
 */
#include "core/lists/field_compare.h"

#include "core/platform/ansi.h"

#include <algorithm>
#include <cstring>

namespace korvel {

bool StartsExactly(const QString& field, const QString& typed)
{
    return field.startsWith(typed, Qt::CaseSensitive);
}

bool StartsUnderCollation(const QString& field, const QString& typed, const QCollator& collator)
{
    // If the field is shorter than typed, left() returns the whole field, which then has to
    // collate equal to the longer typed text.
    return collator.compare(QStringView(field).left(typed.size()), QStringView(typed)) == 0;
}

bool SameUnderCollation(const char* a, std::size_t aSize, const char* b, std::size_t bSize,
                        const QCollator& collator)
{
    // Byte-equal texts of the same length skip conversion and collation; all other pairs are
    // converted and collated.
    if (std::strncmp(a, b, std::min(aSize, bSize)) == 0 &&
        AnsiLength(a, aSize) == AnsiLength(b, bSize))
        return true;
    return collator.compare(AnsiToQString(a, aSize), AnsiToQString(b, bSize)) == 0;
}

// strncmp stops at the first terminator, so bytes left after it in either array do not count.
bool SameBytes(const char* a, const char* b, std::size_t n) { return std::strncmp(a, b, n) == 0; }

}  // namespace korvel
