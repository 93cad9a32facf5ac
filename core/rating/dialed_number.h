#pragma once
// Display edits of a call's dialed number in a char[32] (31 characters), from which rating takes
// the dash positions it keeps. Neither edit ever drops a dialed digit: the shown number has
// every digit of the number as dialed.
#include "core/calls/call_record.h"

namespace korvel {

// Inserts "-" at position (0..length), shifting the rest right. False, and the number left
// as it is, when the field is full.
bool InsertDash(char (&number)[32], int position);

// "1-AAA-NNN…": the characters without their dashes, a dash after the first and after the
// fourth. A dash that does not fit is left out, the second one first.
void FormatUsaNumber(char (&number)[32]);

}  // namespace korvel
