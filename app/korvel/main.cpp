// korvel: the call-accounting program's window.
//
//   korvel                     starts, or brings nothing if it already runs
//   korvel /path/2024_03.kvl   opens that call file (in the running instance when there is one)
//   korvel from="previous" to="previous" report="summary" out="monthly"
//                              makes the report; a fresh start then ends by itself
//   korvel --help | --version  answers without a display; other options but Qt's are refused
#include "core/format/calendar.h"
#include "core/lang/translations.h"
#include "core/platform/home_folder.h"
#include "core/platform/instance_place.h"
#include "core/platform/profile.h"
#include "core/platform/program_options.h"
#include "core/reports/command_line.h"
#include "core/settings/starter_settings.h"
#include "ui/shell/instance_link.h"
#include "ui/shell/main_frame.h"

#include <QApplication>
#include <QTimer>

using namespace korvel;

namespace {

const char kHelp[] =
    "usage: korvel [file.kvl]\n"
    "       korvel keyword=\"value\" ...   (a task; see korvel-task --help)\n"
    "       korvel --help | --version\n"
    "Shows, rates and reports the calls of an office telephone exchange.\n"
    "\n"
    "  file.kvl   opens that call file, in the running window when there is one\n"
    "  a task     makes that report; a window started for it closes when done\n"
    "\n"
    "The home folder is $KORVEL_HOME or the default. Qt's own options (-platform, -style,\n"
    "-display, ...) are passed on to Qt.\n";

// Qt's own options, taken out of the arguments by QApplication.
QStringList QtOptions()
{
    return {QStringLiteral("-platform"),        QStringLiteral("-platformpluginpath"),
            QStringLiteral("-platformtheme"),   QStringLiteral("-plugin"),
            QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
            QStringLiteral("-qwindowtitle"),    QStringLiteral("-reverse"),
            QStringLiteral("-session"),         QStringLiteral("-style"),
            QStringLiteral("-stylesheet"),      QStringLiteral("-widgetcount"),
            QStringLiteral("-display"),         QStringLiteral("-geometry"),
            QStringLiteral("-title"),           QStringLiteral("-name"),
            QStringLiteral("-visual"),          QStringLiteral("-nograb"),
            QStringLiteral("-dograb"),          QStringLiteral("-sync"),
            QStringLiteral("-qmljsdebugger")};
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered before QApplication, which would need a display.
    const ProgramOptions options = ReadProgramOptions(ArgumentsOf(argc, argv), QtOptions());
    if (options.answer != ProgramOptions::kRun)
        return AnswerProgramOptions("korvel", options, kHelp);

    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString commandLine = CommandLineText(arguments);

    // Another home folder (another settings database) or display runs as its own instance.
    const QString home = HomeFolder();
    // A failed write shows as the missing database when the settings are loaded.
    SeedStarterSettings(home, HomeFolderIsNew());
    const InstancePlace place = CurrentInstancePlace(home);
    InstanceLock lock(place.lockPath);
    // Without a private folder there is no safe place to meet: this instance runs alone.
    if (!place.lockPath.isEmpty() && !lock.TryLock()) {
        // A second instance passes its arguments on and ends; without arguments it just ends.
        // A window that does not answer in time is treated like no window: it ends quietly.
        if (!commandLine.isEmpty())
            SendHandOver(place.serverName, kHandOverFromSecond, commandLine);
        return 0;
    }

    Profile& profile = AppProfile();
    InitCalendar();
    InitTranslations(home, profile);

    CMainFrame frame(profile, home);
    frame.ShowAtStart(commandLine);
    InstanceServer server(
        [&frame](int kind, const QString& text) { return frame.HandOver(kind, text); });
    // Without the socket a second instance finds nobody and drops its arguments.
    if (!place.serverName.isEmpty())
        server.Listen(place.serverName);
    if (!frame.Start())
        return 1;
    if (!commandLine.isEmpty()) {
        QTimer::singleShot(
            0, &frame, [&frame, commandLine] { frame.HandOver(kHandOverOwnStart, commandLine); });
    }
    return QApplication::exec();
}
