/*
 * Checks the links in the explain-cost dialog, where a line of the cost explanation opens the
 * settings sheet on the record it came from. The fixture's user data puts Zoe far down the
 * directory and routes her call over a carrier that is not the first. A correct link must
 * therefore switch page or carrier and also bring the row into view. Explain runs the command
 * under a ModalScript that first handles the dialog and then, when given, the sheet it opens.
 * OpenCall must run first so there is a call to explain.
 */
#include "core/calls/call_field_text.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/calls_list/calls_list_context_menu.h"
#include "ui/calls_list/explain_cost_dialog.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/page_ud_carrier.h"
#include "ui/settings/page_ud_user.h"
#include "ui/settings/settings_sheet.h"
#include "ui/widgets/control_id.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>

#include <algorithm>
#include <functional>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;
using test::MakeRate;
using test::UDBuilder;

class ExplainLinks : public test::GuiTest {
protected:
    // Zoe (900) calls Berlin over trunk 7 of carrier 3 "Far"; she sorts after eighty others and
    // Far is not the carrier the sheet opens on.
    void SetUp() override
    {
        GuiTest::SetUp();
        UDBuilder b;
        b.Carrier(0, "Telco").Carrier(2, "Far");
        // Eighty users, 200 to 279, named Emp 00 to Emp 79 through a zero-padded arg, all sorting
        // before Zoe.
        for (int i = 0; i < 80; ++i)
            b.User(static_cast<uint32_t>(200 + i), "",
                   QStringLiteral("Emp %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                   "Sales");
        // Trunk 7 belongs to carrier index 2, Far. Far has both a "0" prefix and an empty one, so
        // deleting "0" later leaves the call to match the empty prefix.
        b.User(900, "", "Zoe", "Support")
            .Trunk(1, 0, "Main")
            .Trunk(7, 2, "Far line")
            .Prefix(0, "", 0)
            .Prefix(0, "0", 1)
            .Prefix(2, "", 0)
            .Prefix(2, "0", 1)
            .Prefix(2, "00", 2)
            .Prefix(2, "09", 4)
            .Destination("30", "Germany", "Berlin");
        b.Data().carriers[2].localRate = MakeRate(0.10, 60);
        ASSERT_EQ(0, b.Save(Path("korvel.dat")));
    }

    CMainFrame& OpenCall()
    {
        CMainFrame& f = Frame();
        // One call from extension 900 over trunk 7; its leading 0 is what matches Far's "0"
        // prefix.
        EXPECT_TRUE(f.OpenFiles(
            {CallFile("2024_03.kvl", {MakeFileCall("0301234567", 900, 7, At(1, 9), 60)})}));
        // The context menu on row 0 is opened and then closed, so row 0 is the call the commands
        // act on.
        f.ShowCallContextMenu(0, QPoint());
        f.ContextMenu()->Menu()->close();
        return f;
    }

    static void SetLevel(CMainFrame& f, int level)
    {
        // UpdateCommands after SetLevel, so command and link states follow the new level.
        f.Work().SetLevel(level);
        f.UpdateCommands();
    }

    // The first line of the explanation that starts with start, -1 for none.
    static int LineStarting(const ExplainCostDialog& d, const QString& start)
    {
        // Split on newlines, so the returned index is the line number that FollowLink and
        // ActiveLinkLines use.
        const QStringList lines = d.Text().split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        return -1;
    }

    // Explain cost on the call, act on its dialog, then close it; sheet (when given) answers
    // the settings sheet a followed link opens.
    void Explain(CMainFrame& f, const std::function<void(ExplainCostDialog&)>& act,
                 const std::function<void(CSheetUD&)>& sheet = nullptr)
    {
        test::ModalScript script;
        script.Then(test::ModalScript::On<ExplainCostDialog>([act](ExplainCostDialog* d) {
            act(*d);
            // Rejecting closes the dialog so RunCommand can return.
            d->reject();
        }));
        if (sheet)
            script.Then(test::ModalScript::On<CSheetUD>([sheet](CSheetUD* s) { sheet(*s); }));
        f.RunCommand(kCmdExplainCost);
        // No step may be left unused; a leftover one means a dialog never appeared.
        EXPECT_EQ(0u, script.Pending());
    }

    // The row selected in a list is the only one and in view.
    template <class Page>
    static int OnlySelectedRow(Page& page)
    {
        // Returns -1 when no row or more than one row is selected; a row out of view adds a
        // failure but is still returned.
        const std::vector<int> rows = page.SelectedRows();
        if (rows.size() != 1)
            return -1;
        QTableView* view = page.View();
        const QRect row = view->visualRect(view->model()->index(rows.front(), 0));
        EXPECT_TRUE(view->viewport()->rect().contains(row.center())) << "row out of view";
        return rows.front();
    }
};

TEST_F(ExplainLinks, EmployeeLinkOpensTheDirectoryOnTheEmployee)
{
    CMainFrame& f = OpenCall();
    int page = -1;
    QString selected;
    Explain(
        f,
        [](ExplainCostDialog& d) {
            const int line =
                LineStarting(d, FormatText(kStrTraceEmployeeByExtension,
                                           {QStringLiteral("Zoe"), QStringLiteral("900")}));
            ASSERT_GE(line, 0) << d.Text().toStdString();
            d.FollowLink(line);
        },
        [&](CSheetUD& s) {
            page = s.CurrentPage();
            auto* users = qobject_cast<CPageUDUser*>(s.PageWidget(CSheetUD::kPageDirectory));
            const int row = OnlySelectedRow(*users);
            if (row >= 0)
                selected = AnsiToQString(users->Typed().Records()[static_cast<size_t>(row)].name);
            s.reject();
        });
    EXPECT_EQ(CSheetUD::kPageDirectory, page);
    EXPECT_EQ(QStringLiteral("Zoe"), selected);
}

TEST_F(ExplainLinks, PrefixLinkOpensTheCarrierOfTheCallOnThePrefixAndOkExplainsAgain)
{
    CMainFrame& f = OpenCall();
    const QString matched = QStringLiteral("Prefix \"0\" of carrier Far");
    int page = -1;
    int carrier = -1;
    QString selected;
    QString after;
    Explain(
        f,
        [&](ExplainCostDialog& d) {
            const int line = LineStarting(d, matched);
            ASSERT_GE(line, 0) << d.Text().toStdString();
            d.FollowLink(line);
            // Read after the sheet has closed with OK, so the text shows whether the open dialog
            // explained the call again.
            after = d.Text();
        },
        [&](CSheetUD& s) {
            page = s.CurrentPage();
            auto* carriers = qobject_cast<CPageUDCarrier*>(s.PageWidget(CSheetUD::kPageCarriers));
            carrier = carriers->Tabs()->Carrier();
            CPrefixListPage& prefixes = *carriers->Prefixes();
            const int row = OnlySelectedRow(prefixes);
            if (row >= 0)
                selected =
                    AnsiToQString(prefixes.Typed().Records()[static_cast<size_t>(row)].prefix);
            // Without the prefix that matched, the call falls to the empty one.
            prefixes.Delete();
            // OK, not Cancel, so the deletion is kept and the open explanation is recalculated.
            s.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    EXPECT_EQ(CSheetUD::kPageCarriers, page);
    EXPECT_EQ(2, carrier);
    EXPECT_EQ(QStringLiteral("0"), selected);
    // The open explanation follows the new settings.
    EXPECT_FALSE(after.contains(matched)) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("Prefix \"\" of carrier Far")))
        << after.toStdString();
    // The explanation ends with the cost after "Cost: ", and that cost must equal the list's cost
    // cell under the new settings.
    EXPECT_EQ(f.Work().CellText(0, kColCost), after.section(QStringLiteral("Cost: "), -1));
}

TEST_F(ExplainLinks, LinksAreActiveOnlyWhereTheSettingsMayBeEdited)
{
    CMainFrame& f = OpenCall();
    for (const int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        SetLevel(f, level);
        // Levels 0 and 1 may edit settings; at levels 2 and 3 no line may have an active link.
        const bool editable = level <= 1;
        // A separate script whose only step closes any window that opens; it stays pending when
        // nothing opens.
        test::ModalScript sheets;
        Explain(f, [&](ExplainCostDialog& d) {
            const int employee =
                LineStarting(d, FormatText(kStrTraceEmployeeByExtension,
                                           {QStringLiteral("Zoe"), QStringLiteral("900")}));
            const std::vector<int> active = d.ActiveLinkLines();
            EXPECT_EQ(editable, std::find(active.begin(), active.end(), employee) != active.end());
            if (!editable) {
                EXPECT_TRUE(active.empty());
            }
            // The page still shows, as plain text.
            const QString shown = FindControl<QTextBrowser>(&d, kCtlExplainText)->toPlainText();
            EXPECT_TRUE(shown.contains(
                FormatText(kStrExplainLink, {CSheetUD::PageCaption(CSheetUD::kPageDirectory)})));
            if (!editable) {
                // Nothing opens, whatever reaches the link.
                sheets.Then([](QWidget* w) { w->close(); });
                d.FollowLink(employee);
                // Still pending means FollowLink opened nothing, even when called directly on the
                // inactive line.
                EXPECT_EQ(1u, sheets.Pending());
            }
        });
    }
}

}  // namespace
}  // namespace korvel
