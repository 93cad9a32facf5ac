// korvel-task: makes one report from a task, unattended and without a display (cron).
//
//   korvel-task from="previous" to="previous" report="summary" out="monthly"
//   korvel-task @monthly.task
//
// Works on the home folder ($KORVEL_HOME or the default). Prints the written report's path and
// exits 0 only when a report was written; every message goes to standard error.
#include "core/format/calendar.h"
#include "core/lang/text.h"
#include "core/lang/translations.h"
#include "core/platform/debug_log.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/reports/command_line.h"
#include "core/reports/task.h"
#include "core/resources/string_ids.h"
#include "core/settings/starter_settings.h"
#include "core/settings/user_data.h"
#include "core/workspace/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>

using namespace korvel;

namespace {

enum ExitCode {
    kExitWritten = 0,
    kExitSetup = 1,      // settings database or password
    kExitTask = 2,       // the task itself, or no task given
    kExitNoReport = 3,   // the report could not be made
};

const char kUsage[] =
    "usage: korvel-task keyword=\"value\" ...   or   korvel-task @taskfile\n"
    "  from, to   period: current, previous, today, yesterday, YYYYMMDD or YYYYMMDDhhmm\n"
    "  report     template name (Reports/<name>.xml)\n"
    "  out        output file (without folder: in Reports/)\n"
    "  calls      folder of the call files (default: that of the file opened last)\n"
    "  filter     name of a saved filter\n"
    "  type       report type 0..8; detail: its employee, department, trunk, ...\n"
    "The home folder is $KORVEL_HOME or the default; a password comes from $KORVEL_PASSWORD.\n";

class StderrNotifier final : public Notifier {
public:
    void ShowMessage(int stringId, const QStringList& args, MessageIcon) override
    {
        Print(FormatText(stringId, args));
    }
    bool AskYesNo(int stringId, const QStringList& args) override
    {
        Print(FormatText(stringId, args));
        return false;
    }
    bool Printed() const { return printed_; }

private:
    void Print(const QString& text)
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        printed_ = true;
    }
    bool printed_ = false;
};

// The level of the password in KORVEL_PASSWORD when the database asks for one; false when
// none matches.
bool LogIn(Workspace& ws)
{
    const UDHeader& header = ws.UserData().header;
    if (header.loginRequired == 0) {
        ws.SetLevel(0);
        return true;
    }
    if (!qEnvironmentVariableIsSet("KORVEL_PASSWORD"))
        return false;
    const int level = ws.UserData().LoginLevel(qEnvironmentVariable("KORVEL_PASSWORD"));
    if (level < 0)
        return false;
    ws.SetLevel(level);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments == QStringList{QStringLiteral("--help")}) {
        std::fputs(kUsage, stdout);
        return kExitWritten;
    }
    if (arguments.isEmpty()) {
        std::fputs(kUsage, stderr);
        return kExitTask;
    }

    const QString home = HomeFolder();
    // A failed write shows as the missing database when the settings are loaded.
    SeedStarterSettings(home, HomeFolderIsNew());
    Profile& profile = AppProfile();
    InitCalendar();
    InitTranslations(home, profile);

    StderrNotifier notifier;
    NullProgress progress;
    Workspace ws(profile, home, notifier, progress);
    ws.LoadState();
    if (!ws.LoadSettings())
        return kExitSetup;
    if (!LogIn(ws)) {
        notifier.ShowMessage(kStrInvalidPassword, {}, MessageIcon::Error);
        return kExitSetup;
    }

    const TaskResult result = ProcessTask(ws, CommandLineText(arguments));
    DebugLog("Closing");
    if (result.Written()) {
        std::printf("%s\n", QDir::toNativeSeparators(result.report.path).toLocal8Bit().constData());
        return kExitWritten;
    }
    if (!notifier.Printed())
        std::fputs("korvel-task: no report was written\n", stderr);
    return result.error != kTaskOk ? kExitTask : kExitNoReport;
}
