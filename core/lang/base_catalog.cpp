/*
 * Builds the base language catalogue from the built-in menu, dialog and string tables.
 * BuildBaseCatalog drives one BaseCatalogBuilder through menus, dialogs and strings in that order,
 * then takes its catalogue. The order matters because each key is claimed on its first Add, so a
 * later text under the same key is dropped and reported. Every text passes through Add, which
 * checks and appends it, except a repeated control text, which becomes an alias.
 */
#include "core/lang/base_catalog.h"

#include "core/lang/catalog_keys.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_texts.h"
#include "core/resources/menus.h"
#include "core/resources/string_table.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

class BaseCatalogBuilder {
public:
    explicit BaseCatalogBuilder(QStringList* problems)
        : problems_(problems)
    {}

    void AddMenu(int menuId, std::span<const MenuItem> items)
    {
        const std::vector<uint32_t> keys = MenuTableKeys(menuId, items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Separators and popup ends get key 0 and carry no text.
            if (keys[i] != 0)
                Add(keys[i], QString::fromUtf8(items[i].text));
        }
    }

    void AddDialogs()
    {
        const auto captions = DialogCaptionTable();
        const auto controls = ControlTextTable();
        std::vector<int> dialogs;
        for (const DialogCaptionEntry& e : captions)
            dialogs.push_back(e.dialogId);
        for (const ControlTextEntry& e : controls)
            dialogs.push_back(e.dialogId);
        std::sort(dialogs.begin(), dialogs.end());
        // Sorting and removing duplicates gives each dialog exactly once, whether it has a
        // caption, controls or both.
        dialogs.erase(std::unique(dialogs.begin(), dialogs.end()), dialogs.end());

        // Both tables ascend by dialog id, so one pass over the controls serves every dialog.
        std::size_t c = 0;
        for (const int dialogId : dialogs) {
            Add(DialogCaptionKey(dialogId), DialogCaption(dialogId));
            for (; c < controls.size() && controls[c].dialogId == dialogId; ++c)
                AddControl(controls[c]);
        }
    }

    void AddStrings()
    {
        for (const StringEntry& e : StringTable())
            Add(StringKey(e.id), QString::fromUtf8(e.text));
    }

    LanguageCatalog Take() { return std::move(catalog_); }

private:
    void AddControl(const ControlTextEntry& e)
    {
        const QString text = QString::fromUtf8(e.text);
        if (text.isEmpty())
            return;
        const uint32_t key = ControlKey(e.dialogId, e.controlId);
        // The match is on control number and text together: "OK" under control 1 in two dialogs
        // becomes an alias, but the same text under another control number does not.
        const QString sameControl = QString::number(e.controlId) + u'\n' + text;
        const auto first = firstControl_.constFind(sameControl);
        if (first != firstControl_.cend()) {
            // The alias still claims its own key, so a duplicate key is reported here too.
            if (Claim(key))
                catalog_.AppendAlias(key, *first);
            return;
        }
        firstControl_.insert(sameControl, key);
        Add(key, text);
    }

    void Add(uint32_t key, const QString& builtIn)
    {
        if (builtIn.isEmpty() || !Claim(key))
            return;
        // After CatalogText runs, a literal backslash-t could not be told apart from an escaped
        // tab. It is only reported; the text is still added.
        if (builtIn.contains(QLatin1String("\\t")))
            Problem(key, QStringLiteral("holds a backslash and \"t\", which would read as a tab"));
        const QString text = CatalogText(builtIn);
        std::vector<char> ansi(static_cast<std::size_t>(text.size()) + 1);
        QStringToAnsi(text, ansi.data(), ansi.size());
        // A text that changes on the round trip to Windows-1252 and back has lost characters. It
        // is reported but still appended.
        if (AnsiToQString(ansi.data(), ansi.size()) != text)
            Problem(key, QStringLiteral("is not Windows-1252 text"));
        catalog_.Append(key, text);
    }

    bool Claim(uint32_t key)
    {
        if (used_.contains(key)) {
            Problem(key, QStringLiteral("is used twice"));
            return false;
        }
        used_.insert(key);
        return true;
    }

    void Problem(uint32_t key, const QString& what)
    {
        if (problems_)
            problems_->push_back(
                QStringLiteral("key 0x%1 %2").arg(key, 8, 16, QChar(u'0')).arg(what));
    }

    QStringList* problems_;
    LanguageCatalog catalog_;
    QSet<uint32_t> used_;
    QHash<QString, uint32_t> firstControl_;  // "control id\ntext" -> key of its first dialog
};

}  // namespace

QString CatalogText(const QString& builtIn)
{
    QString text = builtIn;
    // A tab is stored as the two characters backslash and "t", so a text "Open", tab, "Ctrl+O" is
    // stored as Open\tCtrl+O.
    text.replace(u'\t', QLatin1String("\\t"));
    return text;
}

LanguageCatalog BuildBaseCatalog(QStringList* problems)
{
    BaseCatalogBuilder builder(problems);
    builder.AddMenu(kMenuMain, MainMenu());
    builder.AddMenu(kMenuCallsContext, CallsContextMenu());
    builder.AddDialogs();
    builder.AddStrings();
    return builder.Take();
}

}  // namespace korvel
