// The main window's command handlers.
#include "core/calls/call_file_names.h"
#include "core/format/texts.h"
#include "core/lang/translations.h"
#include "core/platform/profile.h"
#include "core/reports/report_run.h"
#include "core/resources/command_ids.h"
#include "core/workspace/calls_export.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/filter/filter_sheet.h"
#include "ui/lang/help_window.h"
#include "ui/lang/language_change.h"
#include "ui/lang/translation_editor.h"
#include "ui/reports/gui_report_steps.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/busy_scope.h"
#include "ui/shell/command_set.h"
#include "ui/shell/database_location_dialog.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/save_calls_dialog.h"
#include "ui/shell/text_table_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace korvel {

// Each command id is handled in one of three ways. An id inside a saved filter or language range
// passes its offset from the range's first id to the handler, so kCmdLanguageFirst + 2 selects
// language 2. A quick filter id is passed whole. Any other id goes through the switch below.
void CMainFrame::RunCommand(int id)
{
    // The ranges are tested before the switch, so an id inside a range never reaches a case label.
    if (id >= kCmdApplySavedFilterFirst && id <= kCmdApplySavedFilterLast) {
        OnApplySavedFilter(id - kCmdApplySavedFilterFirst);
    } else if (id >= kCmdLanguageFirst && id <= kCmdLanguageLast) {
        OnSelectLanguage(id - kCmdLanguageFirst);
    } else if (id >= kCmdQuickFilterFirst && id <= kCmdQuickFilterLast) {
        // The workspace picks the quick filter by its command id, so no offset is taken here.
        OnQuickFilter(id);
    } else {
        switch (id) {
        case kCmdOpen: OnOpen(); break;
        case kCmdSaveAs: OnSaveAs(); break;
        case kCmdExport: OnExport(); break;
        // Closing goes straight to the workspace, with no wait cursor.
        case kCmdClose: ws_.CloseCalls(); break;
        case kCmdExit: close(); break;
        case kCmdRefresh: OnRefresh(); break;
        // One command both starts and stops the automatic refresh, chosen by its current state.
        case kCmdAutoRefresh:
            if (ws_.AutoRefresh())
                ws_.StopAutoRefresh();
            else
                ws_.StartAutoRefresh();
            break;
        case kCmdFind: OnFind(); break;
        case kCmdFindNext: OnFindNext(); break;
        case kCmdPreferences: OnPreferences(); break;
        case kCmdOverview: ToggleOverview(); break;
        case kCmdEditTranslation: OnEditTranslation(); break;
        case kCmdNewTranslation: OnNewTranslation(); break;
        case kCmdSettings: OnSettings(); break;
        case kCmdFilterEditor: OnFilterEditor(); break;
        case kCmdUndoFilter: OnUndoFilter(); break;
        case kCmdClearFilter: OnClearFilter(); break;
        case kCmdDatabaseLocation: OnDatabaseLocation(); break;
        case kCmdChangeLoginLevel: OnChangeLoginLevel(); break;
        case kCmdHelpTopics: OnHelp(0); break;
        case kCmdHelp: OnHelp(-1); break;
        case kCmdAbout: OnAbout(); break;
        case kCmdHideSelectedRecords: OnHideSelected(); break;
        case kCmdDialNumber: OnDialNumber(); break;
        case kCmdAddEditEmployee:
        case kCmdAddEditTrunk:
        case kCmdAddContact:
        // The four commands share one handler, which picks the record kind from the id through
        // EditSettingOfCall.
        case kCmdAddProject: OnEditSettingOfCall(id); break;
        case kCmdExplainCost: OnExplainCost(); break;
        // The flags are showDialog, generate and quick; the preview always follows generate.
        // Reports shows the dialog and generates. Quick report skips the dialog and generates.
        // Edit quick report only shows the dialog, so nothing is generated or previewed.
        case kCmdReports: OnReport(true, true, false); break;
        case kCmdQuickReport: OnReport(false, true, true); break;
        case kCmdEditQuickReport: OnReport(true, false, true); break;
        // The commands of dialogs still to come have no handler: they stay disabled
        // (command_rules.cpp) until their handler is added here.
        default: break;
        }
    }
    // Reached after every id, handled or not, so enabled states follow whatever the command
    // changed.
    UpdateCommands();
}

// --- Files -----------------------------------------------------------------------------------

QString CMainFrame::OpenStartPath() const
{
    // With no last file, the dialog starts in the calls folder; the trailing slash marks that path
    // as a folder rather than a file name.
    const QString last = ws_.LastFile();
    return last.isEmpty() ? ws_.CallsFolder() + QLatin1Char('/') : last;
}

void CMainFrame::OnOpen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, QString(), OpenStartPath(),
                                                            FileDialogFilter({kFileCalls}));
    // A cancelled dialog gives an empty list, and nothing is opened.
    if (!paths.isEmpty())
        OpenFiles(paths);
}

bool CMainFrame::OpenFiles(const QStringList& paths)
{
    // The busy scope lives only in the inner block, so the wait cursor ends before the commands
    // are updated; the workspace's result is returned unchanged.
    bool ok = false;
    {
        BusyScope busy(*this);
        ok = ws_.OpenCallFiles(paths);
    }
    UpdateCommands();
    return ok;
}

void CMainFrame::OnSaveAs()
{
    // With no visible calls there is nothing to save, and no dialog is shown.
    if (ws_.Store().visibleCount == 0)
        return;
    SaveCallsDialog dialog(ws_, this);
    // SaveCallsDialog keeps itself open on a refused name, so an accepted dialog holds a name the
    // workspace has already checked.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    BusyScope busy(*this);
    ws_.SaveCallsAs(dialog.selectedFiles().constFirst());
}

void CMainFrame::OnExport()
{
    // ExportVisibleCalls takes any TextTableDialogs; this one shows its dialogs over the main
    // window.
    GuiTextTableDialogs dialogs(this);
    ExportVisibleCalls(dialogs);
}

bool CMainFrame::ExportVisibleCalls(TextTableDialogs& dialogs)
{
    // Returns false without asking anything when no call is visible.
    if (ws_.Store().visibleCount == 0)
        return false;
    // The selection is read before the busy scope and handed to the export.
    const std::vector<uint32_t> rows = SelectedRows();
    // The dialogs come first; the progress shows the wait cursor while the file is written.
    BusyScope busy(*this, false);
    return ExportCalls(ws_, dialogs, rows);
}

void CMainFrame::OnRefresh()
{
    BusyScope busy(*this);
    ws_.RefreshCalls(false);
}

// --- Filters ---------------------------------------------------------------------------------

void CMainFrame::OnApplySavedFilter(int index)
{
    // The index is the command's offset from kCmdApplySavedFilterFirst.
    BusyScope busy(*this);
    ws_.ApplySavedFilter(index);
}

void CMainFrame::OnFilterEditor()
{
    const QString section = QStringLiteral("Filter");
    const QString key = QStringLiteral("LastPage");
    // The edit is begun in the workspace and moved into the sheet. A cancelled sheet drops it
    // without FinishFilterEdit, so the filter stays as it was.
    FilterEdit edit = ws_.BeginFilterEdit();
    CSheetFE sheet(std::move(edit), ws_.UserData(), ws_.Prefs(), ws_.Level(),
                   profile_.GetInt(section, key, 0), ws_.Notify(), this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    // The page is written only on OK, so cancelling keeps the page remembered from before; with
    // nothing stored, the sheet opens on page 0.
    profile_.WriteInt(section, key, sheet.CurrentPage());
    BusyScope busy(*this);
    ws_.FinishFilterEdit(sheet.Edit());
}

void CMainFrame::OnUndoFilter()
{
    BusyScope busy(*this);
    ws_.UndoFilter();
}

void CMainFrame::OnClearFilter()
{
    BusyScope busy(*this);
    ws_.ClearFilter();
}

// --- Reports ---------------------------------------------------------------------------------

void CMainFrame::OnReport(bool showDialog, bool generate, bool quick)
{
    GuiReportSteps steps(ws_, panes_, this);
    ReportRunChoice choice;
    choice.showDialog = showDialog;
    choice.generate = generate;
    // The preview is tied to generation: a run that generates nothing has nothing to preview.
    choice.preview = generate;
    choice.quick = quick;
    // The selected rows are captured before the busy scope and passed to the report run.
    const std::vector<uint32_t> rows = SelectedRows();
    // The dialog and the preview come first and last; the progress shows the wait cursor.
    BusyScope busy(*this, false);
    RunReport(ws_, steps, choice, rows, ReportsFolder(home_));
}

// --- Languages -------------------------------------------------------------------------------

void CMainFrame::OnSelectLanguage(int number)
{
    // The change is announced only when the selection took effect.
    if (SelectLanguage(number))
        AnnounceLanguageChange();
}

void CMainFrame::OnEditTranslation()
{
    // The current translation is edited as a copy; a cancelled editor leaves the loaded one
    // untouched.
    if (!CanEditCurrentTranslation())
        return;
    LanguageCatalog edited = CurrentTranslation();
    if (!EditTranslation(edited, this))
        return;
    // The edit is current whether or not it reached the disk; a failed save was reported.
    ApplyEditedTranslation(std::move(edited), ws_.Notify());
    AnnounceLanguageChange();
}

void CMainFrame::OnNewTranslation()
{
    if (!CanAddTranslation())
        return;
    LanguageCatalog created;
    // An empty catalog ends the command before any file name is asked for.
    if (!EditTranslation(created, this) || created.IsEmpty())
        return;
    QFileDialog dialog(this, QString(), home_, FileDialogFilter({kFileLanguage}));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The default suffix is the language file extension without its first character; the dialog
    // appends it, after a dot, to a name typed without one.
    dialog.setDefaultSuffix(FileKindExtension(kFileLanguage).mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Only the name counts: translations live in the home folder, wherever the dialog went.
    const QString name = TranslationNameFromPath(dialog.selectedFiles().constFirst());
    if (AddTranslation(created, name, ws_.Notify()))
        AnnounceLanguageChange();
}

void CMainFrame::RebuildLanguageMenu()
{
    QStringList names;
    // Without translations the menu gets no names, but it is still told that they are unavailable.
    const int count = TranslationsAvailable() ? LanguageMenuCount() : 0;
    for (int i = 0; i < count; ++i)
        names.append(LanguageName(i).value_or(QString()));
    commands_->SetLanguages(TranslationsAvailable(), names);
}

// --- Options ---------------------------------------------------------------------------------

void CMainFrame::OnDatabaseLocation()
{
    // The dialog starts from the pending location; only OK replaces it with the dialog's two
    // values.
    const NetworkLocation next = ws_.NextNetworkLocation();
    DatabaseLocationDialog dialog(next.install, next.path, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ws_.SetNextNetworkLocation({dialog.NetworkInstall(), dialog.NetworkPath()});
}

void CMainFrame::OnAbout()
{
    // Modal: returns when the dialog closes, and its result is not used.
    AboutDialog dialog(this);
    dialog.exec();
}

// Help Topics and F1 over the main window both open the contents; dialogs and pages open their
// own topics through their Help buttons and F1.
void CMainFrame::OnHelp(int) { ShowHelpTopics(this); }

}  // namespace korvel
