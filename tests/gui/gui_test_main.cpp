// GUI test entry point: offscreen windows, a fixed locale, and a home folder of its own with
// the debug log switched on.
#include "core/format/calendar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "en_US.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir home;
    qputenv("KORVEL_HOME", home.path().toUtf8());
    QFile ini(QDir(home.path()).filePath(QStringLiteral("korvel.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Debug]\nLog=1\n");
    ini.close();

    QApplication app(argc, argv);
    korvel::InitCalendar();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
