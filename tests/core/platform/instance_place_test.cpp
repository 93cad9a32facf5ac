/*
 * Tests where a running instance puts its local server socket and its lock file. InstancePlaceIn
 * derives both inside the runtime folder from the home folder and the display. PrivateFolderIn
 * returns a folder only if it has mode 0700 and is not a symlink, making it when missing;
 * otherwise it returns an empty string.
 */
#include "core/platform/instance_place.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace korvel {
namespace {

TEST(InstancePlace, EachHomeAndDisplayHasItsOwnPlaceInTheRuntimeFolder)
{
    const QString run = QStringLiteral("/run/user/1000");
    const InstancePlace ann =
        InstancePlaceIn(run, QStringLiteral("/home/ann/korvel"), QStringLiteral(":0"));
    // A trailing slash on the home gives the same name, so both spellings reach one instance.
    EXPECT_EQ(
        ann.serverName,
        InstancePlaceIn(run, QStringLiteral("/home/ann/korvel/"), QStringLiteral(":0")).serverName);
    EXPECT_EQ(
        ann.lockPath,
        InstancePlaceIn(run, QStringLiteral("/home/ann/korvel"), QStringLiteral(":0")).lockPath);
    EXPECT_TRUE(ann.serverName.startsWith(run + u'/')) << ann.serverName.toStdString();
    EXPECT_TRUE(ann.lockPath.startsWith(run + u'/')) << ann.lockPath.toStdString();
    EXPECT_NE(ann.serverName, ann.lockPath);
    // The socket path must fit the sun_path field of a Unix socket address, which holds 108 bytes
    // on Linux including the terminating NUL.
    EXPECT_LT(QFile::encodeName(ann.serverName).size(), 108);

    // A home that only shares a prefix, another display, and another home must each give a
    // different socket and lock.
    for (const InstancePlace& other :
         {InstancePlaceIn(run, QStringLiteral("/home/ann/korvel-test"), QStringLiteral(":0")),
          InstancePlaceIn(run, QStringLiteral("/home/ann/korvel"), QStringLiteral(":1")),
          InstancePlaceIn(run, QStringLiteral("/srv/korvel"), QStringLiteral(":0"))}) {
        EXPECT_NE(ann.serverName, other.serverName);
        EXPECT_NE(ann.lockPath, other.lockPath);
    }
    // With no runtime folder there is no lock path, and the result is empty rather than a path
    // built from nothing.
    EXPECT_TRUE(
        InstancePlaceIn(QString(), QStringLiteral("/home/ann"), QString()).lockPath.isEmpty());
}

TEST(InstancePlace, ThePrivateFolderIsMadeForTheUserAndNothingPlantedIsTaken)
{
    QTemporaryDir parent;
    const QString mine = PrivateFolderIn(parent.path());
    ASSERT_FALSE(mine.isEmpty());
    struct stat info {};
    ASSERT_EQ(0, ::lstat(QFile::encodeName(mine).constData(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777u);
    // A second call accepts the folder it made and returns the same path.
    EXPECT_EQ(mine, PrivateFolderIn(parent.path()));

    // Others may enter it: not private.
    ASSERT_EQ(0, ::chmod(QFile::encodeName(mine).constData(), 0755));
    EXPECT_TRUE(PrivateFolderIn(parent.path()).isEmpty());

    // A symlink in its place, even to a private folder of the user's.
    QTemporaryDir other;
    const QString target = PrivateFolderIn(other.path());
    ASSERT_FALSE(target.isEmpty());
    ASSERT_TRUE(QDir(mine).removeRecursively());
    // target is itself private, so it is only the symlink that makes the folder refused.
    ASSERT_TRUE(QFile::link(target, mine));
    EXPECT_TRUE(PrivateFolderIn(parent.path()).isEmpty());
}

}  // namespace
}  // namespace korvel
