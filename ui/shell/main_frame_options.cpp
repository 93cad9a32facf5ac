// The main window's login and preferences.
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/prefs/pref_sheet.h"
#include "ui/settings/contact_dialog.h"
#include "ui/settings/employee_dialog.h"
#include "ui/settings/exchange_rate_dialog.h"
#include "ui/settings/prefix_dialog.h"
#include "ui/settings/project_dialog.h"
#include "ui/settings/settings_sheet.h"
#include "ui/settings/trunk_dialog.h"
#include "ui/shell/busy_scope.h"
#include "ui/shell/login_dialog.h"
#include "ui/shell/main_frame.h"

#include <algorithm>

namespace korvel {

namespace {
const QString kLastPage = QStringLiteral("LastPage");
const QString kPrefsPage = QStringLiteral("Prefs");
const QString kSettingsPage = QStringLiteral("Settings");
}  // namespace

// --- Login -----------------------------------------------------------------------------------

bool CMainFrame::Login()
{
    const CUserData& userData = ws_.UserData();
    if (userData.header.loginRequired == 0) {
        ws_.SetLevel(0);
        return true;
    }
    // A dialog over a minimised window would go unseen.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    LoginDialog dialog(this);
    // A wrong password shows the dialog again with the text typed before.
    while (dialog.exec() == QDialog::Accepted) {
        int level = -1;
        {
            BusyScope busy(*this);
            level = userData.LoginLevel(dialog.Password());
        }
        if (level >= 0) {
            ws_.SetLevel(level);
            UpdateCommands();
            return true;
        }
        ws_.Notify().ShowMessage(kStrInvalidPassword, {}, MessageIcon::Error);
    }
    return false;
}

void CMainFrame::OnChangeLoginLevel()
{
    if (CommandEnabled(kCmdChangeLoginLevel))
        Login();
}

// --- Preferences -----------------------------------------------------------------------------

void CMainFrame::OnPreferences()
{
    if (!CommandEnabled(kCmdPreferences))
        return;
    const int firstPage = profile_.GetInt(kLastPage, kPrefsPage, 0);
    // Widths changed by dragging survive the rebuilt columns.
    list_->ReadColumnWidths(ws_.Columns());
    CSheetPF sheet(ws_.Prefs(), ws_.Columns(), ws_.Reports(), firstPage, this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    profile_.WriteInt(kLastPage, kPrefsPage, sheet.CurrentPage());

    BusyScope busy(*this);
    ws_.SetShownColumns(sheet.Columns());
    ws_.SetReportTexts(sheet.Texts());
    // Saves them, then re-rates: dashes, USA format and incoming calls change how calls are
    // classified and written. The one list change that follows builds the new columns.
    ws_.SetPreferences(sheet.Prefs());
}

// --- Settings --------------------------------------------------------------------------------

void CMainFrame::OnSettings()
{
    if (CommandEnabled(kCmdSettings))
        RunSettingsSheet(nullptr, this);
}

bool CMainFrame::RunSettingsSheet(const SheetRecord* target, QWidget* parent)
{
    const int firstPage = target ? target->page : profile_.GetInt(kLastPage, kSettingsPage, 0);
    const RecordDialogs dialogs{&EmployeeDialog, &TrunkDialog,  &ContactDialog,
                                &ProjectDialog,  &PrefixDialog, &ExchangeRateDialog};
    CSheetUD sheet(ws_.UserData(), dialogs, ws_.Prefs().extensionForm, ws_.Prefs().trunkForm,
                   profile_, ws_.Notify(), firstPage, ws_.HasLevel(0), parent);
    if (target)
        sheet.ShowRecord(*target);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    profile_.WriteInt(kLastPage, kSettingsPage, sheet.CurrentPage());

    BusyScope busy(*this);
    // Emptied before the copy: the rows rated on the old settings must not be painted over the
    // new ones.
    ws_.ClearCallsList();
    ws_.MutableUserData().CopyFrom(sheet.WorkingCopy());
    // Rebuilds, saves (a failure reported, the edits kept in memory) and re-rates.
    ws_.SettingsChanged();
    return true;
}

}  // namespace korvel
