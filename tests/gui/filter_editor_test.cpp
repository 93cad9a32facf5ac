// The filter editor over the real main window, offscreen: what its pages show and store, the
// saved filters through filter.dat, and what OK and Cancel hand back.
#include "core/filter/saved_filters.h"
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/filter/filter_sheet.h"
#include "ui/filter/page_ft_date.h"
#include "ui/filter/page_ft_line.h"
#include "ui/filter/page_ft_save.h"
#include "ui/filter/page_ft_type.h"
#include "ui/filter/save_filter_dialog.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <cstring>

namespace korvel {
namespace {

// The filter is packed: its fields are compared as copies, never bound to a reference.
template <typename T>
T Copy(T value)
{
    return value;
}

using test::At;
using test::MakeFileCall;
using test::ModalScript;

// Tab indexes when the sheet has all four pages; the three-page sheet keeps the first three and
// has no save page.
enum {
    kTypePage = 0,
    kDatePage = 1,
    kLinePage = 2,
    kSavePage = 3
};

class GuiFilterEditor : public test::GuiTest {
protected:
    // Ann of Sales has two extensions; another Ann works in Support.
    void SetUp() override
    {
        // Base setup must run before Path and the frame are used.
        GuiTest::SetUp();
        test::UDBuilder b;
        // Ann has three records: 100 and 101 in Sales, and 103 in Support. 101 and 103 carry 55
        // and 44, which fill the account code list, and trunks 7 and 3 give the trunk list its two
        // entries.
        b.Carrier(0, "Telco")
            .User(100, "", "Ann", "Sales")
            .User(101, "55", "Ann", "Sales")
            .User(102, "", "Bob", "Support")
            .User(103, "44", "Ann", "Support")
            .Trunk(7, 0, "Main")
            .Trunk(3, 0, "Backup")
            .Prefix(0, "", 0);
        b.Data().carriers[0].localRate = test::MakeRate(0.10, 60);
        ASSERT_EQ(0, b.Save(Path("korvel.dat")));
    }

    // Three outgoing calls and one incoming, 1st to 4th of March 2024.
    void OpenMonth()
    {
        // The loaded period runs from 1 March at 00:00 to 4 March at 23:59, and the disabled date
        // pickers show exactly that.
        ASSERT_TRUE(Frame().OpenFiles(
            {CallFile("2024_03.kvl", {
                                         MakeFileCall("5551111", 100, 1, At(1, 9), 300),
                                         MakeFileCall("5552222", 102, 1, At(2, 9), 100),
                                         MakeFileCall("5553333", 100, 1, At(3, 9), 200, 1),
                                         MakeFileCall("5554444", 103, 1, At(4, 9), 50),
                                     })}));
    }

    // Builds the sheet outside the frame's modal flow, on a filter edit begun by the frame, at the
    // given login level and first page; its questions go to the fixture's notifier.
    std::unique_ptr<CSheetFE> Sheet(int level, int firstPage = 0)
    {
        CMainFrame& f = Frame();
        return std::make_unique<CSheetFE>(f.Work().BeginFilterEdit(), f.Work().UserData(),
                                          f.Work().Prefs(), level, firstPage, notifier_);
    }

    // The editor opened by open() is shown, then cancelled.
    void RunEditorBy(const std::function<void()>& open)
    {
        // For openings that are not a menu command, such as a toolbar click or a shortcut.
        ModalScript script;
        bool shown = false;
        script.Then(ModalScript::On<CSheetFE>([&shown](CSheetFE* sheet) {
            shown = true;
            sheet->reject();
        }));
        open();
        EXPECT_TRUE(shown);
    }

    // Opens the editor from the menu command; act runs on the sheet while it is shown.
    void RunEditor(std::function<void(CSheetFE*)> act)
    {
        ModalScript script;
        script.Then(ModalScript::On<CSheetFE>(std::move(act)));
        Frame().RunCommand(kCmdFilterEditor);
        // Zero pending steps proves that the sheet was shown and act ran.
        EXPECT_EQ(0u, script.Pending());
    }
};

template <class W>
W* Control(const QWidget* page, int id)
{
    // Adds a failure naming the id instead of asserting, because an ASSERT cannot be used in a
    // helper that returns a value.
    W* w = FindControl<W>(page, id);
    if (!w)
        ADD_FAILURE() << "no control " << id;
    return w;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

TEST_F(GuiFilterEditor, PagesFollowTheLoginLevel)
{
    // Level 2 gets all four tabs; level 3 gets three and no save page.
    auto manager = Sheet(2);
    ASSERT_EQ(4, manager->Tabs()->count());
    EXPECT_EQ(QStringLiteral("Type && dialing"), manager->Tabs()->tabText(kTypePage));
    EXPECT_EQ(QStringLiteral("Save / Load"), manager->Tabs()->tabText(kSavePage));
    EXPECT_EQ(QStringLiteral("Filter"), manager->windowTitle());
    // A first page of 9 is past the last tab and lands on the line page, the last of the three.
    auto operatorSheet = Sheet(3, 9);  // a remembered page beyond the last one
    EXPECT_EQ(3, operatorSheet->Tabs()->count());
    EXPECT_EQ(nullptr, operatorSheet->SavePage());
    EXPECT_EQ(kLinePage, operatorSheet->CurrentPage());
}

TEST_F(GuiFilterEditor, OpensWithTheLoadedPeriodInTheDisabledPickers)
{
    OpenMonth();
    RunEditor([](CSheetFE* sheet) {
        sheet->Tabs()->setCurrentIndex(kDatePage);
        const QWidget* page = sheet->DatePage();
        const auto* fromDate = Control<QDateEdit>(page, kCtlFromDate);
        const auto* toDate = Control<QDateEdit>(page, kCtlToDate);
        // With no bound switched on the pickers are disabled, yet they already hold the loaded
        // period.
        EXPECT_FALSE(fromDate->isEnabled());
        EXPECT_FALSE(toDate->isEnabled());
        EXPECT_EQ(QDate(2024, 3, 1), fromDate->date());
        EXPECT_EQ(QTime(0, 0), Control<QTimeEdit>(page, kCtlFromTime)->time());
        EXPECT_EQ(QDate(2024, 3, 4), toDate->date());
        EXPECT_EQ(QTime(23, 59), Control<QTimeEdit>(page, kCtlToTime)->time());
        // Switching on the lower bound enables its date picker.
        Control<QCheckBox>(page, kCtlFilterFromOn)->click();
        EXPECT_TRUE(fromDate->isEnabled());
        sheet->reject();
    });
}

TEST_F(GuiFilterEditor, ExtensionTextIsStoredAsRangesAndShownBack)
{
    // Built directly, with no calls loaded, so the lists come from the user data alone.
    auto sheet = Sheet(0, kLinePage);
    const QWidget* page = sheet->LinePage();
    auto* box = Control<QComboBox>(page, kCtlExtensionField);
    // The list: every extension in the chosen form, sorted.
    EXPECT_EQ((QStringList{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"),
                           QStringLiteral("103")}),
              Items(box));
    EXPECT_EQ((QStringList{QStringLiteral("44"), QStringLiteral("55")}),
              Items(Control<QComboBox>(page, kCtlAccCodeField)));
    EXPECT_EQ((QStringList{QStringLiteral("03"), QStringLiteral("07")}),
              Items(Control<QComboBox>(page, kCtlFilterTrunk)));
    Control<QCheckBox>(page, kCtlFilterExtensionOn)->click();
    // Four forms at once: a closed range, a single value, an open upper end and an open lower end.
    box->setEditText(QStringLiteral("100-199,205,300-,-50"));
    sheet->Tabs()->setCurrentIndex(kTypePage);  // leaving the page stores it

    const CallFilter& f = sheet->Edit().filter;
    EXPECT_EQ(1, Copy(f.extensionRangesOn));
    ASSERT_EQ(4, Copy(f.extensionRangeCount));
    // An open end is stored as -1 and a single value as equal bounds, so "205" gives 205 to 205
    // and "300-" gives 300 to -1.
    const int32_t lower[] = {100, 205, 300, -1};
    const int32_t upper[] = {199, 205, -1, 50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lower[i], Copy(f.extensionLower[i])) << i;
        EXPECT_EQ(upper[i], Copy(f.extensionUpper[i])) << i;
    }
    // After the box is cleared and the page shown again, the text is rebuilt from the stored
    // ranges rather than from what was typed.
    box->setEditText(QString());
    sheet->Tabs()->setCurrentIndex(kLinePage);
    // Shown in the extension form of the list ("%03d" by default).
    EXPECT_EQ(QStringLiteral("100-199,205,300-,-050"), box->currentText());
}

TEST_F(GuiFilterEditor, EmployeeTurnsDepartmentAndExtensionOffAndFillsTheDepartment)
{
    auto sheet = Sheet(0, kLinePage);
    const QWidget* page = sheet->LinePage();
    auto* employee = Control<QComboBox>(page, kCtlEmployeeField);
    // Ann of Sales once, although she has two records (database order is by name).
    EXPECT_EQ((QStringList{QStringLiteral("Ann"), QStringLiteral("Ann"), QStringLiteral("Bob")}),
              Items(employee));
    auto* employeeOn = Control<QCheckBox>(page, kCtlFilterEmployeeOn);
    auto* departmentOn = Control<QCheckBox>(page, kCtlFilterDepartmentOn);
    auto* extensionOn = Control<QCheckBox>(page, kCtlFilterExtensionOn);
    auto* department = Control<QComboBox>(page, kCtlDepartmentField);
    // The department and extension tests exclude each other, so turning one on turns the other
    // off.
    departmentOn->click();
    extensionOn->click();  // turns the department off again
    EXPECT_FALSE(departmentOn->isChecked());
    departmentOn->click();
    EXPECT_FALSE(extensionOn->isChecked());
    // The employee box stays disabled while its own test is off.
    EXPECT_FALSE(employee->isEnabled());

    employee->setCurrentIndex(1);  // Ann of Support
    // Turning the employee test on clears both other tests and fills the locked department box
    // from the chosen record.
    employeeOn->click();
    EXPECT_FALSE(departmentOn->isChecked());
    EXPECT_FALSE(extensionOn->isChecked());
    EXPECT_TRUE(employee->isEnabled());
    EXPECT_FALSE(department->isEnabled());
    EXPECT_EQ(QStringLiteral("Support"), department->currentText());
    sheet->accept();

    const CallFilter& f = sheet->Edit().filter;
    EXPECT_EQ(1, Copy(f.employeeOn));
    EXPECT_EQ(0, Copy(f.departmentOn));
    EXPECT_STREQ("Ann", f.employee);
    EXPECT_STREQ("Support", f.department);  // the employee test compares both

    // Shown again, the entry of that record is selected; a vanished employee turns the test off.
    FilterEdit edit = sheet->Edit();
    // A new sheet on the stored filter must select the Support Ann again, which matching on the
    // name alone could not tell apart.
    CSheetFE again(edit, Frame().Work().UserData(), Frame().Work().Prefs(), 0, kLinePage,
                   notifier_);
    EXPECT_EQ(1, Control<QComboBox>(again.LinePage(), kCtlEmployeeField)->currentIndex());
    // With a name that is not in the user data, the employee test is turned off and nothing is
    // selected.
    std::strcpy(edit.filter.employee, "Zoe");
    CSheetFE gone(edit, Frame().Work().UserData(), Frame().Work().Prefs(), 0, kLinePage, notifier_);
    EXPECT_FALSE(Control<QCheckBox>(gone.LinePage(), kCtlFilterEmployeeOn)->isChecked());
    EXPECT_EQ(-1, Control<QComboBox>(gone.LinePage(), kCtlEmployeeField)->currentIndex());
}

TEST_F(GuiFilterEditor, TypePageEnablingAndUserTypeCaptions)
{
    auto sheet = Sheet(0);
    const QWidget* page = sheet->TypePage();
    EXPECT_EQ(QStringLiteral("User defined 1"), Control<QCheckBox>(page, kCtlUserType1)->text());
    auto* contactOn = Control<QCheckBox>(page, kCtlFilterContactOn);
    auto* unknown = Control<QCheckBox>(page, kCtlFilterUnknownNumbers);
    auto* contact = Control<QComboBox>(page, kCtlContactField);
    // Unknown numbers is available only once the contact test is on, and checking it disables the
    // contact box.
    EXPECT_FALSE(unknown->isEnabled());
    contactOn->click();
    EXPECT_TRUE(contact->isEnabled());
    unknown->click();
    EXPECT_FALSE(contact->isEnabled());
    EXPECT_EQ(1, int32_t{sheet->Edit().filter.unknownNumbers});  // at once, not only when leaving

    Control<QCheckBox>(page, kCtlFilterCdOn)->click();
    // A one-letter pattern is stored as that letter followed by a terminating zero.
    Control<QComboBox>(page, kCtlFilterCd)->setEditText(QStringLiteral("D"));
    sheet->accept();
    EXPECT_EQ('D', sheet->Edit().filter.cdPattern[0]);
    EXPECT_EQ(0, sheet->Edit().filter.cdPattern[1]);
}

TEST_F(GuiFilterEditor, DurationAndCostBoundsEmptyMeansNone)
{
    auto sheet = Sheet(0, kDatePage);
    const QWidget* page = sheet->DatePage();
    auto* minDuration = Control<QLineEdit>(page, kCtlFilterDurationMin);
    auto* maxCost = Control<QLineEdit>(page, kCtlFilterCostMax);
    // An empty field means no bound, so the unset maximum duration is -1 and the unset minimum
    // cost fails IsCostBound.
    EXPECT_TRUE(minDuration->text().isEmpty());
    EXPECT_FALSE(minDuration->isEnabled());
    Control<QCheckBox>(page, kCtlFilterDurationOn)->click();
    EXPECT_TRUE(minDuration->isEnabled());
    minDuration->setText(QStringLiteral("30"));
    // The cost edit is filled without clicking a cost switch, and 2.50 is still stored as a bound
    // of 2.5.
    maxCost->setText(QStringLiteral("2.50"));
    sheet->accept();
    const CallFilter& f = sheet->Edit().filter;
    EXPECT_EQ(30, Copy(f.minDuration));
    EXPECT_EQ(-1, Copy(f.maxDuration));
    EXPECT_TRUE(IsCostBound(f.maxCost));
    EXPECT_DOUBLE_EQ(2.5, Copy(f.maxCost));
    EXPECT_FALSE(IsCostBound(f.minCost));
}

TEST_F(GuiFilterEditor, PagesLeftAloneKeepTheFilterByteForByte)
{
    FilterEdit edit;
    // ResetFilter leaves dates the pickers cannot show, and the cost below has more decimals than
    // the edit displays, so either would change if leaving a page rewrote fields the user never
    // touched.
    ResetFilter(edit.filter);  // dates the pickers cannot show
    edit.filter.costOn = 1;
    edit.filter.minCost = 0.123456;  // finer than the edit shows
    edit.filter.carrier = 3;
    std::strcpy(edit.filter.accountCode, "12*");
    edit.filter.trunkRangeCount = 1;
    edit.filter.trunkLower[0] = 3;
    edit.filter.trunkUpper[0] = 7;
    const CallFilter before = edit.filter;
    CSheetFE sheet(edit, Frame().Work().UserData(), Frame().Work().Prefs(), 0, 0, notifier_);
    // Leaving each page runs that page's store step.
    for (int page : {kDatePage, kLinePage, kSavePage, kTypePage})
        sheet.Tabs()->setCurrentIndex(page);
    sheet.accept();
    // A byte compare over the packed filter catches any rounding, truncation or reset a page might
    // apply.
    EXPECT_EQ(0, std::memcmp(&before, &sheet.Edit().filter, sizeof before));
}

TEST_F(GuiFilterEditor, SaveAsAsksBeforeReplacingAndDeleteAsks)
{
    auto sheet = Sheet(0, kSavePage);
    CPageFTSave* page = sheet->SavePage();
    auto* load = Control<QComboBox>(page, kCtlFilterLoadList);
    // No replace question is asked, because the list was empty.
    ASSERT_TRUE(page->SaveAs(QStringLiteral("Everything")));
    EXPECT_TRUE(notifier_.questions.empty());
    EXPECT_EQ(0, load->currentIndex());  // the filter is the one just saved
    EXPECT_FALSE(page->SaveAs(QString()));

    sheet->Tabs()->setCurrentIndex(kTypePage);
    Control<QCheckBox>(sheet->TypePage(), kCtlFilterOutgoing)->click();
    sheet->Tabs()->setCurrentIndex(kSavePage);
    // Changing the filter clears the load list selection, because the filter no longer equals a
    // saved one.
    EXPECT_EQ(-1, load->currentIndex());
    ASSERT_TRUE(page->SaveAs(QStringLiteral("Incoming")));
    notifier_.answer = false;
    // Saving under an existing name asks first, and a no answer leaves the old entry as it was.
    EXPECT_FALSE(page->SaveAs(QStringLiteral("Everything")));
    ASSERT_EQ(1u, notifier_.questions.size());
    EXPECT_EQ(kStrReplaceFilterQuestion, notifier_.questions[0]);
    // Everything was saved before the outgoing box was clicked, so it still has outgoing set.
    EXPECT_EQ(1, int32_t{sheet->Edit().saved[0].filter.outgoing});
    notifier_.answer = true;
    EXPECT_TRUE(page->SaveAs(QStringLiteral("Everything")));
    ASSERT_EQ(2u, sheet->Edit().saved.size());
    EXPECT_EQ(0, int32_t{sheet->Edit().saved[0].filter.outgoing});  // replaced in place
    EXPECT_EQ(QStringLiteral("Everything"), load->itemText(0));

    // Delete asks too; with a no answer both entries stay.
    load->setCurrentIndex(1);
    notifier_.answer = false;
    Control<QPushButton>(page, kCtlDelete)->click();
    EXPECT_EQ(2u, sheet->Edit().saved.size());
    notifier_.answer = true;
    Control<QPushButton>(page, kCtlDelete)->click();
    EXPECT_EQ(kStrDeleteFilterQuestion, notifier_.questions.back());
    ASSERT_EQ(1u, sheet->Edit().saved.size());
    EXPECT_TRUE(sheet->Edit().listChanged);
}

TEST_F(GuiFilterEditor, SaveFilterAsKeepsOkDisabledWhileTheNameIsEmpty)
{
    SaveFilterDialog dialog;
    EXPECT_EQ(QStringLiteral("Save Filter As"), dialog.windowTitle());
    auto* ok = Control<QPushButton>(&dialog, kCtlOk);
    auto* name = Control<QLineEdit>(&dialog, kCtlNameField);
    EXPECT_FALSE(ok->isEnabled());
    name->setText(QStringLiteral("Calls of Ann"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(63, name->maxLength());
}

TEST_F(GuiFilterEditor, SavedLoadedDeletedAndDefaultFiltersReachFilterDat)
{
    OpenMonth();
    // Every question in this run is answered yes.
    notifier_.answer = true;
    RunEditor([](CSheetFE* sheet) {
        sheet->Tabs()->setCurrentIndex(kTypePage);
        // Clicking incoming drops incoming calls, so the saved Outgoing filter has incoming 0.
        Control<QCheckBox>(sheet->TypePage(), kCtlFilterIncoming)->click();
        sheet->Tabs()->setCurrentIndex(kSavePage);
        CPageFTSave* page = sheet->SavePage();
        ASSERT_TRUE(page->SaveAs(QStringLiteral("Outgoing")));
        ASSERT_TRUE(page->SaveAs(QStringLiteral("Scratch")));
        // Reset before saving All, so All is saved without the incoming change.
        Control<QPushButton>(page, kCtlFilterReset)->click();
        ASSERT_TRUE(page->SaveAs(QStringLiteral("All")));
        auto* load = Control<QComboBox>(page, kCtlFilterLoadList);
        load->setCurrentIndex(1);
        Control<QPushButton>(page, kCtlDelete)->click();  // Scratch
        auto* defaults = Control<QComboBox>(page, kCtlFilterDefault);
        defaults->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // page's handler.
        Q_EMIT defaults->activated(0);
        load->setCurrentIndex(0);
        Q_EMIT load->activated(0);  // Outgoing, with the pickers' dates kept
        sheet->accept();
    });
    CMainFrame& f = Frame();
    // Three of the four calls stay visible once the incoming one is filtered out.
    EXPECT_EQ(3u, f.Work().Store().visibleCount);
    // The save page was current at OK, and it is remembered in the profile.
    EXPECT_EQ(kSavePage, profile_.GetInt(QStringLiteral("Filter"), QStringLiteral("LastPage"), 0));
    // Closing and reopening the frame shows what reached filter.dat and the profile.
    CloseFrame();

    CMainFrame& fresh = Frame();
    const std::vector<SavedFilter>& saved = fresh.Work().Filter().SavedFilters();
    // Scratch is gone, and Outgoing and All remain in the order they were saved.
    ASSERT_EQ(2u, saved.size());
    EXPECT_EQ(QStringLiteral("Outgoing"), SavedFilterName(saved[0]));
    EXPECT_EQ(0, int32_t{saved[0].filter.incoming});
    EXPECT_EQ(QStringLiteral("All"), SavedFilterName(saved[1]));
    EXPECT_EQ(QStringLiteral("Outgoing"), fresh.Work().Filter().DefaultFilterName());
    EXPECT_EQ(0, fresh.Work().Filter().Current().incoming);  // the default filter is selected
}

TEST_F(GuiFilterEditor, EnterInAnEditIsOkAndEscapeIsCancel)
{
    auto sheet = Sheet(0);
    sheet->show();
    Control<QCheckBox>(sheet->TypePage(), kCtlFilterNumberOn)->click();
    auto* number = Control<QLineEdit>(sheet->TypePage(), kCtlFilterNumber);
    // Return in a line edit accepts the sheet rather than being kept by the edit.
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, sheet->result());
    EXPECT_FALSE(sheet->isVisible());

    auto editable = Sheet(0);
    editable->show();
    Control<QCheckBox>(editable->TypePage(), kCtlFilterDestinationOn)->click();
    auto* destination = Control<QComboBox>(editable->TypePage(), kCtlFilterDestination);
    // The same holds for an editable combo box, whose Return goes to its inner line edit.
    QTest::keyClick(destination->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, editable->result());

    auto again = Sheet(0, kLinePage);
    again->show();
    Control<QCheckBox>(again->LinePage(), kCtlFilterExtensionOn)->click();
    // Escape in a combo box rejects the sheet and closes it.
    QTest::keyClick(Control<QComboBox>(again->LinePage(), kCtlExtensionField), Qt::Key_Escape);
    EXPECT_EQ(QDialog::Rejected, again->result());
    EXPECT_FALSE(again->isVisible());
}

TEST_F(GuiFilterEditor, CancelChangesNothing)
{
    OpenMonth();
    CMainFrame& f = Frame();
    // The filter before the editor opens, to compare with after the cancel.
    CallFilter before = f.Work().Filter().Current();
    RunEditor([](CSheetFE* sheet) {
        Control<QCheckBox>(sheet->TypePage(), kCtlFilterOutgoing)->click();
        sheet->Tabs()->setCurrentIndex(kSavePage);
        // Saving a filter and choosing a default inside the dialog must also be dropped on cancel.
        ASSERT_TRUE(sheet->SavePage()->SaveAs(QStringLiteral("Nothing")));
        Control<QComboBox>(sheet->SavePage(), kCtlFilterDefault)->setCurrentIndex(0);
        Q_EMIT Control<QComboBox>(sheet->SavePage(), kCtlFilterDefault)->activated(0);
        sheet->reject();
    });
    // Only the disabled date bounds took the loaded period, as opening the editor does.
    EXPECT_EQ(At(1, 0), f.Work().Filter().Current().dateFrom);
    // The expected filter takes the same loaded period and must then match byte for byte.
    before.dateFrom = At(1, 0);
    before.dateTo = At(4, 23, 59);
    EXPECT_EQ(0, std::memcmp(&before, &f.Work().Filter().Current(), sizeof before));
    EXPECT_EQ(4u, f.Work().Store().visibleCount);
    EXPECT_TRUE(f.Work().Filter().SavedFilters().empty());
    EXPECT_TRUE(f.Work().Filter().DefaultFilterName().isEmpty());
    // Cancel writes no filter.dat and remembers no last page.
    EXPECT_FALSE(QFile::exists(Path("filter.dat")));
    EXPECT_EQ(-1, profile_.GetInt(QStringLiteral("Filter"), QStringLiteral("LastPage"), -1));
}

TEST_F(GuiFilterEditor, OkAppliesTheFilterWithHistory)
{
    OpenMonth();
    CMainFrame& f = Frame();
    RunEditor([](CSheetFE* sheet) {
        Control<QCheckBox>(sheet->TypePage(), kCtlFilterOutgoing)->click();
        // The OK button is clicked so the result passes through the button box, as it would for a
        // user.
        sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(1u, f.Work().Store().visibleCount);
    EXPECT_TRUE(f.Work().Filter().FilterActive());
    // Undo filter returns to the previous filter, bringing back all four calls and clearing
    // FilterActive.
    f.RunCommand(kCmdUndoFilter);
    EXPECT_EQ(4u, f.Work().Store().visibleCount);
    EXPECT_FALSE(f.Work().Filter().FilterActive());
}

TEST_F(GuiFilterEditor, ToolbarButtonAndCtrlIOpenTheEditor)
{
    CMainFrame& f = Frame();
    QToolButton* button = nullptr;
    // The filter editor's button is found through the command id stored on its action.
    for (QToolButton* b : f.findChildren<QToolButton*>())
        if (b->defaultAction() &&
            b->defaultAction()->property(kCommandIdProperty).toInt() == kCmdFilterEditor)
            button = b;
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->isEnabled());
    {
        SCOPED_TRACE("toolbar");
        RunEditorBy([button] { button->click(); });
    }
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    SCOPED_TRACE("Ctrl+I");
    RunEditorBy([&f] { QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier); });
}

TEST_F(GuiFilterEditor, ContactsAreListedUpToTwoThousand)
{
    CUserData many;
    many.CopyFrom(Frame().Work().UserData());
    UDContact contact{};
    std::strcpy(contact.name, "Acme");
    // The 2000 same-named contacts show as one entry, and adding one more leaves the list empty.
    many.contacts.assign(2000, contact);
    // Rebuild after changing contacts, before any sheet reads them.
    many.Rebuild();
    const auto contacts = [&](const CUserData& ud) {
        // A fresh sheet for each count, built on an empty FilterEdit.
        CSheetFE sheet(FilterEdit{}, ud, Frame().Work().Prefs(), 0, 0, notifier_);
        return Control<QComboBox>(sheet.TypePage(), kCtlContactField)->count();
    };
    EXPECT_EQ(1, contacts(many));
    many.contacts.push_back(contact);
    many.Rebuild();
    EXPECT_EQ(0, contacts(many));
}

}  // namespace
}  // namespace korvel
