#pragma once
// The readable source of a translation, kept in the repository and compiled into a .lng file
// at build time. UTF-8 text; one block per text:
//
//   control 202 6246            kind and ids: string <id> | caption <dialog> |
//   en "Number"                 control <dialog> <control> | menu <menu> <popup> <command>
//   de "Nummer"                 (command 0 for a popup item)
//
// The first text line is the English base text, the second (any tag but "en", optional) the
// translation. Texts are quoted; \n is a line feed, \t the tab mark of menu texts, \\ and \"
// a backslash and a quote. Lines starting with # are comments.
#include "core/lang/language_catalog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace korvel {

struct SourceEntry {
    uint32_t key;
    QString english;
    QString translation;  // empty when the block has none
    int line;             // of the block's first line
};

struct TranslationSource {
    std::vector<SourceEntry> entries;
    QStringList errors;  // "line N: what"
};

TranslationSource ParseTranslationSource(const QByteArray& utf8);

// The block header of a key, as the source writes it ("control 202 6246"); menu keys name the
// menu by its number divided by 16 as stored, which is the menu number for menus below 1024.
QString SourceKeyText(uint32_t key);

// One block per base entry, in base order, with the translation's text when it has one.
QByteArray FormatTranslationSource(const LanguageCatalog& base, const LanguageCatalog& translation,
                                   const QString& tag);

// The translation of every base entry whose source block exists and still has the base's
// English text; the rules of the translation editor apply (blank or equal to the base: left
// out). Stale, unknown and missing keys are reported in `warnings`.
LanguageCatalog CompileTranslation(const LanguageCatalog& base, const TranslationSource& source,
                                   QStringList* warnings = nullptr);

}  // namespace korvel
