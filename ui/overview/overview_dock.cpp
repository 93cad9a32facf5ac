/*
 * Draws four charts from totals summed over the workspace's call store: cost by department as
 * horizontal bars, cost and call count per hour, call counts by call type as a pie, and cost per
 * day as a line. Refresh sums the totals and Redraw rebuilds every chart from them. A hidden dock
 * only marks itself stale, and showEvent catches up once it appears. Each Draw function empties
 * its chart and keeps pointers to the new series, plus maps from a bar or slice index back to a
 * department or call type; the click slots use these maps to emit the filter signals.
 * ArrangeCharts lays the four views out in one row or two by two, depending on the dock's shape.
 */
#include "ui/overview/overview_dock.h"

#include "core/calls/call_field_text.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/resources/string_ids.h"
#include "core/workspace/workspace.h"
#include "ui/widgets/color_ref.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDateTimeAxis>
#include <QEvent>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>

namespace korvel {

namespace {

// The cost colour, used for cost bars, the cost line and the hour chart's cost axis labels.
const QColor kBarColor(52, 101, 164);
// Set as the bar set's selected colour, so the selected "rest" bars show in grey.
const QColor kOtherColor(160, 160, 160);
// The call count colour, shared by the hour chart's line and its right-hand axis labels.
const QColor kCallsColor(204, 102, 0);
// Titles in view order: index i here is the title of views_[i], both in the constructor and on a
// language change.
constexpr int kChartTitles[] = {kStrOverviewByDepartment, kStrOverviewByHour,
                                kStrOverviewByCallType, kStrOverviewPerDay};

// The legend starts hidden; the hour and call type charts turn theirs on in their Draw functions.
QChart* NewChart(int titleId)
{
    auto* chart = new QChart;
    chart->setTitle(LoadText(titleId));
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();
    return chart;
}

// The chart is emptied of its series and axes before it is drawn anew.
void Clear(QChart* chart)
{
    // removeAllSeries deletes the series objects, so each Draw function must replace the series
    // pointers it keeps. removeAxis only releases the chart's ownership of an axis, which is why
    // each axis is deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// The top of the range is 5% above the largest value, so the highest bar or point does not touch
// the frame; for example, max 200 gives 210 before applyNiceNumbers rounds the range. When max is
// 0 (no data), the range is 0 to 1 instead of an empty one. An invalid colour, the default, leaves
// the labels in the theme's colour.
QValueAxis* ValueAxis(double max, const QColor& color = QColor())
{
    auto* axis = new QValueAxis;
    axis->setRange(0, max > 0 ? max * 1.05 : 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->applyNiceNumbers();
    if (color.isValid())
        axis->setLabelsColor(color);
    return axis;
}

QColor CallTypeColor(const Preferences& prefs, int callType)
{
    // Call types 0 to 2 take the outgoing colours; type 3 and above map onto the user colours, so
    // type 4 uses colorUser[1].
    return ToQColor(callType < 3 ? prefs.colorOut[callType] : prefs.colorUser[callType - 3]);
}

}  // namespace

OverviewDock::OverviewDock(const Workspace& workspace, QWidget* parent)
    : QDockWidget(LoadText(kStrOverviewTitle), parent)
    , ws_(workspace)
{
    // A fixed object name, which QMainWindow's saved dock state uses to recognise the dock.
    setObjectName(QString::fromLatin1(kOverviewDockName));
    auto* body = new QWidget(this);
    grid_ = new QGridLayout(body);
    grid_->setContentsMargins(2, 2, 2, 2);
    grid_->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        views_[i] = new QChartView(NewChart(kChartTitles[i]), body);
        views_[i]->setRenderHint(QPainter::Antialiasing);
        views_[i]->setMinimumSize(240, 260);
    }
    // Only the pie chart's legend (view 2) is made smaller. It sits to the right of the pie and
    // shares the chart's width with it.
    QLegend* pieLegend = views_[2]->chart()->legend();
    QFont small = pieLegend->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    pieLegend->setFont(small);
    // The first call always places the views, because the grid is still empty at that point.
    ArrangeCharts();
    setWidget(body);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    // With interval 0, the single-shot timer fires once control returns to the event loop.
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &OverviewDock::Refresh);
}

void OverviewDock::ScheduleRefresh()
{
    // stale_ is set even while the dock is hidden, so showEvent still knows a refresh is owed.
    stale_ = true;
    if (isVisible())
        refreshTimer_->start();
}

void OverviewDock::Refresh()
{
    stale_ = true;
    // Stops a pending scheduled refresh, so a direct call is not followed by a second, identical
    // sum.
    refreshTimer_->stop();
    if (!isVisible())
        return;
    // stale_ is cleared only when the sums are actually taken; a hidden dock stays stale.
    stale_ = false;
    // The department count comes from the workspace's current department list.
    totals_ = SumOverview(ws_.Store(), static_cast<int>(ws_.UserData().Departments().size()));
    Redraw();
}

void OverviewDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Refreshes only if something changed while the dock was hidden; otherwise the existing charts
    // stay.
    if (stale_)
        Refresh();
}

void OverviewDock::changeEvent(QEvent* event)
{
    // Titles are reloaded, and Redraw rebuilds the series so that the names loaded inside the Draw
    // functions follow the new language. The totals themselves are not summed again.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(LoadText(kStrOverviewTitle));
        for (int i = 0; i < 4; ++i)
            views_[i]->chart()->setTitle(LoadText(kChartTitles[i]));
        Redraw();
    }
    QDockWidget::changeEvent(event);
}

void OverviewDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // Runs on every resize; ArrangeCharts returns at once when the shape class has not changed.
    ArrangeCharts();
}

// A wide, low dock (under the list) shows the charts in one row, otherwise two by two.
void OverviewDock::ArrangeCharts()
{
    // For example, 1200 by 300 is wide (1200 > 900), while 800 by 300 gives two by two.
    const bool wide = width() > 3 * height();
    // Skips the relayout when the shape is the same and all four views are already in the grid.
    if (wide == wide_ && grid_->count() == 4)
        return;
    wide_ = wide;
    // Each view is taken out before it is added again, so no view is left in an old cell.
    for (QChartView* view : views_)
        grid_->removeWidget(view);
    for (int i = 0; i < 4; ++i) {
        // The stretch of all four columns is reset. Without this, columns 2 and 3 would keep their
        // one-row stretch after switching to two by two.
        grid_->setColumnStretch(i, 0);
        if (wide)
            grid_->addWidget(views_[i], 0, i);
        else
            grid_->addWidget(views_[i], i / 2, i % 2);
    }
    // In one row the pie gets a little more width, so that its legend keeps whole names.
    const int stretch[] = {4, 4, 5, 4};
    // In the two-by-two layout (views 0,1 on top and 2,3 below), only the first two columns get a
    // stretch.
    for (int i = 0; i < (wide ? 4 : 2); ++i)
        grid_->setColumnStretch(i, wide ? stretch[i] : 1);
}

// Rebuilds all four charts from the current totals_ without summing again.
void OverviewDock::Redraw()
{
    DrawDepartments();
    DrawHours();
    DrawCallTypes();
    DrawDays();
}

void OverviewDock::DrawDepartments()
{
    QChart* chart = views_[0]->chart();
    Clear(chart);
    // The labels and departmentOfBar_ are rebuilt together with the bars, so index i means the
    // same bar in the set, the label list and the map.
    departmentLabels_.clear();
    departmentOfBar_.clear();
    auto* set = new QBarSet(LoadText(kStrOverviewCost));
    set->setColor(kBarColor);
    set->setBorderColor(kBarColor);
    // The grey selected colour applies to the "rest" bars, which addRest selects.
    set->setSelectedColor(kOtherColor);
    // Bars run from the bottom up: the rest first, the most expensive department last (on top).
    const auto addRest = [&](int textId, const OverviewBucket& sum) {
        // A rest bar with no calls is left out rather than drawn at zero.
        if (sum.calls == 0)
            return;
        departmentLabels_.append(LoadText(textId));
        // -1 marks the bar as a rest bar, which a click ignores.
        departmentOfBar_.push_back(-1);
        set->append(sum.cost);
        // Qt Charts colours single bars only through their selection.
        set->selectBar(set->count() - 1);
    };
    // "No department" goes in first, so it is the lowest bar, with "other" just above it.
    addRest(kStrOverviewNoDepartment, totals_.noDepartment);
    addRest(kStrOverviewOther, totals_.otherDepartments);
    const auto& names = ws_.UserData().Departments();
    // Walking topDepartments backwards puts its first entry on the last bar, which is drawn at the
    // top.
    for (auto d = totals_.topDepartments.rbegin(); d != totals_.topDepartments.rend(); ++d) {
        // Sums taken before the settings changed wait for the refresh that follows.
        if (static_cast<std::size_t>(d->department) >= names.size())
            continue;
        departmentLabels_.append(
            AnsiToQString(names[static_cast<std::size_t>(d->department)].text));
        departmentOfBar_.push_back(d->department);
        set->append(d->sum.cost);
    }
    departmentCosts_ = set;

    auto* series = new QHorizontalBarSeries;
    series->append(set);
    // A bar keeps about the thickness it has in a full chart when only a few are left.
    series->setBarWidth(std::min(0.7, 0.07 * (set->count() + 2)));
    chart->addSeries(series);
    auto* axisNames = new QBarCategoryAxis;
    axisNames->append(departmentLabels_);
    axisNames->setGridLineVisible(false);
    // Department names are what this chart is read for: never cut to "...".
    axisNames->setTruncateLabels(false);
    chart->addAxis(axisNames, Qt::AlignLeft);
    series->attachAxis(axisNames);
    // The largest cost among the drawn bars sets the bottom axis range.
    double max = 0;
    for (int i = 0; i < set->count(); ++i)
        max = std::max(max, set->at(i));
    QValueAxis* costs = ValueAxis(max);
    chart->addAxis(costs, Qt::AlignBottom);
    series->attachAxis(costs);
    // QBarSet::clicked passes the bar index, which the slot looks up in departmentOfBar_.
    connect(set, &QBarSet::clicked, this, &OverviewDock::OnDepartmentBarClicked);
}

void OverviewDock::DrawHours()
{
    QChart* chart = views_[1]->chart();
    Clear(chart);
    auto* set = new QBarSet(LoadText(kStrOverviewCost));
    set->setColor(kBarColor);
    set->setBorderColor(kBarColor);
    // Call counts are drawn as a line over the cost bars, with a separate value axis on the right.
    auto* calls = new QLineSeries;
    calls->setName(LoadText(kStrOverviewCalls));
    calls->setPen(QPen(kCallsColor, 2));
    double maxCost = 0;
    double maxCalls = 0;
    for (int h = 0; h < kOverviewHours; ++h) {
        set->append(totals_.hours[h].cost);
        // The line point for hour h sits at x = h, the same place as the centre of bar h on the
        // shared category axis.
        calls->append(h, totals_.hours[h].calls);
        maxCost = std::max(maxCost, totals_.hours[h].cost);
        maxCalls = std::max(maxCalls, static_cast<double>(totals_.hours[h].calls));
    }
    hourCosts_ = set;
    hourCalls_ = calls;

    auto* bars = new QBarSeries;
    bars->append(set);
    bars->setBarWidth(0.8);
    chart->addSeries(bars);
    chart->addSeries(calls);
    // Every third hour is labelled: 24 labels do not fit a chart of this size.
    auto* axisHours = new QCategoryAxis;
    // The range runs from -0.5 to kOverviewHours - 0.5, so bar h is centred on h and the outer
    // bars are not cut in half.
    axisHours->setRange(-0.5, kOverviewHours - 0.5);
    // Places each label under its hour value instead of between category boundaries.
    axisHours->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int h = 0; h < kOverviewHours; h += 3)
        axisHours->append(QString::number(h), h);
    axisHours->setGridLineVisible(false);
    chart->addAxis(axisHours, Qt::AlignBottom);
    bars->attachAxis(axisHours);
    calls->attachAxis(axisHours);
    // Each value axis takes its series' colour, so the left scale reads as cost and the right as
    // calls.
    QValueAxis* costs = ValueAxis(maxCost, kBarColor);
    chart->addAxis(costs, Qt::AlignLeft);
    bars->attachAxis(costs);
    QValueAxis* counts = ValueAxis(maxCalls, kCallsColor);
    // Only the cost axis draws grid lines, so the two grids do not overlap.
    counts->setGridLineVisible(false);
    chart->addAxis(counts, Qt::AlignRight);
    calls->attachAxis(counts);
    // The legend on top names the cost bars and the calls line.
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignTop);
    connect(set, &QBarSet::clicked, this, &OverviewDock::OnHourBarClicked);
}

void OverviewDock::DrawCallTypes()
{
    QChart* chart = views_[2]->chart();
    Clear(chart);
    auto* pie = new QPieSeries;
    pie->setPieSize(0.75);
    // callTypeOfSlice_ is cleared here and filled once per slice below, so slice i maps to
    // callTypeOfSlice_[i].
    callTypeOfSlice_.clear();
    const CallTextContext texts = ws_.TextContext();
    QStringList names;
    for (int t = 0; t < kOverviewCallTypes; ++t) {
        const uint32_t n = totals_.callTypes[t].calls;
        // Call types with no calls get no slice, and so no legend entry either.
        if (n == 0)
            continue;
        QPieSlice* slice = pie->append(QString(), n);
        const QColor color = CallTypeColor(ws_.Prefs(), t);
        slice->setColor(color);
        slice->setBorderColor(Qt::white);
        // The share stands inside every slice wide enough for it, in the colour that reads.
        const double share = static_cast<double>(n) / totals_.all.calls;
        slice->setLabel(QStringLiteral("%1%").arg(QString::number(share * 100, 'f', 0)));
        slice->setLabelVisible(share >= 0.06);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        // Dark slices (grey value under 128) get white text, and light slices get black.
        slice->setLabelColor(qGray(color.rgb()) < 128 ? Qt::white : Qt::black);
        callTypeOfSlice_.push_back(t);
        names.append(CallTypeName(texts, t));
        // The lambda captures the call type itself, not the slice index, because empty types are
        // skipped.
        connect(slice, &QPieSlice::clicked, this, [this, t] { OnCallTypeClicked(t); });
    }
    callTypes_ = pie;
    chart->addSeries(pie);
    // The legend names the types while the slices show their shares.
    const QList<QLegendMarker*> markers = chart->legend()->markers(pie);
    // The markers come in slice order, the same order in which names was filled, so marker i
    // receives the name of slice i.
    for (int i = 0; i < markers.size() && i < names.size(); ++i)
        markers[i]->setLabel(names[i]);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
}

void OverviewDock::DrawDays()
{
    QChart* chart = views_[3]->chart();
    Clear(chart);
    auto* line = new QLineSeries;
    line->setName(LoadText(kStrOverviewCost));
    line->setPen(QPen(kBarColor, 2));
    // Points are marked for spans of up to 62 days; longer spans are drawn as a plain line.
    line->setPointsVisible(totals_.dayCost.size() <= 62);
    const QDate first(totals_.firstDay.year, totals_.firstDay.month, totals_.firstDay.day);
    double max = 0;
    for (std::size_t d = 0; d < totals_.dayCost.size(); ++d) {
        const QDate day = first.addDays(static_cast<qint64>(d));
        // Each day is plotted at the start of that day as milliseconds since the epoch, which is
        // the x unit QDateTimeAxis reads. Day d is firstDay plus d days.
        line->append(static_cast<qreal>(day.startOfDay().toMSecsSinceEpoch()), totals_.dayCost[d]);
        max = std::max(max, totals_.dayCost[d]);
    }
    dayCosts_ = line;
    chart->addSeries(line);
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("d MMM"));
    // With no days, the axis keeps its default range and tick count.
    if (!totals_.dayCost.empty()) {
        const QDate last = first.addDays(static_cast<qint64>(totals_.dayCost.size()) - 1);
        dates->setRange(first.startOfDay(), last.startOfDay());
        // The tick count is the day count bounded to between 2 and 5: 1 day gives 2 ticks, 3 days
        // give 3, and 30 days give 5.
        dates->setTickCount(std::clamp(static_cast<int>(totals_.dayCost.size()), 2, 5));
    }
    chart->addAxis(dates, Qt::AlignBottom);
    line->attachAxis(dates);
    QValueAxis* costs = ValueAxis(max);
    chart->addAxis(costs, Qt::AlignLeft);
    line->attachAxis(costs);
}

void OverviewDock::OnDepartmentBarClicked(int index)
{
    // The index comes from a signal and is checked against the current bar map; a rest bar (-1)
    // emits nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= departmentOfBar_.size())
        return;
    const int department = departmentOfBar_[static_cast<std::size_t>(index)];
    if (department >= 0)
        Q_EMIT DepartmentChosen(department);
}

void OverviewDock::OnHourBarClicked(int hour)
{
    // A bar stands for a single hour, so the chosen range starts and ends at that hour.
    if (hour >= 0 && hour < kOverviewHours)
        Q_EMIT HoursChosen(hour, hour);
}

void OverviewDock::OnCallTypeClicked(int callType)
{
    // Out-of-range call types are ignored rather than emitted.
    if (callType >= 0 && callType < kOverviewCallTypes)
        Q_EMIT CallTypeChosen(callType);
}

}  // namespace korvel
