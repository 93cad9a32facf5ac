// Every file the program reads, replaced by a FIFO, a device that never ends or a folder:
// the reader gives its "cannot open" result at once and nothing is written over it.
#include "core/filter/filter_file.h"
#include "core/lang/language_catalog.h"
#include "core/reports/task_parser.h"
#include "core/resources/string_ids.h"
#include "home_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {
namespace {

using test::ReadAll;
using test::WriteAll;

// One file the program reads, as a path relative to the home folder, and a check of how the reader
// treats it.
struct Reader {
    const char* what;
    QString file;                // in the home folder
    std::function<bool()> read;  // true when the reader refused the file as it should
};

enum class Special {
    kFifo,
    kEndlessDevice,
    kFolder
};

class SpecialFiles : public test::UserHome {
protected:
    std::vector<Reader> Readers()
    {
        const QString home = Home();
        return {
            {"settings database", "korvel.dat",
             [home] {
                 // Exchange with false reads the database; the check expects 1 as the result for a
                 // file it cannot open.
                 CUserData ud;
                 return ud.Exchange(false, home + QStringLiteral("korvel.dat")) == 1;
             }},
            {"INI file", "korvel.ini",
             [home] {
                 // The profile must yield no keys and also refuse to write, so the special file is
                 // never replaced by a new file.
                 Profile p(home + QStringLiteral("korvel.ini"));
                 return p.Keys(QStringLiteral("Calls")).isEmpty() &&
                        !p.WriteString(QStringLiteral("Calls"), QStringLiteral("Key"),
                                       QStringLiteral("1"));
             }},
            {"template", "Reports/t.xml",
             [this] {
                 // Cleared first so the count sees only this run's messages: exactly one, and it
                 // must be the open error.
                 notifier_.messages.clear();
                 return GenerateReport(ws_, March()).code == kReportTemplateUnreadable &&
                        notifier_.messages.size() == 1 &&
                        notifier_.messages[0].id == kStrErrorOpeningFile;
             }},
            {"task file", "month.task",
             [home] {
                 QString text, name;
                 // The "@" prefix names a task file; chopped(1) drops the trailing slash that Home
                 // adds.
                 return !ResolveTaskText(QStringLiteral("@month.task"), home.chopped(1), text,
                                         name);
             }},
            {"catalogue", "Deutsch.lng",
             [home] {
                 LanguageCatalog catalog;
                 return catalog.Load(home + QStringLiteral("Deutsch.lng")) == 1;
             }},
            {"call file", "Calls/2024_04.kvl",
             [this, home] {
                 notifier_.messages.clear();
                 // The open must fail and at least one message must be shown.
                 return !ws_.OpenCallFiles({home + QStringLiteral("Calls/2024_04.kvl")}) &&
                        !notifier_.messages.empty();
             }},
            {"saved filters", "filter.dat",
             [home] {
                 std::vector<SavedFilter> list;
                 // Result 1, and the list must stay empty so nothing half-read is kept.
                 return LoadFilterFile(home + QStringLiteral("filter.dat"), list) == 1 &&
                        list.empty();
             }},
        };
    }

    // Puts the special file where the reader looks; false when this system cannot make it.
    bool Place(const QString& path, Special kind)
    {
        // The real file goes first, because mkfifo, symlink and mkdir all fail when the path
        // already exists.
        QFile::remove(path);
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case Special::kFifo: return mkfifo(name.constData(), 0600) == 0;
        case Special::kEndlessDevice:
            // A symlink to /dev/zero, so a reader that followed it would never reach end of file.
            return QFileInfo::exists(QStringLiteral("/dev/zero")) &&
                   symlink("/dev/zero", name.constData()) == 0;
        case Special::kFolder: return QDir().mkdir(path);
        }
        // Reached only for a value outside the three enumerators.
        return false;
    }

    // A reader that waits on the FIFO is released by a writer that opens and closes it; the
    // wait is only there to turn a hang into a failure.
    static bool ReadWithoutHanging(const Reader& r, const QString& path)
    {
        // The read runs on its own thread so that a reader blocked in open on the FIFO can be
        // timed out instead of stopping the test.
        auto done = std::async(std::launch::async, r.read);
        if (done.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
            return done.get();
        ADD_FAILURE() << r.what << " waits on " << path.toStdString();
        for (int i = 0;
             i < 100 && done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready;
             ++i) {
            // A non-blocking write-side open and close releases a reader blocked in its read-side
            // open; it is tried up to 100 times, 50 ms apart.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        // A reader that hung counts as a failure even if it was released afterwards.
        return false;
    }
};

TEST_F(SpecialFiles, EveryReaderRefusesAFifoADeviceAndAFolderAtOnce)
{
    const struct {
        Special kind;
        const char* name;
    } kinds[] = {{Special::kFifo, "FIFO"},
                 {Special::kEndlessDevice, "/dev/zero"},
                 {Special::kFolder, "folder"}};
    for (const auto& kind : kinds) {
        for (const Reader& r : Readers()) {
            SCOPED_TRACE(std::string(r.what) + " as " + kind.name);
            const QString path = Home() + r.file;
            if (!Place(path, kind.kind)) {
                ADD_FAILURE() << "cannot make " << path.toStdString();
                continue;
            }
            EXPECT_TRUE(ReadWithoutHanging(r, path));
            const QFileInfo after(path);
            // If a reader had written a regular file over the special one, this would now be true.
            EXPECT_FALSE(after.isFile()) << "replaced by a file";
            // A folder needs rmdir; remove handles the FIFO and the symlink.
            if (kind.kind == Special::kFolder)
                QDir().rmdir(path);
            else
                QFile::remove(path);
        }
    }
}

// A profile larger than any real one is neither read nor written over.
TEST_F(SpecialFiles, AnOversizedProfileIsLeftAlone)
{
    const QString path = Home() + QStringLiteral("big.ini");
    QByteArray big = "[Calls]\nKey=1\n";
    // The header plus kMaxProfileBytes filler bytes exceeds the limit by exactly the header's
    // length.
    big.append(QByteArray(kMaxProfileBytes, ';'));
    ASSERT_TRUE(WriteAll(path, big));
    Profile p(path);
    EXPECT_FALSE(p.HasKey(QStringLiteral("Calls"), QStringLiteral("Key")));
    EXPECT_FALSE(p.WriteInt(QStringLiteral("Calls"), QStringLiteral("Key"), 2));
    EXPECT_EQ(big, ReadAll(path));

    // Cut to exactly kMaxProfileBytes, the file fits, so the limit is inclusive: it is read and
    // can be written.
    ASSERT_TRUE(WriteAll(path, big.left(kMaxProfileBytes)));
    Profile fits(path);
    EXPECT_EQ(1, fits.GetInt(QStringLiteral("Calls"), QStringLiteral("Key"), 0));
    EXPECT_TRUE(fits.WriteInt(QStringLiteral("Calls"), QStringLiteral("Key"), 2));
}

}  // namespace
}  // namespace korvel
