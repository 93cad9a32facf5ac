/*
 * Holds the translation editor's rows: each row keeps a base entry's key and text together with
 * the translation being edited. The constructor fills the rows from the base and translation
 * catalogues, the editor reads and writes them row by row, and BuildCatalog turns the translated
 * rows back into a catalogue. A row counts as translated exactly when its translation string is
 * non-empty.
 */
#include "core/lang/translation_work_list.h"

#include "core/lang/catalog_keys.h"

namespace korvel {

// A key repeated in the base gives a row for each entry, and Find gives all of them the same
// translation.
TranslationWorkList::TranslationWorkList(const LanguageCatalog& base,
                                         const LanguageCatalog& translation)
{
    const auto& entries = base.Entries();
    rows_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        rows_.push_back({entries[i].key, base.EntryText(i),
                         translation.Find(entries[i].key).value_or(QString())});
}

int TranslationWorkList::TranslatedCount() const
{
    int n = 0;
    for (const Row& r : rows_)
        n += r.translation.isEmpty() ? 0 : 1;
    return n;
}

QString TranslationWorkList::RowText(int row) const
{
    const QString& base = rows_[row].base;
    const qsizetype lf = base.indexOf(u'\n');
    const QString line = lf < 0 ? base : base.left(lf);
    // A 30-character first line becomes its first 23 characters plus "...", 26 characters in all.
    if (line.size() > kTranslationRowTextLength)
        return line.left(kTranslationRowTextLength - 2) + QStringLiteral("...");
    return line;
}

int TranslationWorkList::RowIcon(int row) const
{
    // The key's kind as an integer; a value of 0 gives -1, and kind k gives 2(k-1), plus one while
    // untranslated.
    const int kind = static_cast<int>(KindOfKey(rows_[row].key));
    if (kind == 0)
        return -1;
    return 2 * (kind - 1) + (HasTranslation(row) ? 0 : 1);
}

QString TranslationWorkList::EditText(int row) const
{
    return HasTranslation(row) ? rows_[row].translation : rows_[row].base;
}

void TranslationWorkList::StoreEdit(int row, const QString& edited)
{
    QString text = edited;
    // Carriage returns are removed before the comparison, so text pasted with CRLF line ends that
    // matches the base still counts as unchanged.
    text.remove(u'\r');
    if (text.trimmed().isEmpty() || text == rows_[row].base)
        text.clear();
    rows_[row].translation = text;
}

LanguageCatalog TranslationWorkList::BuildCatalog() const
{
    LanguageCatalog catalog;
    // Only translated rows are appended, in row order, so the new pool holds no blank texts.
    for (const Row& r : rows_) {
        if (!r.translation.isEmpty())
            catalog.Append(r.key, r.translation);
    }
    return catalog;
}

}  // namespace korvel
