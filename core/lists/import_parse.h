#pragma once
// Reading the columns of an imported list line.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace korvel {

// Leading blanks, an optional sign and the digits after it; 0 when there are none. Saturates
// instead of overflowing.
int64_t LeadingNumber(const QString& text);

// The same, with a negative value read as 0 and the result kept within 32 bits.
uint32_t LeadingCount(const QString& text);

// The leading run of at most maxLength characters of the text that are in allowed, into dst[n]
// (terminated, zero-filled); nothing when the text starts with another character.
void CopyLeadingRun(const QString& text, const char* allowed, int maxLength, char* dst,
                    std::size_t n);

}  // namespace korvel
