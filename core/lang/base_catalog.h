#pragma once
// The base catalogue korvel.lna, built from the built-in tables of core/resources: every
// string, dialog caption, control text and item of menus 101 and 252, under its key.
#include "core/lang/language_catalog.h"

#include <QString>
#include <QStringList>

namespace korvel {

// The catalogue form of a built-in text: a tab becomes backslash and "t".
QString CatalogText(const QString& builtIn);

// Menus 101 and 252 first, then each dialog's caption followed by its control texts, then the
// string table, each in table order. Empty texts are left out. A control
// text that repeats the text of the same control number in an earlier dialog is an alias of
// that first one, so "OK" and "&Edit" are translated once. Problems (duplicate keys, texts
// outside Windows-1252) are added to `problems` when given.
LanguageCatalog BuildBaseCatalog(QStringList* problems = nullptr);

}  // namespace korvel
