/*
 * Exercises the main window end to end: column layout and sort arrows read from the profile,
 * window placement, opening and closing call files, header sorting, row colours and delimiter
 * lines, status panes, auto refresh, filters, export, and the wiring of commands to menus and
 * toolbar. Small helpers read the list model's header decorations, find a column by its type,
 * click a header section, and count the colours in a grabbed viewport image, so several tests
 * check what is actually painted. Tests either take the frame from the base fixture, or build
 * their own with the fixture's profile, directory and notifier when the profile must be written
 * first. Closing the frame writes the layout back to the profile, which tests then read.
 */
#include "ui/shell/main_frame.h"

#include "core/filter/call_filter.h"
#include "core/platform/ansi.h"
#include "core/platform/hand_over_message.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/textio/text_table.h"
#include "gui/gui_fixture.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/calls_list/column_fit.h"
#include "ui/shell/command_set.h"
#include "ui/shell/status_panes.h"
#include "ui/shell/window_layout.h"
#include "ui/widgets/sort_arrows.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <set>

namespace korvel {
namespace {

using test::At;
using test::MakeFileCall;

QImage HeaderImage(const CallsListModel& model, int column)
{
    // A column without a sort arrow yields a null image, which the tests check for directly.
    return model.headerData(column, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().toImage();
}

bool ShowsArrow(const CallsListModel& model, int column, SortArrow arrow)
{
    // Compares the pixels with the arrow's own image, so a different arrow or no arrow both fail.
    return HeaderImage(model, column) == SortArrowImage(arrow).toImage();
}

int ColumnOfType(const CallsListModel& model, int type)
{
    // Scans only the shown columns and returns -1 when the type is hidden.
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.ColumnType(c) == type)
            return c;
    return -1;
}

void ClickHeader(CMainFrame& frame, int column)
{
    QHeaderView* header = test::ListViewOf(frame)->horizontalHeader();
    // Clicks 8 pixels inside the section's left edge at half the header height, so the click lands
    // on the section itself rather than on the divider before it.
    const QPoint at(header->sectionViewportPosition(column) + 8, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

bool Enabled(CMainFrame& frame, int id) { return frame.Commands()->Action(id)->isEnabled(); }

// How many colours the list's viewport shows inside the rectangle: one where nothing is drawn.
int ViewportColours(CallsListView* view, const QRect& area)
{
    // Grabs the viewport as painted. The area is in viewport coordinates, and QRect's right and
    // bottom edges are inclusive, so a 10 by 10 rectangle scans 100 pixels.
    const QImage image = view->viewport()->grab().toImage();
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

using GuiMainFrame = test::GuiTest;

TEST_F(GuiMainFrame, StartsWithTheDefaultLayoutWithoutAProfile)
{
    CMainFrame& f = Frame();
    const CallsListModel& model = *test::ListModelOf(f);
    const char* titles[] = {
        "Date",     "Time",       "Ext",     "Dialed Number", "Destination", "Duration", "Cost",
        "Employee", "Department", "Contact", "Trunk",         "Trunk group", "Acc",      "CD"};
    // 14 of the 19 column types are shown by default, in the order of titles.
    ASSERT_EQ(14, model.columnCount());
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(QString::fromLatin1(titles[c]), model.headerData(c, Qt::Horizontal).toString());
    // Without stored widths every column fits its usual content and its title: two-digit
    // trunks narrow, names wide.
    CallsListView* view = test::ListViewOf(f);
    const QFontMetrics cells = view->fontMetrics();
    const QFontMetrics header = view->horizontalHeader()->fontMetrics();
    for (int c = 0; c < 14; ++c) {
        // Every column is at least as wide as its title and as each sample text for its column
        // type.
        EXPECT_GE(view->columnWidth(c), header.horizontalAdvance(QString::fromLatin1(titles[c])));
        for (const QString& sample : ColumnSampleTexts(c))
            EXPECT_GE(view->columnWidth(c), cells.horizontalAdvance(sample)) << titles[c];
    }
    EXPECT_LT(view->columnWidth(kColTrunk), view->columnWidth(kColEmployee));
    EXPECT_LT(view->columnWidth(kColTrunk), view->columnWidth(kColDate));
    EXPECT_LT(view->columnWidth(kColDate), view->columnWidth(kColDialedNumber));
    EXPECT_LT(view->columnWidth(kColCD), view->columnWidth(kColContact));
    // Date ascending, then Ext ascending.
    EXPECT_TRUE(ShowsArrow(model, 0, kArrowDown));
    EXPECT_TRUE(ShowsArrow(model, 2, kArrowDoubleDown));
    EXPECT_TRUE(HeaderImage(model, 1).isNull());
    EXPECT_EQ(QStringLiteral("Korvelion"), f.windowTitle());
    EXPECT_EQ(QStringLiteral("0 calls"), f.Panes()->PaneText(kStrPaneCallCount));
    EXPECT_TRUE(Enabled(f, kCmdOpen));
    EXPECT_FALSE(Enabled(f, kCmdClose));
    EXPECT_FALSE(Enabled(f, kCmdRefresh));

    // An empty path means no file was given at start. With no stored layout, the window comes up
    // maximised.
    f.ShowAtStart(QString());
    EXPECT_TRUE(f.isMaximized());
    CloseFrame();
    // The values are read after closing, and -1 is returned for a missing key, so each check shows
    // the value was written on close.
    EXPECT_EQ(1, profile_.GetInt(QStringLiteral("Layout"), QStringLiteral("Maximize"), -1));
    EXPECT_EQ(14, profile_.GetInt(QStringLiteral("List"), QStringLiteral("Columns"), -1));
    // Sort types 0 and 2 match the Date and Ext keys whose arrows were checked above.
    EXPECT_EQ(0, profile_.GetInt(QStringLiteral("CallsSort0"), QStringLiteral("Type"), -1));
    EXPECT_EQ(2, profile_.GetInt(QStringLiteral("CallsSort1"), QStringLiteral("Type"), -1));
}

TEST_F(GuiMainFrame, StoredLayoutIsUsedAndWrittenBack)
{
    profile_.WriteInt(QStringLiteral("Layout"), QStringLiteral("Left"), 10);
    profile_.WriteInt(QStringLiteral("Layout"), QStringLiteral("Top"), 20);
    profile_.WriteInt(QStringLiteral("Layout"), QStringLiteral("Width"), 700);
    profile_.WriteInt(QStringLiteral("Layout"), QStringLiteral("Height"), 500);
    profile_.WriteInt(QStringLiteral("Layout"), QStringLiteral("Maximize"), 0);
    profile_.WriteInt(QStringLiteral("List"), QStringLiteral("Columns"), 3);
    // Widths are stored per column type, not per position. Width0 belongs to type 0, Date, which
    // is shown third here.
    profile_.WriteInt(QStringLiteral("List"), QStringLiteral("Width0"), 333);
    // Duration, Cost and Date shown; the other types follow, hidden.
    const int order[kColumnTypeCount] = {5,  6,  0,  1,  2,  3,  4,  7,  8, 9,
                                         10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < kColumnTypeCount; ++i)
        profile_.WriteInt(QStringLiteral("List"), QStringLiteral("Type%1").arg(i), order[i]);
    frame_ = std::make_unique<CMainFrame>(profile_, dir_.path(), &notifier_);
    // Start runs before ShowAtStart here, so the stored size of 700 by 500 applies when the window
    // is shown.
    ASSERT_TRUE(frame_->Start());
    frame_->ShowAtStart(QString());
    EXPECT_FALSE(frame_->isMaximized());
    EXPECT_EQ(QSize(700, 500), frame_->size());

    const CallsListModel& model = *test::ListModelOf(*frame_);
    ASSERT_EQ(3, model.columnCount());
    EXPECT_EQ(QStringLiteral("Duration"), model.headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("Date"), model.headerData(2, Qt::Horizontal).toString());
    // Width0 lands on Date, the third shown column, which confirms that widths follow the type.
    EXPECT_EQ(333, test::ListViewOf(*frame_)->columnWidth(2));
    test::ListViewOf(*frame_)->setColumnWidth(0, 150);
    CloseFrame();
    // Duration is type 5, so the width set on the first shown column is written as Width5.
    EXPECT_EQ(150, profile_.GetInt(QStringLiteral("List"), QStringLiteral("Width5"), -1));
    EXPECT_EQ(700, profile_.GetInt(QStringLiteral("Layout"), QStringLiteral("Width"), -1));
    EXPECT_EQ(0, profile_.GetInt(QStringLiteral("Layout"), QStringLiteral("Maximize"), -1));
}

TEST_F(GuiMainFrame, ACallFileOnTheCommandLineOpensInTheStoredMaximisedWindow)
{
    profile_.WriteInt(QStringLiteral("Layout"), QStringLiteral("Maximize"), 1);
    const QString path = CallFile("2024_03.kvl", test::MakeFileCalls(5));
    frame_ = std::make_unique<CMainFrame>(profile_, dir_.path(), &notifier_);
    // The file path is passed to ShowAtStart before Start, and the file itself is opened by
    // HandOver with kHandOverOwnStart. HandOver returns 1 in both hand-overs checked here.
    frame_->ShowAtStart(path);
    ASSERT_TRUE(frame_->Start());
    EXPECT_EQ(1, frame_->HandOver(kHandOverOwnStart, path));
    EXPECT_TRUE(frame_->isMaximized());
    EXPECT_FALSE(frame_->isMinimized());
    EXPECT_EQ(5, test::ListModelOf(*frame_)->rowCount());

    // Minimised by the user (the state no longer says maximised), the window comes back
    // maximised for the next file.
    frame_->setWindowState(Qt::WindowMinimized);
    // Minimising clears the maximised state, so the next hand-over has to restore it from the
    // stored layout rather than from the current window state.
    ASSERT_FALSE(frame_->isMaximized());
    const QString next = CallFile("2024_04.kvl", test::MakeFileCalls(3));
    EXPECT_EQ(1, frame_->HandOver(kHandOverFromSecond, next));
    EXPECT_TRUE(frame_->isMaximized());
    EXPECT_FALSE(frame_->isMinimized());

    // A task still runs in a minimised window.
    CMainFrame task(profile_, dir_.path(), &notifier_);
    // Task arguments instead of a file path start the window minimised.
    task.ShowAtStart(QStringLiteral("report=\"summary\" out=\"monthly\""));
    EXPECT_TRUE(task.isMinimized());
}

TEST(WindowPlacement, TheTitleBarStaysOnAScreen)
{
    // With 30 passed, the window is kept at least 30 below the area's top and inside its bottom. A
    // y of -50 becomes 30. A y of 900 with height 600 becomes 1040 - 600 = 440. An x of 3000 with
    // width 800, when only the primary screen remains, becomes 1920 - 800 = 1120. A window larger
    // than the area is cut to 1920 by 1040 - 30 = 1010 and placed at (0, 30).
    const QRect primary(0, 0, 1920, 1040);
    const QRect second(1920, 0, 1280, 1000);
    const struct {
        QRect stored;
        QList<QRect> areas;
        QRect shown;
    } cases[] = {
        {{100, 100, 800, 600}, {primary}, {100, 100, 800, 600}},
        {{100, -50, 800, 600}, {primary}, {100, 30, 800, 600}},     // title bar above the top
        {{3000, 100, 800, 600}, {primary}, {1120, 100, 800, 600}},  // a screen that is gone
        {{2000, 100, 800, 600}, {primary, second}, {2000, 100, 800, 600}},
        {{100, 900, 800, 600}, {primary}, {100, 440, 800, 600}},  // below the bottom
        {{-10, 0, 3000, 2000}, {primary}, {0, 30, 1920, 1010}},   // larger than the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, PlaceOnScreen(c.stored, c.areas, 30))
            << c.stored.x() << "," << c.stored.y();
}

TEST_F(GuiMainFrame, ALayoutOutOfRangeFallsBackToTheDefaults)
{
    // Columns 25 exceeds the type count, 40 is no column type and 99 is no sort type. With these
    // stored, the list falls back to the default 14 columns starting with Date.
    profile_.WriteInt(QStringLiteral("List"), QStringLiteral("Columns"), 25);
    profile_.WriteInt(QStringLiteral("List"), QStringLiteral("Type0"), 40);
    profile_.WriteInt(QStringLiteral("CallsSort0"), QStringLiteral("Type"), 99);
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(5))}));
    EXPECT_EQ(14, test::ListModelOf(f)->columnCount());
    EXPECT_EQ(QStringLiteral("Date"),
              test::ListModelOf(f)->headerData(0, Qt::Horizontal).toString());
    // The first date is painted.
    CallsListView* view = test::ListViewOf(f);
    // The cell is shrunk by two pixels on each side to leave out its borders, so more than one
    // colour inside means the date text was drawn.
    const QRect date = view->visualRect(test::ListModelOf(f)->index(0, 0)).adjusted(2, 2, -2, -2);
    ASSERT_FALSE(date.isEmpty());
    EXPECT_LT(1, ViewportColours(view, date));
}

TEST_F(GuiMainFrame, NoShownColumnsLeaveAnEmptyList)
{
    // Zero shown columns is taken as it is, not replaced by the defaults.
    profile_.WriteInt(QStringLiteral("List"), QStringLiteral("Columns"), 0);
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(5))}));
    EXPECT_EQ(0, test::ListModelOf(f)->columnCount());
    // The rows still load and count even though no column shows them.
    EXPECT_EQ(5, test::ListModelOf(f)->rowCount());
    EXPECT_EQ(QStringLiteral("5 calls"), f.Panes()->PaneText(kStrPaneCallCount));
    // Nothing is painted: no cell, no delimiter.
    CallsListView* view = test::ListViewOf(f);
    // A single colour across the whole viewport: no cell text and no delimiter lines.
    EXPECT_EQ(1, ViewportColours(view, view->viewport()->rect()));
}

TEST_F(GuiMainFrame, TitleNamesOneFileOrCountsSeveral)
{
    CMainFrame& f = Frame();
    const QString march = CallFile("2024_03.kvl", test::MakeFileCalls(4));
    const QString april = CallFile("2024_04.kvl", test::MakeFileCalls(4));
    ASSERT_TRUE(f.OpenFiles({march}));
    // A single file is named by its native path in the title.
    EXPECT_EQ(QStringLiteral("Korvelion - ") + QDir::toNativeSeparators(march), f.windowTitle());
    EXPECT_TRUE(Enabled(f, kCmdRefresh));
    ASSERT_TRUE(f.OpenFiles({march, april}));
    EXPECT_EQ(QStringLiteral("Korvelion - 2 files"), f.windowTitle());
    // With two files open, both refresh and auto refresh are off.
    EXPECT_FALSE(Enabled(f, kCmdRefresh));
    EXPECT_FALSE(Enabled(f, kCmdAutoRefresh));
    EXPECT_EQ(8, test::ListModelOf(f)->rowCount());
    f.RunCommand(kCmdClose);
    EXPECT_EQ(QStringLiteral("Korvelion"), f.windowTitle());
    // Close empties the list and restores the bare title.
    EXPECT_EQ(0, test::ListModelOf(f)->rowCount());
    EXPECT_FALSE(Enabled(f, kCmdClose));
}

TEST_F(GuiMainFrame, ACorruptSecondOfThreeFilesLeavesNothingOpen)
{
    CMainFrame& f = Frame();
    const QString first = CallFile("2024_01.kvl", test::MakeFileCalls(10));
    const QString bad = Path("Calls/2024_02.kvl");
    // A file of 65 bytes of value 1 cannot be read as calls. Failing on the second file must also
    // drop the first file, which had already loaded.
    ASSERT_TRUE(test::WriteFileBytes(bad, QByteArray(65, '\1')));
    const QString third = CallFile("2024_03.kvl", test::MakeFileCalls(10));

    EXPECT_FALSE(f.OpenFiles({first, bad, third}));
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrLoadingFailedCorrupt, notifier_.messages[0].id);
    // The message's first argument is the bad file's path in native form.
    EXPECT_EQ(QDir::toNativeSeparators(bad), notifier_.messages[0].args.value(0));
    EXPECT_EQ(0, test::ListModelOf(f)->rowCount());
    EXPECT_EQ(QStringLiteral("Korvelion"), f.windowTitle());
    EXPECT_FALSE(Enabled(f, kCmdClose));
    EXPECT_EQ(QStringLiteral("0 calls"), f.Panes()->PaneText(kStrPaneCallCount));
}

TEST_F(GuiMainFrame, HeaderClicksSortAndMoveTheArrows)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(
        f.OpenFiles({CallFile("2024_03.kvl", {
                                                 MakeFileCall("5551111", 100, 1, At(1, 9), 300),
                                                 MakeFileCall("5552222", 101, 1, At(2, 9), 100),
                                                 MakeFileCall("5553333", 100, 1, At(3, 9), 200),
                                             })}));
    const CallsListModel& model = *test::ListModelOf(f);
    const int date = ColumnOfType(model, kColDate);
    const int cost = ColumnOfType(model, kColCost);
    const int duration = ColumnOfType(model, kColDuration);
    // Sorted by date ascending, the day-1 call of 300 seconds comes first and is shown as 0:05:00.
    EXPECT_EQ(QStringLiteral("0:05:00"), model.index(0, duration).data().toString());

    // Clicking the primary key's header flips it to descending. The day-3 call of 200 seconds,
    // 0:03:20, then leads, and the arrow turns up.
    ClickHeader(f, date);
    EXPECT_TRUE(f.Work().Sort().primary.descending);
    EXPECT_TRUE(ShowsArrow(model, date, kArrowUp));
    EXPECT_EQ(QStringLiteral("0:03:20"), model.index(0, duration).data().toString());

    // Cost becomes the ascending primary key; Date, descending, the secondary one.
    ClickHeader(f, cost);
    EXPECT_EQ(kColCost, f.Work().Sort().primary.type);
    EXPECT_FALSE(f.Work().Sort().primary.descending);
    EXPECT_TRUE(ShowsArrow(model, cost, kArrowDown));
    EXPECT_TRUE(ShowsArrow(model, date, kArrowDoubleUp));
    // Ext, the former secondary key, drops out of the sort and loses its arrow.
    EXPECT_TRUE(HeaderImage(model, ColumnOfType(model, kColExt)).isNull());
    // With cost ascending, the 100-second call, 0:01:40, leads.
    EXPECT_EQ(QStringLiteral("0:01:40"), model.index(0, duration).data().toString());

    // The focused call keeps the focus across a sort.
    test::ListViewOf(f)->SelectOnly(2);
    const QString focused = model.index(2, duration).data().toString();
    ClickHeader(f, duration);
    const int row = test::ListViewOf(f)->FocusedRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(focused, model.index(row, duration).data().toString());
}

TEST_F(GuiMainFrame, RowColoursFollowDirectionTypeAndDestination)
{
    CMainFrame& f = Frame();
    // Preferences are copied, changed and set back as a whole. Each colour has a distinct red
    // value, so a row's text colour shows which rule chose it.
    Preferences prefs = f.Work().Prefs();
    prefs.colorOut[0] = Rgb(1, 0, 0);
    prefs.colorOut[1] = Rgb(2, 0, 0);
    prefs.colorOut[2] = Rgb(3, 0, 0);
    prefs.colorUser[1] = Rgb(4, 0, 0);
    prefs.colorIn = Rgb(5, 0, 0);
    prefs.colorUnknown = Rgb(6, 0, 0);
    prefs.backOut[1] = Rgb(200, 200, 255);
    prefs.backIn = kWhite;
    f.Work().SetPreferences(prefs);
    ASSERT_TRUE(f.OpenFiles(
        {CallFile("2024_03.kvl",
                  {
                      MakeFileCall("5551234", 100, 1, At(1, 9), 60),      // local
                      MakeFileCall("0301234567", 100, 1, At(2, 9), 60),   // long distance, Berlin
                      MakeFileCall("00491234567", 100, 1, At(3, 9), 60),  // international, Germany
                      MakeFileCall("0991234", 100, 1, At(4, 9), 60),      // user type 2, Userland
                      MakeFileCall("0777123456", 100, 1, At(5, 9), 60),   // long distance, unknown
                      MakeFileCall("0301234567", 100, 1, At(6, 9), 60, 1),  // incoming
                  })}));
    const CallsListModel& model = *test::ListModelOf(f);
    ASSERT_EQ(6, model.rowCount());
    // The expected red value per row: colorOut[0] to colorOut[2] for local, long distance and
    // international; colorUser[1] for user type 2; colorUnknown (6) for the unknown destination;
    // and colorIn (5) for the incoming call.
    const int expected[] = {1, 2, 3, 4, 6, 5};
    for (int r = 0; r < 6; ++r) {
        const QColor text = model.index(r, 0).data(Qt::ForegroundRole).value<QBrush>().color();
        EXPECT_EQ(QColor(expected[r], 0, 0), text) << "row " << r;
        const QVariant back = model.index(r, 0).data(Qt::BackgroundRole);
        // White leaves the list's own background.
        EXPECT_EQ(r == 1, back.isValid()) << "row " << r;
    }
    // The background applies across the row, checked here on the Dialed Number column.
    EXPECT_EQ(QColor(200, 200, 255),
              model.index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color());
}

TEST_F(GuiMainFrame, DelimiterLinesSeparateGroupsOfThePrimaryKey)
{
    CMainFrame& f = Frame();
    Preferences prefs = f.Work().Prefs();
    prefs.delimiterColor = Rgb(255, 0, 0);
    prefs.colorOut[0] = Rgb(0, 0, 0);
    f.Work().SetPreferences(prefs);
    ASSERT_TRUE(
        f.OpenFiles({CallFile("2024_03.kvl", {
                                                 MakeFileCall("5551111", 100, 1, At(1, 9), 110),
                                                 MakeFileCall("5552222", 100, 1, At(2, 9), 10),
                                                 MakeFileCall("5553333", 100, 1, At(3, 9), 300),
                                                 MakeFileCall("5554444", 100, 1, At(4, 9), 20),
                                                 MakeFileCall("5555555", 100, 1, At(5, 9), 100),
                                             })}));
    // Duration ascending, with Date as tie breaker, orders the rows as 10, 20, 100, 110 and 300
    // seconds.
    SortKeys keys;
    keys.primary = {kColDuration, false};
    keys.secondary = {kColDate, false};
    f.Work().SetSortKeys(keys);
    CallsListView* view = test::ListViewOf(f);
    // With no selection, highlight colours stay out of the sampled pixels.
    view->clearSelection();

    auto redRows = [&] {
        const QImage image = view->viewport()->grab().toImage();
        std::vector<int> rows;
        for (int r = 0; r < test::ListModelOf(f)->rowCount(); ++r) {
            const QRect cell = view->visualRect(test::ListModelOf(f)->index(r, 1));
            // A delimiter is drawn on the cell's last pixel row. The row above must never be red,
            // so a red cell fill cannot pass as a line.
            const QColor bottom = image.pixelColor(cell.center().x(), cell.bottom());
            const QColor above = image.pixelColor(cell.center().x(), cell.bottom() - 1);
            EXPECT_NE(QColor(255, 0, 0), above) << "row " << r;
            if (bottom == QColor(255, 0, 0))
                rows.push_back(r);
        }
        return rows;
    };
    // Durations 10, 20 | 100, 110 | 300: lines where neighbours differ by a minute or more.
    EXPECT_EQ((std::vector<int>{1, 3}), redRows());

    // With delimiters off in the preferences, no row ends in red.
    prefs.delimiters = false;
    f.Work().SetPreferences(prefs);
    EXPECT_TRUE(redRows().empty());
}

TEST_F(GuiMainFrame, StatusPanesShowTotalsAndTheSelection)
{
    CMainFrame& f = Frame();
    // Per the comment below, the durations run from 10 to 129 seconds. Their sum is (10 + 129) *
    // 120 / 2 = 8340 seconds, which is 2:19:00.
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(120, 10))}));
    // The panes update after queued events, so those events are processed before the panes are
    // read.
    QCoreApplication::processEvents();
    StatusPanes& panes = *f.Panes();
    // Durations 10..129 seconds; one row is selected after opening.
    EXPECT_EQ(QStringLiteral("120 calls"), panes.PaneText(kStrPaneCallCount));
    EXPECT_EQ(QStringLiteral("2:19:00"), panes.PaneText(kStrPaneDuration));
    // With only one row selected, the cost pane has no part in parentheses.
    EXPECT_FALSE(panes.PaneText(kStrPaneCost).contains(u'('));

    QItemSelectionModel* sm = test::ListViewOf(f)->selectionModel();
    sm->select(QItemSelection(test::ListModelOf(f)->index(0, 0), test::ListModelOf(f)->index(2, 0)),
               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    // Rows 0 to 2 hold 10 + 11 + 12 = 33 seconds, shown in parentheses as 0:00:33 next to the
    // total.
    EXPECT_EQ(QStringLiteral("120 (3) calls"), panes.PaneText(kStrPaneCallCount));
    EXPECT_EQ(QStringLiteral("2:19:00 (0:00:33)"), panes.PaneText(kStrPaneDuration));
    EXPECT_TRUE(panes.PaneText(kStrPaneCost).endsWith(u')'));

    sm->select(test::ListModelOf(f)->index(5, 0),
               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    // Selecting a single row removes the count in parentheses again.
    EXPECT_EQ(QStringLiteral("120 calls"), panes.PaneText(kStrPaneCallCount));
}

TEST_F(GuiMainFrame, AutoRefreshAppendsNewCallsWithoutScrolling)
{
    CMainFrame& f = Frame();
    const QString path = CallFile("2024_03.kvl", test::MakeFileCalls(200));
    ASSERT_TRUE(f.OpenFiles({path}));
    // Opening a single file starts auto refresh at 5000 ms and checks its action.
    QTimer* timer = test::AutoRefreshTimerOf(f);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(5000, timer->interval());
    EXPECT_TRUE(f.Commands()->Action(kCmdAutoRefresh)->isChecked());

    QScrollBar* bar = test::ListViewOf(f)->verticalScrollBar();
    bar->setValue(50);
    const int scrolled = bar->value();
    // Passing true adds three calls to the file. Lowering the interval to 10 ms lets the refresh
    // happen within the three-second wait.
    ASSERT_TRUE(test::WriteCallFile(path,
                                    {
                                        MakeFileCall("5551234", 100, 1, At(28, 23, 57), 60),
                                        MakeFileCall("5551235", 100, 1, At(28, 23, 58), 60),
                                        MakeFileCall("5551236", 100, 1, At(28, 23, 59), 60),
                                    },
                                    true));
    timer->setInterval(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::ListModelOf(f)->rowCount() == 203; }, 3000));
    // New rows are added without moving the scroll position.
    EXPECT_EQ(scrolled, bar->value());
    EXPECT_EQ(QStringLiteral("203 calls"), f.Panes()->PaneText(kStrPaneCallCount));

    // A file that can no longer be read switches auto refresh off without a word.
    ASSERT_TRUE(QFile::remove(path));
    // Once the file is gone, the next refresh stops the timer and posts no message. The rows
    // already loaded stay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 3000));
    EXPECT_TRUE(notifier_.messages.empty());
    EXPECT_FALSE(f.Commands()->Action(kCmdAutoRefresh)->isChecked());
    EXPECT_EQ(203, test::ListModelOf(f)->rowCount());
}

TEST_F(GuiMainFrame, ClosingTheFileStopsAutoRefresh)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(3))}));
    ASSERT_TRUE(f.Work().AutoRefresh());
    // Close both stops the timer and disables the auto refresh command.
    f.RunCommand(kCmdClose);
    EXPECT_FALSE(test::AutoRefreshTimerOf(f)->isActive());
    EXPECT_FALSE(f.Commands()->Action(kCmdAutoRefresh)->isChecked());
    EXPECT_FALSE(Enabled(f, kCmdAutoRefresh));
}

TEST_F(GuiMainFrame, DeleteHidesTheSelectedRowsAndUndoBringsThemBack)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(10))}));
    EXPECT_FALSE(Enabled(f, kCmdUndoFilter));
    QItemSelectionModel* sm = test::ListViewOf(f)->selectionModel();
    sm->select(QItemSelection(test::ListModelOf(f)->index(2, 0), test::ListModelOf(f)->index(3, 0)),
               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The Delete key on the list hides the two selected rows, which makes both undo and clear
    // available.
    QTest::keyClick(test::ListViewOf(f), Qt::Key_Delete);
    EXPECT_EQ(8, test::ListModelOf(f)->rowCount());
    EXPECT_TRUE(Enabled(f, kCmdUndoFilter));
    EXPECT_TRUE(Enabled(f, kCmdClearFilter));
    f.RunCommand(kCmdUndoFilter);
    EXPECT_EQ(10, test::ListModelOf(f)->rowCount());
    // Undo brings all ten rows back and, with nothing left to undo, turns itself off.
    EXPECT_FALSE(Enabled(f, kCmdUndoFilter));
}

TEST_F(GuiMainFrame, SavedFiltersFillTheApplyFilterPopups)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(9))}));
    // With no saved filters, the apply-filter popup is disabled and the drop-down is empty.
    EXPECT_FALSE(f.Commands()->ApplyFilterMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(f.Commands()->FilterDropDown()->actions().isEmpty());

    std::vector<SavedFilter> saved(2);
    for (SavedFilter& s : saved)
        ResetFilter(s.filter);
    CopyAnsi(saved[0].name, "Incoming & more");
    saved[0].filter.outgoing = 0;
    CopyAnsi(saved[1].name, "All");
    f.Work().SetSavedFilters(saved);
    // UpdateCommands rebuilds the popup and the drop-down from the saved filters just set.
    f.UpdateCommands();

    QMenu* popup = f.Commands()->ApplyFilterMenu();
    EXPECT_TRUE(popup->menuAction()->isEnabled());
    ASSERT_EQ(2, popup->actions().size());
    // The menu doubles the ampersand so it shows literally, while the status bar below keeps it
    // single.
    EXPECT_EQ(QStringLiteral("Incoming && more"), popup->actions()[0]->text());
    EXPECT_EQ(2, f.Commands()->FilterDropDown()->actions().size());

    // Every third call of the file is incoming.
    EXPECT_TRUE(f.Panes()->FilterText().isEmpty());
    popup->actions()[0]->trigger();
    // Switching outgoing calls off leaves the incoming third of the calls: 3 of 9.
    EXPECT_EQ(3, test::ListModelOf(f)->rowCount());
    EXPECT_TRUE(Enabled(f, kCmdUndoFilter));
    // The status bar names the filter in use.
    EXPECT_EQ(QStringLiteral("Incoming & more"), f.Panes()->FilterText());
    f.RunCommand(kCmdClearFilter);
    EXPECT_EQ(9, test::ListModelOf(f)->rowCount());
    // Clearing shows all nine again, disables clear and empties the filter name in the status bar.
    EXPECT_FALSE(Enabled(f, kCmdClearFilter));
    EXPECT_TRUE(f.Panes()->FilterText().isEmpty());
}

TEST_F(GuiMainFrame, TheFilterDropDownStaysShutWithoutSavedFilters)
{
    CMainFrame& f = Frame();
    QToolButton* button = f.Commands()->FilterButton();
    ASSERT_NE(nullptr, button);
    QMenu* dropDown = f.Commands()->FilterDropDown();
    bool opened = false;
    // Records that the menu opened and closes it on the next turn of the event loop, so a wrongly
    // opened menu cannot block the test.
    QObject::connect(dropDown, &QMenu::aboutToShow, dropDown, [&] {
        opened = true;
        QTimer::singleShot(0, dropDown, &QMenu::close);
    });
    // The click lands 3 pixels from the right edge, on the button's drop-down part.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      QPoint(button->width() - 3, button->height() / 2));
    EXPECT_FALSE(opened);
}

// The export's dialogs answered in code: the options as given, this file.
class ScriptedDialogs final : public TextTableDialogs {
public:
    ScriptedDialogs(QString file, bool selectedOnly)
        : file_(std::move(file))
        , selectedOnly_(selectedOnly)
    {}
    // No import runs in these tests, so the file chooser returns an empty path.
    QString ChooseImportFile(const QString&, const QString&) override { return QString(); }
    // Records the offered field names and sets only exportSelected, leaving the other options as
    // the export passed them. Returning true confirms the dialog.
    bool EditOptions(bool, const QStringList& names, TextTableOptions& options) override
    {
        names_ = names;
        options.exportSelected = selectedOnly_;
        return true;
    }
    QString ChooseExportFile(const QString&, const QString&) override { return file_; }
    QStringList names_;

private:
    QString file_;
    bool selectedOnly_;
};

TEST_F(GuiMainFrame, ExportWritesTheVisibleOrTheSelectedRows)
{
    CMainFrame& f = Frame();
    // With no file open, the open dialog starts in the calls folder, shown with a trailing slash.
    // After a file is opened, it starts at that file.
    EXPECT_EQ(f.Work().CallsFolder() + QLatin1Char('/'), f.OpenStartPath());
    const QString path = CallFile("2024_03.kvl", test::MakeFileCalls(6));
    ASSERT_TRUE(f.OpenFiles({path}));
    EXPECT_EQ(path, f.OpenStartPath());
    EXPECT_TRUE(Enabled(f, kCmdExport));

    const QString out = Path("calls.csv");
    ScriptedDialogs all(out, false);
    ASSERT_TRUE(f.ExportVisibleCalls(all));
    // All 19 column types are offered as fields, not only the 14 shown.
    EXPECT_EQ(19, all.names_.size());
    EXPECT_EQ(QStringLiteral("Date"), all.names_.value(0));
    // Six visible calls give six newlines in the written file.
    EXPECT_EQ(6, test::ReadFileBytes(out).count('\n'));
    ASSERT_FALSE(notifier_.messages.empty());
    EXPECT_EQ(kStrRecordsExported, notifier_.messages.back().id);

    QItemSelectionModel* sm = test::ListViewOf(f)->selectionModel();
    sm->select(QItemSelection(test::ListModelOf(f)->index(1, 0), test::ListModelOf(f)->index(3, 0)),
               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ScriptedDialogs selected(out, true);
    ASSERT_TRUE(f.ExportVisibleCalls(selected));
    // The second export writes to the same path and contains only the three selected rows.
    EXPECT_EQ(3, test::ReadFileBytes(out).count('\n'));
}

TEST_F(GuiMainFrame, MenusAndToolbarCarryTheCommands)
{
    CMainFrame& f = Frame();
    CommandSet& commands = *f.Commands();
    QAction* open = commands.Action(kCmdOpen);
    ASSERT_NE(nullptr, open);
    // Each action carries its command id in the commandId property, which the toolbar check below
    // reads.
    EXPECT_EQ(kCmdOpen, open->property("commandId").toInt());
    EXPECT_EQ(QStringLiteral("Open calls database(s)"), open->statusTip());
    EXPECT_EQ(QStringLiteral("Open"), open->toolTip());
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+O")), open->shortcut());
    EXPECT_EQ(QKeySequence(QStringLiteral("F1")), commands.Action(kCmdHelp)->shortcut());
    // The key the menu text promises starts the quick report.
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Q")), commands.Action(kCmdQuickReport)->shortcut());
    // The shortcut after the tab in the menu text matches the action's real shortcut.
    EXPECT_TRUE(commands.Action(kCmdQuickReport)->text().endsWith(QStringLiteral("\tCtrl+Q")));

    // Without translations the "&View" menu ends with "&Preferences...".
    QMenu* view = commands.TopMenu(1);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(commands.Action(kCmdPreferences), view->actions().constLast());
    // Without translations there is no language popup, so the first language command has no
    // action.
    EXPECT_EQ(nullptr, commands.Action(kCmdLanguageFirst));

    std::vector<int> toolbar;
    for (QAction* a : commands.ToolBar()->actions())
        toolbar.push_back(a->isSeparator() ? 0 : a->property("commandId").toInt());
    const std::vector<int> expected = {57601, 57602, 0,     10109, 10110, 0,    10104,
                                       10106, 10105, 0,     10112, 11102, 0,    10107,
                                       10108, 0,     10101, 0,     57666, 57664};
    EXPECT_EQ(expected, toolbar);

    // Accelerators go through the enabling rules: Ctrl+L does nothing without calls.
    f.activateWindow();
    QSignalSpy spy(&commands, &CommandSet::Triggered);
    // With no calls open, the enabling rules refuse Ctrl+L, so CommandSet emits no Triggered
    // signal.
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(0, spy.count());
}

}  // namespace
}  // namespace korvel
