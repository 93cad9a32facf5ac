// korvel-demo: writes a demo home folder (settings database and call files).
#include "core/platform/home_folder.h"
#include "tools/korvel_demo/demo_home.h"
#include "tools/korvel_demo/demo_options.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include <cstdio>

using namespace korvel;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program path so the parser sees only the options.
    arguments.removeFirst();
    const QDate today = QDate::currentDate();
    const DemoOptionsResult parsed = ParseDemoOptions(arguments, today.year(), today.month());
    // Exit code 2 means bad options, 1 means the home folder could not be written, and 0
    // otherwise.
    if (!parsed.ok) {
        std::fprintf(stderr, "korvel-demo: %s\n\n%s", qPrintable(parsed.error),
                     qPrintable(DemoUsageText()));
        return 2;
    }
    if (parsed.help) {
        std::fputs(qPrintable(DemoUsageText()), stdout);
        return 0;
    }

    DemoHomeReport report;
    if (!WriteDemoHome(parsed.options, report)) {
        std::fprintf(stderr, "korvel-demo: %s\n", qPrintable(report.error));
        return 1;
    }
    // The language files and report templates (beside this program in a build tree, in the
    // shared data of an installed copy) make the demo folder a complete home folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // A Reports folder beside the executable marks a build tree. Otherwise the shipped data folder
    // is derived from the program's folder.
    const QString shipped = QFileInfo(programFolder + QStringLiteral("/Reports")).isDir()
                                ? programFolder
                                : ShippedDataFolder(programFolder);
    // A failed copy only prints a warning; the exit code stays 0.
    if (!CopyShippedData(shipped, parsed.options.outDir))
        std::fprintf(stderr, "korvel-demo: some shipped files could not be copied\n");
    std::printf("korvel.dat: %d carriers, %d prefixes, %d destinations, %d employees, "
                "%d trunks, %d contacts, %d projects (%.2f s)\n",
                report.carriers, report.prefixes, report.destinations, report.employees,
                report.trunks, report.contacts, report.projects, report.settingsSeconds);
    // The calls of every file are added up in unsigned long long for the final line.
    unsigned long long total = 0;
    for (const DemoFileReport& f : report.callFiles) {
        std::printf("%s: %llu calls\n", qPrintable(f.path),
                    static_cast<unsigned long long>(f.calls));
        total += f.calls;
    }
    std::printf("%llu calls in %.2f s\n", total, report.callSeconds);
    return 0;
}
