// Each command that replaces the calls list resets the list's model once: a second reset would
// also look for the focused call a second time and repaint the list twice.
#include "core/filter/call_filter.h"
#include "core/resources/command_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTableView>

#include <utility>

namespace korvel {
namespace {

using GuiListChanges = test::GuiTest;

TEST_F(GuiListChanges, EveryCommandResetsTheListOnceAndKeepsTheFocusedCall)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(9))}));
    std::vector<SavedFilter> saved(1);
    ResetFilter(saved[0].filter);
    saved[0].filter.outgoing = 0;  // every third call of the file is incoming
    f.Work().SetSavedFilters(saved);
    f.UpdateCommands();

    auto* view = f.findChild<QTableView*>();
    ASSERT_NE(nullptr, view);
    const auto focusedCall = [&]() -> int64_t {
        const int row = view->currentIndex().row();
        return row < 0 ? -1 : f.Work().Store().visible[static_cast<uint32_t>(row)];
    };
    view->setCurrentIndex(view->model()->index(3, 0));  // an incoming call
    const int64_t focused = focusedCall();
    ASSERT_GE(focused, 0);

    test::ModalScript script;
    const std::pair<const char*, int> commands[] = {
        {"saved filter", kCmdApplySavedFilterFirst},
        {"undo", kCmdUndoFilter},
        {"saved filter again", kCmdApplySavedFilterFirst},
        {"clear", kCmdClearFilter},
        {"preferences", kCmdPreferences},
    };
    for (const auto& [name, command] : commands) {
        if (command == kCmdPreferences)
            script.Then(test::ModalScript::On<QDialog>([](QDialog* sheet) { sheet->accept(); }));
        QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
        f.RunCommand(command);
        EXPECT_EQ(1, resets.count()) << name;
        EXPECT_EQ(focused, focusedCall()) << name;
    }
    EXPECT_EQ(0u, script.Pending());
    EXPECT_EQ(9, view->model()->rowCount());
}

}  // namespace
}  // namespace korvel
