#pragma once
// The main window: the calls list over the workspace's visible set, the menu bar, toolbar and
// status bar, the commands, and the hand-over from a second instance.
#include "core/workspace/find.h"
#include "core/workspace/workspace.h"
#include "ui/shell/command_rules.h"
#include "ui/shell/gui_notifier.h"
#include "ui/shell/gui_progress.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QPoint;
class QTimer;
class QUrl;

namespace korvel {

struct SheetRecord;

class CallsListContextMenu;
class CallsListModel;
class CallsListView;
class CommandSet;
class OverviewDock;
class Profile;
class StatusPanes;
class TextTableDialogs;

// The object names of the window's parts, by which tests and benchmarks find them.
inline constexpr char kCallsListName[] = "callsList";
inline constexpr char kCallsListModelName[] = "callsListModel";
inline constexpr char kAutoRefreshTimerName[] = "autoRefreshTimer";
inline constexpr char kProgressDisplayName[] = "progressDisplay";

class CMainFrame final : public QMainWindow, public WorkspaceObserver {
    Q_OBJECT
public:
    using TaskRunner = std::function<void(const QString& task)>;
    // Hands a "tel:" address to whatever dials; the desktop's handler unless replaced.
    using Dialer = std::function<void(const QUrl& number)>;

    // Creation: the list, toolbar, status bar and menus; the workstation state from the
    // profile; the columns. notifier: nullptr shows message boxes.
    CMainFrame(Profile& profile, const QString& homeFolder, Notifier* notifier = nullptr,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Shows the window minimised when the command line is a task, else (no arguments or a call
    // file) maximised or normal as the stored layout says.
    void ShowAtStart(const QString& commandLine);
    // The settings database (false after message 25311: the program ends), the login (false
    // when cancelled: the program ends too), then an empty calls store.
    bool Start();
    // Asks for the password when the settings database wants one and sets the level it
    // belongs to; false when the user cancelled (the level stays as it was).
    bool Login();

    // A hand-over record: 1 when taken, 0 when refused (wrong kind, a dialog is open), -1 while
    // long work runs (the sender is asked again later).
    int HandOver(int kind, const QString& text);
    // Runs a task text; the report engine's task runner unless replaced.
    void SetTaskRunner(TaskRunner runner) { taskRunner_ = std::move(runner); }
    void SetDialer(Dialer dialer) { dialer_ = std::move(dialer); }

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

    Workspace& Work() { return ws_; }
    const Workspace& Work() const { return ws_; }
    StatusPanes* Panes() const { return panes_; }
    CommandSet* Commands() const { return commands_; }
    std::vector<uint32_t> SelectedRows() const;
    const SelectionSums& Selection() const { return selection_; }
    // The search text of "Find dialed number"; Find next needs one.
    void SetFindText(const QString& text) { find_.text = text; }
    const FindState& Find() const { return find_; }
    // What the find dialog's OK does: keeps the choice, adds a new pattern to the history, sets
    // the start and finds the first hit. An empty pattern changes nothing.
    void StartFind(const QString& pattern, bool exact, bool fromCursor);

    // The context menu on the call of this row (-1: below the last row), at a global position.
    void ShowCallContextMenu(int row, const QPoint& globalPos);
    CallsListContextMenu* ContextMenu() const { return contextMenu_; }
    OverviewDock* Overview() const { return overview_; }
    // The View command: shows or hides the overview dock.
    void ToggleOverview();
    // The call index under the last right click; -1 for none.
    int64_t CurrentCall() const { return currentCall_; }

    // WorkspaceObserver
    void ListAboutToChange() override;
    void ListChanged() override;
    void RowsAppended() override;
    void TitleChanged() override;
    void TotalsChanged() override;
    void AutoRefreshChanged(bool on) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A new language: the window's own texts; its children reload theirs after it. A window
    // state change: remembered for the next hand-over.
    void changeEvent(QEvent* event) override;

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
    void CreateOverview();

    // Command handlers.
    void OnOpen();
    void OnSaveAs();
    void OnExport();
    void OnRefresh();
    void OnFind();
    void OnFindNext();
    void OnPreferences();
    void OnSettings();
    // The settings sheet over parent, opened on target's page and record when given; on OK the
    // settings are stored and the calls re-rated. True on OK.
    bool RunSettingsSheet(const SheetRecord* target, QWidget* parent);
    void OnSelectLanguage(int number);
    void OnEditTranslation();
    void OnNewTranslation();
    void OnFilterEditor();
    void OnApplySavedFilter(int index);
    void OnUndoFilter();
    void OnClearFilter();
    void OnDatabaseLocation();
    void OnChangeLoginLevel();
    void OnHelp(int context);
    void OnAbout();
    void OnHideSelected();
    void OnQuickFilter(int commandId);
    void OnDialNumber();
    void OnEditSettingOfCall(int commandId);
    void OnExplainCost();
    void OnReport(bool showDialog, bool generate, bool quick);
    bool CommandEnabled(int commandId) const;
    const CallRecord* CurrentCallRecord() const;

    Profile& profile_;
    QString home_;
    GuiNotifier guiNotifier_;
    GuiProgress progress_;
    Workspace ws_;

    CallsListModel* model_ = nullptr;
    CallsListView* list_ = nullptr;
    StatusPanes* panes_ = nullptr;
    CommandSet* commands_ = nullptr;
    CallsListContextMenu* contextMenu_ = nullptr;
    OverviewDock* overview_ = nullptr;
    QTimer* autoTimer_ = nullptr;
    QTimer* selectionTimer_ = nullptr;

    TaskRunner taskRunner_;
    Dialer dialer_;
    bool started_ = false;
    // Whether the window was maximised before it was last minimised.
    bool maximizedBeforeMinimized_ = false;
    int busy_ = 0;
    int64_t rememberedCall_ = -1;
    int cachedSelectionCount_ = -1;
    SelectionSums selection_;
    FindState find_;
    int64_t currentCall_ = -1;
};

}  // namespace korvel
