#pragma once
// The "Overview" dock: charts of the visible set (cost by department, calls and cost by hour,
// share by call type, cost per day). A click on a bar or slice asks for the matching quick
// filter; the main window applies it.
#include "core/workspace/overview_totals.h"

#include <QDockWidget>

class QBarSet;
class QChartView;
class QGridLayout;
class QLineSeries;
class QPieSeries;
class QTimer;

namespace korvel {

class Workspace;

inline constexpr char kOverviewDockName[] = "overviewDock";

class OverviewDock final : public QDockWidget {
    Q_OBJECT
public:
    explicit OverviewDock(const Workspace& workspace, QWidget* parent = nullptr);

    // Sums the visible set again and redraws, at once when shown; a hidden dock waits until
    // it is shown.
    void Refresh();
    // Refresh after the current event, so a burst of changes sums once.
    void ScheduleRefresh();

    const OverviewTotals& Totals() const { return totals_; }
    // What the charts show, for tests. Department bars run from the bottom up, the most
    // expensive department last; DepartmentOfBar is -1 for the "other" and "no department" bars.
    QBarSet* DepartmentCosts() const { return departmentCosts_; }
    QStringList DepartmentLabels() const { return departmentLabels_; }
    int DepartmentOfBar(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < departmentOfBar_.size()
                   ? departmentOfBar_[static_cast<std::size_t>(index)]
                   : -1;
    }
    QBarSet* HourCosts() const { return hourCosts_; }
    QLineSeries* HourCalls() const { return hourCalls_; }
    QPieSeries* CallTypeShares() const { return callTypes_; }
    QLineSeries* DayCosts() const { return dayCosts_; }

public Q_SLOTS:
    // Bar index as in DepartmentCosts; the "other" bars choose nothing.
    void OnDepartmentBarClicked(int index);
    void OnHourBarClicked(int hour);
    void OnCallTypeClicked(int callType);

Q_SIGNALS:
    void DepartmentChosen(int department);
    void HoursChosen(int firstHour, int lastHour);
    void CallTypeChosen(int callType);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();
    void DrawDepartments();
    void DrawHours();
    void DrawCallTypes();
    void DrawDays();
    void ArrangeCharts();

    const Workspace& ws_;
    OverviewTotals totals_;
    QTimer* refreshTimer_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QChartView* views_[4] = {};
    bool wide_ = false;
    bool stale_ = true;

    QBarSet* departmentCosts_ = nullptr;
    QStringList departmentLabels_;
    std::vector<int> departmentOfBar_;  // -1 for the "other" bars
    QBarSet* hourCosts_ = nullptr;
    QLineSeries* hourCalls_ = nullptr;
    QPieSeries* callTypes_ = nullptr;
    std::vector<int> callTypeOfSlice_;
    QLineSeries* dayCosts_ = nullptr;
};

}  // namespace korvel
