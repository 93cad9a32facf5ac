/*
 * Tests the list behaviour shared by the settings sheet's user, contact, trunk and project pages.
 * It covers delete and its confirmation, quick find, header sorting with its arrows, opening the
 * record dialog, multiple edit, select-all, select-by, import counts and the project link box.
 * Column, SelectRows and ClickHeader read cells from, and drive, the QTableView that a page
 * exposes. Record dialogs go to the fixture's FakeDialog, so a test sets FakeDialog<R>::answer
 * before acting and reads opened and single afterwards.
 */
#include "core/lists/record_list.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/textio/fake_text_table_dialogs.h"
#include "gui/settings_fixture.h"
#include "ui/settings/page_ud_contact.h"
#include "ui/settings/page_ud_project.h"
#include "ui/settings/page_ud_trunk.h"
#include "ui/settings/page_ud_user.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/sort_arrows.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel {
namespace {

using test::FakeDialog;
using test::SettingsSheetTest;

QStringList Column(CListPage& page, int column)
{
    QStringList texts;
    // Reads the page's list in its displayed order.
    for (int r = 0; r < page.List().Count(); ++r)
        texts << page.List().CellText(r, column);
    return texts;
}

void SelectRows(CListPage& page, std::initializer_list<int> rows)
{
    QTableView* view = page.View();
    view->clearSelection();
    for (const int r : rows)
        view->selectionModel()->select(view->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Makes the first given row current without changing the selection, because some actions work
    // on the focused row.
    view->selectionModel()->setCurrentIndex(view->model()->index(*rows.begin(), 0),
                                            QItemSelectionModel::NoUpdate);
}

void ClickHeader(CListPage& page, int column)
{
    QHeaderView* header = page.View()->horizontalHeader();
    // Clicks 4 pixels inside the section's left edge, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

using ListPageTest = SettingsSheetTest;

TEST_F(ListPageTest, DeleteOfOneRowAsksNothingAndOfTwoAsksAndNoKeepsBoth)
{
    Sheet();
    auto& page = Page<CPageUDUser>(CSheetUD::kPageDirectory);
    // Column 2 holds the names, in the starting order.
    ASSERT_EQ((QStringList{"Ann", "Bob", "Cid"}), Column(page, 2));

    // Nothing selected: nothing happens.
    page.View()->clearSelection();
    QTest::keyClick(page.View(), Qt::Key_Delete);
    EXPECT_EQ(3, page.List().Count());

    SelectRows(page, {0, 2});
    notifier_.answer = false;
    // With two rows selected, the Delete button asks once, and the No answer keeps both rows.
    FindControl<QPushButton>(&page, kCtlDelete)->click();
    EXPECT_EQ((std::vector<int>{kStrDeleteSelectedQuestion}), notifier_.questions);
    EXPECT_EQ((QStringList{"Ann", "Bob", "Cid"}), Column(page, 2));

    notifier_.questions.clear();
    SelectRows(page, {1});
    // With one row selected, the key deletes without asking.
    QTest::keyClick(page.View(), Qt::Key_Delete);
    EXPECT_TRUE(notifier_.questions.empty());
    EXPECT_EQ((QStringList{"Ann", "Cid"}), Column(page, 2));
    // Only the sheet's copy changed.
    EXPECT_EQ(3u, data_.Data().users.size());
}

TEST_F(ListPageTest, QuickFindKeepsTheLongestTextThatMatched)
{
    Sheet();
    auto& page = Page<CPageUDContact>(CSheetUD::kPageContacts);
    // Contacts sort by number as text, so 999 comes after 1250.
    ASSERT_EQ((QStringList{"1234", "1250", "999"}), Column(page, 0));
    QLineEdit* box = page.QuickFindBox();
    EXPECT_EQ(kCtlQuickFind, ControlIdOf(box));
    box->setFocus();

    QTest::keyClicks(box, QStringLiteral("125"));
    // "125" matches 1250, at row 1.
    EXPECT_EQ((std::vector<int>{1}), page.SelectedRows());
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(QStringLiteral("12"), box->text());
    // Backspacing to "12" moves to the first row that matches in list order, 1234 at row 0.
    EXPECT_EQ((std::vector<int>{0}), page.SelectedRows());

    QTest::keyClick(box, Qt::Key_X);
    // A key that would leave no match is refused: the text stays "12", the cursor stays at its end
    // and the selection does not move.
    EXPECT_EQ(QStringLiteral("12"), box->text());
    EXPECT_EQ(2, box->cursorPosition());
    EXPECT_EQ((std::vector<int>{0}), page.SelectedRows());

    // Names are found without regard to case.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("gam"));
    EXPECT_EQ((std::vector<int>{2}), page.SelectedRows());
}

TEST_F(ListPageTest, HeaderClicksFlipTheOrderAndMoveTheArrow)
{
    Sheet();
    auto& page = Page<CPageUDUser>(CSheetUD::kPageDirectory);
    const QAbstractItemModel* model = page.View()->model();
    const auto arrowOf = [model](int column) {
        return model->headerData(column, Qt::Horizontal, Qt::DecorationRole)
            .value<QPixmap>()
            .toImage();
    };
    // At the start the list sorts on column 0 ascending, shown by the down arrow; no other column
    // has an arrow.
    EXPECT_EQ(SortArrowImage(kArrowDown).toImage(), arrowOf(0));
    EXPECT_TRUE(arrowOf(2).isNull());

    SelectRows(page, {0});  // Ann
    ClickHeader(page, 2);
    // The first click on a new column sorts it ascending, and the names are already in that order.
    EXPECT_EQ((QStringList{"Ann", "Bob", "Cid"}), Column(page, 2));
    EXPECT_EQ(SortArrowImage(kArrowDown).toImage(), arrowOf(2));
    EXPECT_TRUE(arrowOf(0).isNull());

    ClickHeader(page, 2);
    // A second click on the same column reverses the order and turns the arrow up.
    EXPECT_EQ((QStringList{"Cid", "Bob", "Ann"}), Column(page, 2));
    EXPECT_EQ(SortArrowImage(kArrowUp).toImage(), arrowOf(2));
    EXPECT_TRUE(page.Descending());
    // The selected record stays selected where the sort put it.
    EXPECT_EQ((std::vector<int>{2}), page.SelectedRows());

    // Another column: ascending.
    ClickHeader(page, 3);
    EXPECT_EQ(3, page.SortColumn());
    EXPECT_FALSE(page.Descending());
    // Departments sorted ascending, with the two Sales entries next to each other.
    EXPECT_EQ((QStringList{"Sales", "Sales", "Support"}), Column(page, 3));
}

TEST_F(ListPageTest, EnterInsertAndDoubleClickOpenTheDialogAndTheSheetStaysOpen)
{
    CSheetUD& sheet = Sheet();
    auto& page = Page<CPageUDUser>(CSheetUD::kPageDirectory);
    page.View()->setFocus();
    SelectRows(page, {1});
    FakeDialog<UDUser>::answer = [](UDUser& r) {
        CopyAnsi(r.name, "Bobby");
        return true;
    };
    // Return on the list opens the dialog in single mode for the focused row; the renamed row
    // stays selected.
    QTest::keyClick(page.View(), Qt::Key_Return);
    EXPECT_EQ(1, FakeDialog<UDUser>::opened);
    EXPECT_TRUE(FakeDialog<UDUser>::single);
    EXPECT_EQ((QStringList{"Ann", "Bobby", "Cid"}), Column(page, 2));
    EXPECT_EQ((std::vector<int>{1}), page.SelectedRows());

    // A focused button takes Enter itself.
    QPushButton* edit = FindControl<QPushButton>(&page, kCtlEdit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // The answer is still set, so the row is renamed to Bobby again.
    EXPECT_EQ(2, FakeDialog<UDUser>::opened);

    QTest::keyClick(page.View(), Qt::Key_Escape);
    QTest::keyClick(page.QuickFindBox(), Qt::Key_Return);
    QTest::keyClick(page.QuickFindBox(), Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible());
    // Neither Escape nor Return closed the sheet, and its result is still 0.
    EXPECT_EQ(0, sheet.result());

    // Insert adds from the blank record; a record without extension and account code is
    // dropped silently.
    FakeDialog<UDUser>::answer = [](UDUser&) { return true; };
    QTest::keyClick(page.View(), Qt::Key_Insert);
    EXPECT_EQ(3, FakeDialog<UDUser>::opened);
    // The answer leaves the blank record unchanged; having no extension and no account code, it is
    // not added, so the count stays 3.
    EXPECT_EQ(3, page.List().Count());
    EXPECT_TRUE(notifier_.messages.empty());

    FakeDialog<UDUser>::answer = nullptr;
    const QRect cell = page.View()->visualRect(page.View()->model()->index(0, 2));
    QTest::mouseClick(page.View()->viewport(), Qt::LeftButton, {}, cell.center());
    // The click makes row 0 current and the double click opens the dialog; with the answer reset
    // to nullptr, the dialog cancels.
    QTest::mouseDClick(page.View()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(4, FakeDialog<UDUser>::opened);
}

TEST_F(ListPageTest, SeveralRowsOpenTheDialogInMultipleModeAndEmptyFieldsKeepTheirValues)
{
    Sheet();
    auto& page = Page<CPageUDUser>(CSheetUD::kPageDirectory);
    SelectRows(page, {0, 1, 2});
    QString shownDepartment = QStringLiteral("unset");
    FakeDialog<UDUser>::answer = [&shownDepartment](UDUser& r) {
        shownDepartment = AnsiToQString(r.department);
        r.costModifier = 90;
        return true;
    };
    FindControl<QPushButton>(&page, kCtlEdit)->click();
    EXPECT_FALSE(FakeDialog<UDUser>::single);
    // In multiple mode the dialog shows an empty department. Because it stays empty, each record
    // keeps its own department, while the cost modifier of 90 reaches all three.
    EXPECT_EQ(QString(), shownDepartment);
    EXPECT_EQ((QStringList{"Sales", "Support", "Sales"}), Column(page, 3));
    EXPECT_EQ((QStringList{"90%", "90%", "90%"}), Column(page, 4));
}

TEST_F(ListPageTest, CtrlASelectsEveryRowAndAAloneDoesNot)
{
    Sheet();
    auto& page = Page<CPageUDUser>(CSheetUD::kPageDirectory);
    page.View()->setFocus();
    SelectRows(page, {0});
    QTest::keyClick(page.View(), Qt::Key_A);
    EXPECT_NE(3u, page.SelectedRows().size());
    // Ctrl+A selects all three rows.
    QTest::keyClick(page.View(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), page.SelectedRows());
}

TEST_F(ListPageTest, SelectByTakesTheFocusedRow)
{
    Sheet();
    auto& page = Page<CPageUDUser>(CSheetUD::kPageDirectory);
    SelectRows(page, {2});  // Cid in Sales
    FindControl<QPushButton>(&page, kCtlSelectByFirst)->click();
    // Select-by takes Cid's department, Sales, and selects Ann and Cid; the current row stays
    // Cid's.
    EXPECT_EQ((std::vector<int>{0, 2}), page.SelectedRows());
    EXPECT_EQ(2, page.View()->currentIndex().row());
}

TEST_F(ListPageTest, ImportWithAddAndUpdateOffCountsProcessedOnly)
{
    const QString path = dir_.filePath(QStringLiteral("trunks.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Trunk 1 already exists and trunk 7 is new.
    file.write("1;Front;Other\n7;New;Telco\n");
    file.close();

    Sheet();
    auto& page = Page<CPageUDTrunk>(CSheetUD::kPageTrunks);
    test::FakeTextTableDialogs dialogs;
    dialogs.importPath = path;
    dialogs.edit = [](TextTableOptions& o) {
        o.addNew = false;
        o.updateExisting = false;
    };
    page.SetTextTableDialogs(&dialogs);
    FindControl<QPushButton>(&page, kCtlImport)->click();

    ASSERT_FALSE(notifier_.messages.empty());
    EXPECT_EQ(kStrImportCounts, notifier_.messages.back().id);
    // With adding and updating both off, the first count is the 2 lines read, the other two stay
    // 0, and the trunk names are unchanged.
    EXPECT_EQ((QStringList{"2", "0", "0"}), notifier_.messages.back().args);
    EXPECT_EQ((QStringList{"Main", "Back"}), Column(page, 1));
}

TEST_F(ListPageTest, UnlinkedProjectsCannotBeEditedAndTheBoxGoesIntoTheCopy)
{
    CSheetUD& sheet = Sheet();
    auto& page = Page<CPageUDProject>(CSheetUD::kPageProjects);
    QCheckBox* link = page.LinkBox();
    ASSERT_TRUE(link->isChecked());
    EXPECT_TRUE(page.View()->isEnabled());

    link->click();
    // Unchecking the link disables the list, the quick find box and every button checked below.
    EXPECT_FALSE(page.View()->isEnabled());
    EXPECT_FALSE(page.QuickFindBox()->isEnabled());
    for (const int id :
         {kCtlEdit, kCtlAdd, kCtlDelete, kCtlCopy, kCtlSelectByFirst, kCtlExport, kCtlImport})
        EXPECT_FALSE(FindControl<QPushButton>(&page, id)->isEnabled()) << id;
    // The box does not reach the working copy while the page is still shown.
    EXPECT_EQ(1, sheet.WorkingCopy().header.linkAccToProjects);

    sheet.ShowPage(CSheetUD::kPageContacts);
    // Leaving the page writes the box into the copy, and the two projects are kept.
    EXPECT_EQ(0, sheet.WorkingCopy().header.linkAccToProjects);
    EXPECT_EQ(2u, sheet.WorkingCopy().projects.size());
}

}  // namespace
}  // namespace korvel
