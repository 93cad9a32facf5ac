// The overview dock: the View command, its place in the stored layout, charts that follow the
// visible set, and bars that filter with undo.
#include "core/filter/call_filter.h"
#include "core/resources/command_ids.h"
#include "gui_fixture.h"
#include "ui/overview/overview_dock.h"
#include "ui/shell/command_set.h"

#include <QAction>
#include <QBarSet>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPieSeries>

#include <map>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;

// Adds a seven-call data set to the GuiTest fixture, plus a check that recomputes each chart from
// the store's visible rows.
class GuiOverview : public test::GuiTest {
protected:
    // Ann (100, Sales), Bob (101, Support) and extension 102 (nobody) over three days and
    // several hours; local, long distance, international and user type 2 calls.
    CMainFrame& OpenCalls()
    {
        CMainFrame& f = Frame();
        // All seven calls go into one file spread over days 1 to 3. The last call has an empty
        // number and an extra argument of 1.
        EXPECT_TRUE(f.OpenFiles(
            {CallFile("2024_03.kvl", {
                                         MakeFileCall("5551234", 100, 1, At(1, 9), 120),
                                         MakeFileCall("0301234567", 100, 1, At(1, 14), 300),
                                         MakeFileCall("0049301234", 101, 1, At(2, 9, 30), 60),
                                         MakeFileCall("0912345", 101, 1, At(2, 17), 600),
                                         MakeFileCall("5550000", 102, 1, At(3, 9), 240),
                                         MakeFileCall("5557777", 101, 1, At(3, 11), 180),
                                         MakeFileCall("", 100, 1, At(3, 12), 60, 1),
                                     })}));
        return f;
    }

    // Looks up the dock among the frame's parts by kOverviewDockName; callers assert that it is
    // not null before using it.
    OverviewDock* Dock(CMainFrame& f) { return test::PartOf<OverviewDock>(f, kOverviewDockName); }

    // Every chart against a plain sum over the visible set.
    void ExpectChartsShowTheVisibleSet(CMainFrame& f)
    {
        OverviewDock* dock = Dock(f);
        // Refresh runs first, so the series are rebuilt from the current visible set before they
        // are compared with the sums below.
        dock->Refresh();
        const CallStore& store = f.Work().Store();
        std::map<int, double> byDepartment;
        double byHour[24] = {};
        uint32_t callsByHour[24] = {};
        // Sums cost by department, cost by start hour and calls by start hour over rows 0 to
        // visibleCount-1 only, so filtered-out calls never count.
        for (uint32_t r = 0; r < store.visibleCount; ++r) {
            const CallRecord& c = store.Visible(r);
            byDepartment[c.department] += c.cost;
            byHour[c.start.hour] += c.cost;
            ++callsByHour[c.start.hour];
        }
        QBarSet* departments = dock->DepartmentCosts();
        double barSum = 0;
        // Every bar is added to barSum, but only bars with a department index of zero or more are
        // matched by department. A bar with a negative index still counts toward the total, which
        // must equal totalCost.
        for (int i = 0; i < departments->count(); ++i) {
            barSum += departments->at(i);
            if (dock->DepartmentOfBar(i) >= 0) {
                EXPECT_DOUBLE_EQ(byDepartment[dock->DepartmentOfBar(i)], departments->at(i)) << i;
            }
        }
        EXPECT_NEAR(store.totalCost, barSum, 1e-9);
        for (int h = 0; h < 24; ++h) {
            EXPECT_DOUBLE_EQ(byHour[h], dock->HourCosts()->at(h)) << h;
            EXPECT_EQ(callsByHour[h], dock->HourCalls()->at(h).y()) << h;
        }
        // The pie's slices count calls, so their sum equals the number of visible rows.
        EXPECT_EQ(store.visibleCount, dock->CallTypeShares()->sum());
        double daySum = 0;
        for (const QPointF& p : dock->DayCosts()->points())
            daySum += p.y();
        EXPECT_EQ(3, dock->DayCosts()->count());  // the loaded period, whatever is visible
        EXPECT_NEAR(store.totalCost, daySum, 1e-9);
    }
};

TEST_F(GuiOverview, FollowsTheVisibleSetAndItsBarsFilterWithUndo)
{
    CMainFrame& f = OpenCalls();
    OverviewDock* dock = Dock(f);
    ASSERT_NE(nullptr, dock);
    EXPECT_TRUE(dock->isHidden());
    QAction* toggle = f.Commands()->Action(kCmdOverview);
    ASSERT_NE(nullptr, toggle);
    EXPECT_TRUE(toggle->isEnabled());
    // The command shows the hidden dock and checks its action.
    f.RunCommand(kCmdOverview);
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(toggle->isChecked());
    ExpectChartsShowTheVisibleSet(f);

    // Outgoing calls only: the charts follow.
    CallFilter outgoing = f.Work().Filter().Current();
    // Clearing incoming leaves six of the seven calls visible.
    outgoing.incoming = 0;
    f.Work().TakeEditedFilter(outgoing);
    ASSERT_EQ(6u, f.Work().Store().visibleCount);
    ExpectChartsShowTheVisibleSet(f);

    // Support's bar narrows to Support's outgoing calls; Undo goes back to all outgoing ones.
    const auto& names = f.Work().UserData().Departments();
    // Finds the bar whose department name reads Support; extension 101 made three of the outgoing
    // calls.
    int support = -1;
    for (int i = 0; i < dock->DepartmentCosts()->count(); ++i)
        if (dock->DepartmentOfBar(i) >= 0 &&
            QByteArray(names[dock->DepartmentOfBar(i)].text) == "Support")
            support = i;
    ASSERT_GE(support, 0);
    dock->OnDepartmentBarClicked(support);
    const CallStore& store = f.Work().Store();
    ASSERT_EQ(3u, store.visibleCount);
    for (uint32_t r = 0; r < store.visibleCount; ++r)
        EXPECT_EQ(101u, store.Visible(r).extension);
    ExpectChartsShowTheVisibleSet(f);
    // After the click only one department remains, so there is one bar.
    ASSERT_EQ(1, dock->DepartmentCosts()->count());

    EXPECT_TRUE(f.Commands()->Action(kCmdUndoFilter)->isEnabled());
    // Undo restores the filter from before the bar click, not the original unfiltered set, so six
    // calls are visible again.
    f.RunCommand(kCmdUndoFilter);
    EXPECT_EQ(6u, store.visibleCount);
    ExpectChartsShowTheVisibleSet(f);

    // Hour and call type bars narrow the same way.
    dock->OnHourBarClicked(9);
    EXPECT_EQ(3u, store.visibleCount);
    dock->OnCallTypeClicked(0);
    EXPECT_EQ(2u, store.visibleCount);
    f.RunCommand(kCmdUndoFilter);
    EXPECT_EQ(3u, store.visibleCount);
}

TEST_F(GuiOverview, RememberedWithTheWindowLayout)
{
    // Shows the dock and closes the frame; the next frame must restore the dock from the stored
    // layout. Hiding it again unchecks the command, and that state is stored the same way.
    Frame().RunCommand(kCmdOverview);
    CloseFrame();
    EXPECT_FALSE(Dock(Frame())->isHidden());
    Frame().RunCommand(kCmdOverview);
    EXPECT_TRUE(Dock(Frame())->isHidden());
    EXPECT_FALSE(Frame().Commands()->Action(kCmdOverview)->isChecked());
    CloseFrame();
    EXPECT_TRUE(Dock(Frame())->isHidden());
}

}  // namespace
}  // namespace korvel
