#pragma once
// The person's part of a report in the main window: the report dialog and the preview, with
// "Displaying report..." in the status bar while the preview is open.
#include "core/reports/report_run.h"

class QWidget;

namespace korvel {

class StatusPanes;
class Workspace;

class GuiReportSteps final : public ReportSteps {
public:
    GuiReportSteps(Workspace& ws, StatusPanes* panes, QWidget* parent)
        : ws_(ws)
        , panes_(panes)
        , parent_(parent)
    {}

    bool EditReport(const QStringList& templates, bool quick, ReportSettings& settings,
                    FilterPeriod& period) override;
    bool PreviewReport(const QString& path) override;

private:
    Workspace& ws_;
    StatusPanes* panes_;
    QWidget* parent_;
};

}  // namespace korvel
