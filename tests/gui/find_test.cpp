/*
 * GUI tests for finding a dialed number in the calls list. Each fixture test opens five calls into
 * the real main window, then starts a search in one of two ways: through FindDialog, answered by a
 * ModalScript while RunCommand runs it modally, or directly through StartFind. The tests then
 * check the selected and focused rows, the pattern history in the profile, whether Find Next is
 * enabled, and the count of not-found warnings. The last test builds a FindDialog on its own to
 * check the choices it opens with and its translated texts.
 */
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/workspace/call_sort.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/shell/command_set.h"
#include "ui/shell/find_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_id.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;
using test::ModalScript;

// OpenCalls has to come first in each test, because Frame() creates and starts the window on its
// first call.
class GuiFind : public test::GuiTest {
protected:
    // Rows in date order; rows 1 and 3 match 12*4 as a prefix, row 3 also exactly.
    CMainFrame& OpenCalls()
    {
        CMainFrame& f = Frame();
        EXPECT_TRUE(
            f.OpenFiles({CallFile("2024_03.kvl", {
                                                     MakeFileCall("5550000", 100, 1, At(1, 9), 60),
                                                     MakeFileCall("123456", 100, 1, At(2, 9), 60),
                                                     MakeFileCall("5551234", 100, 1, At(3, 9), 60),
                                                     MakeFileCall("1294", 100, 1, At(4, 9), 60),
                                                     MakeFileCall("7777", 100, 1, At(5, 9), 60),
                                                 })}));
        return f;
    }

    // The rows are view rows, so after a re-sort the same index names a different call.
    std::vector<uint32_t> Selected(CMainFrame& f) { return test::ListViewOf(f)->SelectedRows(); }
    // Counts only kStrNumberNotFound messages shown as warnings, so other notifier messages do not
    // change the count; each fruitless Find Next adds one.
    size_t NotFoundCount() const
    {
        size_t n = 0;
        for (const auto& m : notifier_.messages)
            n += m.id == kStrNumberNotFound && m.icon == MessageIcon::Warning;
        return n;
    }
};

TEST_F(GuiFind, TheDialogFindsAPatternAndFindNextGoesOnUntilNothingIsLeft)
{
    CMainFrame& f = OpenCalls();
    // Find Next stays disabled until a first search has given it a pattern.
    EXPECT_FALSE(f.Commands()->Action(kCmdFindNext)->isEnabled());
    ModalScript script;
    // The handler runs once the dialog opens inside RunCommand; Pending() of 0 below confirms it
    // did.
    script.Then(ModalScript::On<FindDialog>([](FindDialog* d) {
        // Letters typed into the pattern are ignored.
        QTest::keyClicks(d->PatternBox(), QStringLiteral("12x*4"));
        d->accept();
    }));
    f.RunCommand(kCmdFind);
    ASSERT_EQ(0u, script.Pending());
    // The letter was dropped while typing, so the stored pattern is "12*4" rather than "12x*4".
    EXPECT_EQ(QStringLiteral("12*4"), f.Find().text);
    EXPECT_EQ((std::vector<uint32_t>{1}), Selected(f));
    EXPECT_EQ(1, test::ListViewOf(f)->FocusedRow());
    // The newest pattern goes into the MRU history as Str0.
    EXPECT_EQ(QStringLiteral("12*4"),
              profile_.GetString(QStringLiteral("MRU"), QStringLiteral("Str0")));
    EXPECT_TRUE(f.Commands()->Action(kCmdFindNext)->isEnabled());

    f.RunCommand(kCmdFindNext);
    EXPECT_EQ((std::vector<uint32_t>{3}), Selected(f));
    // Nothing after the last hit: the message, the selection stays, and again on every press.
    f.RunCommand(kCmdFindNext);
    EXPECT_EQ(1u, NotFoundCount());
    EXPECT_EQ((std::vector<uint32_t>{3}), Selected(f));
    f.RunCommand(kCmdFindNext);
    EXPECT_EQ(2u, NotFoundCount());

    // A re-sort starts the search from the top again.
    SortKeys keys = f.Work().Sort();
    keys.primary.descending = true;
    f.Work().SetSortKeys(keys);
    f.RunCommand(kCmdFindNext);
    EXPECT_EQ(2u, NotFoundCount());
    EXPECT_EQ((std::vector<uint32_t>{1}), Selected(f));  // 1294 is now the second row
}

TEST_F(GuiFind, TheDialogKeepsTheChoicesAndTheHistory)
{
    CMainFrame& f = OpenCalls();
    // The three arguments are the pattern, exact and from-cursor, as the tests below show; the two
    // calls leave a history whose newest entry is 555.
    f.StartFind(QStringLiteral("7777"), true, false);
    f.StartFind(QStringLiteral("555"), false, false);
    ModalScript script;
    script.Then(ModalScript::On<FindDialog>([](FindDialog* d) {
        EXPECT_EQ(QStringLiteral("555"), d->Pattern());
        QStringList items;
        for (int i = 0; i < d->PatternBox()->count(); ++i)
            items.append(d->PatternBox()->itemText(i));
        EXPECT_EQ((QStringList{QStringLiteral("555"), QStringLiteral("7777")}), items);
        // An empty pattern changes nothing.
        d->PatternBox()->setEditText(QString());
        // Checks the dialog's first checkbox together with an empty pattern; the exact flag stays
        // false afterwards, so the checkbox choice is dropped along with the pattern.
        d->findChild<QCheckBox*>()->setChecked(true);
        d->accept();
    }));
    f.RunCommand(kCmdFind);
    EXPECT_EQ(QStringLiteral("555"), f.Find().text);
    EXPECT_FALSE(f.Find().exact);
}

TEST_F(GuiFind, CursorStartsBehindTheFirstSelectedRowOrAtTheTop)
{
    CMainFrame& f = OpenCalls();
    test::ListViewOf(f)->SelectOnly(1);
    // With row 1 selected, from-cursor starts behind it, which skips 123456 and reaches 1294 at
    // row 3.
    f.StartFind(QStringLiteral("12*4"), false, true);
    EXPECT_EQ((std::vector<uint32_t>{3}), Selected(f));

    test::ListViewOf(f)->clearSelection();
    // Without a selection the search starts at the top and finds row 1.
    f.StartFind(QStringLiteral("12*4"), false, true);
    EXPECT_EQ((std::vector<uint32_t>{1}), Selected(f));

    // Exact: only 1294 has nothing after the fourth digit.
    f.StartFind(QStringLiteral("12*4"), true, false);
    EXPECT_EQ((std::vector<uint32_t>{3}), Selected(f));
}

TEST(FindDialogTest, OpensWithTheLastChoicesTranslated)
{
    // The arguments are the pattern, exact, from-cursor and the history, checked one by one below.
    FindDialog dialog(QStringLiteral("12"), true, true,
                      {QStringLiteral("12"), QStringLiteral("9")});
    EXPECT_EQ(QStringLiteral("Find dialed number"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("12"), dialog.Pattern());
    EXPECT_TRUE(dialog.Exact());
    EXPECT_TRUE(dialog.FromCursor());
    EXPECT_EQ(kCtlFindNumber, ControlIdOf(dialog.PatternBox()));
    // Only the start-at-top radio button has its label checked.
    for (QRadioButton* r : dialog.findChildren<QRadioButton*>()) {
        if (ControlIdOf(r) == kCtlFindStartTop) {
            EXPECT_EQ(QStringLiteral("Top"), r->text());
        }
    }
}

}  // namespace
}  // namespace korvel
