#pragma once
// The built-in wording of dialogs and property pages: dialog id -> caption, and
// (dialog id, control id) -> control text, as the program ships them (before translation).
//
// An input control whose label has no number of its own carries that label's text under its
// own number (the edit "Extension" of the employee dialog, for example). Controls whose text is
// computed at run time (day names, currency symbols, counts, user type names) are not listed.
#include <QString>

#include <span>

namespace korvel {

struct DialogCaptionEntry {
    int dialogId;
    const char* text;  // UTF-8, Windows-1252 characters only; "&&" is a literal ampersand
};

struct ControlTextEntry {
    int dialogId;
    int controlId;
    const char* text;  // UTF-8, Windows-1252 characters only; "&" marks the mnemonic
};

// Every caption, ascending by dialog id.
std::span<const DialogCaptionEntry> DialogCaptionTable();

// Every control text, ascending by dialog id and then control id.
std::span<const ControlTextEntry> ControlTextTable();

// The built-in caption of a dialog or page; empty when it has none.
QString DialogCaption(int dialogId);

// The built-in text of one control of a dialog or page; empty when it has none.
QString ControlText(int dialogId, int controlId);

}  // namespace korvel
