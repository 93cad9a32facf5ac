// Every save of the user's data, made to fail at its last write: the old file stays byte for
// byte, no temporary file is left, and the caller is told.
#include "core/filter/filter_file.h"
#include "core/lang/language_catalog.h"
#include "core/resources/string_ids.h"
#include "core/workspace/calls_export.h"
#include "home_fixture.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace korvel {
namespace {

using test::ReadAll;
using test::WriteAll;

// Set in the copy of this program that runs in its own mount namespace.
constexpr char kOnTmpfs[] = "KORVEL_SAVES_ON_TMPFS";
constexpr qint64 kPage = 4096;

struct SaveSite {
    const char* what;
    QString file;                // in the home folder
    std::function<bool()> save;  // true when the caller is told the file was saved
    int message;                 // shown when the save fails; 0: the result alone tells
};

class SaveSites : public test::UserHome {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet(kOnTmpfs)) {
            if (mount("tmpfs", Mount().constData(), "tmpfs", 0, "size=4m") != 0)
                GTEST_SKIP() << "cannot mount a tmpfs here";
            onTmpfs_ = true;
        }
        UserHome::SetUp();
    }

    void TearDown() override
    {
        if (onTmpfs_)
            umount(Mount().constData());
    }

    QByteArray Mount() const { return QFile::encodeName(dir_.path()); }

    std::vector<SaveSite> Sites()
    {
        const QString home = Home();
        return {
            {"settings database", "korvel.dat", [this] { return ws_.SaveSettings(); },
             kStrErrorSavingDatabase},
            {"INI file", "korvel.ini",
             [this] {
                 return profile_.WriteString(QStringLiteral("Saves"), QStringLiteral("Key"),
                                             QStringLiteral("value %1").arg(++iniWrites_ % 10));
             },
             kStrErrorSavingFile},
            {"saved filters", "filter.dat",
             [this, home] {
                 SavedFilter s{};
                 std::strcpy(s.name, "Mine");
                 return SaveFilterFile(home + QStringLiteral("filter.dat"), {s}, notifier_) == 0;
             },
             kStrErrorSavingFile},
            {"report", "Reports/out.htm",
             [this] { return GenerateReport(ws_, March()).code == kReportWritten; },
             kStrErrorSavingFile},
            {"translation", "Test.lng",
             [home] {
                 LanguageCatalog catalog;
                 catalog.Append(1, QStringLiteral("Eins"));
                 catalog.Append(2, QStringLiteral("Zwei"));
                 return catalog.Save(home + QStringLiteral("Test.lng")) == 0;
             },
             0},
            {"text export", "calls.csv", [this] { return ExportCalls(ws_, dialogs_, {}); },
             kStrErrorSavingFile},
            {"calls saved as", "copy.kvl",
             [this, home] { return ws_.SaveCallsAs(home + QStringLiteral("copy.kvl")); },
             kStrErrorSavingFile},
        };
    }

    QStringList Files() const
    {
        QStringList files;
        QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    // Saves once to learn the size, puts an old file in place, then saves again with room
    // for all but the end of the new file (fill(size) makes it so, and gives it back when the
    // object it returns is gone).
    template <class Fill>
    void Check(const SaveSite& site, Fill fill)
    {
        SCOPED_TRACE(site.what);
        const QString path = dir_.filePath(site.file);
        ASSERT_TRUE(site.save());
        const qint64 size = QFileInfo(path).size();
        ASSERT_GT(size, 0);
        ASSERT_LT(size, 16 * 1024);  // all of it one buffer's worth: only the last write fails

        const QByteArray old = QByteArray("the old file, to be kept: ") + site.what;
        ASSERT_TRUE(WriteAll(path, old));
        const QStringList files = Files();
        notifier_.messages.clear();
        bool saved = true;
        {
            const auto room = fill(size);
            saved = site.save();
        }
        EXPECT_FALSE(saved);
        if (site.message) {
            EXPECT_FALSE(notifier_.messages.empty());
            if (!notifier_.messages.empty()) {
                EXPECT_EQ(site.message, notifier_.messages.back().id);
                EXPECT_EQ(MessageIcon::Error, notifier_.messages.back().icon);
            }
        }
        EXPECT_EQ(old, ReadAll(path));
        EXPECT_EQ(files, Files());
    }

    bool onTmpfs_ = false;
    int iniWrites_ = 0;  // each write a new value of the same length
};

TEST_F(SaveSites, LastWriteCutByTheFileSizeLimitKeepsTheOldFile)
{
    for (const SaveSite& site : Sites()) {
        Check(site, [](qint64 size) {
            auto limit = std::make_unique<test::FileSizeLimit>(static_cast<rlim_t>(size - 1));
            EXPECT_TRUE(limit->Set());
            return limit;
        });
    }
}

// The same on a real full file system: a tmpfs mounted over the home folder, in a copy of
// this program given its own mount namespace (skipped where none can be made).
TEST_F(SaveSites, FullFileSystemKeepsTheOldFile)
{
    if (!qEnvironmentVariableIsSet(kOnTmpfs)) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            GTEST_SKIP() << "no unshare program";
        QStringList args;
        if (getuid() != 0)
            args << QStringLiteral("--map-root-user");
        args << QStringLiteral("--mount") << QStringLiteral("--propagation")
             << QStringLiteral("private")
             << QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()
             << QStringLiteral("--gtest_filter=SaveSites.FullFileSystemKeepsTheOldFile");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kOnTmpfs), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(unshare, args);
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        if (!output.contains(QStringLiteral("[ RUN      ]")) ||
            output.contains(QStringLiteral("[  SKIPPED ]")))
            GTEST_SKIP() << "no mount namespace with a tmpfs here: "
                         << output.left(300).toStdString();
        EXPECT_EQ(0, child.exitCode()) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    const QByteArray home = Mount();
    auto resize = [home](qint64 bytes) {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        return mount("tmpfs", home.constData(), "tmpfs", MS_REMOUNT, options.constData()) == 0;
    };
    struct Room {
        std::function<bool(qint64)> resize;
        ~Room() { EXPECT_TRUE(resize(4 << 20)); }
    };
    for (const SaveSite& site : Sites()) {
        Check(site, [&](qint64 size) {
            struct statvfs fs {};
            EXPECT_EQ(0, statvfs(home.constData(), &fs));
            const qint64 used = static_cast<qint64>(fs.f_blocks - fs.f_bfree) * fs.f_frsize;
            const qint64 pages = (size + kPage - 1) / kPage;
            EXPECT_TRUE(resize(used + (pages - 1) * kPage));
            auto room = std::make_unique<Room>();
            room->resize = resize;
            return room;
        });
    }
}

}  // namespace
}  // namespace korvel
