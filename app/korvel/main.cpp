// korvel: the call-accounting program's window.
//
//   korvel                     starts, or brings nothing if it already runs
//   korvel /path/2024_03.kvl   opens that call file (in the running instance when there is one)
//   korvel from="previous" to="previous" report="summary" out="monthly"
//                              makes the report; a fresh start then ends by itself
#include "core/format/calendar.h"
#include "core/lang/translations.h"
#include "core/platform/home_folder.h"
#include "core/platform/instance_place.h"
#include "core/platform/profile.h"
#include "core/reports/command_line.h"
#include "core/settings/starter_settings.h"
#include "ui/shell/instance_link.h"
#include "ui/shell/main_frame.h"

#include <QApplication>
#include <QTimer>

using namespace korvel;

int main(int argc, char** argv)
{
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
    frame.ShowAtStart(!commandLine.isEmpty());
    InstanceServer server([&frame](int kind, const QString& text) {
        return frame.HandOver(kind, text);
    });
    // Without the socket a second instance finds nobody and drops its arguments.
    if (!place.serverName.isEmpty())
        server.Listen(place.serverName);
    if (!frame.Start())
        return 1;
    if (!commandLine.isEmpty()) {
        QTimer::singleShot(0, &frame, [&frame, commandLine] {
            frame.HandOver(kHandOverOwnStart, commandLine);
        });
    }
    return QApplication::exec();
}
