#pragma once
// The rows of the translation editor: one per entry of the base catalogue, in its order, each
// with the base text and the translation being edited. OK turns the rows back into a catalogue.
#include "core/lang/language_catalog.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace korvel {

inline constexpr int kTranslationRowTextLength = 25;

class TranslationWorkList {
public:
    // Each row starts with the translation's text for its key (none when it has none).
    TranslationWorkList(const LanguageCatalog& base, const LanguageCatalog& translation);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    uint32_t Key(int row) const { return rows_[row].key; }
    const QString& BaseText(int row) const { return rows_[row].base; }
    const QString& Translation(int row) const { return rows_[row].translation; }
    bool HasTranslation(int row) const { return !rows_[row].translation.isEmpty(); }
    int TranslatedCount() const;

    // The list's text: the base text up to its first line feed, shortened to 23 characters
    // and "..." when longer than 25.
    QString RowText(int row) const;
    // 0 menu, 2 dialog, 4 string; one more while the row has no translation; -1 for a key of
    // no known kind.
    int RowIcon(int row) const;
    // What the "Translation" box shows: the translation, else the base text.
    QString EditText(int row) const;

    // Takes the box's text: carriage returns are dropped; a text that is blank or equals the
    // base text leaves the row untranslated.
    void StoreEdit(int row, const QString& edited);
    void Reset(int row) { rows_[row].translation.clear(); }

    // Rows with a translation, in base order, over a fresh pool.
    LanguageCatalog BuildCatalog() const;

private:
    struct Row {
        uint32_t key;
        QString base;
        QString translation;
    };
    std::vector<Row> rows_;
};

}  // namespace korvel
