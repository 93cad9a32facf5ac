/*
 * Picks, creates and fills the home folder. HomeFolder computes the choice once through
 * ChooseHomeFolder. Only when it has to create the folder does it set homeCreated, which
 * HomeFolderIsNew reports, and seed the folder from the shipped data. CopyShippedData is a
 * separate copy from a program folder, limited to catalogue and translation files plus Reports and
 * Help.
 */
#include "core/platform/home_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KORVEL_DATA_DIR
// This fallback applies only when the build does not define KORVEL_DATA_DIR.
#define KORVEL_DATA_DIR "/usr/local/share/korvel"
#endif

namespace korvel {
namespace {

// Set once, while HomeFolder() makes its folder.
bool homeCreated = false;

}  // namespace

QString ChooseHomeFolder(const QString& envHome, const QString& programFolder,
                         const QString& userDataFolder)
{
    if (!envHome.isEmpty())
        return QDir(envHome).absolutePath();
    if (!programFolder.isEmpty() && QFileInfo(programFolder + QStringLiteral("/Reports")).isDir())
        return QDir(programFolder).absolutePath();
    return QDir(userDataFolder).absolutePath();
}

bool SeedHomeFolder(const QString& home, const QString& shippedData)
{
    const QDir source(shippedData);
    // A missing source folder is not a failure; there is simply nothing to seed.
    if (!source.exists())
        return true;
    bool ok = true;
    QDirIterator it(shippedData, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = home + QLatin1Char('/') + source.relativeFilePath(from);
        // Files already in home are skipped, so the user's copies survive.
        if (QFileInfo::exists(to))
            continue;
        // ok is placed last so each remaining file is still tried after a failure; the result is
        // false if any single copy failed.
        ok = QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to) && ok;
    }
    return ok;
}

bool CopyShippedData(const QString& programFolder, const QString& home)
{
    bool ok = true;
    const QDir from(programFolder);
    auto copyFile = [&](const QString& relative) {
        const QString to = home + QLatin1Char('/') + relative;
        if (QFileInfo::exists(to))
            return;
        // This follows the same rule as SeedHomeFolder: existing files are left alone, and a
        // failure does not stop later copies.
        ok = QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from.filePath(relative), to) && ok;
    };
    for (const QString& name :
         from.entryList({QStringLiteral("*.lna"), QStringLiteral("*.lng")}, QDir::Files))
        copyFile(name);
    for (const QString& folder : {QStringLiteral("Reports"), QStringLiteral("Help")}) {
        QDirIterator it(from.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            copyFile(from.relativeFilePath(it.next()));
    }
    return ok;
}

QString ShippedDataFolder(const QString& programFolder)
{
    if (!programFolder.isEmpty()) {
        const QString beside = QDir::cleanPath(programFolder + QStringLiteral("/../share/korvel"));
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return QStringLiteral(KORVEL_DATA_DIR);
}

QString HomeFolder()
{
    static const QString home = [] {
        const QString programFolder =
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        const QString userData =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/korvel");
        const QString chosen =
            ChooseHomeFolder(qEnvironmentVariable("KORVEL_HOME"), programFolder, userData);
        // A folder that already exists is never seeded. If mkpath fails, the path is still
        // returned and homeCreated stays false.
        if (!QFileInfo(chosen).isDir() && QDir().mkpath(chosen)) {
            homeCreated = true;
            SeedHomeFolder(chosen, ShippedDataFolder(programFolder));
        }
        return chosen;
    }();
    return home;
}

bool HomeFolderIsNew()
{
    // Called for its side effect: the first call runs the static initializer that may set
    // homeCreated.
    HomeFolder();
    return homeCreated;
}

}  // namespace korvel
