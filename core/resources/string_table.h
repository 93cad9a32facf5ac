#pragma once
// The built-in string table: string id -> text, as the program ships it (before translation).
#include <QString>

#include <span>

namespace korvel {

struct StringEntry {
    int id;
    const char* text;  // UTF-8; "\n" separates a command's status prompt from its tooltip
};

// Every entry, ascending by id.
std::span<const StringEntry> StringTable();

// The built-in text of a string id; empty when the table has none.
QString BuiltInText(int id);

}  // namespace korvel
