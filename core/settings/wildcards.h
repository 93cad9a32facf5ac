#pragma once
// Digit texts (contact numbers, dialing prefixes) in which "*" stands for any one character.
namespace korvel {

// Over the shorter length, positions where either text has "*" are skipped; the first other
// difference decides (as unsigned bytes); otherwise the length difference, so texts of
// different lengths never compare equal. Not a strict order: "12*" equals both "123" and "124".
int CompareWithWildcards(const char* a, const char* b);

// True when both texts have at least n characters and their first n agree, "*" on either side
// matching any character. Stops at the n-th character: it runs for every prefix of every call.
bool MatchPrefix(const char* number, const char* prefix, int n);

}  // namespace korvel
