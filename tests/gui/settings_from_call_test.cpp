/*
 * Drives the main frame's call-list context menu into the settings dialogs, then checks what
 * reaches the working data, the visible cells and the database file. OpenCalls loads one call file
 * of four calls, and RowOfExtension finds a visible row by extension. RunOnRow opens the row's
 * context menu, then lets a ModalScript fill the dialog and press a button while RunCommand
 * blocks. EmployeesOnDisk rereads the database file to show what was actually saved.
 */
#include "core/calls/call_field_text.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/calls_list/calls_list_context_menu.h"
#include "ui/widgets/control_id.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;

class SettingsFromCall : public test::GuiTest {
protected:
    // Ann (100) twice, extension 105, which nobody has, and 106 with account code 4711.
    CMainFrame& OpenCalls()
    {
        CMainFrame& f = Frame();
        EXPECT_TRUE(f.OpenFiles(
            {CallFile("2024_03.kvl", {
                                         MakeFileCall("0301234567", 100, 1, At(1, 9), 60),
                                         MakeFileCall("5551234", 105, 1, At(2, 9), 60),
                                         MakeFileCall("5559876", 100, 1, At(3, 9), 60),
                                         MakeFileCall("5550000", 106, 1, At(4, 9), 60, 0, "4711"),
                                     })}));
        return f;
    }

    // Searches only the visible rows and returns the first match, so for extension 100, which has
    // two calls, it returns the earlier visible row.
    int RowOfExtension(CMainFrame& f, uint32_t extension)
    {
        const CallStore& store = f.Work().Store();
        for (uint32_t row = 0; row < store.visibleCount; ++row)
            if (store.Visible(row).extension == extension)
                return static_cast<int>(row);
        // Returns -1 after recording the failure, so a missing row shows up as a test failure.
        ADD_FAILURE() << "no row of extension " << extension;
        return -1;
    }

    // The command from the context menu of the row, the dialog answered by fill and then the
    // button.
    void RunOnRow(CMainFrame& f, int row, int command, const std::function<void(QWidget*)>& fill,
                  int button = kCtlOk)
    {
        // Opening the menu on the row is what ties the following command to that row; the menu is
        // closed at once so that it does not sit in front of the modal dialog.
        f.ShowCallContextMenu(row, QPoint());
        f.ContextMenu()->Menu()->close();
        // The step is queued before the command so that it runs when the command's modal dialog
        // appears.
        test::ModalScript script;
        script.Then([fill, button](QWidget* dialog) {
            fill(dialog);
            FindControl<QPushButton>(dialog, button)->click();
        });
        f.RunCommand(command);
        // If no dialog opened, the scripted step is still pending.
        EXPECT_EQ(0u, script.Pending()) << "no dialog for " << command;
    }

    QStringList EmployeesOnDisk()
    {
        CUserData saved;
        // Reads the saved file into a fresh CUserData; the expectation treats a return of 0 as a
        // good read.
        EXPECT_EQ(0, saved.Exchange(false, Path("korvel.dat")));
        QStringList names;
        for (const UDUser& u : saved.users)
            names << AnsiToQString(u.name);
        // Sorted, so the comparison does not depend on the order the file keeps.
        names.sort();
        return names;
    }
};

TEST_F(SettingsFromCall, AnUnknownExtensionBecomesANewEmployeeShownInTheList)
{
    CMainFrame& f = OpenCalls();
    QString proposed;
    RunOnRow(f, RowOfExtension(f, 105), kCmdAddEditEmployee, [&](QWidget* d) {
        proposed = FindControl<QLineEdit>(d, kCtlExtensionField)->text();
        EXPECT_TRUE(FindControl<QLineEdit>(d, kCtlAccCodeField)->text().isEmpty());
        FindControl<QLineEdit>(d, kCtlNameField)->setText(QStringLiteral("Carl"));
    });
    // The dialog is prefilled with the call's extension and, because that call has no account
    // code, with an empty code field.
    EXPECT_EQ(QStringLiteral("105"), proposed);
    EXPECT_EQ(QStringLiteral("Carl"), f.Work().CellText(RowOfExtension(f, 105), kColEmployee));
    // The save writes the whole user list, which now holds three names.
    EXPECT_EQ(QStringList({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Carl")}),
              EmployeesOnDisk());
    EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(SettingsFromCall, RenamingTheCallsEmployeeRenamesEveryRowOfIt)
{
    CMainFrame& f = OpenCalls();
    RunOnRow(f, RowOfExtension(f, 100), kCmdAddEditEmployee, [](QWidget* d) {
        EXPECT_EQ(QStringLiteral("Ann"), FindControl<QLineEdit>(d, kCtlNameField)->text());
        FindControl<QLineEdit>(d, kCtlNameField)->setText(QStringLiteral("Anna"));
    });
    const CallStore& store = f.Work().Store();
    for (uint32_t row = 0; row < store.visibleCount; ++row) {
        if (store.Visible(row).extension == 100) {
            // Every row of extension 100 shows the new name, not only the row the command ran on.
            EXPECT_EQ(QStringLiteral("Anna"), f.Work().CellText(row, kColEmployee));
        }
    }
    EXPECT_EQ(QStringList({QStringLiteral("Anna"), QStringLiteral("Bob")}), EmployeesOnDisk());
}

TEST_F(SettingsFromCall, CancelOrARefusedCheckChangesNothing)
{
    CMainFrame& f = OpenCalls();
    // The file's time is taken before both attempts, so any save by either of them would change
    // it.
    const QDateTime saved = QFileInfo(Path("korvel.dat")).lastModified();
    RunOnRow(
        f, RowOfExtension(f, 105), kCmdAddEditEmployee,
        [](QWidget* d) { FindControl<QLineEdit>(d, kCtlNameField)->setText(QStringLiteral("X")); },
        kCtlCancel);
    // The extension of another employee: the duplicate message, nothing stored.
    RunOnRow(f, RowOfExtension(f, 105), kCmdAddEditEmployee, [](QWidget* d) {
        // Extension 101 already belongs to Bob, so the check refuses the record.
        FindControl<QLineEdit>(d, kCtlExtensionField)->setText(QStringLiteral("101"));
    });
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrDuplicateExtension, notifier_.messages[0].id);
    // Still two users: neither the cancelled record nor the refused one was added.
    EXPECT_EQ(2u, f.Work().UserData().users.size());
    EXPECT_EQ(saved, QFileInfo(Path("korvel.dat")).lastModified());
    EXPECT_TRUE(f.Work().CellText(RowOfExtension(f, 105), kColEmployee).isEmpty());
}

TEST_F(SettingsFromCall, AFailedSaveIsReportedAndTheEditStaysInForce)
{
    CMainFrame& f = OpenCalls();
    // A folder where the database file was: the new file cannot take its place.
    ASSERT_TRUE(QFile::remove(Path("korvel.dat")));
    // A directory with the file's name makes the write fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("korvel.dat")));
    RunOnRow(f, RowOfExtension(f, 105), kCmdAddEditEmployee, [](QWidget* d) {
        FindControl<QLineEdit>(d, kCtlNameField)->setText(QStringLiteral("Carl"));
    });
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorSavingDatabase, notifier_.messages[0].id);
    // The edit stays in memory even though the write failed.
    EXPECT_EQ(QStringLiteral("Carl"), f.Work().CellText(RowOfExtension(f, 105), kColEmployee));
}

TEST_F(SettingsFromCall, ContactTrunkAndProjectStartFromTheCall)
{
    CMainFrame& f = OpenCalls();
    // The contact dialog starts from the number the call dialled.
    RunOnRow(f, RowOfExtension(f, 105), kCmdAddContact, [](QWidget* d) {
        EXPECT_EQ(QStringLiteral("5551234"), FindControl<QLineEdit>(d, kCtlContactNumber)->text());
        FindControl<QComboBox>(d, kCtlNameField)->setEditText(QStringLiteral("Pizza"));
    });
    ASSERT_EQ(1u, f.Work().UserData().contacts.size());
    EXPECT_EQ(QStringLiteral("Pizza"), f.Work().CellText(RowOfExtension(f, 105), kColContact));

    // The call's trunk record is edited and stays one record.
    RunOnRow(f, RowOfExtension(f, 105), kCmdAddEditTrunk, [](QWidget* d) {
        EXPECT_EQ(QStringLiteral("Main"), FindControl<QComboBox>(d, kCtlNameField)->currentText());
        FindControl<QComboBox>(d, kCtlNameField)->setEditText(QStringLiteral("Back"));
    });
    ASSERT_EQ(1u, f.Work().UserData().trunks.size());
    // The typed name replaces the existing trunk's group rather than adding a second trunk.
    EXPECT_STREQ("Back", f.Work().UserData().trunks[0].group);

    // With account codes linked to projects, the call's code starts a new project.
    f.Work().MutableUserData().header.linkAccToProjects = 1;
    // Tells the frame about the changed header before the command runs.
    f.Work().SettingsChanged();
    RunOnRow(f, RowOfExtension(f, 106), kCmdAddProject, [](QWidget* d) {
        EXPECT_EQ(QStringLiteral("4711"), FindControl<QLineEdit>(d, kCtlAccCodeField)->text());
        FindControl<QComboBox>(d, kCtlNameField)->setEditText(QStringLiteral("Moon"));
    });
    ASSERT_EQ(1u, f.Work().UserData().projects.size());
    // The new project is named in the column for the call that carries code 4711.
    EXPECT_EQ(QStringLiteral("Moon"), f.Work().CellText(RowOfExtension(f, 106), kColProject));
}

}  // namespace
}  // namespace korvel
