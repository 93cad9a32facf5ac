// korvel-task: makes one report from a task, unattended and without a display (cron).
//
//   korvel-task from="previous" to="previous" report="summary" out="monthly"
//   korvel-task @monthly.task
//   korvel-task --pdf @monthly.task   also writes the report as PDF beside it
//   korvel-task --help         the keywords, where a task file is read and the exit codes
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
#include "core/platform/program_options.h"
#include "core/platform/progress.h"
#include "core/reports/command_line.h"
#include "core/reports/task.h"
#include "core/resources/string_ids.h"
#include "core/settings/starter_settings.h"
#include "core/settings/user_data.h"
#include "core/workspace/environment_login.h"
#include "core/workspace/workspace.h"
#include "ui/print/page_settings.h"
#include "ui/print/report_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace korvel;

namespace {

enum ExitCode {
    kExitWritten = 0,
    kExitSetup = 1,     // settings database or password
    kExitTask = 2,      // the task itself, or no task given
    kExitNoReport = 3,  // the report could not be made
};

const char kHelp[] =
    "usage: korvel-task keyword=\"value\" ...\n"
    "       korvel-task @taskfile\n"
    "       korvel-task --pdf <task>\n"
    "       korvel-task --help | --version\n"
    "Makes one report from a task, without a display, and prints the report's path.\n"
    "\n"
    "--pdf        (before the task) also writes the HTML report as PDF beside it, with \".pdf\"\n"
    "             for the template's type and the printer settings stored in [PageSettings]\n"
    "             (margins, orientation, paper, page numbers); its path is a second line.\n"
    "\n"
    "  from, to   period: current, previous, today, yesterday, YYYYMMDD or YYYYMMDDhhmm\n"
    "  report     template name (Reports/<name>.xml)\n"
    "  out        output file (without folder: in Reports/)\n"
    "  calls      folder of the call files (default: that of the file opened last)\n"
    "  filter     name of a saved filter\n"
    "  type       report type 0..8; detail: its employee, department, trunk, ...\n"
    "Each keyword is found anywhere in the text: keep these words out of names and paths.\n"
    "\n"
    "@taskfile    reads the task from a file (its first 2048 bytes, UTF-8 or Windows-1252):\n"
    "             a bare name from the home folder, a name with a '/' from that path.\n"
    "\n"
    "The home folder is $KORVEL_HOME or the default; a password comes from $KORVEL_PASSWORD.\n"
    "\n"
    "Exit status:\n"
    "  0  the report was written; its path is on standard output\n"
    "  1  the settings database is missing or damaged, or the password is wrong\n"
    "  2  the task is wrong: no task, an unknown option, a missing or invalid keyword,\n"
    "     an unreadable task file or call file\n"
    "  3  the report could not be made (template missing, output not writable), or the\n"
    "     PDF could not be written (a report that is no HTML, a PDF path not writable)\n"
    "Every message goes to standard error.\n";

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
        std::fprintf(stderr, "korvel-task: %s\n", text.toLocal8Bit().constData());
        printed_ = true;
    }
    bool printed_ = false;
};

const char kPdfOption[] = "--pdf";

bool IsHtmlReport(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1StringView("htm"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1StringView("html"), Qt::CaseInsensitive) == 0;
}

// The report beside its HTML file, with the stored page setup and page numbers.
bool WritePdf(const QString& htmlPath, const Profile& profile, QString& pdfPath)
{
    const QFileInfo html(htmlPath);
    pdfPath = html.dir().filePath(html.completeBaseName() + QStringLiteral(".pdf"));
    if (!IsHtmlReport(htmlPath)) {
        std::fprintf(stderr, "korvel-task: %s is no HTML report; no PDF was written\n",
                     QDir::toNativeSeparators(htmlPath).toLocal8Bit().constData());
        return false;
    }
    PageSettings settings = LoadPageSettings(profile);
    ComputeHeaderFooter(settings);
    QString error;
    if (!WriteReportPdf(htmlPath, pdfPath, settings, &error)) {
        std::fprintf(stderr, "korvel-task: %s\n", error.toLocal8Bit().constData());
        return false;
    }
    return true;
}

// The platform's notes (a runtime folder cron does not set, fonts) go to the debug log: cron
// mails whatever reaches standard error, which holds only korvel-task's own messages.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "korvel-task: %s\n", text.toLocal8Bit().constData());
        std::abort();
    }
    DebugLog("Qt: %s", text.toUtf8().constData());
}

// A PDF needs fonts, which only a GUI application has: on the offscreen platform unless
// another one is asked for, so that no display is needed.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool pdf)
{
    if (!pdf)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(LogQtMessage);
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments = ArgumentsOf(argc, argv);
    const bool pdf = !arguments.isEmpty() && arguments.first() == QLatin1StringView(kPdfOption);
    if (pdf)
        arguments.removeFirst();
    const ProgramOptions options = ReadProgramOptions(arguments);
    if (options.answer != ProgramOptions::kRun)
        return AnswerProgramOptions("korvel-task", options, kHelp);
    if (arguments.isEmpty()) {
        std::fputs("korvel-task: no task given\n", stderr);
        std::fputs(kHelp, stderr);
        return kExitTask;
    }
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, pdf);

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
    if (!LogInFromEnvironment(ws)) {
        notifier.ShowMessage(kStrInvalidPassword, {}, MessageIcon::Error);
        return kExitSetup;
    }

    const TaskResult result = ProcessTask(ws, CommandLineText(arguments));
    DebugLog("Closing");
    if (result.Written()) {
        QString pdfPath;
        if (pdf && !WritePdf(result.report.path, profile, pdfPath))
            return kExitNoReport;
        std::printf("%s\n", QDir::toNativeSeparators(result.report.path).toLocal8Bit().constData());
        if (pdf)
            std::printf("%s\n", QDir::toNativeSeparators(pdfPath).toLocal8Bit().constData());
        return kExitWritten;
    }
    if (!notifier.Printed())
        std::fputs("korvel-task: no report was written\n", stderr);
    return result.error != kTaskOk ? kExitTask : kExitNoReport;
}
