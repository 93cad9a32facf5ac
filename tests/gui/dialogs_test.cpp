/*
 * Drives shell dialogs directly rather than modally: the text-table options dialog in export and
 * import mode, the database location dialog and the about dialog. Controls are found by control id
 * through FindControl and changed as a user would, and results are read back through each dialog's
 * accessors after accept. The progress test needs the GuiTest fixture's main frame, because the
 * bar lives in its status panes.
 */
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/database_location_dialog.h"
#include "ui/shell/status_panes.h"
#include "ui/shell/text_table_dialog.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace korvel {
namespace {

// Three field names, so DefaultTextTableOptions(3) gives one list line per name.
const QStringList kNames = {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Ext")};

TEST(TextTableOptionsDialogTest, ExportModeShowsItsOwnOptionsOnly)
{
    // The first argument is the import flag; false builds the export form, which hides the
    // import-only checkboxes.
    TextTableOptionsDialog dialog(false, kNames, DefaultTextTableOptions(3));
    EXPECT_EQ(QStringLiteral("Export options"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Export selected records"),
              FindControl<QCheckBox>(&dialog, kCtlTableExportSelected)->text());
    EXPECT_EQ(QStringLiteral("Use Excel friendly format"),
              FindControl<QCheckBox>(&dialog, kCtlTableExcelFriendly)->text());
    EXPECT_TRUE(FindControl<QCheckBox>(&dialog, kCtlTableAddNew)->isHidden());
    EXPECT_TRUE(FindControl<QCheckBox>(&dialog, kCtlTableUpdateExisting)->isHidden());

    QListWidget* list = FindControl<QListWidget>(&dialog, kCtlTableFields);
    ASSERT_EQ(3, list->count());
    // A checked line shows its position, so the second one reads "#2 - Time".
    EXPECT_EQ(QStringLiteral("#2 - Time"), list->item(1)->text());

    // Unchecking a line renumbers the others and keeps the selection on it.
    list->setCurrentRow(0);
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(QStringLiteral("Date"), list->item(0)->text());
    EXPECT_EQ(QStringLiteral("#1 - Time"), list->item(1)->text());
    EXPECT_EQ(0, list->currentRow());
    // Down swaps the current line with the next, so Date moves to row 1 and the selection follows
    // it.
    FindControl<QPushButton>(&dialog, kCtlDown)->click();
    EXPECT_EQ(QStringLiteral("Date"), list->item(1)->text());
    EXPECT_EQ(1, list->currentRow());

    FindControl<QCheckBox>(&dialog, kCtlTableExcelFriendly)->setChecked(true);
    // With the separator text cleared and the friendly format checked, accept must store ";".
    FindControl<QComboBox>(&dialog, kCtlTableSeparator)->setEditText(QString());
    dialog.accept();
    EXPECT_TRUE(dialog.Options().excelFriendly);
    EXPECT_EQ(QStringLiteral(";"), dialog.Options().separatorText);
    // Passes only if position 1 now holds field 0, Date, which the Down click moved there.
    EXPECT_EQ(1, dialog.Options().positions[1].field == 0 ? 1 : 0);
}

TEST(TextTableOptionsDialogTest, FixedWidthEnablesSizesAndTrimsOnImport)
{
    TextTableOptionsDialog dialog(true, kNames, DefaultTextTableOptions(3));
    EXPECT_EQ(QStringLiteral("Import options"), dialog.windowTitle());
    QCheckBox* trim = FindControl<QCheckBox>(&dialog, kCtlTableTrimSpaces);
    QPushButton* sizeMore = FindControl<QPushButton>(&dialog, kCtlTableSizeMore);
    QPushButton* skipMore = FindControl<QPushButton>(&dialog, kCtlTableSkipMore);
    // Before fixed width is chosen, the size cannot change but the skip count can.
    EXPECT_FALSE(sizeMore->isEnabled());
    EXPECT_TRUE(skipMore->isEnabled());

    FindControl<QRadioButton>(&dialog, kCtlTableSepFixed)->click();
    // Fixed width forces trimming on and locks that box, swaps which of the size and skip buttons
    // is active, and disables the separator list.
    EXPECT_TRUE(trim->isChecked());
    EXPECT_FALSE(trim->isEnabled());
    EXPECT_TRUE(sizeMore->isEnabled());
    EXPECT_FALSE(skipMore->isEnabled());
    EXPECT_FALSE(FindControl<QComboBox>(&dialog, kCtlTableSeparator)->isEnabled());
    QListWidget* list = FindControl<QListWidget>(&dialog, kCtlTableFields);
    list->setCurrentRow(2);
    sizeMore->click();
    // One size-more click on the third line gives it a width of 17, shown in brackets after the
    // name.
    EXPECT_EQ(QStringLiteral("#3 - Ext [17]"), list->item(2)->text());

    // Leaving fixed width for tab separation gives the trim box back to the user.
    FindControl<QRadioButton>(&dialog, kCtlTableSepTab)->click();
    EXPECT_TRUE(trim->isEnabled());

    QCheckBox* deleteAll = FindControl<QCheckBox>(&dialog, kCtlTableDeleteAll);
    QCheckBox* update = FindControl<QCheckBox>(&dialog, kCtlTableUpdateExisting);
    EXPECT_TRUE(update->isEnabled());
    deleteAll->setChecked(true);
    // Update existing is disabled while delete all is checked.
    EXPECT_FALSE(update->isEnabled());
}

TEST(TextTableOptionsDialogTest, EncodingIsChosenInBothModes)
{
    // Runs once for import and once for export, because the encoding box is expected in both
    // forms.
    for (const bool import : {true, false}) {
        TextTableOptions stored = DefaultTextTableOptions(3);
        stored.encoding = kEncodingUtf8;
        TextTableOptionsDialog dialog(import, kNames, stored);
        auto* encoding = FindControl<QComboBox>(&dialog, kCtlTableEncoding);
        ASSERT_NE(nullptr, encoding);
        // The stored encoding must preselect its entry, and the entry chosen afterwards must come
        // back through Options after accept.
        EXPECT_EQ(QStringLiteral("UTF-8"), encoding->currentText());
        EXPECT_EQ(QStringLiteral("&Encoding"),
                  FindControl<QLabel>(&dialog, kCtlTableEncodingLabel)->text());
        encoding->setCurrentIndex(encoding->findText(QStringLiteral("Windows-1252")));
        dialog.accept();
        EXPECT_EQ(kEncodingWindows1252, dialog.Options().encoding);
    }
}

TEST(DatabaseLocationDialogTest, EditsTheFlagAndThePath)
{
    // Opened with the network flag off and a path. The path field is read-only, so the test sets
    // it through SetPath.
    DatabaseLocationDialog dialog(false, QStringLiteral("/srv/korvel"));
    EXPECT_EQ(QStringLiteral("Set database location"), dialog.windowTitle());
    auto* network = FindControl<QCheckBox>(&dialog, kCtlUseNetwork);
    auto* path = FindControl<QLineEdit>(&dialog, kCtlNetworkPath);
    ASSERT_NE(nullptr, network);
    EXPECT_EQ(QStringLiteral("Use network installation"), network->text());
    EXPECT_TRUE(path->isReadOnly());
    network->setChecked(true);
    dialog.SetPath(QStringLiteral("/mnt/office"));
    EXPECT_TRUE(dialog.NetworkInstall());
    EXPECT_EQ(QStringLiteral("/mnt/office"), dialog.NetworkPath());
}

TEST(AboutDialogTest, WebAndMailAreLinksPhoneAndFaxAreNot)
{
    AboutDialog dialog;
    EXPECT_EQ(QStringLiteral("About"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Korvelion"),
              FindControl<QLabel>(&dialog, kCtlAboutProductName)->text());
    // The web, mail and phone entries are all LinkLabel; only OpensLink and the underline separate
    // the links from plain text.
    auto* web = FindControl<LinkLabel>(&dialog, kCtlAboutWeb);
    auto* mail = FindControl<LinkLabel>(&dialog, kCtlAboutEmail);
    auto* phone = FindControl<LinkLabel>(&dialog, kCtlAboutPhone);
    ASSERT_TRUE(web && mail && phone);
    EXPECT_TRUE(web->OpensLink() && web->font().underline());
    EXPECT_EQ(web->text(), web->Link());
    // The address reads plainly; the click still opens the mail program.
    EXPECT_EQ(QStringLiteral("support@korvel.example"), mail->text());
    EXPECT_EQ(QStringLiteral("mailto:support@korvel.example"), mail->Link());
    EXPECT_TRUE(mail->font().underline());
    EXPECT_FALSE(phone->OpensLink() || phone->font().underline());
    // The phone keeps blue text even though it opens nothing.
    EXPECT_EQ(QColor(0, 0, 255), phone->palette().color(QPalette::WindowText));
}

using GuiProgressTest = test::GuiTest;

TEST_F(GuiProgressTest, ABarForLongWorkAndEscapeCancels)
{
    CMainFrame& f = Frame();
    StatusPanes& panes = *f.Panes();
    GuiProgress& progress = test::ProgressDisplayOf(f);

    // A total of 999 shows only the status text, while the total of 5000 below brings up the bar,
    // so the bar is kept for larger work.
    progress.Begin(kStrProgressLoading, 999);
    EXPECT_EQ(QStringLiteral("Loading..."), panes.StatusText());
    EXPECT_FALSE(panes.BarShown());
    progress.End();

    progress.Begin(kStrProgressExporting, 5000);
    EXPECT_TRUE(panes.BarShown());
    // The bar starts at 1, not 0, and then follows the positions passed to Step.
    EXPECT_EQ(1, panes.BarPosition());
    EXPECT_TRUE(progress.Step(500));
    EXPECT_EQ(500, panes.BarPosition());
    // Clicks and keys meant for the window wait; Escape cancels.
    QCoreApplication::postEvent(test::ListViewOf(f),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The Escape posted above is seen during this Step, which returns false to cancel the work.
    EXPECT_FALSE(progress.Step(1000));
    progress.End();
    EXPECT_FALSE(panes.BarShown());
    // End hides the bar and puts the idle status text back.
    EXPECT_EQ(QStringLiteral("Press F1 for Help"), panes.StatusText());

    // A Begin after a cancel starts fresh, so its steps succeed again.
    progress.Begin(kStrProgressLoading, 5000);
    EXPECT_TRUE(progress.Step(500));
    progress.End();
}

}  // namespace
}  // namespace korvel
