#pragma once
// Display edits of a call's dialed number inside its fixed char[32] field (31 characters).
// Neither edit ever drops a dialed digit: the number is encoded back into the call file from
// this field, so a lost digit would be lost for good.
namespace korvel {

inline constexpr int kDialedNumberCapacity = 31;

// Inserts "-" at position (0..length), shifting the rest right. False, and the number left
// as it is, when the field is full.
bool InsertDash(char (&number)[32], int position);

// "1-AAA-NNN…": the characters without their dashes, a dash after the first and after the
// fourth. A dash that does not fit is left out, the second one first.
void FormatUsaNumber(char (&number)[32]);

}  // namespace korvel
