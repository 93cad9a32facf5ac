/*
 * Tests the translation editor, reached through the new-translation and edit-translation commands.
 * The fixture writes the base catalogue and a Deutsch.lng with one entry into the home folder,
 * then initialises translations from that folder. RunEditor scripts the modal editor, edits it and
 * accepts it, then answers an optional next dialog; its return value shows whether that next
 * dialog appeared. The checks cover the saved file, the translation in force afterwards, errors
 * sent to the notifier and the selected language. The last test builds an editor directly to check
 * filtering and search.
 */
#include "core/lang/base_catalog.h"
#include "core/lang/catalog_keys.h"
#include "core/lang/translations.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/lang/translation_editor.h"
#include "ui/shell/command_set.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace korvel {
namespace {

// A home with the base catalogue and a German translation of the date column's title.
class GuiTranslationEditor : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        // Save returns 0 on success; both catalogue files must exist before InitTranslations reads
        // the folder.
        ASSERT_EQ(0, BuildBaseCatalog().Save(Path("korvel.lna")));
        LanguageCatalog german;
        german.Append(StringKey(kStrColDate), QStringLiteral("Datum"));
        ASSERT_EQ(0, german.Save(Path("Deutsch.lng")));
        ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    }
    void TearDown() override
    {
        test::GuiTest::TearDown();
        // Translation state is global, so it is reset after each test.
        ResetTranslations();
    }

    // Searches the editor's rows for a key; when no row has it, the test gets a failure and -1.
    static int RowOf(const TranslationEditor& editor, uint32_t key)
    {
        for (int row = 0; row < editor.Rows().RowCount(); ++row)
            if (editor.Rows().Key(row) == key)
                return row;
        ADD_FAILURE() << "no row for key " << key;
        return -1;
    }

    LanguageCatalog LoadLanguage(const char* name) const
    {
        LanguageCatalog catalog;
        // A load error is recorded, but a catalogue is still returned so the caller can go on
        // checking.
        EXPECT_EQ(0, catalog.Load(Path(name)));
        return catalog;
    }

    QStringList LanguageFiles() const
    {
        // Only *.lng files are listed, sorted by name, so comparisons are independent of directory
        // order.
        return QDir(dir_.path()).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
    }

    // Runs a translation command with the editor answered by `edit` and then accepted, and
    // `next` for the dialog after it; returns how many of the two were not shown.
    size_t RunEditor(int commandId, std::function<void(TranslationEditor*)> edit,
                     test::ModalScript::Step next = {})
    {
        test::ModalScript script;
        script.Then(test::ModalScript::On<TranslationEditor>([edit](TranslationEditor* editor) {
            edit(editor);
            editor->accept();
        }));
        if (next)
            script.Then(std::move(next));
        Frame().RunCommand(commandId);
        // The count is 0 when every step ran; it is 1 when the editor ran but the following dialog
        // never appeared.
        return script.Pending();
    }
};

TEST_F(GuiTranslationEditor, EditingARowAndResettingAnotherIsSavedUnderTheCurrentName)
{
    CMainFrame& f = Frame();
    // The second language entry is Deutsch, as the check below confirms.
    f.Commands()->Action(kCmdLanguageFirst + 1)->trigger();
    ASSERT_EQ(QStringLiteral("Deutsch"), CurrentLanguageName());
    ASSERT_TRUE(f.Commands()->Action(kCmdEditTranslation)->isEnabled());

    EXPECT_EQ(0u, RunEditor(kCmdEditTranslation, [](TranslationEditor* editor) {
                  editor->SelectRow(RowOf(*editor, StringKey(kStrColDate)));
                  EXPECT_EQ(QStringLiteral("Datum"), editor->TranslationBox()->toPlainText());
                  // Resetting removes the date entry: the saved file no longer contains it, and
                  // Translate falls back to the base "Date".
                  editor->ResetButton()->click();
                  // Reset shows the base text again.
                  EXPECT_EQ(editor->OriginalBox()->toPlainText(),
                            editor->TranslationBox()->toPlainText());
                  editor->SelectRow(RowOf(*editor, StringKey(kStrColTime)));
                  // A CRLF typed into the box is saved and served as a plain LF.
                  editor->TranslationBox()->setPlainText(QStringLiteral("Zeit\r\nzwei"));
              }));
    EXPECT_TRUE(notifier_.messages.empty());

    const LanguageCatalog saved = LoadLanguage("Deutsch.lng");
    EXPECT_EQ(QStringLiteral("Zeit\nzwei"), saved.Find(StringKey(kStrColTime)));
    EXPECT_FALSE(saved.Contains(StringKey(kStrColDate)));
    // The edit is current at once: the list shows it without a restart.
    EXPECT_EQ(QStringLiteral("Zeit\nzwei"), Translate(StringKey(kStrColTime)));
    EXPECT_EQ(QStringLiteral("Date"), Translate(StringKey(kStrColDate)));
}

TEST_F(GuiTranslationEditor, AFailedSaveIsReportedAndTheEditStaysCurrent)
{
    CMainFrame& f = Frame();
    f.Commands()->Action(kCmdLanguageFirst + 1)->trigger();
    // Nothing can be written where a folder stands.
    ASSERT_TRUE(QFile::remove(Path("Deutsch.lng")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Deutsch.lng")));
    EXPECT_EQ(0u, RunEditor(kCmdEditTranslation, [](TranslationEditor* editor) {
                  editor->SelectRow(RowOf(*editor, StringKey(kStrColTime)));
                  editor->TranslationBox()->setPlainText(QStringLiteral("Uhrzeit"));
              }));
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier_.messages.front().id);
    EXPECT_TRUE(QFileInfo(Path("Deutsch.lng")).isDir());
    // Although the save failed, the edit is in force: Translate and the list's column 1 header
    // both show it.
    EXPECT_EQ(QStringLiteral("Uhrzeit"), Translate(StringKey(kStrColTime)));
    EXPECT_EQ(QStringLiteral("Uhrzeit"),
              test::ListModelOf(f)->headerData(1, Qt::Horizontal).toString());
}

TEST_F(GuiTranslationEditor, CancelChangesNothing)
{
    CMainFrame& f = Frame();
    f.Commands()->Action(kCmdLanguageFirst + 1)->trigger();
    // The catalogue's bytes are taken before the editor opens and compared after reject.
    const QByteArray before = LoadLanguage("Deutsch.lng").ToBytes();
    test::ModalScript script;
    script.Then(test::ModalScript::On<TranslationEditor>([](TranslationEditor* editor) {
        editor->SelectRow(RowOf(*editor, StringKey(kStrColDate)));
        editor->ResetButton()->click();
        editor->reject();
    }));
    f.RunCommand(kCmdEditTranslation);
    EXPECT_EQ(before, LoadLanguage("Deutsch.lng").ToBytes());
    EXPECT_EQ(QStringLiteral("Datum"), Translate(StringKey(kStrColDate)));
}

TEST_F(GuiTranslationEditor, ANewTranslationWithNoTranslatedRowIsNotSavedAndAsksForNoFile)
{
    // A new translation whose only edit equals the base text counts as untranslated, so no file
    // dialog follows: that step stays pending, no file is added and language 0 stays current.
    const size_t notShown = RunEditor(
        kCmdNewTranslation,
        [](TranslationEditor* editor) {
            // Typing the base wording back is no translation either.
            editor->SelectRow(0);
            editor->TranslationBox()->setPlainText(editor->OriginalBox()->toPlainText());
        },
        [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(1u, notShown) << "a dialog followed the editor";
    EXPECT_EQ(QStringList{QStringLiteral("Deutsch.lng")}, LanguageFiles());
    EXPECT_EQ(0, CurrentLanguage());
}

TEST_F(GuiTranslationEditor, ANewTranslationIsSavedUnderItsPlainNameAndBecomesCurrent)
{
    // Pairs a file name chosen in the dialog with the language name expected from it and whether
    // the save should succeed.
    struct Case {
        const char* chosen;  // in the file dialog, relative to the home folder
        const char* language;
        bool saved;
    };
    const Case cases[] = {
        {"Test", "Test", true},
        {"Test.lng", "Test", true},
        // The folder the dialog went to is not used: translations live in the home folder.
        {"Calls/Elsewhere.lng", "Elsewhere", true},
        {"...lng", "..", false},
        {".lng", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each case starts from Deutsch.lng alone, a reread language list, language 0 selected and
        // no messages.
        for (const QString& file : LanguageFiles())
            if (file != u"Deutsch.lng")
                QFile::remove(dir_.filePath(file));
        ReadLanguageList();
        SelectLanguage(0);
        notifier_.messages.clear();
        ASSERT_EQ(0u, RunEditor(
                          kCmdNewTranslation,
                          [](TranslationEditor* editor) {
                              editor->SelectRow(RowOf(*editor, StringKey(kStrColDate)));
                              editor->TranslationBox()->setPlainText(QStringLiteral("Tag"));
                          },
                          test::ModalScript::On<QFileDialog>([&](QFileDialog* dialog) {
                              dialog->selectFile(dir_.filePath(QString::fromLatin1(c.chosen)));
                              static_cast<QDialog*>(dialog)->accept();
                          })));

        const QString language = QString::fromLatin1(c.language);
        const QString file = language + QStringLiteral(".lng");
        EXPECT_EQ(c.saved, LanguageFiles().contains(file));
        // A refused name gives exactly one message and leaves language 0 current.
        EXPECT_EQ(c.saved ? 0u : 1u, notifier_.messages.size());
        if (!c.saved) {
            EXPECT_EQ(kStrErrorSavingFile, notifier_.messages.front().id);
            EXPECT_EQ(0, CurrentLanguage());
            continue;
        }
        // The saved file holds the entry; the language becomes current, its menu entry is checked
        // and the list's column 0 header shows it at once.
        EXPECT_EQ(QStringLiteral("Tag"),
                  LoadLanguage(file.toLatin1()).Find(StringKey(kStrColDate)));
        EXPECT_EQ(language, CurrentLanguageName());
        QAction* entry = nullptr;
        for (QAction* a : Frame().Commands()->LanguageMenu()->actions())
            if (a->text() == language)
                entry = a;
        ASSERT_NE(nullptr, entry);
        EXPECT_TRUE(entry->isChecked());
        EXPECT_EQ(QStringLiteral("Tag"),
                  test::ListModelOf(Frame())->headerData(0, Qt::Horizontal).toString());
    }
}

// The editor alone: the filter and the search narrow the list; an edit is kept across them.
TEST_F(GuiTranslationEditor, FilterAndSearchNarrowTheRowsAndKeepTheEdit)
{
    SelectLanguage(1);
    // Built directly on the base catalogue and the Deutsch translation, so no modal step is
    // involved.
    TranslationEditor editor(BaseCatalog(), CurrentTranslation());
    // There is one row per base entry, all of them are listed, and row 0 starts current.
    const int all = editor.Rows().RowCount();
    ASSERT_EQ(static_cast<int>(BaseCatalog().EntryCount()), all);
    EXPECT_EQ(all, editor.List()->model()->rowCount());
    EXPECT_EQ(0, editor.CurrentRow());

    const int date = RowOf(editor, StringKey(kStrColDate));
    const int time = RowOf(editor, StringKey(kStrColTime));
    editor.SelectRow(time);
    editor.TranslationBox()->setPlainText(QStringLiteral("Uhrzeit"));
    // The time edit is stored before the filter applies, so both translated rows, date and time,
    // drop out of the list.
    editor.UntranslatedOnlyBox()->setChecked(true);
    // The edit was stored before the list changed: both translated rows are gone.
    EXPECT_EQ(all - 2, editor.List()->model()->rowCount());
    EXPECT_NE(date, editor.CurrentRow());
    EXPECT_NE(time, editor.CurrentRow());
    EXPECT_EQ(QStringLiteral("Uhrzeit"), editor.Rows().Translation(time));

    editor.UntranslatedOnlyBox()->setChecked(false);
    // Base text or translation, in any case.
    editor.SearchBox()->setText(QStringLiteral("UHRZ"));
    ASSERT_EQ(1, editor.List()->model()->rowCount());
    EXPECT_EQ(time, editor.CurrentRow());
    EXPECT_EQ(QStringLiteral("Uhrzeit"), editor.TranslationBox()->toPlainText());
    // With no match there is no current row, and the text box and reset button are disabled.
    editor.SearchBox()->setText(QStringLiteral("no text has this"));
    EXPECT_EQ(0, editor.List()->model()->rowCount());
    EXPECT_EQ(-1, editor.CurrentRow());
    EXPECT_FALSE(editor.TranslationBox()->isEnabled());
    EXPECT_FALSE(editor.ResetButton()->isEnabled());
}

}  // namespace
}  // namespace korvel
