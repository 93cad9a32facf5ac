/*
 * Edits a shown dialed number in place in its char[32], either inserting one dash or rebuilding
 * the US dash positions.
 */
#include "core/rating/dialed_number.h"

#include "core/settings/fixed_text.h"

#include <cstring>

namespace korvel {

bool InsertDash(char (&number)[32], int position)
{
    const int length = static_cast<int>(FixedTextLength(number));
    if (length >= kShownNumberCapacity || position < 0 || position > length)
        return false;
    // Moves the tail together with its terminator: "12345" with position 1 becomes "1-2345".
    std::memmove(number + position + 1, number + position, length - position + 1);
    number[position] = '-';
    return true;
}

void FormatUsaNumber(char (&number)[32])
{
    char bare[32];
    int n = 0;
    for (int i = 0; i < kShownNumberCapacity && number[i] != 0; ++i)
        if (number[i] != '-')
            bare[n++] = number[i];

    const bool firstDash = n > 1 && n + 1 <= kShownNumberCapacity;
    // Example: seven characters give "1-234-567", nine in all.
    const bool secondDash = n > 4 && n + 2 <= kShownNumberCapacity;
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if ((i == 1 && firstDash) || (i == 4 && secondDash))
            number[out++] = '-';
        number[out++] = bare[i];
    }
    // Clears everything after the rebuilt text, so no old characters beyond it remain.
    std::memset(number + out, 0, sizeof number - out);
}

}  // namespace korvel
