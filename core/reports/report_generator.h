#pragma once
// Report generation without the dialog and the preview: the report filter of the chosen type,
// the template evaluated over the calls of the workspace, and the output file. Messages go
// through the workspace's Notifier and the run is stepped through its Progress (Escape
// cancels); no exception leaves GenerateReport.
#include "core/filter/filter_state.h"
#include "core/reports/report_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace korvel {

class Workspace;

// GenerateReport's answer. 1..4 are the template error codes of CReportException.
enum ReportResultCode {
    kReportWritten = 0,             // the file was written: ReportResult::path
    kReportTagNotClosed = 1,        // message 25175 shown
    kReportClosingTagMissing = 2,   // message 25176 shown
    kReportNoReportElement = 3,     // message 25177 shown
    kReportCancelled = 4,           // Escape during evaluation; no message
    kReportNoTemplate = 5,          // empty template name: nothing to do, no message
    kReportNoSelection = 6,         // type 9 without selected rows: no message
    kReportTemplateUnreadable = 7,  // message 25170 with the template path shown (also for a
                                    // name outside the Reports folder)
    kReportWriteFailed = 8,         // the output file could not be written, or what is there
                                    // is not a regular file; 25172 shown
    kReportBadChart = 9,            // a chart the template asks for cannot be drawn; 25900 shown
};

struct ReportRequest {
    // Template, type, detail values and page-break flag (after the dialog and the overrides;
    // see LoadReportSettings / ApplyReportOverrides).
    ReportSettings settings;
    // Quick report: the report filter spans the loaded calls (earliest date 00:00 to latest
    // 23:59) instead of the period below.
    bool quick = false;
    // The report period: the report filter's date bounds and what from_date .. to_time show.
    // Callers start it from Workspace::Filter().Period() (the dialog may change it) and make
    // the main window's filter period follow it.
    FilterPeriod period{};
    // A task's "out" name. Empty: Reports/YYYYMMDD_hhmmss.<type>. A name without folder goes
    // into reportsFolder; a name without extension gets "." and the report's type attribute.
    QString outputName;
    // Where templates are read and unqualified outputs written; empty: ReportsFolder(
    // HomeFolder()).
    QString reportsFolder;
    // Invalid: the local clock when the template has been parsed (tests fix it).
    QDateTime reportTime;
    // Name of the current language for the language var (empty when none is known).
    QString languageName;
};

// The report state after a run (for the window's status and later reports).
struct ReportResult {
    int code = kReportNoTemplate;  // ReportResultCode
    QString path;                  // the written file when code == kReportWritten
    qint64 outputBytes = 0;        // size of the written text (UTF-8; the preview's size warning)
    int type = kReportSummary;     // the report type used
    QString detail;                // the detail text (report_detail)
    QDateTime reportTime;          // when the template was parsed (report_date, report_time)
    int calls = 0;                 // calls in the record set
    QStringList chartPaths;        // the chart pictures written beside the report
};

// Generates one report from ws's loaded calls. selectedRows: rows of the visible set (any
// order; rows outside it are ignored), used only by type 9, taken top to bottom.
ReportResult GenerateReport(Workspace& ws, const ReportRequest& request,
                            std::span<const uint32_t> selectedRows = {});

// The detail text a report type shows (report_detail), from the settings.
QString ReportDetailText(const Workspace& ws, const ReportSettings& settings);

}  // namespace korvel
