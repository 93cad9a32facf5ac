/*
 * Checks the base language catalogue and the text format that carries translations. The base
 * catalogue is built from the built-in string, dialog caption, control and menu tables, each text
 * stored under a key computed from its ids, with repeated control texts folded into one entry plus
 * aliases. Translation sources are parsed into blocks of a key, its English text and an optional
 * translation. CompileTranslation keeps only translations whose key and English still match the
 * base and that differ from it, and reports the other blocks as warnings. A source written by
 * FormatTranslationSource from a base and a translation must read back to that same translation.
 */
#include "core/lang/base_catalog.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/translation_source.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/dialog_texts.h"
#include "core/resources/menus.h"
#include "core/resources/string_table.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

// The text a key shows through the base catalogue, aliases applied, tab marks as stored.
std::optional<QString> BaseText(const LanguageCatalog& base, uint32_t key)
{
    // Aliases are resolved first, so a key folded into another entry still finds the shared text.
    return base.Find(base.ResolveAlias(key));
}

TEST(BaseCatalog, HoldsEveryBuiltInTextUnderItsKey)
{
    QStringList problems;
    const LanguageCatalog base = BuildBaseCatalog(&problems);
    // Problems found while building are collected into the list, and none are expected.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();

    for (const StringEntry& e : StringTable())
        EXPECT_EQ(CatalogText(QString::fromUtf8(e.text)), BaseText(base, StringKey(e.id))) << e.id;
    for (const DialogCaptionEntry& e : DialogCaptionTable())
        EXPECT_EQ(QString::fromUtf8(e.text), BaseText(base, DialogCaptionKey(e.dialogId)))
            << e.dialogId;
    for (const ControlTextEntry& e : ControlTextTable())
        EXPECT_EQ(QString::fromUtf8(e.text), BaseText(base, ControlKey(e.dialogId, e.controlId)))
            << e.dialogId << "/" << e.controlId;
    const std::pair<int, std::span<const MenuItem>> menus[] = {
        {kMenuMain, MainMenu()}, {kMenuCallsContext, CallsContextMenu()}};
    for (const auto& [menuId, items] : menus) {
        const std::vector<uint32_t> keys = MenuTableKeys(menuId, items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Items with key 0, which are neither popups nor commands, are skipped.
            if (keys[i] != 0) {
                EXPECT_EQ(CatalogText(QString::fromUtf8(items[i].text)), BaseText(base, keys[i]))
                    << items[i].text;
            }
        }
    }
}

TEST(BaseCatalog, RepeatedControlTextIsOneEntryWithAliases)
{
    const LanguageCatalog base = BuildBaseCatalog();
    EXPECT_TRUE(base.Contains(ControlKey(kDlgAbout, kCtlOk)));
    EXPECT_FALSE(base.Contains(ControlKey(kDlgLogin, kCtlOk)));
    // The login dialog's OK button has the same text as About's, so its key is only an alias for
    // About's entry.
    EXPECT_EQ(ControlKey(kDlgAbout, kCtlOk), base.ResolveAlias(ControlKey(kDlgLogin, kCtlOk)));
    // Same words on another control number stay separate.
    EXPECT_TRUE(base.Contains(ControlKey(kDlgPageUDCarrier, kCtlCarrierTotalLabel)));

    std::set<uint32_t> keys;
    // Entry keys are unique, and an alias never points at another alias, so one lookup through
    // ResolveAlias is enough.
    for (const CatalogEntry& e : base.Entries())
        EXPECT_TRUE(keys.insert(e.key).second) << std::hex << e.key;
    for (const CatalogAlias& a : base.Aliases()) {
        EXPECT_FALSE(base.Contains(a.key));
        EXPECT_TRUE(base.Contains(a.target));
    }
}

TEST(BaseCatalog, MenuTabsAreStoredAsBackslashT)
{
    const LanguageCatalog base = BuildBaseCatalog();
    // The key names the main menu, popup counter 1 and command 57601.
    EXPECT_EQ(QStringLiteral("&Open...\\tCtrl+O"), base.Find(MenuItemKey(kMenuMain, 1, 57601)));
    EXPECT_EQ(QStringLiteral("a\\tb\\tc"), CatalogText(QStringLiteral("a\tb\tc")));
}

TEST(TranslationSource, ParsesBlocksAndEscapes)
{
    // A block starts with its kind and ids, followed by an en line and an optional de line of
    // quoted, backslash-escaped text; comment lines, blank lines and CRLF endings are skipped, and
    // tab marks stay as the two characters backslash and t.
    const TranslationSource s = ParseTranslationSource("# comment\n"
                                                       "menu 101 1 57601\n"
                                                       "  en \"&Open...\\tCtrl+O\"\n"
                                                       "  de \"\xC3\x96&ffnen...\\tStrg+O\"\n"
                                                       "\r\n"
                                                       "string 25163\n"
                                                       "en \" - %d files\"\r\n"
                                                       "de \" - %d \\\"Dateien\\\" \\\\ \\n\"\n"
                                                       "caption 202\n"
                                                       "en \"Find\"\n"
                                                       "control 202 6246\n"
                                                       "en \"\"\n"
                                                       "de \"\"\n");
    ASSERT_TRUE(s.errors.isEmpty()) << s.errors.join(u'\n').toStdString();
    // Four blocks: the caption has no de line, and the control has empty texts in both lines.
    ASSERT_EQ(4u, s.entries.size());
    EXPECT_EQ(MenuItemKey(101, 1, 57601), s.entries[0].key);
    EXPECT_EQ(QStringLiteral("&Open...\\tCtrl+O"), s.entries[0].english);
    EXPECT_EQ(QStringLiteral("Ö&ffnen...\\tStrg+O"), s.entries[0].translation);
    EXPECT_EQ(QStringLiteral(" - %d files"), s.entries[1].english);
    EXPECT_EQ(QStringLiteral(" - %d \"Dateien\" \\ \n"), s.entries[1].translation);
    EXPECT_EQ(DialogCaptionKey(202), s.entries[2].key);
    // A block without a de line gets a null translation.
    EXPECT_EQ(QString(), s.entries[2].translation);
    EXPECT_EQ(ControlKey(202, 6246), s.entries[3].key);
}

TEST(TranslationSource, ReportsEachMistakeWithItsLine)
{
    const char* bad[] = {
        "strings 1\nen \"a\"\n",                     // unknown kind
        "control 202\nen \"a\"\n",                   // missing control
        "menu 101 16 0\nen \"a\"\n",                 // popup counter out of range
        "caption 99999\nen \"a\"\n",                 // dialog out of range
        "string 1\nde \"a\"\n",                      // translation first
        "string 1\n",                                // no text at all
        "en \"a\"\n",                                // text outside a block
        "string 1\nen \"a\n",                        // not closed
        "string 1\nen \"a\\q\"\n",                   // unknown escape
        "string 1\nen \"a\" x\n",                    // after the quote
        "string 1\nen \"a\"\nde \"b\"\nfr \"c\"\n",  // three texts
        "string 1\nen \"a\"\nstring 1\nen \"a\"\n",  // same key twice
    };
    for (const char* text : bad) {
        const TranslationSource s = ParseTranslationSource(text);
        // Each source holds exactly one mistake and must give exactly one message, naming its
        // line.
        ASSERT_EQ(1, s.errors.size()) << text;
        EXPECT_TRUE(s.errors[0].startsWith(QStringLiteral("line "))) << text;
    }
}

TEST(TranslationSource, SourceWrittenFromACatalogueReadsBack)
{
    const LanguageCatalog base = BuildBaseCatalog();
    LanguageCatalog tr;
    // One translated string; every other base entry stays without a translation.
    tr.Append(StringKey(25163), QStringLiteral(" - %d \"Dateien\"\n\\"));
    const TranslationSource s =
        ParseTranslationSource(FormatTranslationSource(base, tr, QStringLiteral("de")));
    ASSERT_TRUE(s.errors.isEmpty()) << s.errors.join(u'\n').toStdString();
    // The written source has one block per base entry, in the base's order, with the base's
    // English text.
    ASSERT_EQ(base.EntryCount(), s.entries.size());
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        EXPECT_EQ(base.Entries()[i].key, s.entries[i].key);
        EXPECT_EQ(base.EntryText(i), s.entries[i].english);
    }
    QStringList warnings;
    const LanguageCatalog compiled = CompileTranslation(base, s, &warnings);
    // Compiling the written source gives the translation back byte for byte, escaped quotes,
    // newline and backslash included.
    EXPECT_EQ(tr.ToBytes(), compiled.ToBytes());
    EXPECT_TRUE(warnings.isEmpty());  // a block without a translation is no omission
}

TEST(TranslationSource, CompileSkipsStaleUnknownAndUnchangedTexts)
{
    LanguageCatalog base;
    base.Append(StringKey(1), QStringLiteral("One"));
    base.Append(StringKey(2), QStringLiteral("Two"));
    base.Append(StringKey(3), QStringLiteral("Three"));
    base.Append(StringKey(4), QStringLiteral("Four"));
    const TranslationSource s =
        ParseTranslationSource("string 4\nen \"Four\"\nde \"Vier\"\n"
                               "string 1\nen \"One\"\nde \"One\"\n"  // same as the base: not stored
                               "string 2\nen \"Too\"\nde \"Zwei\"\n"     // English changed since
                               "string 9\nen \"Nine\"\nde \"Neun\"\n");  // not in the base
    QStringList warnings;
    const LanguageCatalog c = CompileTranslation(base, s, &warnings);
    // Only string 4 is stored, since string 1's translation equals its base text.
    ASSERT_EQ(1u, c.EntryCount());
    EXPECT_EQ(QStringLiteral("Vier"), c.Find(StringKey(4)));
    EXPECT_EQ(3, warnings.size());  // 2 stale, 3 missing, 9 unknown
}

// The German source in the repository: one block for every base text, with the English
// wording the program has today.
TEST(GermanTranslation, CoversEveryBaseTextWithCurrentEnglish)
{
    // The data file is found relative to this source file through __FILE__, so the test does not
    // depend on the working directory.
    const QString path = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                         QStringLiteral("/../../../data/lang/Deutsch.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const TranslationSource source = ParseTranslationSource(file.readAll());
    ASSERT_TRUE(source.errors.isEmpty()) << source.errors.join(u'\n').toStdString();

    const LanguageCatalog base = BuildBaseCatalog();
    QStringList warnings;
    const LanguageCatalog german = CompileTranslation(base, source, &warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    // Texts that match the English are not stored, so the count only has to pass three quarters of
    // the base.
    EXPECT_GT(german.EntryCount(), base.EntryCount() * 3 / 4);
    EXPECT_EQ(QStringLiteral("&Datei"), german.Find(MenuItemKey(kMenuMain, 1, 0)));
    EXPECT_EQ(QStringLiteral("Gewählte Nummer suchen"),
              german.Find(DialogCaptionKey(kDlgFindNumber)));
}

}  // namespace
}  // namespace korvel
