/*
 * Implements the main window around a Workspace. The constructor builds the calls list over a
 * CallsListModel, the command set, status panes, overview dock and timers, then loads the
 * workspace state, column widths and stored window layout; Start then loads the settings and asks
 * for the login. The workspace reports its changes through the WorkspaceObserver callbacks, which
 * remember and restore the focused call across model resets and refresh the selection sums, status
 * panes and command states. Work from header clicks, overview picks and tasks runs inside a
 * BusyScope, and a nonzero busy_ or running progress makes auto-refresh ticks wait, hand-overs
 * retry and closing refuse.
 */
#include "ui/shell/main_frame.h"

#include "core/calls/call_file_names.h"
#include "core/filter/quick_filters.h"
#include "core/lang/text.h"
#include "core/lang/translations.h"
#include "core/platform/ansi.h"
#include "core/platform/debug_log.h"
#include "core/platform/profile.h"
#include "core/reports/task.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "ui/calls_list/calls_list_context_menu.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/calls_list/column_fit.h"
#include "ui/calls_list/delimiter_delegate.h"
#include "ui/overview/overview_dock.h"
#include "ui/shell/app_icon.h"
#include "ui/shell/busy_scope.h"
#include "ui/shell/command_set.h"
#include "ui/shell/instance_link.h"
#include "ui/shell/status_panes.h"
#include "ui/shell/window_layout.h"
#include "ui/widgets/color_ref.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace korvel {

namespace {
// Auto-refresh period; each timeout refreshes the calls unless other work or a modal dialog is in
// the way.
constexpr int kAutoRefreshMs = 5000;

// The primary screen's work area first.
QList<QRect> WorkAreas()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    // The primary screen is skipped here so that it appears only once; without a primary screen
    // the list holds only the others.
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            areas.append(s->availableGeometry());
    return areas;
}
}  // namespace

CMainFrame::CMainFrame(Profile& profile, const QString& homeFolder, Notifier* notifier,
                       QWidget* parent)
    : QMainWindow(parent)
    , profile_(profile)
    , home_(homeFolder)
    , guiNotifier_(this)
    , progress_(this)
    , ws_(profile, homeFolder, notifier ? *notifier : guiNotifier_, progress_)
{
    setWindowIcon(AppIcon());
    setWindowTitle(LoadText(kStrAppTitle));

    progress_.setObjectName(QString::fromLatin1(kProgressDisplayName));
    model_ = new CallsListModel(ws_, this);
    model_->setObjectName(QString::fromLatin1(kCallsListModelName));
    list_ = new CallsListView(model_, this);
    list_->setObjectName(QString::fromLatin1(kCallsListName));
    setCentralWidget(list_);
    // Focus given to the window goes on to the list.
    setFocusProxy(list_);
    commands_ = new CommandSet(this);
    panes_ = new StatusPanes(statusBar());
    progress_.Attach(this, panes_);
    panes_->ShowStatusText(kStrProgressInitializing);

    autoTimer_ = new QTimer(this);
    autoTimer_->setObjectName(QString::fromLatin1(kAutoRefreshTimerName));
    autoTimer_->setInterval(kAutoRefreshMs);
    connect(autoTimer_, &QTimer::timeout, this, &CMainFrame::AutoRefreshTick);
    // A zero-interval single shot merges several selection changes from one event-loop pass into a
    // single RefreshSelection.
    selectionTimer_ = new QTimer(this);
    selectionTimer_->setSingleShot(true);
    selectionTimer_->setInterval(0);
    connect(selectionTimer_, &QTimer::timeout, this, [this] { RefreshSelection(false); });

    connect(commands_, &CommandSet::Triggered, this, &CMainFrame::RunCommand);
    connect(commands_, &CommandSet::MenuOpening, this, &CMainFrame::UpdateCommands);
    connect(list_, &CallsListView::HeaderClicked, this, [this](int type) {
        BusyScope busy(*this);
        ws_.ClickSortColumn(type);
        model_->HeaderChanged();
    });
    connect(list_, &CallsListView::DeletePressed, this, &CMainFrame::OnHideSelected);
    connect(list_, &CallsListView::KeyPressed, this, [this] {
        // Setting the cache to 0 makes the scheduled refresh recompute even when a key moved the
        // selection without changing its size, for example from one row to another; only an empty
        // selection still matches the cache and is skipped.
        cachedSelectionCount_ = 0;
        ScheduleSelectionRefresh();
    });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CMainFrame::ScheduleSelectionRefresh);

    // Both providers are lambdas, so the menu gets the current snapshot and saved-filter names
    // whenever it calls them, not values fixed at this point.
    contextMenu_ =
        new CallsListContextMenu([this] { return Snapshot(); },
                                 [this] {
                                     QStringList names;
                                     for (const SavedFilter& f : ws_.Filter().SavedFilters())
                                         names.append(AnsiToQString(f.name));
                                     return names;
                                 },
                                 this);
    connect(contextMenu_, &CallsListContextMenu::Triggered, this, &CMainFrame::RunCommand);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The position is the viewport's; rowAt gives -1 below the last row.
        ShowCallContextMenu(list_->rowAt(pos.y()), list_->viewport()->mapToGlobal(pos));
    });

    // The dock has to exist before restoreState below can place it.
    CreateOverview();

    taskRunner_ = [this](const QString& task) { ProcessTask(ws_, task); };
    // The observer is set before LoadState, so any change reported from then on reaches this
    // window.
    ws_.SetObserver(this);
    ws_.LoadState();
    // Runs after LoadState and before BuildListColumns, which applies the widths in ws_.Columns()
    // to the list.
    FitDefaultColumnWidths();
    RebuildLanguageMenu();
    BuildListColumns();

    const WindowLayout layout = LoadWindowLayout(profile_, WorkArea(this));
    setGeometry(PlaceOnScreen(layout.geometry, WorkAreas(),
                              style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    // An empty dock state means none was stored; the dock then keeps its bottom placement from
    // CreateOverview.
    if (!layout.docks.isEmpty())
        restoreState(layout.docks);
    // Set after restoreState so the stored overview flag decides the dock's visibility.
    overview_->setVisible(layout.overview);
    UpdateStatusPanes();
    UpdateCommands();
}

CMainFrame::~CMainFrame()
{
    // Detached first so no workspace notification reaches a window that is being torn down.
    ws_.SetObserver(nullptr);
    // The list reads the workspace (a shown window lays its header out again while closing),
    // and the workspace, a member, goes before the child widgets would.
    delete list_;
    delete model_;
}

void CMainFrame::ShowAtStart(const QString& commandLine)
{
    const WindowLayout layout = LoadWindowLayout(profile_, WorkArea(this));
    // A task runs unattended; a call file (a file manager's double click) is to be looked at.
    if (!commandLine.isEmpty() && !HasCallFileSuffix(commandLine))
        showMinimized();
    else if (layout.maximize)
        showMaximized();
    else
        showNormal();
    // repaint paints immediately rather than on a later pass, so the window is drawn before the
    // work that follows.
    repaint();
}

bool CMainFrame::Start()
{
    if (!ws_.LoadSettings())
        return false;
    if (!Login())
        return false;
    ws_.CloseCalls();
    // started_ gates SaveLayout in closeEvent, so a window closed after a failed Start leaves the
    // stored layout untouched.
    started_ = true;
    panes_->ShowStatusText(kStrIdlePrompt);
    TitleChanged();
    UpdateStatusPanes();
    UpdateCommands();
    list_->setFocus();
    return true;
}

// --- The list --------------------------------------------------------------------------------

void CMainFrame::FitDefaultColumnWidths()
{
    // A column the profile has no width for fits its usual content in this font and locale.
    const QFontMetrics cells = list_->fontMetrics();
    const QFontMetrics header = list_->horizontalHeader()->fontMetrics();
    for (int type = 0; type < kColumnTypeCount; ++type) {
        // For example, type 3 looks up key Width3 in section List and takes its title from
        // kStrColumnTitleFirst + 3.
        if (!profile_.HasKey(QStringLiteral("List"), QStringLiteral("Width%1").arg(type)))
            ws_.Columns().width[type] =
                FitColumnWidth(type, LoadText(kStrColumnTitleFirst + type), cells, header);
    }
}

void CMainFrame::BuildListColumns()
{
    model_->Reset();
    list_->ApplyColumnWidths(ws_.Columns());
    list_->Delegate()->SetLineColor(ToQColor(ws_.Prefs().delimiterColor));
    RestoreFocusedCall();
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The workspace texts are reloaded before the model, title and panes read them below.
        ws_.ReloadTexts();
        // The dock may hear of the language before the call-type names were reloaded here.
        overview_->ScheduleRefresh();
        RebuildLanguageMenu();
        panes_->ShowStatusText(kStrIdlePrompt);
        model_->TextsChanged();
        TitleChanged();
        UpdateStatusPanes();
        UpdateCommands();
    }
    // Recorded at each state change while not minimised, so during minimisation the flag keeps the
    // state from before; HandOver restores from it.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        maximizedBeforeMinimized_ = isMaximized();
    QMainWindow::changeEvent(event);
}

void CMainFrame::RememberFocusedCall()
{
    const int row = list_->FocusedRow();
    // An empty list keeps what was remembered before it was emptied.
    if (row < 0)
        return;
    const CallStore& store = ws_.Store();
    // The view row is mapped through store.visible to a call index, which survives reordering; a
    // row past visibleCount stores -1, and Restore then picks row 0.
    rememberedCall_ = static_cast<uint32_t>(row) < store.visibleCount
                          ? store.visible[static_cast<uint32_t>(row)]
                          : -1;
}

void CMainFrame::RestoreFocusedCall()
{
    const CallStore& store = ws_.Store();
    // With nothing visible or no model rows there is no row to select.
    if (store.visibleCount == 0 || model_->rowCount() == 0)
        return;
    int row = 0;
    if (rememberedCall_ >= 0) {
        const auto wanted = static_cast<uint32_t>(rememberedCall_);
        // Bounding the search by both counts keeps r valid for store.visible and for the model.
        const uint32_t n =
            std::min<uint32_t>(store.visibleCount, static_cast<uint32_t>(model_->rowCount()));
        for (uint32_t r = 0; r < n; ++r) {
            if (store.visible[r] == wanted) {
                row = static_cast<int>(r);
                break;
            }
        }
    }
    // Example: remembered call 42 now at visible[7] selects row 7; if a filter hid it, row 0 is
    // selected.
    list_->SelectOnly(row);
}

void CMainFrame::ListAboutToChange()
{
    // Remembering must happen before BeginReset, while the old rows still map to calls.
    RememberFocusedCall();
    model_->BeginReset();
}

void CMainFrame::ListChanged()
{
    // Without loaded calls a remembered call means nothing to the next files.
    if (ws_.Store().count == 0) {
        rememberedCall_ = -1;
        currentCall_ = -1;
    }
    // Rows moved or went away: a search goes on from the top.
    find_.Reset();
    // Widths the user dragged are read back before the reset and reapplied after it, so the reset
    // does not lose them.
    list_->ReadColumnWidths(ws_.Columns());
    model_->Reset();
    list_->ApplyColumnWidths(ws_.Columns());
    list_->Delegate()->SetLineColor(ToQColor(ws_.Prefs().delimiterColor));
    cachedSelectionCount_ = -1;
    RestoreFocusedCall();
    list_->viewport()->update();
    overview_->ScheduleRefresh();
    // Forced, because the sums must be recomputed even when the number of selected rows is
    // unchanged.
    RefreshSelection(true);
    UpdateCommands();
}

void CMainFrame::RowsAppended()
{
    find_.Reset();
    // Appended rows need no reset, so the focus and selection stay where they are.
    model_->RowsAppended();
    overview_->ScheduleRefresh();
    RefreshSelection(true);
    UpdateCommands();
}

void CMainFrame::TitleChanged()
{
    setWindowTitle(ws_.TitleText());
    UpdateCommands();
}

void CMainFrame::TotalsChanged()
{
    UpdateStatusPanes();
    overview_->ScheduleRefresh();
}

void CMainFrame::AutoRefreshChanged(bool on)
{
    if (on)
        autoTimer_->start();
    else
        autoTimer_->stop();
    UpdateCommands();
}

void CMainFrame::AutoRefreshTick()
{
    // A tick in the middle of other work, or under an open dialog, waits for the next one.
    if (busy_ > 0 || progress_.Running() || QApplication::activeModalWidget())
        return;
    BusyScope busy(*this, false);
    ws_.RefreshCalls(true);
    UpdateCommands();
}

std::vector<uint32_t> CMainFrame::SelectedRows() const { return list_->SelectedRows(); }

void CMainFrame::ScheduleSelectionRefresh() { selectionTimer_->start(); }

void CMainFrame::RefreshSelection(bool force)
{
    // Example: one selected row gives rows=1 with zero sums; three rows get their sums from
    // SumRows.
    const std::vector<uint32_t> rows = list_->SelectedRows();
    const int count = static_cast<int>(rows.size());
    if (!force && count == cachedSelectionCount_)
        return;
    cachedSelectionCount_ = count;
    selection_ = SelectionSums{};
    selection_.rows = count;
    // Sums only matter (and are only shown) for more than one row.
    if (count > 1)
        selection_ = ws_.SumRows(rows);
    UpdateStatusPanes();
}

void CMainFrame::UpdateStatusPanes() { panes_->SetTotals(ws_.StatusPaneTexts(selection_)); }

// --- The overview dock ------------------------------------------------------------------------

void CMainFrame::CreateOverview()
{
    // Added and then hidden; the constructor later shows it if the stored layout says so.
    overview_ = new OverviewDock(ws_, this);
    overview_->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::BottomDockWidgetArea, overview_);
    overview_->hide();
    // Its close button hides it: the View command's check mark follows.
    connect(overview_, &QDockWidget::visibilityChanged, this, [this] { UpdateCommands(); });
    // Each pick applies a workspace filter inside a BusyScope, so ticks, hand-overs and closing
    // wait until it is done.
    connect(overview_, &OverviewDock::DepartmentChosen, this, [this](int department) {
        BusyScope busy(*this);
        ws_.ApplyDepartmentFilter(department);
    });
    connect(overview_, &OverviewDock::HoursChosen, this, [this](int first, int last) {
        BusyScope busy(*this);
        ws_.ApplyHourFilter(first, last);
    });
    connect(overview_, &OverviewDock::CallTypeChosen, this, [this](int callType) {
        BusyScope busy(*this);
        ws_.ApplyCallTypeFilter(callType);
    });
}

void CMainFrame::ToggleOverview()
{
    // isHidden is true only when the dock was hidden explicitly, so a dock hidden by a minimised
    // window still counts as shown.
    overview_->setVisible(overview_->isHidden());
    UpdateCommands();
}

// --- Commands' state -------------------------------------------------------------------------

CommandSnapshot CMainFrame::Snapshot() const
{
    CommandSnapshot s;
    const CallStore& store = ws_.Store();
    s.openFiles = store.openFiles;
    s.loadedCalls = store.count;
    s.visibleCount = store.visibleCount;
    s.level = ws_.Level();
    s.autoRefresh = ws_.AutoRefresh();
    s.findTextEmpty = find_.text.isEmpty();
    s.savedFilters = static_cast<int>(ws_.Filter().SavedFilters().size());
    s.canUndoFilter = ws_.Filter().CanUndoFilter();
    s.canClearFilter = ws_.Filter().CanClearFilter(ws_.CallsLoaded());
    s.loginRequired = ws_.UserData().header.loginRequired != 0;
    s.translationsAvailable = TranslationsAvailable();
    s.currentLanguage = CurrentLanguage();
    // With no translations, the language menu reports no entries.
    s.languageEntries = TranslationsAvailable() ? LanguageMenuCount() : 0;
    s.rowsSelected = list_->selectionModel()->hasSelection();
    s.overviewShown = overview_ && !overview_->isHidden();
    s.linkAccToProjects = ws_.UserData().header.linkAccToProjects != 0;
    if (const CallRecord* call = CurrentCallRecord()) {
        s.currentCall = true;
        // The text fields count as set when their first character is nonzero; contact and project
        // use -1 or below for none.
        s.currentHasDialedNumber = call->dialedNumber[0] != 0;
        s.currentHasContact = call->contact >= 0;
        s.currentHasAccountCode = call->accountCode[0] != 0;
        s.currentHasProject = call->project >= 0;
        for (int id = kCmdQuickFilterFirst; id <= kCmdQuickFilterLast; ++id)
            if (IsQuickFilterEnabled(id, call, ws_.UserData()))
                s.quickFilters |= 1u << (id - kCmdQuickFilterFirst);
    }
    return s;
}

void CMainFrame::UpdateCommands()
{
    QStringList names;
    for (const SavedFilter& f : ws_.Filter().SavedFilters())
        names.append(AnsiToQString(f.name));
    // The names are set before Apply, so the snapshot's saved-filter count matches the menu
    // entries.
    commands_->SetSavedFilters(names);
    commands_->Apply(Snapshot());
}

// --- Hand-over -------------------------------------------------------------------------------

int CMainFrame::HandOver(int kind, const QString& text)
{
    if (!IsHandOverKind(kind))
        return 0;
    // -1 while work runs: the sender is asked again later rather than refused.
    if (busy_ > 0 || progress_.Running())
        return -1;
    // An open dialog or popup refuses with 0, and the sender is not asked again.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return 0;
    if (HasCallFileSuffix(text)) {
        // Some window managers forget the maximised state while the window is minimised.
        if (isMinimized())
            setWindowState((windowState() & ~Qt::WindowMinimized) |
                           (maximizedBeforeMinimized_ ? Qt::WindowMaximized : Qt::WindowNoState));
        QString path = text;
        // Quotes become spaces and are trimmed away: "\"a.cdr\"" becomes " a.cdr " and then
        // "a.cdr".
        path.replace(u'"', u' ');
        OpenFiles({path.trimmed()});
        return 1;
    }
    RunTask(text);
    // Only the program's own start closes the window after its task; a second instance's task
    // leaves it open.
    if (kind == kHandOverOwnStart) {
        DebugLog("Closing");
        close();
    }
    return 1;
}

void CMainFrame::RunTask(const QString& task)
{
    BusyScope busy(*this);
    // A runner replaced by an empty function is skipped.
    if (taskRunner_)
        taskRunner_(task);
    UpdateCommands();
}

// --- Closing ---------------------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Closing is refused while work runs, so the workspace is never torn down in the middle of it.
    if (busy_ > 0 || progress_.Running()) {
        event->ignore();
        return;
    }
    autoTimer_->stop();
    if (started_)
        SaveLayout();
    started_ = false;
    event->accept();
}

void CMainFrame::SaveLayout()
{
    ProfileUpdate update(profile_);
    // The current widths go into the workspace before SaveState stores them.
    list_->ReadColumnWidths(ws_.Columns());
    ws_.SaveState();
    WindowLayout layout;
    // normalGeometry is the un-maximised rectangle, so a maximised window stores its normal size;
    // when it is not valid, the current geometry is stored.
    layout.geometry = normalGeometry().isValid() ? normalGeometry() : geometry();
    layout.maximize = isMaximized();
    layout.overview = !overview_->isHidden();
    layout.docks = saveState();
    SaveWindowLayout(profile_, layout);
}

}  // namespace korvel
