/*
 * Checks with a real main window that choosing a language in the language popup retranslates
 * menus, command tips, list column titles, the idle prompt and the status panes, and that an open
 * help window moves to the chosen language's pages. SetUp saves the base catalogue and a German
 * catalogue that holds only a few keys, then initialises translations from the test directory, so
 * every other text must fall back to the base catalogue. TearDown deletes any help window, then
 * runs the base teardown, and resets the global translations last.
 */
#include "core/lang/base_catalog.h"
#include "core/lang/catalog_keys.h"
#include "core/lang/translations.h"
#include "core/resources/command_ids.h"
#include "core/resources/menus.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/lang/help_window.h"
#include "ui/shell/command_rules.h"
#include "ui/shell/command_set.h"
#include "ui/shell/status_panes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace korvel {
namespace {

// A home with the base catalogue and a German translation of a few texts.
class GuiLanguages : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        // The base catalogue is saved as korvel.lna next to Deutsch.lng. A nonzero result stops
        // SetUp before translations are initialised.
        ASSERT_EQ(0, BuildBaseCatalog().Save(Path("korvel.lna")));
        LanguageCatalog german;
        german.Append(MenuItemKey(kMenuMain, 1, 0), QStringLiteral("&Datei"));
        german.Append(MenuItemKey(kMenuMain, 1, kCmdOpen),
                      QStringLiteral("\u00d6&ffnen...\\tCtrl+O"));
        german.Append(StringKey(kStrColDate), QStringLiteral("Datum"));
        german.Append(StringKey(kStrIdlePrompt), QStringLiteral("F1 f\u00fcr Hilfe"));
        // %s receives the call count, so an empty list shows "0 Anrufe".
        german.Append(StringKey(kStrCallCountFormat), QStringLiteral("%s Anrufe"));
        // A command string holds the status tip and the tooltip, separated by a newline. Only the
        // part after the newline is expected as the tooltip.
        german.Append(StringKey(kCmdOpen), QStringLiteral("Anrufdateien \u00f6ffnen\n\u00d6ffnen"));
        ASSERT_EQ(0, german.Save(Path("Deutsch.lng")));
        // Runs only after both catalogues are on disk, so the directory scan finds English and
        // Deutsch.
        ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    }
    void TearDown() override
    {
        delete CurrentHelpWindow();
        test::GuiTest::TearDown();
        ResetTranslations();
    }
};

TEST_F(GuiLanguages, TheLanguagePopupSwitchesMenusColumnsPromptsAndPanes)
{
    CMainFrame& f = Frame();
    CommandSet& commands = *f.Commands();
    ASSERT_NE(nullptr, commands.LanguageMenu());
    QAction* english = commands.Action(kCmdLanguageFirst);
    // Language actions are numbered from kCmdLanguageFirst: English first, then Deutsch, as the
    // text checks below confirm.
    QAction* german = commands.Action(kCmdLanguageFirst + 1);
    ASSERT_TRUE(english && german);
    EXPECT_EQ(QStringLiteral("English"), english->text());
    EXPECT_EQ(QStringLiteral("Deutsch"), german->text());
    EXPECT_TRUE(english->isChecked());
    // Editing a translation stays off while the base language is active. It turns on once German
    // is chosen.
    EXPECT_FALSE(commands.Action(kCmdEditTranslation)->isEnabled());

    german->trigger();
    EXPECT_TRUE(commands.Action(kCmdLanguageFirst + 1)->isChecked());
    EXPECT_EQ(QStringLiteral("&Datei"), commands.TopMenu(0)->title());
    // The escaped tab from the catalogue arrives as a real tab in the action text.
    EXPECT_EQ(QStringLiteral("\u00d6&ffnen...\tCtrl+O"), commands.Action(kCmdOpen)->text());
    EXPECT_EQ(QStringLiteral("\u00d6ffnen"), commands.Action(kCmdOpen)->toolTip());
    EXPECT_EQ(QStringLiteral("Datum"),
              test::ListModelOf(f)->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("F1 f\u00fcr Hilfe"), f.Panes()->StatusText());
    // The call-count pane is rebuilt from the translated format, not kept from the English text.
    EXPECT_EQ(QStringLiteral("0 Anrufe"), f.Panes()->PaneText(kStrPaneCallCount));
    // Texts the translation lacks come from the base catalogue.
    EXPECT_EQ(QStringLiteral("&Close"), commands.Action(kCmdClose)->text());
    EXPECT_TRUE(commands.Action(kCmdEditTranslation)->isEnabled());

    // Choosing the first language again restores the base texts in menus, headers and panes.
    commands.Action(kCmdLanguageFirst)->trigger();
    EXPECT_EQ(QStringLiteral("&File"), commands.TopMenu(0)->title());
    EXPECT_EQ(QStringLiteral("Date"),
              test::ListModelOf(f)->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("0 calls"), f.Panes()->PaneText(kStrPaneCallCount));
}

TEST_F(GuiLanguages, TheOpenHelpWindowFollowsTheLanguage)
{
    // Writes a minimal index page for each language under Help/<language>/, so the help window has
    // a page in both languages.
    for (const char* language : {"English", "Deutsch"}) {
        const QString page =
            Path("Help") + QStringLiteral("/%1/index.html").arg(QLatin1String(language));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(page).absolutePath()));
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArrayLiteral("<html><head><title>") + language + "</title></head></html>");
    }
    CommandSet& commands = *Frame().Commands();
    commands.Action(kCmdHelpTopics)->trigger();
    HelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(nullptr, help);
    EXPECT_TRUE(help->CurrentPage().endsWith(QStringLiteral("/Help/English/index.html")));

    // Only the language action runs here, with no second help command, so the already open window
    // has to follow the switch by itself.
    commands.Action(kCmdLanguageFirst + 1)->trigger();
    EXPECT_TRUE(help->CurrentPage().endsWith(QStringLiteral("/Help/Deutsch/index.html")))
        << help->CurrentPage().toStdString();
}

}  // namespace
}  // namespace korvel
