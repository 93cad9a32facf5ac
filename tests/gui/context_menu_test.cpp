/*
 * Tests the calls list's right-click menu on a real main frame from GuiTest. Each test opens one
 * file of three calls and sends a context menu event to the list's viewport; the row under the
 * mouse becomes the current call. The test then checks which menu actions are enabled, triggers
 * them, and checks the list model, the work state and the status panes. Commands whose dialog may
 * be missing are compared against CommandBuilt rather than simply true. A ModalScript answers the
 * modal cost dialog while it is open.
 */
#include "core/calls/call_field_text.h"
#include "core/filter/call_filter.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/level_cases.h"
#include "gui/modal_script.h"
#include "ui/calls_list/calls_list_context_menu.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/calls_list/explain_cost_dialog.h"
#include "ui/shell/command_rules.h"
#include "ui/shell/command_set.h"
#include "ui/shell/status_panes.h"
#include "ui/widgets/control_id.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;

class GuiContextMenu : public test::GuiTest {
protected:
    // Ann (100) calls Berlin, extension 102 (nobody) calls a local number, Bob (101) gets a call.
    CMainFrame& OpenCalls()
    {
        CMainFrame& f = Frame();
        EXPECT_TRUE(f.OpenFiles(
            {CallFile("2024_03.kvl", {
                                         MakeFileCall("0301234567", 100, 1, At(1, 9), 60),
                                         MakeFileCall("5551234", 102, 1, At(2, 9), 60),
                                         MakeFileCall("", 101, 1, At(3, 9), 60, 1),
                                     })}));
        return f;
    }

    // A right click in the list's viewport, the way the platform delivers it.
    void RightClick(CMainFrame& f, const QPoint& at)
    {
        QWidget* viewport = test::ListViewOf(f)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
    }

    // The center of column 1's cell always lies inside that row.
    QPoint RowPoint(CMainFrame& f, int row)
    {
        return test::ListViewOf(f)->visualRect(test::ListModelOf(f)->index(row, 1)).center();
    }

    // A missing action is recorded as a failure but reads as disabled, so the test goes on.
    bool MenuEnabled(CMainFrame& f, int id)
    {
        QAction* action = f.ContextMenu()->Action(id);
        EXPECT_NE(nullptr, action) << id;
        return action && action->isEnabled();
    }

    // Each right click is followed by a close, so popups do not stack up between clicks.
    void CloseMenu(CMainFrame& f) { f.ContextMenu()->Menu()->close(); }

    // UpdateCommands is needed so the actions pick up the new level.
    void SetLevel(CMainFrame& f, int level)
    {
        f.Work().SetLevel(level);
        f.UpdateCommands();
    }
};

TEST_F(GuiContextMenu, EnablingFollowsTheRowUnderTheMouse)
{
    CMainFrame& f = OpenCalls();
    const CallStore& store = f.Work().Store();

    RightClick(f, RowPoint(f, 0));
    EXPECT_TRUE(f.ContextMenu()->Menu()->isVisible());
    // The right click makes the clicked row current; visible[0] is that row's index in the store.
    ASSERT_EQ(store.visible[0], f.CurrentCall());
    // These may have no dialog yet, so they are expected on only when built.
    for (const int id : {kCmdQuickFilterExtension, kCmdQuickFilterTrunk, kCmdQuickFilterEmployee,
                         kCmdQuickFilterCountry, kCmdAddEditEmployee, kCmdAddEditTrunk,
                         kCmdAddContact, kCmdDialNumber, kCmdExplainCost})
        EXPECT_EQ(CommandBuilt(id), MenuEnabled(f, id)) << id;
    // No contact, no project, no hidden rows yet, links to projects off.
    for (const int id : {kCmdQuickFilterContact, kCmdQuickFilterProject, kCmdAddProject,
                         kCmdUndoFilter, kCmdClearFilter})
        EXPECT_FALSE(MenuEnabled(f, id)) << id;
    // With no saved filters, the Apply Filter submenu is off.
    EXPECT_FALSE(f.ContextMenu()->ApplyFilterMenu()->menuAction()->isEnabled());
    CloseMenu(f);

    // The incoming call has no dialed number and extension 102 no employee.
    RightClick(f, RowPoint(f, 2));
    EXPECT_FALSE(MenuEnabled(f, kCmdDialNumber));
    EXPECT_FALSE(MenuEnabled(f, kCmdAddContact));
    EXPECT_EQ(CommandBuilt(kCmdAddEditEmployee), MenuEnabled(f, kCmdAddEditEmployee));
    CloseMenu(f);
    // Row 1 is extension 102, which has no employee.
    RightClick(f, RowPoint(f, 1));
    EXPECT_FALSE(MenuEnabled(f, kCmdQuickFilterEmployee));
    CloseMenu(f);

    // Below the last row there is no current call: every command that needs one is off.
    const QPoint below(RowPoint(f, 2).x(), RowPoint(f, 2).y() + 200);
    ASSERT_EQ(-1, test::ListViewOf(f)->rowAt(below.y()));
    RightClick(f, below);
    EXPECT_EQ(-1, f.CurrentCall());
    for (int id = kCmdQuickFilterFirst; id <= kCmdQuickFilterLast; ++id)
        EXPECT_FALSE(MenuEnabled(f, id)) << id;
    for (const int id : {kCmdAddEditEmployee, kCmdAddEditTrunk, kCmdAddContact, kCmdAddProject,
                         kCmdDialNumber, kCmdExplainCost})
        EXPECT_FALSE(MenuEnabled(f, id)) << id;
    // Hiding works on the selection, not on the row under the mouse.
    EXPECT_TRUE(MenuEnabled(f, kCmdHideSelectedRecords));
    CloseMenu(f);
}

TEST_F(GuiContextMenu, QuickFilterAndDialNumberActOnTheCallUnderTheMouse)
{
    CMainFrame& f = OpenCalls();
    QUrl dialed;
    // The dialer is replaced so the test captures the URL instead of launching anything.
    f.SetDialer([&](const QUrl& url) { dialed = url; });
    RightClick(f, RowPoint(f, 0));
    f.ContextMenu()->Action(kCmdDialNumber)->trigger();
    // The digits only, whatever dashes the list shows.
    EXPECT_EQ(QUrl(QStringLiteral("tel:0301234567")), dialed);
    CloseMenu(f);

    RightClick(f, RowPoint(f, 0));
    // Filtering on Ann's extension 100 leaves only her call.
    f.ContextMenu()->Action(kCmdQuickFilterExtension)->trigger();
    CloseMenu(f);
    ASSERT_EQ(1, test::ListModelOf(f)->rowCount());
    EXPECT_EQ(100u, f.Work().Store().Visible(0).extension);
    RightClick(f, RowPoint(f, 0));
    EXPECT_TRUE(MenuEnabled(f, kCmdUndoFilter));
    // Undo restores all three rows.
    f.ContextMenu()->Action(kCmdUndoFilter)->trigger();
    CloseMenu(f);
    EXPECT_EQ(3, test::ListModelOf(f)->rowCount());
}

TEST_F(GuiContextMenu, ExplainCostShowsTheRatingEndingWithTheListsCost)
{
    CMainFrame& f = OpenCalls();
    for (const int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        // The cost is read from the list before the dialog opens, for comparison afterwards.
        const QString cost = f.Work().CellText(static_cast<uint32_t>(row), kColCost);
        QString shown, copied;
        test::ModalScript script;
        // While the dialog is open, the script records its text, clicks Copy, reads the clipboard
        // and rejects the dialog so the trigger returns.
        script.Then(test::ModalScript::On<ExplainCostDialog>([&](ExplainCostDialog* d) {
            shown = d->Text();
            FindControl<QPushButton>(d, kCtlCopy)->click();
            copied = QApplication::clipboard()->text();
            d->reject();
        }));
        RightClick(f, RowPoint(f, row));
        ASSERT_TRUE(MenuEnabled(f, kCmdExplainCost));
        f.ContextMenu()->Action(kCmdExplainCost)->trigger();
        CloseMenu(f);
        // Nothing pending shows the dialog really opened and the script ran.
        EXPECT_EQ(0u, script.Pending());
        ASSERT_FALSE(cost.isEmpty());
        EXPECT_TRUE(shown.endsWith(QStringLiteral("\nCost: ") + cost)) << shown.toStdString();
        EXPECT_EQ(shown, copied);
    }
}

TEST_F(GuiContextMenu, SavedFiltersFillItsApplyFilterPopup)
{
    CMainFrame& f = OpenCalls();
    std::vector<SavedFilter> saved(1);
    // The filter is reset first so that only incoming differs from a filter that passes
    // everything.
    ResetFilter(saved[0].filter);
    saved[0].filter.incoming = 0;
    CopyAnsi(saved[0].name, "Outgoing");
    f.Work().SetSavedFilters(saved);

    RightClick(f, RowPoint(f, 0));
    QMenu* popup = f.ContextMenu()->ApplyFilterMenu();
    EXPECT_TRUE(popup->menuAction()->isEnabled());
    ASSERT_EQ(1, popup->actions().size());
    EXPECT_EQ(QStringLiteral("Outgoing"), popup->actions()[0]->text());
    popup->actions()[0]->trigger();
    CloseMenu(f);
    // Applying it leaves two of the three rows; Bob's incoming call is gone.
    EXPECT_EQ(2, test::ListModelOf(f)->rowCount());
}

TEST_F(GuiContextMenu, HidingNeedsTheManagerLevelAndUndoBringsTheRowsBack)
{
    CMainFrame& f = OpenCalls();
    QItemSelectionModel* sm = test::ListViewOf(f)->selectionModel();
    auto selectFirstTwo = [&] {
        sm->select(
            QItemSelection(test::ListModelOf(f)->index(0, 0), test::ListModelOf(f)->index(1, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };

    // At level 3, neither the Delete key, the menu nor RunCommand hides rows, so the gate sits in
    // the command itself.
    SetLevel(f, 3);
    selectFirstTwo();
    QTest::keyClick(test::ListViewOf(f), Qt::Key_Delete);
    EXPECT_EQ(3, test::ListModelOf(f)->rowCount());
    RightClick(f, RowPoint(f, 0));
    EXPECT_FALSE(MenuEnabled(f, kCmdHideSelectedRecords));
    CloseMenu(f);
    f.RunCommand(kCmdHideSelectedRecords);
    EXPECT_EQ(3, test::ListModelOf(f)->rowCount());

    // Level 2 may hide; the selection is made again before the right click.
    SetLevel(f, 2);
    selectFirstTwo();
    RightClick(f, RowPoint(f, 0));
    ASSERT_TRUE(MenuEnabled(f, kCmdHideSelectedRecords));
    f.ContextMenu()->Action(kCmdHideSelectedRecords)->trigger();
    CloseMenu(f);
    ASSERT_EQ(1, test::ListModelOf(f)->rowCount());
    // The hidden rows' selection is cleared along with them.
    EXPECT_FALSE(sm->hasSelection());
    EXPECT_EQ(QStringLiteral("1 calls"), f.Panes()->PaneText(kStrPaneCallCount));

    // Undo brings back the rows that hiding removed.
    f.RunCommand(kCmdUndoFilter);
    EXPECT_EQ(3, test::ListModelOf(f)->rowCount());
}

// What each level may use, in the menus and in the context menu.
TEST_F(GuiContextMenu, LevelsDecideWhichCommandsAreAvailable)
{
    CMainFrame& f = OpenCalls();
    // A selection exists, so commands on the selection are judged by level alone.
    test::ListViewOf(f)->SelectOnly(0);
    for (int level = 0; level <= 3; ++level) {
        SetLevel(f, level);
        RightClick(f, RowPoint(f, 0));
        for (const test::LevelCase& c : test::kLevelCases) {
            // The table says whether to read the command from the context menu or from the
            // window's command set.
            const bool enabled =
                c.contextMenu ? MenuEnabled(f, c.id) : f.Commands()->Action(c.id)->isEnabled();
            // Expected on only when the level allows it and the command is built.
            EXPECT_EQ(level <= c.highestLevel && CommandBuilt(c.id), enabled)
                << c.id << " as " << test::kLevelNames[level];
        }
        CloseMenu(f);
    }
}

}  // namespace
}  // namespace korvel
