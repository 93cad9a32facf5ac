#pragma once
// The main window: the calls list over the workspace's visible set, the menu bar, toolbar and
// status bar, the commands, and the hand-over from a second instance.
#include "core/workspace/workspace.h"
#include "ui/shell/command_rules.h"
#include "ui/shell/gui_notifier.h"
#include "ui/shell/gui_progress.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace korvel {

class CallsListModel;
class CallsListView;
class CommandSet;
class Profile;
class StatusPanes;
class TextTableDialogs;

class CMainFrame final : public QMainWindow, public WorkspaceObserver {
    Q_OBJECT
public:
    using TaskRunner = std::function<void(const QString& task)>;

    // Creation: the list, toolbar, status bar and menus; the workstation state from the
    // profile; the columns. notifier: nullptr shows message boxes.
    CMainFrame(Profile& profile, const QString& homeFolder, Notifier* notifier = nullptr,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows the window minimised when a command line is to be processed, else maximised or
    // normal as the stored layout says.
    void ShowAtStart(bool commandLine);
    // The settings database (false after message 25311: the program ends), then an empty
    // calls store.
    bool Start();

    // A hand-over record: 1 when taken, 0 when refused (wrong kind, a dialog is open), -1 while
    // long work runs (the sender is asked again later).
    int HandOver(int kind, const QString& text);
    // Runs a task text; the report engine's task runner unless replaced.
    void SetTaskRunner(TaskRunner runner) { taskRunner_ = std::move(runner); }

    // Commands.
    void RunCommand(int commandId);
    // Where the Open dialog starts: the last opened file, else the calls folder.
    QString OpenStartPath() const;
    // Opens these call files as Open does after its dialog.
    bool OpenFiles(const QStringList& paths);
    // The calls export through these dialogs (Export uses the real ones).
    bool ExportVisibleCalls(TextTableDialogs& dialogs);
    void UpdateCommands();
    CommandSnapshot Snapshot() const;

    // The list after a language or preferences change: titles, columns, widths and texts.
    void BuildListColumns();
    void LanguageChanged();

    Workspace& Work() { return ws_; }
    const Workspace& Work() const { return ws_; }
    CallsListView* ListView() const { return list_; }
    CallsListModel* ListModel() const { return model_; }
    StatusPanes* Panes() const { return panes_; }
    CommandSet* Commands() const { return commands_; }
    QTimer* AutoRefreshTimer() const { return autoTimer_; }
    GuiProgress& ProgressDisplay() { return progress_; }
    std::vector<uint32_t> SelectedRows() const;
    const SelectionSums& Selection() const { return selection_; }
    // The search text of "Find dialed number"; Find next needs one.
    void SetFindText(const QString& text) { findText_ = text; }

    // WorkspaceObserver
    void ListAboutToChange() override;
    void ListChanged() override;
    void RowsAppended() override;
    void TitleChanged() override;
    void TotalsChanged() override;
    void AutoRefreshChanged(bool on) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class BusyScope;

    void FitDefaultColumnWidths();
    void RememberFocusedCall();
    void RestoreFocusedCall();
    void UpdateStatusPanes();
    void RefreshSelection(bool force);
    void ScheduleSelectionRefresh();
    void AutoRefreshTick();
    void SaveLayout();
    void RunTask(const QString& task);
    void RebuildLanguageMenu();

    // Command handlers.
    void OnOpen();
    void OnSaveAs();
    void OnExport();
    void OnReports(bool dialog, bool generate, bool quick);
    void OnRefresh();
    void OnFind();
    void OnFindNext();
    void OnPreferences();
    void OnNewTranslation();
    void OnEditTranslation();
    void OnSelectLanguage(int number);
    void OnFilterEditor();
    void OnApplySavedFilter(int index);
    void OnUndoFilter();
    void OnClearFilter();
    void OnSettings();
    void OnDatabaseLocation();
    void OnChangeLoginLevel();
    void OnHelp(int context);
    void OnAbout();
    void OnHideSelected();

    Profile& profile_;
    QString home_;
    GuiNotifier guiNotifier_;
    GuiProgress progress_;
    Workspace ws_;

    CallsListModel* model_ = nullptr;
    CallsListView* list_ = nullptr;
    StatusPanes* panes_ = nullptr;
    CommandSet* commands_ = nullptr;
    QTimer* autoTimer_ = nullptr;
    QTimer* selectionTimer_ = nullptr;

    TaskRunner taskRunner_;
    bool started_ = false;
    int busy_ = 0;
    int64_t rememberedCall_ = -1;
    int cachedSelectionCount_ = -1;
    SelectionSums selection_;
    QString findText_;
    // Dialog 204's choice, written at exit and used from the next start.
    struct NetworkLocation {
        bool install = false;
        QString path;
    };
    std::optional<NetworkLocation> nextLocation_;
};

}  // namespace korvel
