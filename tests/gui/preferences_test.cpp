/*
 * Tests the preferences sheet's pages on their own and through the main window. The Columns page
 * is driven by its buttons, and its Store output is checked. ColorButton is painted to an image
 * and clicked while a ModalScript answers the QColorDialog it opens, and the Colours page's
 * delimiter switch is toggled. The GuiPreferences tests queue a ModalScript step before running
 * kCmdPreferences, because the sheet is modal and the command returns only once that step has
 * closed it. They then compare the list model, the stored preferences and the profile with what
 * was there before.
 */
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/calls_list/row_colors.h"
#include "ui/prefs/page_pf_color.h"
#include "ui/prefs/page_pf_column.h"
#include "ui/prefs/page_pf_report.h"
#include "ui/prefs/page_pf_view.h"
#include "ui/prefs/pref_sheet.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;
using test::ModalScript;

// Collects the column 0 text of each top-level item, from top to bottom.
QStringList Titles(const QTreeWidget* list)
{
    QStringList t;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        t.append(list->topLevelItem(i)->text(0));
    return t;
}

// Gives the index of the first selected top-level item, or -1 when nothing is selected.
int Row(const QTreeWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.constFirst());
}

// Collects the horizontal header texts, one per model column, in column order.
QStringList Headers(const CallsListModel& model)
{
    QStringList t;
    for (int c = 0; c < model.columnCount(); ++c)
        t.append(model.headerData(c, Qt::Horizontal).toString());
    return t;
}

// --- The Columns page ------------------------------------------------------------------------

ColumnLayout ThreeShown()
{
    ColumnLayout layout;
    layout.shown = 3;  // Date, Time, Ext; the other sixteen available
    return layout;
}

TEST(PagePFColumnTest, ShowingAndHidingMoveTypesAndTheSelections)
{
    CPagePFColumn page(ThreeShown());
    QTreeWidget* shown = page.SelectedList();
    QTreeWidget* available = page.AvailableList();
    EXPECT_EQ((QStringList{"Date", "Time", "Ext"}), Titles(shown));
    ASSERT_EQ(16, available->topLevelItemCount());
    EXPECT_EQ(QStringLiteral("Selected"), shown->headerItem()->text(0));
    EXPECT_EQ(QStringLiteral("Available"), available->headerItem()->text(0));

    // Nothing selected: nothing happens.
    FindControl<QPushButton>(&page, kCtlColumnShow)->click();
    EXPECT_EQ(3, shown->topLevelItemCount());

    // "&<" with "Cost" (available row 3) selected.
    available->setCurrentItem(available->topLevelItem(3));
    FindControl<QPushButton>(&page, kCtlColumnShow)->click();
    EXPECT_EQ((QStringList{"Date", "Time", "Ext", "Cost"}), Titles(shown));
    EXPECT_EQ(3, Row(shown));
    EXPECT_EQ(3, Row(available));
    // The last available entry moved: the selection goes to the row above.
    available->setCurrentItem(available->topLevelItem(14));
    FindControl<QPushButton>(&page, kCtlColumnShow)->click();
    EXPECT_EQ(QStringLiteral("Project"), Titles(shown).constLast());
    EXPECT_EQ(13, Row(available));

    // "&>" on "Time": it becomes the first available type.
    shown->setCurrentItem(shown->topLevelItem(1));
    // Hiding inserts the type at the top of the available list and selects it there; the shown
    // selection stays at row 1, which is now Ext.
    FindControl<QPushButton>(&page, kCtlColumnHide)->click();
    EXPECT_EQ((QStringList{"Date", "Ext", "Cost", "Project"}), Titles(shown));
    EXPECT_EQ(QStringLiteral("Time"), available->topLevelItem(0)->text(0));
    EXPECT_EQ(1, Row(shown));
    EXPECT_EQ(0, Row(available));

    // Up and Down move the selected type; nothing happens at the ends.
    FindControl<QPushButton>(&page, kCtlUp)->click();
    EXPECT_EQ((QStringList{"Ext", "Date", "Cost", "Project"}), Titles(shown));
    EXPECT_EQ(0, Row(shown));
    // Ext is already at row 0, so this second Up changes nothing.
    FindControl<QPushButton>(&page, kCtlUp)->click();
    EXPECT_EQ(QStringLiteral("Ext"), Titles(shown).constFirst());
    FindControl<QPushButton>(&page, kCtlDown)->click();
    EXPECT_EQ((QStringList{"Date", "Ext", "Cost", "Project"}), Titles(shown));

    // Store writes the shown types first and the available ones after them, so order[4] is Time,
    // the top available type.
    ColumnLayout out;
    page.Store(out);
    EXPECT_EQ(4, out.shown);
    EXPECT_EQ(kColDate, out.order[0]);
    EXPECT_EQ(kColProject, out.order[3]);
    EXPECT_EQ(kColTime, out.order[4]);
}

TEST(PagePFColumnTest, HidingTheLastShownTypeSelectsTheRowAboveAndAllMayGo)
{
    CPagePFColumn page(ThreeShown());
    QTreeWidget* shown = page.SelectedList();
    // Row 2 is Ext, the last shown type.
    shown->setCurrentItem(shown->topLevelItem(2));
    page.HideSelectedShown();
    EXPECT_EQ(1, Row(shown));
    // Two more hides empty the shown list; each hidden type goes to the top of the available list,
    // so Date goes there last.
    page.HideSelectedShown();
    page.HideSelectedShown();
    EXPECT_EQ(0, shown->topLevelItemCount());
    ColumnLayout out;
    page.Store(out);
    EXPECT_EQ(0, out.shown);
    EXPECT_EQ(kColDate, out.order[0]);  // hidden last, so first of the available
}

// --- Colours -----------------------------------------------------------------------------------

TEST(ColorButtonTest, DrawsASwatchInAFrameAndNothingWhenDisabled)
{
    // At 48 by 24 pixels the swatch is inset 5 pixels on every side: 48 - 10 = 38 wide and 24 - 10
    // = 14 high.
    ColorButton button(Rgb(10, 200, 30));
    button.resize(48, 24);
    const QRect swatch = button.SwatchRect();
    EXPECT_EQ(QRect(5, 5, 38, 14), swatch);
    QImage image = button.grab().toImage();
    EXPECT_EQ(QColor(10, 200, 30), image.pixelColor(swatch.center()));
    // The swatch's corner pixels belong to the black frame, and its centre pixel holds the colour.
    EXPECT_EQ(QColor(Qt::black), image.pixelColor(swatch.topLeft()));
    EXPECT_EQ(QColor(Qt::black), image.pixelColor(swatch.bottomRight()));

    // While pressed, the swatch moves one pixel right and one pixel down.
    button.setDown(true);
    EXPECT_EQ(swatch.translated(1, 1), button.SwatchRect());
    button.setDown(false);

    button.setEnabled(false);
    // Disabled, the centre shows the button's palette colour, because no swatch is drawn.
    image = button.grab().toImage();
    EXPECT_EQ(button.palette().color(QPalette::Button), image.pixelColor(swatch.center()));
}

TEST(ColorButtonTest, AClickChoosesAColourAndCancelKeepsIt)
{
    ColorButton button(Rgb(0, 0, 255));
    // The colour dialog is modal, so click blocks; the queued step answers the dialog from inside
    // the dialog's own event loop.
    ModalScript script;
    script.Then(ModalScript::On<QColorDialog>([](QColorDialog* d) {
        EXPECT_EQ(QColor(0, 0, 255), d->currentColor());
        d->reject();
    }));
    button.click();
    EXPECT_EQ(Rgb(0, 0, 255), button.Color());
    // Each step is used by one shown modal window, so the second click needs a new step.
    script.Then(ModalScript::On<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    }));
    button.click();
    // Both steps ran, one per dialog.
    EXPECT_EQ(0u, script.Pending());
    EXPECT_EQ(Rgb(1, 2, 3), button.Color());
}

TEST(PagePFColorTest, TheDelimiterColourFollowsItsSwitch)
{
    Preferences prefs;
    prefs.delimiters = false;
    // With delimiters off, the page opens with the delimiter colour button disabled.
    CPagePFColor page(prefs);
    EXPECT_FALSE(page.Button(kCtlDelimiterColor)->isEnabled());
    FindControl<QCheckBox>(&page, kCtlDelimiters)->click();
    EXPECT_TRUE(page.Button(kCtlDelimiterColor)->isEnabled());
    FindControl<QCheckBox>(&page, kCtlDelimiters)->click();
    EXPECT_FALSE(page.Button(kCtlDelimiterColor)->isEnabled());
    // Store starts from prefs, and the toggles never changed the colour, so delimiterColor comes
    // back as it was.
    Preferences out = prefs;
    page.Store(out);
    EXPECT_EQ(prefs.delimiterColor, out.delimiterColor);
    // The second user type field shows its default text.
    EXPECT_EQ(QStringLiteral("User defined 2"),
              FindControl<QLineEdit>(&page, kCtlUserType2)->text());
}

// --- The sheet from the main window ----------------------------------------------------------

class GuiPreferences : public test::GuiTest {
protected:
    CMainFrame& OpenCalls()
    {
        CMainFrame& f = Frame();
        // Three calls at 9:00 on days 1 to 3. Row 0's number 0301234567 is used below to show the
        // dash after the toll prefix.
        EXPECT_TRUE(f.OpenFiles(
            {CallFile("2024_03.kvl", {
                                         MakeFileCall("0301234567", 100, 1, At(1, 9), 60),
                                         MakeFileCall("5551234", 101, 1, At(2, 9), 60),
                                         MakeFileCall("0991234", 100, 1, At(3, 9), 60),
                                     })}));
        return f;
    }
    // Names the profile section that holds the preference keys.
    const QString prefs_ = QStringLiteral("Prefs");
};

TEST_F(GuiPreferences, CancelLeavesEverythingAsItWas)
{
    CMainFrame& f = OpenCalls();
    const QStringList headers = Headers(*test::ListModelOf(f));
    const Preferences before = f.Work().Prefs();
    // The profile bytes are read first, so the test can prove that Cancel writes nothing to disk.
    const QByteArray ini = test::ReadFileBytes(profile_.Path());

    ModalScript script;
    script.Then(ModalScript::On<CSheetPF>([](CSheetPF* sheet) {
        // The sheet first opens on the View page.
        EXPECT_EQ(CSheetPF::kPageView, sheet->CurrentPage());
        QTreeWidget* shown = sheet->ColumnPage()->SelectedList();
        shown->setCurrentItem(shown->topLevelItem(0));
        sheet->ColumnPage()->HideSelectedShown();
        sheet->ColorPage()->Button(kCtlColorOutFirst)->SetColor(Rgb(9, 9, 9));
        FindControl<QCheckBox>(sheet->ViewPage(), kCtlDashTollPrefix)->setChecked(false);
        // Switching to Colours before Cancel checks that the chosen page is not stored either.
        sheet->Tabs()->setCurrentIndex(CSheetPF::kPageColors);
        sheet->reject();
    }));
    // RunCommand returns once the step has rejected the sheet.
    f.RunCommand(kCmdPreferences);
    ASSERT_EQ(0u, script.Pending());
    EXPECT_EQ(headers, Headers(*test::ListModelOf(f)));
    EXPECT_EQ(before.colorOut[0], f.Work().Prefs().colorOut[0]);
    EXPECT_EQ(before.rating.dashToll, f.Work().Prefs().rating.dashToll);
    EXPECT_EQ(ini, test::ReadFileBytes(profile_.Path()));
}

TEST_F(GuiPreferences, OkRebuildsColumnsRatesAgainAndKeepsTheFocusedCall)
{
    CMainFrame& f = OpenCalls();
    const CallsListModel& model = *test::ListModelOf(f);
    // Column 3 is Dialed Number while Time is shown. Its width is set so the test can see it
    // survive the rebuild.
    test::ListViewOf(f)->setColumnWidth(3, 211);  // Dialed Number, dragged wider
    test::ListViewOf(f)->SelectOnly(2);
    // visible maps a row to a store index, so focusedCall names the call rather than the row.
    const uint32_t focusedCall = f.Work().Store().visible[2];
    EXPECT_EQ(QStringLiteral("0-30-1234567"), model.index(0, 3).data().toString());

    ModalScript script;
    script.Then(ModalScript::On<CSheetPF>([](CSheetPF* sheet) {
        // "Time" leaves, "Direction" (available row 0) joins by a double click.
        QTreeWidget* shown = sheet->ColumnPage()->SelectedList();
        // Row 1 is Time. Hiding it puts Time at available row 0, so Direction is then at row 1,
        // and row 1 is the one double-clicked.
        shown->setCurrentItem(shown->topLevelItem(1));
        FindControl<QPushButton>(sheet->ColumnPage(), kCtlColumnHide)->click();
        QTreeWidget* available = sheet->ColumnPage()->AvailableList();
        available->setCurrentItem(available->topLevelItem(1));
        Q_EMIT available->itemDoubleClicked(available->topLevelItem(1), 0);
        // Sets slot 1 of the outgoing colours; row 0's long distance call is later drawn in this
        // colour.
        sheet->ColorPage()->Button(kCtlColorOutFirst + 1)->SetColor(Rgb(9, 8, 7));
        FindControl<QLineEdit>(sheet->ColorPage(), kCtlUserType2)
            ->setText(QStringLiteral("Mobile"));
        FindControl<QCheckBox>(sheet->ViewPage(), kCtlDashTollPrefix)->setChecked(false);
        FindControl<QPlainTextEdit>(sheet->ReportPage(), kCtlAddress)
            ->setPlainText(QStringLiteral("Main St 1\nSpringfield"));
        sheet->Tabs()->setCurrentIndex(CSheetPF::kPageReports);
        sheet->accept();
    }));
    f.RunCommand(kCmdPreferences);
    ASSERT_EQ(0u, script.Pending());

    const QStringList headers = Headers(model);
    // Taking Time out and adding Direction keeps the count at 14, with Direction appended last.
    EXPECT_EQ(14, headers.size());
    EXPECT_FALSE(headers.contains(QStringLiteral("Time")));
    EXPECT_EQ(QStringLiteral("Direction"), headers.constLast());
    // With Time gone, Dialed Number moved from column 3 to column 2 and kept its 211 pixels.
    EXPECT_EQ(211, test::ListViewOf(f)->columnWidth(2));  // Dialed Number kept its width
    // Re-rated without the dash after the toll prefix; the long distance colour is new.
    EXPECT_EQ(QStringLiteral("030-1234567"), model.index(0, 2).data().toString());
    EXPECT_EQ(QColor(9, 8, 7), model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color());
    // The focused row may have moved, but it must still map to the same store index as before.
    ASSERT_GE(test::ListViewOf(f)->FocusedRow(), 0);
    EXPECT_EQ(focusedCall,
              f.Work().Store().visible[static_cast<uint32_t>(test::ListViewOf(f)->FocusedRow())]);

    // The profile: only the renamed user type, the address on one line, the last page.
    EXPECT_EQ(QString(), profile_.GetString(prefs_, QStringLiteral("UserCallType0")));
    EXPECT_EQ(QStringLiteral("Mobile"),
              profile_.GetString(prefs_, QStringLiteral("UserCallType1")));
    // In the profile the line break is stored as a backslash and n; in memory the report text
    // holds a carriage return and a line feed.
    EXPECT_EQ(QStringLiteral("Main St 1\\nSpringfield"),
              profile_.GetString(prefs_, QStringLiteral("CustomText1")));
    EXPECT_EQ(QStringLiteral("Main St 1\r\nSpringfield"), f.Work().Reports().text[1]);
    // Toll 0 records the cleared dash switch.
    EXPECT_EQ(0, profile_.GetInt(prefs_, QStringLiteral("Toll"), -1));
    // The last page is read with LastPage as the section argument and Prefs as the key, the
    // reverse of the reads above.
    EXPECT_EQ(CSheetPF::kPageReports,
              profile_.GetInt(QStringLiteral("LastPage"), QStringLiteral("Prefs"), -1));

    // The next sheet opens on that page, with the address on two lines.
    script.Then(ModalScript::On<CSheetPF>([](CSheetPF* sheet) {
        EXPECT_EQ(CSheetPF::kPageReports, sheet->CurrentPage());
        EXPECT_EQ(QStringLiteral("Main St 1\nSpringfield"),
                  FindControl<QPlainTextEdit>(sheet->ReportPage(), kCtlAddress)->toPlainText());
        EXPECT_EQ(QStringLiteral("Mobile"),
                  FindControl<QLineEdit>(sheet->ColorPage(), kCtlUserType2)->text());
        sheet->reject();
    }));
    f.RunCommand(kCmdPreferences);
    EXPECT_EQ(0u, script.Pending());
}

TEST_F(GuiPreferences, AManagerCannotOpenTheSheet)
{
    CMainFrame& f = Frame();
    // At level 2 the command must not show the sheet.
    f.Work().SetLevel(2);
    ModalScript script;
    // This step would close any modal window, so a step still pending afterwards means no modal
    // window was shown.
    script.Then([](QWidget* w) { w->close(); });
    f.RunCommand(kCmdPreferences);
    EXPECT_EQ(1u, script.Pending());
}

}  // namespace
}  // namespace korvel
