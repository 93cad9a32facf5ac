// korvel-icon-writer: renders the program's icon into a hicolor theme tree for installing
// (data/desktop runs it at build time), so the desktop shows the window's own icon.
//
//   korvel-icon-writer <folder>   writes <folder>/hicolor/<n>x<n>/apps/korvel.png
#include "ui/shell/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

using namespace korvel;

int main(int argc, char** argv)
{
    // A build machine may have no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: korvel-icon-writer <folder>\n", stderr);
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(arguments.at(1)).arg(size);
        const QString path = folder + QStringLiteral("/korvel.png");
        if (!QDir().mkpath(folder) || !AppPixmap(size).save(path)) {
            std::fprintf(stderr, "korvel-icon-writer: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
