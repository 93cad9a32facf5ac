#pragma once
// The filter's text comparisons: case-sensitive, under the user's locale collation. To equal
// means the whole texts compare equal; to begin with means the first n characters do, n being
// the length of the wanted text, so an empty wanted text begins every text.
#include <QCollator>
#include <QStringView>

#include <cstddef>
#include <cstdint>

namespace korvel {

// A case-sensitive collator for the current default locale; one per thread, made again when
// the default locale changed.
const QCollator& FilterCollator();

bool TextEquals(const QCollator& collator, QStringView text, QStringView wanted);
bool TextBeginsWith(const QCollator& collator, QStringView text, QStringView prefix);

// The same two answers for Windows-1252 byte texts without converting them: every character is
// reduced once to its collation class (0 = ignored by the collator), so a comparison is a walk
// over bytes. Built from a collator by asking it about single characters, which covers what
// collators do with this code page: characters that are ignored and characters that are equal.
class AnsiCollationClasses {
public:
    explicit AnsiCollationClasses(const QCollator& collator);

    bool Equals(const char* text, std::size_t textLength, const char* wanted,
                std::size_t wantedLength) const;
    bool BeginsWith(const char* text, std::size_t textLength, const char* prefix,
                    std::size_t prefixLength) const;

private:
    uint8_t class_[256];
};

}  // namespace korvel
