/*
 * Runs a command-line report task against the workspace. ProcessTask parses the text with
 * ParseTask and shows any error through the notifier. It then picks the task's call files with
 * FindTaskCallFiles, opens them and selects the saved filter again. Last, it builds a
 * ReportRequest from the stored report settings with the task's overrides and period, and hands it
 * to GenerateReport. The workspace is changed as it goes, so the filter, the loaded calls and the
 * report period stay as the task left them.
 */
#include "core/reports/task.h"

#include "core/calls/call_file_names.h"
#include "core/filter/filter_text.h"
#include "core/lang/translations.h"
#include "core/platform/ansi.h"
#include "core/platform/debug_log.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/reports/report_settings.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "core/workspace/workspace.h"

#include <QDate>
#include <QFileInfo>

namespace korvel {
namespace {

// Out-of-range packed fields, such as the zero date, give an invalid QDate, which
// FindTaskCallFiles checks before looping.
QDate ToQDate(const PackedDate& d) { return QDate(d.year, d.month, d.day); }

bool AddExisting(QStringList& files, const QString& path)
{
    // The duplicate test matters because every day of a month yields the same monthly name: 1 to
    // 31 January tries the January file 31 times but appends it once. Missing paths and paths that
    // are not regular files are skipped.
    if (files.contains(path) || !QFileInfo(path).isFile())
        return false;
    files.append(path);
    return true;
}

// The folder of the call file opened last; before any was opened, the calls folder.
QString DefaultCallsFolder(const Workspace& ws)
{
    // Both branches end with '/', so a bare file name can be appended directly.
    if (!ws.LastFile().isEmpty())
        return QFileInfo(ws.LastFile()).path() + u'/';
    return ws.CallsFolder() + u'/';
}

void ShowTaskError(Notifier& notifier, int error, const QString& argument)
{
    // Every error code except the two named below falls back to the invalid-argument message;
    // argument fills its %1.
    int id = kStrTaskArgumentInvalid;
    if (error == kTaskFileUnreadable)
        id = kStrErrorOpeningFile;
    else if (error == kTaskArgumentMissing)
        id = kStrTaskArgumentMissing;
    notifier.ShowMessage(id, {argument}, MessageIcon::Error);
}

}  // namespace

QStringList FindTaskCallFiles(const QString& folder, const PackedDate& from, const PackedDate& to)
{
    QStringList files;
    const QDate first = ToQDate(from);
    const QDate last = ToQDate(to);
    // An invalid date on either end gives an empty list. When to is before from, neither loop runs
    // and the list is empty too.
    if (!first.isValid() || !last.isValid())
        return files;
    // Stepping by day touches each month any day falls in: 30 January to 2 February tries the
    // January file, then the February one.
    for (QDate d = first; d <= last; d = d.addDays(1))
        AddExisting(files, folder + MonthlyCallFileName(d.year(), d.month()));
    // Daily files are looked for only when no monthly file exists, so the two kinds are never
    // mixed.
    if (!files.isEmpty())
        return files;
    for (QDate d = first; d <= last; d = d.addDays(1))
        AddExisting(files, folder + DailyCallFileName(d.year(), d.month(), d.day()));
    return files;
}

QString TaskEmployeeDepartment(const CUserData& userData, const QString& name)
{
    // The filter's collator is used, so names match as the filter compares them; the first
    // matching record wins.
    const QCollator& collator = FilterCollator();
    for (const UDUser& user : userData.users) {
        if (TextEquals(collator, AnsiToQString(user.name), name))
            return AnsiToQString(user.department);
    }
    // A null string, unlike an empty department, tells the caller that no record matched.
    return QString();
}

TaskResult ProcessTask(Workspace& ws, const QString& text, const TaskOptions& options)
{
    DebugLog("ProcessTask() %s", text.toUtf8().constData());
    const QString home = options.homeFolder.isEmpty() ? HomeFolder() : options.homeFolder;
    const QDateTime now = options.now.isValid() ? options.now : QDateTime::currentDateTime();

    TaskResult result;
    const TaskParseResult parsed = ParseTask(text, home, now, ws.Filter());
    // The parsed task is copied even on error, so the caller can see what was read.
    result.task = parsed.task;
    if (parsed.error != kTaskOk) {
        result.error = parsed.error;
        ShowTaskError(ws.Notify(), parsed.error, parsed.argument);
        return result;
    }
    const TaskSpec& task = parsed.task;
    if (task.filterIndex >= 0)
        ws.SelectSavedFilter(task.filterIndex);

    const QString folder = task.callsFolder.isEmpty() ? DefaultCallsFolder(ws) : task.callsFolder;
    result.callFiles = FindTaskCallFiles(folder, task.from.date, task.to.date);
    // With no files found nothing is opened and the report runs over the calls already loaded. A
    // failed open stops before any report is made.
    if (!result.callFiles.isEmpty() && !ws.OpenCallFiles(result.callFiles)) {
        result.error = kTaskCallFilesFailed;
        return result;
    }
    // Opening files selected the default filter again.
    if (task.filterIndex >= 0) {
        ws.SelectSavedFilter(task.filterIndex);
        ws.ApplyFilter(false);
    }

    ReportRequest request;
    request.settings = LoadReportSettings(ws.AppProfile(), false);
    ReportOverrides overrides;
    overrides.templateName = task.report;
    overrides.type = task.type;
    overrides.detail = task.detail;
    ApplyReportOverrides(request.settings, overrides);
    // The employee test compares the department too: take the employee's own.
    if (request.settings.type == kReportEmployee && !task.detail.isEmpty()) {
        const QString department = TaskEmployeeDepartment(ws.UserData(), task.detail);
        // isNull, not isEmpty: a matching employee with an empty department still replaces the
        // group.
        if (!department.isNull())
            request.settings.group = department;
    }
    ws.SetReportPeriod(FilterPeriod{task.from, task.to});
    // The period is set on the workspace first and then read back from its filter, so the request
    // carries the period as the filter holds it.
    request.period = ws.Filter().Period();
    request.outputName = task.out;
    if (!options.homeFolder.isEmpty())
        request.reportsFolder = ReportsFolder(options.homeFolder);
    request.reportTime = options.reportTime;
    // If the current language has no name, the language var gets an empty string.
    request.languageName = options.languageName.isEmpty()
                               ? LanguageName(CurrentLanguage()).value_or(QString())
                               : options.languageName;

    result.report = GenerateReport(ws, request);
    // Set whenever GenerateReport returned, whatever its code; Written() also checks the code.
    result.generated = true;
    return result;
}

}  // namespace korvel
