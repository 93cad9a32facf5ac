/*
 * Tests the translation module's shared state. InitTranslations takes a home folder and a profile,
 * loads korvel.lna as the base catalogue, and lists the *.lng files as languages after English at
 * index 0. It then selects the language named under Language in section Korvel. Text lookups try
 * the current translation, then the base, then the built-in text, with aliases and the \t mark
 * handled for every language. Selecting, adding or editing a translation updates this state and
 * the profile.
 */
#include "core/lang/translations.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/command_text.h"
#include "core/lang/dialog_text.h"
#include "core/lang/text.h"
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

const uint32_t kOpen = MenuItemKey(101, 1, kCmdOpen);

// A home folder with a small base catalogue; translations are added per test.
class TranslationsTest : public ::testing::Test {
protected:
    // The profile and korvel.lna live in the temporary folder that InitTranslations is given; the
    // login OK control is an alias of the find-number OK control.
    void SetUp() override
    {
        profile_.Open(Path(QStringLiteral("korvel.ini")));
        base_.Append(StringKey(kStrColDate), QStringLiteral("Date"));
        base_.Append(StringKey(kStrColTime), QStringLiteral("Time"));
        // The base stores a backslash and a t as two characters; Translate returns a real tab in
        // their place.
        base_.Append(kOpen, QStringLiteral("&Open...\\tCtrl+O"));
        base_.Append(ControlKey(kDlgFindNumber, kCtlOk), QStringLiteral("OK"));
        base_.AppendAlias(ControlKey(kDlgLogin, kCtlOk), ControlKey(kDlgFindNumber, kCtlOk));
        WriteBase();
    }
    // The translation state outlives a single test, so it is reset after each one.
    void TearDown() override { ResetTranslations(); }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    void WriteBase() { ASSERT_EQ(0, base_.Save(Path(QStringLiteral("korvel.lna")))); }

    void WriteLanguage(const QString& name,
                       std::initializer_list<std::pair<uint32_t, const char*>> texts)
    {
        LanguageCatalog c;
        for (const auto& [key, text] : texts)
            c.Append(key, QString::fromUtf8(text));
        ASSERT_EQ(0, c.Save(Path(name + QStringLiteral(".lng"))));
    }

    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString ProfileLanguage() const
    {
        return Profile(profile_.Path())
            .GetString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                       QStringLiteral("<none>"));
    }

    QTemporaryDir dir_;
    Profile profile_;
    LanguageCatalog base_;
    test::RecordingNotifier notifier_;
};

TEST_F(TranslationsTest, MissingKeysFallBackFromTranslationToBaseToBuiltIn)
{
    WriteLanguage(QStringLiteral("Deutsch"), {{StringKey(kStrColDate), "Datum"}});
    profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                         QStringLiteral("Deutsch"));
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));

    // With English and one language file, Deutsch is index 1.
    EXPECT_EQ(1, CurrentLanguage());
    EXPECT_EQ(QStringLiteral("Datum"), LoadText(kStrColDate));
    EXPECT_EQ(QStringLiteral("Time"), LoadText(kStrColTime));    // from the base
    EXPECT_EQ(BuiltInText(kStrColCost), LoadText(kStrColCost));  // built in
    // Neither catalogue has the cost column, so Translate gives a false result and LoadText falls
    // back to the built-in text.
    EXPECT_FALSE(Translate(StringKey(kStrColCost)));

    // English: the base texts again.
    EXPECT_TRUE(SelectLanguage(0));
    EXPECT_EQ(QStringLiteral("Date"), LoadText(kStrColDate));
    // Choosing English stores an empty language name.
    EXPECT_EQ(QString(), ProfileLanguage());
}

TEST_F(TranslationsTest, AliasesAndTabMarksApplyToEveryLanguage)
{
    WriteLanguage(QStringLiteral("Deutsch"),
                  {{ControlKey(kDlgFindNumber, kCtlOk), "Gut"}, {kOpen, "Ö&ffnen...\\tStrg+O"}});
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    // English is current, so the alias reaches the base's OK and the base's \t mark becomes a tab.
    EXPECT_EQ(QStringLiteral("OK"), Translate(ControlKey(kDlgLogin, kCtlOk)));
    EXPECT_EQ(QStringLiteral("&Open...\tCtrl+O"), Translate(kOpen));

    ASSERT_TRUE(SelectLanguage(1));
    // The alias is also resolved inside Deutsch, which holds only the find-number key.
    EXPECT_EQ(QStringLiteral("Gut"), Translate(ControlKey(kDlgLogin, kCtlOk)));
    EXPECT_EQ(QStringLiteral("Gut"), DialogControlText(kDlgLogin, kCtlOk));
    EXPECT_EQ(QStringLiteral("Ö&ffnen...\tStrg+O"), Translate(kOpen));
    // Neither catalogue has the caption: the built-in wording.
    EXPECT_EQ(QStringLiteral("Login"), DialogCaptionText(kDlgLogin));
}

TEST_F(TranslationsTest, NoOrCorruptBaseLeavesEveryTextBuiltIn)
{
    WriteLanguage(QStringLiteral("Deutsch"), {{StringKey(kStrColDate), "Datum"}});
    profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                         QStringLiteral("Deutsch"));

    // Eight bytes are short of the 64-byte header, so the base is corrupt.
    WriteFile(QStringLiteral("korvel.lna"), QByteArray("LANG\x05\0\0\0", 8));
    EXPECT_EQ(2, InitTranslations(dir_.path(), profile_));
    EXPECT_FALSE(TranslationsAvailable());
    EXPECT_EQ(QStringLiteral("Date"), LoadText(kStrColDate));
    // Without a base, no language can be chosen or added, even though Deutsch.lng exists.
    EXPECT_FALSE(SelectLanguage(1));
    EXPECT_FALSE(CanAddTranslation());

    QFile::remove(Path(QStringLiteral("korvel.lna")));
    // A missing base gives 1 instead of 2, and the profile's choice is left alone.
    EXPECT_EQ(1, InitTranslations(dir_.path(), profile_));
    EXPECT_FALSE(Translate(StringKey(kStrColDate)));
    EXPECT_EQ(QStringLiteral("Deutsch"), ProfileLanguage());  // untouched
}

TEST_F(TranslationsTest, ElevenLanguagesListedTenInTheMenuAndTheLastCanBeCurrent)
{
    for (int i = 1; i <= 11; ++i)
        WriteLanguage(QStringLiteral("Lang%1").arg(i, 2, 10, QChar(u'0')),
                      {{StringKey(kStrColDate), "d"}});
    // Only names ending in .lng count, so the list holds just the eleven LangNN files.
    WriteFile(QStringLiteral("notes.txt"), "x");
    WriteFile(QStringLiteral("Upper.LNG"), "x");  // the extension is matched as written
    // The profile holds the name in lower case; it still matches Lang11, and the profile is
    // rewritten with the file's spelling.
    profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                         QStringLiteral("lang11"));
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));

    ASSERT_EQ(11, LanguageList().size());
    EXPECT_EQ(QStringLiteral("Lang01"), LanguageList().front());
    // The menu count stops at kMaxLanguageEntries, although English and eleven languages exist,
    // and index 11 can still be the current language.
    EXPECT_EQ(kMaxLanguageEntries, LanguageMenuCount());
    EXPECT_EQ(11, CurrentLanguage());
    EXPECT_EQ(QStringLiteral("Lang11"), CurrentLanguageName());
    EXPECT_EQ(QStringLiteral("Lang11"), ProfileLanguage());

    EXPECT_EQ(QStringLiteral("English"), LanguageName(0));
    EXPECT_EQ(QStringLiteral("Lang11"), LanguageName(11));
    // Index 12 is past the list, 11 is already current and -1 is before the list, so each of these
    // calls returns false.
    EXPECT_FALSE(LanguageName(12));
    EXPECT_FALSE(SelectLanguage(12));
    EXPECT_FALSE(SelectLanguage(11));  // already current
    EXPECT_FALSE(SelectLanguage(-1));
    EXPECT_TRUE(SelectLanguage(3));
    EXPECT_EQ(QStringLiteral("Lang03"), ProfileLanguage());
}

TEST_F(TranslationsTest, FewLanguagesFillTheMenuOnlyThatFar)
{
    WriteLanguage(QStringLiteral("Deutsch"), {{StringKey(kStrColDate), "Datum"}});
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    // English plus Deutsch gives two menu entries.
    EXPECT_EQ(2, LanguageMenuCount());
    EXPECT_EQ(0, CurrentLanguage());
    // English is current, and English cannot be edited.
    EXPECT_FALSE(CanEditCurrentTranslation());
}

TEST_F(TranslationsTest, UnknownMissingOrCorruptLanguageSelectsEnglishAndClearsTheProfile)
{
    // Seventy bytes of 'x' are long enough for a header but lack the LANG magic.
    WriteFile(QStringLiteral("Broken.lng"), QByteArray(70, 'x'));
    const char* names[] = {"Klingon", "Broken"};
    for (const char* name : names) {
        profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                             QString::fromLatin1(name));
        ASSERT_EQ(0, InitTranslations(dir_.path(), profile_)) << name;
        // A name with no file and a corrupt file both still return 0, fall back to English and
        // clear the profile entry.
        EXPECT_EQ(0, CurrentLanguage()) << name;
        EXPECT_EQ(QString(), ProfileLanguage()) << name;
        EXPECT_EQ(QStringLiteral("Date"), LoadText(kStrColDate)) << name;
        EXPECT_TRUE(notifier_.messages.empty());
    }
}

TEST_F(TranslationsTest, HelpFolderOfTheLanguageWhenItExistsElseEnglish)
{
    WriteLanguage(QStringLiteral("Deutsch"), {{StringKey(kStrColDate), "Datum"}});
    WriteLanguage(QStringLiteral("Dansk"), {{StringKey(kStrColDate), "Dato"}});
    // Help/Deutsch gets one page; Dansk has no help folder at all.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Help/Deutsch")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Help/English")));
    WriteFile(QStringLiteral("Help/Deutsch/8198.html"), "x");
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));

    const QString help = dir_.path() + QStringLiteral("/Help/");
    // With no language in the profile, English is current.
    EXPECT_EQ(help + QStringLiteral("English"), HelpFolder());
    SelectLanguageByName(QStringLiteral("Dansk"));
    // Dansk has no help folder, so the English one is used.
    EXPECT_EQ(help + QStringLiteral("English"), HelpFolder());
    SelectLanguageByName(QStringLiteral("Deutsch"));
    EXPECT_EQ(help + QStringLiteral("Deutsch"), HelpFolder());
    EXPECT_EQ(help + QStringLiteral("Deutsch/8198.html"), HelpPagePath(8198));
    // The Deutsch folder lacks this page, so its index.html stands in.
    EXPECT_EQ(help + QStringLiteral("Deutsch/index.html"), HelpPagePath(8199));    // no page
    EXPECT_EQ(help + QStringLiteral("Deutsch/index.html"), HelpPagePath(0x3000));  // not a context
}

TEST_F(TranslationsTest, EditedTranslationIsCurrentAtOnceAndSaved)
{
    WriteLanguage(QStringLiteral("Deutsch"), {{StringKey(kStrColDate), "Datum"}});
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    EXPECT_FALSE(ApplyEditedTranslation(LanguageCatalog(), notifier_));  // English is not editable
    // Language names match without regard to case.
    SelectLanguageByName(QStringLiteral("deutsch"));
    ASSERT_TRUE(CanEditCurrentTranslation());

    LanguageCatalog edited;
    edited.Append(StringKey(kStrColTime), QStringLiteral("Uhrzeit"));
    // The edit takes effect at once and replaces Deutsch's texts: Datum is gone, so the date text
    // now comes from the base.
    EXPECT_TRUE(ApplyEditedTranslation(edited, notifier_));
    EXPECT_EQ(QStringLiteral("Uhrzeit"), LoadText(kStrColTime));
    EXPECT_EQ(QStringLiteral("Date"), LoadText(kStrColDate));
    LanguageCatalog onDisk;
    // The edited catalogue is also on disk as Deutsch.lng.
    ASSERT_EQ(0, onDisk.Load(Path(QStringLiteral("Deutsch.lng"))));
    EXPECT_EQ(QStringLiteral("Uhrzeit"), onDisk.Find(StringKey(kStrColTime)));
}

TEST_F(TranslationsTest, NewTranslationIsSavedListedAndSelected)
{
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    // An empty catalogue is refused and no file is written.
    EXPECT_FALSE(AddTranslation(LanguageCatalog(), QStringLiteral("Leer"), notifier_));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Leer.lng"))));

    LanguageCatalog fresh;
    fresh.Append(StringKey(kStrColDate), QStringLiteral("Fecha"));
    // The name is the file name without its folder and extension, here Español.
    const QString name = TranslationNameFromPath(QStringLiteral("/elsewhere/Español.lng"));
    ASSERT_TRUE(AddTranslation(fresh, name, notifier_));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Español.lng"))));
    EXPECT_EQ(QStringList{QStringLiteral("Español")}, LanguageList());
    // Adding also selects the new language and records it in the profile.
    EXPECT_EQ(1, CurrentLanguage());
    EXPECT_EQ(QStringLiteral("Fecha"), LoadText(kStrColDate));
    EXPECT_EQ(QStringLiteral("Español"), ProfileLanguage());
}

TEST_F(TranslationsTest, SaveFailureShowsErrorSavingFileWithThePath)
{
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    LanguageCatalog c;
    c.Append(StringKey(kStrColDate), QStringLiteral("x"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Taken.lng")));  // a folder in the way
    EXPECT_FALSE(AddTranslation(c, QStringLiteral("Taken"), notifier_));
    // A name that would leave the home folder is refused, and no file appears outside it.
    EXPECT_FALSE(SaveTranslation(c, QStringLiteral("../outside"), notifier_));
    EXPECT_FALSE(QFile::exists(dir_.path() + QStringLiteral("/../outside.lng")));
    // Both failures send a message; the first carries the native path of Taken.lng.
    ASSERT_EQ(2u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier_.messages[0].id);
    EXPECT_EQ(QStringList{QDir::toNativeSeparators(Path(QStringLiteral("Taken.lng")))},
              notifier_.messages[0].args);
    // The failed add leaves English current.
    EXPECT_EQ(0, CurrentLanguage());
}

TEST_F(TranslationsTest, FormatTextAndCommandTextsGoThroughTheTranslation)
{
    WriteLanguage(QStringLiteral("Deutsch"),
                  {{StringKey(kStrErrorSavingFile), "Fehler!\n\n%1 (%2)"},
                   {StringKey(kCmdOpen), "Öffnen\nÖffnen"},
                   {StringKey(kCmdExport), "Exportieren"}});
    profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                         QStringLiteral("Deutsch"));
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));

    // %2 has no argument and becomes empty.
    EXPECT_EQ(QStringLiteral("Fehler!\n\n/a/b ()"),
              FormatText(kStrErrorSavingFile, {QStringLiteral("/a/b")}));
    // A command text is a prompt, a line feed, then a tooltip; each part is returned on its own.
    EXPECT_EQ(QStringLiteral("Öffnen"), CommandPrompt(kCmdOpen));
    EXPECT_EQ(QStringLiteral("Öffnen"), CommandTooltip(kCmdOpen));
    EXPECT_EQ(QStringLiteral("Exportieren"), CommandPrompt(kCmdExport));
    // With no line feed, the text is only a prompt.
    EXPECT_EQ(QString(), CommandTooltip(kCmdExport));
}

TEST_F(TranslationsTest, LongTooltipIsCut)
{
    const std::string longText = "Prompt\n" + std::string(200, 'x');
    WriteLanguage(QStringLiteral("Deutsch"), {{StringKey(kCmdOpen), longText.c_str()}});
    profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                         QStringLiteral("Deutsch"));
    ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    // The 200 x's after the line feed are cut to kMaxTooltipLength.
    EXPECT_EQ(kMaxTooltipLength, CommandTooltip(kCmdOpen).size());
}

}  // namespace
}  // namespace korvel
