#pragma once
// A report made unattended from a task: the call files of the task's period are opened, its
// saved filter applied and the report generated without dialog and preview, so the output
// file stays where the task put it.
#include "core/format/packed_date.h"
#include "core/reports/report_generator.h"
#include "core/reports/task_parser.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace korvel {

class CUserData;
class Workspace;

// Beyond TaskError: the call files of the period were found but one could not be read
// (its message was shown); no report is made over what happens to be left.
inline constexpr int kTaskCallFilesFailed = 4;

struct TaskOptions {
    QString homeFolder;    // "@" task files and Reports/; empty: HomeFolder()
    QDateTime now;         // the date forms' clock; invalid: the local clock
    QDateTime reportTime;  // invalid: the clock when the template has been parsed
    QString languageName;  // for the language var; empty: the current language's
};

struct TaskResult {
    int error = kTaskOk;  // TaskError or kTaskCallFilesFailed; the message was shown
    TaskSpec task;
    QStringList callFiles;   // the files the task opened (none: the loaded calls were kept)
    bool generated = false;  // GenerateReport ran; its answer is in report
    ReportResult report;

    bool Written() const { return generated && report.code == kReportWritten; }
};

// The call files of a period in folder (ending with "/"): every existing monthly file
// "YYYY_MM.kvl" of the months the days touch, in date order; when there is none, every
// existing daily file "YYYY_MM_DD.kvl".
QStringList FindTaskCallFiles(const QString& folder, const PackedDate& from, const PackedDate& to);

// The department of the first employee record (settings order) with this name, compared as
// the report's employee test compares it; a null string when no record has it.
QString TaskEmployeeDepartment(const CUserData& userData, const QString& name);

// Runs a task on the workspace. Errors 1..3 are shown as 25170, 25650 and 25651; after one
// no file is opened and no report made.
TaskResult ProcessTask(Workspace& ws, const QString& text, const TaskOptions& options = {});

}  // namespace korvel
