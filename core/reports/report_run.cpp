/*
 * Runs one of the three report commands as a fixed sequence: the dialog over the stored settings
 * of the chosen section, generation into the reports folder, then the preview. ReportRunChoice
 * decides which steps take part. Each step can end the run early, and the returned ReportRunResult
 * tells the caller how far it got and whether the written file is still on disk.
 */
#include "core/reports/report_run.h"

#include "core/lang/translations.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/reports/report_paths.h"
#include "core/resources/string_ids.h"
#include "core/workspace/workspace.h"

#include <QDir>
#include <QFile>

namespace korvel {

ReportRunResult RunReport(Workspace& ws, ReportSteps& steps, const ReportRunChoice& choice,
                          std::span<const uint32_t> selectedRows, const QString& reportsFolder)
{
    ReportRunResult run;
    const QString folder = reportsFolder.isEmpty() ? ReportsFolder(HomeFolder()) : reportsFolder;
    const QStringList templates = ListReportTemplates(folder);
    // The missing-template message is given only when the dialog would open; without the dialog
    // the run goes on with whatever template name the profile holds.
    if (choice.showDialog && templates.isEmpty()) {
        ws.Notify().ShowMessage(kStrNoReportTemplates, {QDir::toNativeSeparators(folder)},
                                MessageIcon::Error);
        return run;
    }

    ReportRequest request;
    request.settings = LoadReportSettings(ws.AppProfile(), choice.quick);
    request.quick = choice.quick;
    request.period = ws.Filter().Period();
    request.reportsFolder = folder;
    if (choice.showDialog) {
        // Cancelling returns before the save, so the profile keeps its earlier settings and
        // nothing is generated.
        if (!steps.EditReport(templates, choice.quick, request.settings, request.period))
            return run;
        SaveReportSettings(ws.AppProfile(), choice.quick, request.settings);
    }
    // The edit-quick-report choice has generate false, so it ends here right after saving.
    if (!choice.generate || request.settings.templateName.isEmpty())
        return run;

    ws.SetReportPeriod(request.period);
    request.languageName = LanguageName(CurrentLanguage()).value_or(QString());
    run.report = GenerateReport(ws, request, selectedRows);
    // Only a run with no selection counts as not attempted; every other outcome, failures
    // included, sets attempted.
    run.attempted = run.report.code != kReportNoSelection;
    if (run.report.code != kReportWritten)
        return run;

    run.kept = true;
    if (!choice.preview)
        return run;
    const QString& path = run.report.path;
    // The question is asked only at kLargeReportChars or more: 999,999 shows at once, 1,000,000
    // asks first.
    const bool show =
        run.report.outputBytes < kLargeReportChars || ws.Notify().AskYesNo(kStrReportTooBig, {});
    const bool openedElsewhere = show && steps.PreviewReport(path);
    // Declining the question or a preview that returns false both land here, so the file and its
    // charts are removed and kept turns back to false.
    if (!openedElsewhere) {
        QFile::remove(path);
        RemoveReportCharts(run.report.chartPaths);
        run.kept = false;
    }
    return run;
}

}  // namespace korvel
