/*
 * Tests how the home folder is chosen and filled. ChooseHomeFolder returns a non-empty first
 * argument as is. Otherwise it returns a program folder that has a Reports subfolder, and failing
 * that the user path. ShippedDataFolder looks for share/korvel beside a bin folder and otherwise
 * falls back to the configured folder. SeedHomeFolder copies shipped files only where home lacks
 * them, and CopyShippedData copies data but not korvel-task.
 */
#include "core/platform/home_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(HomeFolder, ChoosesEnvironmentThenProgramFolderThenUserData)
{
    QTemporaryDir program, bare;
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Reports")));
    // This path is only compared as a string and is never created, so it may not exist.
    const QString user = QStringLiteral("/tmp/user-data/korvel");
    EXPECT_EQ(bare.path(), ChooseHomeFolder(bare.path(), program.path(), user));
    EXPECT_EQ(program.path(), ChooseHomeFolder(QString(), program.path(), user));
    EXPECT_EQ(user, ChooseHomeFolder(QString(), bare.path(), user));
}

TEST(HomeFolder, ShippedDataIsFoundBesideTheInstalledProgram)
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // An empty argument gives the configured default, whatever the build set. A bin folder with no
    // share/korvel beside it must give the same result.
    const QString configured = ShippedDataFolder(QString());
    EXPECT_EQ(configured, ShippedDataFolder(bin));
    // Once prefix/share/korvel exists, it is chosen over the configured folder.
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/korvel"))));
    EXPECT_EQ(prefix.filePath(QStringLiteral("share/korvel")), ShippedDataFolder(bin));
}

TEST(HomeFolder, SeedingCopiesMissingFilesOnly)
{
    QTemporaryDir shipped, home;
    ASSERT_TRUE(QDir(shipped.path()).mkpath(QStringLiteral("Reports")));
    for (const char* name : {"Reports/calls.xml", "korvel.lna"}) {
        QFile f(shipped.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shipped");
    }
    {
        // The user's own copy exists before seeding and must survive it unchanged.
        QFile mine(home.filePath(QStringLiteral("korvel.lna")));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    EXPECT_TRUE(SeedHomeFolder(home.path(), shipped.path()));
    QFile report(home.filePath(QStringLiteral("Reports/calls.xml")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("shipped"), report.readAll());
    QFile mine(home.filePath(QStringLiteral("korvel.lna")));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("mine"), mine.readAll());
}

TEST(HomeFolder, ShippedDataIsCopiedWithoutTheProgramFiles)
{
    QTemporaryDir program, home;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Reports")));
    // Files in the top folder and in Reports are copied, but korvel-task, though present, must
    // stay behind.
    for (const char* name : {"korvel.lna", "Deutsch.lng", "Reports/calls.xml", "korvel-task"}) {
        QFile f(program.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_TRUE(CopyShippedData(program.path(), home.path()));
    for (const char* name : {"korvel.lna", "Deutsch.lng", "Reports/calls.xml"})
        EXPECT_TRUE(QFile::exists(home.filePath(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("korvel-task"))));
}

}  // namespace
}  // namespace korvel
