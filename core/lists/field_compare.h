#pragma once
// The comparisons the list rules share: quick-find prefixes and select-by equality of the
// Windows-1252 text fields of the records.
#include <QCollator>
#include <QString>

#include <cstddef>

namespace korvel {

// Number-like fields: the field begins with the typed text, character for character.
bool StartsExactly(const QString& field, const QString& typed);
// Name fields: the field's first n characters equal the typed text (n its length) under the
// collator, which the caller made case-insensitive.
bool StartsUnderCollation(const QString& field, const QString& typed, const QCollator& collator);
// Two stored texts compare equal under the collator.
bool SameUnderCollation(const char* a, std::size_t aSize, const char* b, std::size_t bSize,
                        const QCollator& collator);

template <std::size_t N>
bool SameUnderCollation(const char (&a)[N], const char (&b)[N], const QCollator& collator)
{
    return SameUnderCollation(a, N, b, N, collator);
}

// Stored texts, byte by byte.
bool SameBytes(const char* a, const char* b, std::size_t n);

template <std::size_t N>
bool SameBytes(const char (&a)[N], const char (&b)[N])
{
    return SameBytes(a, b, N);
}

}  // namespace korvel
