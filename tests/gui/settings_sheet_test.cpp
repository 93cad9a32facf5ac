/*
 * Tests the settings sheet that the settings command opens. In the command tests, a ModalScript
 * step works on the sheet while it is open, either through its page widgets or through
 * WorkingCopy(), and then accepts or rejects it. Once the command returns, each test checks the
 * frame's user data, the bytes of korvel.dat and the profile entries. Cancel must leave all three
 * untouched. Accept saves, refreshes the call list and stores list settings only for the page that
 * was shown. SecurityPageTest builds the sheet directly from data_ and checks how the security
 * page's boxes enable controls and where password changes land.
 */
#include "core/calls/call_field_text.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "gui/settings_fixture.h"
#include "ui/settings/page_ud_security.h"
#include "ui/settings/page_ud_trunk.h"
#include "ui/settings/page_ud_user.h"
#include "ui/settings/record_dialog.h"
#include "ui/settings/settings_sheet.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <optional>

namespace korvel {
namespace {

using test::ModalScript;

// Returns an empty array when the file cannot be opened, so the before and after comparison still
// works if the database is missing.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SettingsCommandTest : public test::GuiTest {
protected:
    // Runs the settings command; act works on the sheet while it is open and closes it.
    void RunSettings(std::function<void(CSheetUD&)> act)
    {
        ModalScript script;
        bool ran = false;
        // The step runs only if a CSheetUD actually comes up, which is why ran is tracked.
        script.Then(ModalScript::On<CSheetUD>([&](CSheetUD* sheet) {
            ran = true;
            act(*sheet);
        }));
        Frame().RunCommand(kCmdSettings);
        // If no sheet appeared, act never ran; this check fails the test rather than letting it
        // pass with no assertions.
        EXPECT_TRUE(ran);
    }
};

TEST_F(SettingsCommandTest, CancelAfterEditsOnSeveralPagesLeavesEverythingAsItWas)
{
    // The bytes are captured before the command, so the final comparison shows that reject wrote
    // nothing to the database file.
    const QByteArray before = FileBytes(Path("korvel.dat"));
    RunSettings([](CSheetUD& sheet) {
        sheet.ShowPage(CSheetUD::kPageDirectory);
        auto* users = qobject_cast<CPageUDUser*>(sheet.PageWidget(CSheetUD::kPageDirectory));
        // Each action below would change the database or the profile if the sheet were accepted: a
        // deleted user, a sort set by two column clicks, a column width and a deleted trunk.
        users->View()->selectRow(0);
        users->Delete();
        users->ClickColumn(2);
        users->ClickColumn(2);
        users->View()->setColumnWidth(1, 222);
        sheet.ShowPage(CSheetUD::kPageTrunks);
        auto* trunks = qobject_cast<CPageUDTrunk*>(sheet.PageWidget(CSheetUD::kPageTrunks));
        trunks->View()->selectRow(0);
        trunks->Delete();
        // The sheet's own trunk list is empty here, yet the frame still holds one trunk
        // afterwards, so the deletion lived only in the sheet.
        EXPECT_EQ(0, trunks->List().Count());
        sheet.reject();
    });
    // The fixture data has two users and one trunk, and rejecting keeps both counts.
    const CUserData& data = frame_->Work().UserData();
    EXPECT_EQ(2u, data.users.size());
    EXPECT_EQ(1u, data.trunks.size());
    EXPECT_EQ(before, FileBytes(Path("korvel.dat")));
    // -7 is returned only when a key is absent, so any list setting written on reject fails here.
    for (const char* section : {"ListUser", "ListTrunk"})
        for (const char* key : {"Sort", "Order", "ColWidth1"})
            EXPECT_EQ(-7,
                      profile_.GetInt(QString::fromLatin1(section), QString::fromLatin1(key), -7))
                << section << key;
    EXPECT_EQ(-7, profile_.GetInt(QStringLiteral("LastPage"), QStringLiteral("Settings"), -7));
}

TEST_F(SettingsCommandTest, OkSavesRebuildsAndRatesTheCallsAgain)
{
    CMainFrame& f = Frame();
    // A single call from extension 100 makes the employee column show the directory name for that
    // extension, which is "Ann" before the edit.
    ASSERT_TRUE(f.OpenFiles(
        {CallFile("2024_03.kvl", {test::MakeFileCall("0123", 100, 1, test::At(4, 9), 30)})}));
    ASSERT_EQ(QStringLiteral("Ann"), f.Work().CellText(0, kColEmployee));

    RunSettings([](CSheetUD& sheet) {
        sheet.ShowPage(CSheetUD::kPageDirectory);
        // The directory page is visited before switching away; together with the checks below,
        // this shows that a shown page writes its list settings while the never-shown trunk page
        // writes none.
        sheet.ShowPage(CSheetUD::kPageContacts);
        auto* users = qobject_cast<CPageUDUser*>(sheet.PageWidget(CSheetUD::kPageDirectory));
        // Two clicks on column 2 give Sort 2 and Order 1 in the profile, as checked below.
        users->ClickColumn(2);
        users->ClickColumn(2);
        users->View()->setColumnWidth(1, 222);
        // The rename goes through the sheet's working copy, the same data accept commits.
        for (UDUser& u : sheet.WorkingCopy().users)
            if (u.extension == 100)
                CopyAnsi(u.name, "Anna");
        sheet.accept();
    });
    // The existing call row already shows the new name, so accepting rates the loaded calls again
    // against the new data.
    EXPECT_EQ(QStringLiteral("Anna"), f.Work().CellText(0, kColEmployee));
    CUserData saved;
    // The file is read into a separate CUserData, so this checks what was written to disk rather
    // than what is in memory; 0 is the success result.
    ASSERT_EQ(0, saved.Exchange(false, Path("korvel.dat")));
    // Rebuild runs before FindEmployeeByExtension, so the lookup works on rebuilt data.
    saved.Rebuild();
    const int anna = saved.FindEmployeeByExtension(100);
    ASSERT_GE(anna, 0);
    EXPECT_EQ(QStringLiteral("Anna"), AnsiToQString(saved.users[static_cast<size_t>(anna)].name));
    // The page shown wrote its list settings; the others nothing.
    EXPECT_EQ(2, profile_.GetInt(QStringLiteral("ListUser"), QStringLiteral("Sort"), -7));
    EXPECT_EQ(1, profile_.GetInt(QStringLiteral("ListUser"), QStringLiteral("Order"), -7));
    EXPECT_EQ(222, profile_.GetInt(QStringLiteral("ListUser"), QStringLiteral("ColWidth1"), -7));
    EXPECT_EQ(-7, profile_.GetInt(QStringLiteral("ListTrunk"), QStringLiteral("Sort"), -7));
}

TEST_F(SettingsCommandTest, EnterInTheDirectoryOpensTheEmployeeDialogOverTheSheet)
{
    ModalScript script;
    bool sheetOpenDuringEdit = false;
    QString cell;
    script
        .Then(ModalScript::On<CSheetUD>([&](CSheetUD* sheet) {
            auto* users = qobject_cast<CPageUDUser*>(sheet->PageWidget(CSheetUD::kPageDirectory));
            sheet->ShowPage(CSheetUD::kPageDirectory);
            users->View()->setFocus();
            users->View()->selectRow(0);
            // Return opens the RecordDialog from inside this step; the second script step answers
            // it, so keyClick comes back only after the dialog is accepted and the cell already
            // holds the new name.
            QTest::keyClick(users->View(), Qt::Key_Return);
            cell = users->List().CellText(0, 2);
            // The sheet is still visible after the dialog closes: the dialog opened over it, not
            // in its place.
            EXPECT_TRUE(sheet->isVisible());
            sheet->accept();
        }))
        .Then(ModalScript::On<RecordDialog>([&](RecordDialog* dialog) {
            sheetOpenDuringEdit = true;
            auto* name = FindControl<QLineEdit>(dialog, kCtlNameField);
            ASSERT_NE(nullptr, name);
            EXPECT_EQ(QStringLiteral("Ann"), name->text());
            name->setText(QStringLiteral("Anna"));
            dialog->accept();
        }));
    Frame().RunCommand(kCmdSettings);
    // Pending() is 0 only when both the sheet step and the dialog step ran.
    EXPECT_EQ(0u, script.Pending());
    EXPECT_TRUE(sheetOpenDuringEdit);
    EXPECT_EQ(QStringLiteral("Anna"), cell);
    // The name set in the record dialog reaches the frame's data once the sheet is accepted.
    const CUserData& data = frame_->Work().UserData();
    const int anna = data.FindEmployeeByExtension(100);
    ASSERT_GE(anna, 0);
    EXPECT_EQ(QStringLiteral("Anna"), AnsiToQString(data.users[static_cast<size_t>(anna)].name));
}

TEST_F(SettingsCommandTest, AFailedSaveIsReportedAndTheEditsStayInForce)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles(
        {CallFile("2024_03.kvl", {test::MakeFileCall("0123", 100, 1, test::At(4, 9), 30)})}));
    // A folder where the database was: the file cannot be replaced.
    ASSERT_TRUE(QFile::remove(Path("korvel.dat")));
    // A folder at the database's path makes the save fail without changing file permissions.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("korvel.dat")));
    RunSettings([](CSheetUD& sheet) {
        for (UDUser& u : sheet.WorkingCopy().users)
            if (u.extension == 100)
                CopyAnsi(u.name, "Anna");
        sheet.accept();
    });
    // The failure is reported through the notifier, and its last message carries
    // kStrErrorSavingDatabase.
    ASSERT_FALSE(notifier_.messages.empty());
    EXPECT_EQ(kStrErrorSavingDatabase, notifier_.messages.back().id);
    // Even though the save failed, the accepted edits are still applied to the call list.
    EXPECT_EQ(QStringLiteral("Anna"), f.Work().CellText(0, kColEmployee));
}

TEST_F(SettingsCommandTest, TheLastPageIsStoredInTheOrderOfEveryPage)
{
    // The profile stores a page id, not a tab index, and the sheet opens at that page.
    profile_.WriteInt(QStringLiteral("LastPage"), QStringLiteral("Settings"),
                      CSheetUD::kPageTrunks);
    RunSettings([](CSheetUD& sheet) {
        EXPECT_EQ(CSheetUD::kPageTrunks, sheet.CurrentPage());
        EXPECT_EQ(QStringLiteral("Trunks"), sheet.Tabs()->tabText(sheet.Tabs()->currentIndex()));
        sheet.ShowPage(CSheetUD::kPageProjects);
        sheet.accept();
    });
    // Accept writes the id of the page that was current, here the projects page.
    EXPECT_EQ(CSheetUD::kPageProjects,
              profile_.GetInt(QStringLiteral("LastPage"), QStringLiteral("Settings"), -7));

    // A page this sheet does not have opens the first one.
    profile_.WriteInt(QStringLiteral("LastPage"), QStringLiteral("Settings"),
                      CSheetUD::kPageCarriers);
    RunSettings([](CSheetUD& sheet) {
        EXPECT_EQ(0, sheet.Tabs()->currentIndex());
        sheet.reject();
    });
}

TEST_F(SettingsCommandTest, OnlyTheAdministratorSeesTheSecurityPage)
{
    RunSettings([](CSheetUD& sheet) {
        EXPECT_NE(nullptr, sheet.PageWidget(CSheetUD::kPageSecurity));
        // With the fixture's starting level there are six tabs, and Security is the last one, at
        // index 5.
        EXPECT_EQ(6, sheet.Tabs()->count());
        EXPECT_EQ(QStringLiteral("Security"), sheet.Tabs()->tabText(5));
        sheet.reject();
    });
    // The level is changed and the commands are updated before the sheet is reopened; at level 1
    // the sheet is built with five tabs and no security page.
    frame_->Work().SetLevel(1);
    frame_->UpdateCommands();
    RunSettings([](CSheetUD& sheet) {
        EXPECT_EQ(nullptr, sheet.PageWidget(CSheetUD::kPageSecurity));
        EXPECT_EQ(5, sheet.Tabs()->count());
        EXPECT_EQ(QStringLiteral("Settings"), sheet.windowTitle());
        sheet.reject();
    });
}

using SecurityPageTest = test::SettingsSheetTest;

TEST_F(SecurityPageTest, TheLoginBoxAndTheLevelBoxesEnableTheirControls)
{
    // The flags are set on the source data before Sheet() creates the sheet, so the page starts
    // from them.
    data_.Data().header.loginRequired = 1;
    data_.Data().header.supervisorEnabled = 1;
    data_.Data().header.managerEnabled = 0;
    data_.Data().header.operatorEnabled = 1;
    CSheetUD& sheet = Sheet(CSheetUD::kPageSecurity);
    auto& page = Page<CPageUDSecurity>(CSheetUD::kPageSecurity);
    // The helper reports false, and records a failure, when a control id is not on the page.
    const auto enabled = [&page](int id) {
        const QWidget* w = FindControl<QWidget>(&page, id);
        EXPECT_NE(nullptr, w) << id;
        return w && w->isEnabled();
    };
    // The change-password buttons follow the level flags set above: offset 2 is disabled with the
    // manager flag at 0, while offsets 1 and 3 follow the supervisor and operator flags, which are
    // 1.
    EXPECT_TRUE(enabled(kCtlChangePasswordFirst));
    EXPECT_TRUE(enabled(kCtlChangePasswordFirst + 1));
    EXPECT_FALSE(enabled(kCtlChangePasswordFirst + 2));  // Manager unchecked
    EXPECT_TRUE(enabled(kCtlChangePasswordFirst + 3));

    // Clicking the manager box both enables its button and sets the flag in the working copy.
    FindControl<QCheckBox>(&page, kCtlLevelManager)->click();
    EXPECT_TRUE(enabled(kCtlChangePasswordFirst + 2));
    EXPECT_EQ(1, sheet.WorkingCopy().header.managerEnabled);

    // Clearing the login box clears loginRequired and disables every level box and password
    // button, whatever their flags.
    FindControl<QCheckBox>(&page, kCtlLoginRequired)->click();
    EXPECT_EQ(0, sheet.WorkingCopy().header.loginRequired);
    for (const int id : {kCtlLevelAdministrator, kCtlLevelSupervisor, kCtlLevelManager,
                         kCtlLevelOperator, kCtlChangePasswordFirst, kCtlChangePasswordFirst + 1,
                         kCtlChangePasswordFirst + 2, kCtlChangePasswordLast})
        EXPECT_FALSE(enabled(id)) << id;
    // The level flags stay and come back with the box.
    EXPECT_EQ(1, sheet.WorkingCopy().header.supervisorEnabled);
    // Checking the box again restores the buttons from the flags that were kept, so the operator's
    // button is enabled again.
    FindControl<QCheckBox>(&page, kCtlLoginRequired)->click();
    EXPECT_TRUE(enabled(kCtlChangePasswordFirst + 3));
}

TEST_F(SecurityPageTest, AChangedPasswordGoesIntoTheCopyOnly)
{
    // Index 3 gets the password "old" in the source data, before the sheet copies it.
    ASSERT_TRUE(data_.Data().SetPassword(3, QStringLiteral("old")));
    data_.Data().header.loginRequired = 1;
    data_.Data().header.operatorEnabled = 1;
    CSheetUD& sheet = Sheet(CSheetUD::kPageSecurity);
    auto& page = Page<CPageUDSecurity>(CSheetUD::kPageSecurity);

    // An asker returning no value acts as a cancelled prompt, and the password stays unchanged.
    page.SetPasswordAsker([](QWidget*) { return std::optional<QString>(); });
    FindControl<QPushButton>(&page, kCtlChangePasswordLast)->click();
    EXPECT_TRUE(sheet.WorkingCopy().CheckPassword(3, QStringLiteral("old")));

    page.SetPasswordAsker([](QWidget*) { return std::optional<QString>(QStringLiteral("new")); });
    FindControl<QPushButton>(&page, kCtlChangePasswordLast)->click();
    EXPECT_TRUE(sheet.WorkingCopy().CheckPassword(3, QStringLiteral("new")));
    // The new password exists only in the working copy; the source data still accepts "old" until
    // the sheet is accepted.
    EXPECT_TRUE(data_.Data().CheckPassword(3, QStringLiteral("old")));
}

}  // namespace
}  // namespace korvel
