// The one way user files are saved: all of the new file, or the old one untouched.
#include "core/platform/atomic_save.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

// Each test starts with data.bin holding kOld, so an abandoned or failed save shows up as any
// change to those bytes.
class AtomicSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }

    QByteArray Contents() const
    {
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Hidden files are listed too, so any leftover file beside data.bin makes the comparison fail.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    // Records of varied length, small and large, past the size gathered into one write.
    static QByteArray Stream(AtomicSave* save)
    {
        QByteArray all;
        for (int i = 0; i < 3000; ++i) {
            // Every fiftieth record is 70000 bytes and the others are 1 to 150 bytes. With a null
            // save the function only builds the expected bytes; with a save it stops at the first
            // failed Write.
            const QByteArray record(i % 50 == 0 ? 70000 : 1 + i % 150,
                                    static_cast<char>('a' + i % 26));
            all += record;
            if (save && !save->Write(record))
                break;
        }
        return all;
    }

    static constexpr char kOld[] = "old contents";
    QTemporaryDir dir_;
    // Declared after dir_ so the temporary folder exists when the path is built.
    QString path_ = dir_.filePath(QStringLiteral("data.bin"));
};

TEST_F(AtomicSaveTest, CommitWritesEveryByteInOrder)
{
    AtomicSave save(path_);
    ASSERT_TRUE(save.Open());
    const QByteArray expected = Stream(&save);
    ASSERT_TRUE(save.Commit());
    EXPECT_EQ(expected, Contents());
    EXPECT_EQ(QStringList{QStringLiteral("data.bin")}, Files());
}

TEST_F(AtomicSaveTest, AFailedWriteFailsTheRestAndKeepsTheOldFile)
{
    const qint64 total = Stream(nullptr).size();
    // The limits make a write fail just before the end, at 65536 bytes, and at the first byte.
    for (const qint64 limit : {total - 1, qint64{65536}, qint64{1}}) {
        AtomicSave save(path_);
        ASSERT_TRUE(save.Open());
        bool committed = true;
        {
            // The block scopes the size limit to the writes and the commit.
            const test::FileSizeLimit small(static_cast<rlim_t>(limit));
            ASSERT_TRUE(small.Set());
            Stream(&save);
            committed = save.Commit();
        }
        EXPECT_FALSE(committed) << limit;
        // Once failed, the save stays failed: later writes are refused, and data.bin still holds
        // kOld with no other file beside it.
        EXPECT_TRUE(save.Failed());
        EXPECT_FALSE(save.Write("x", 1));
        EXPECT_EQ(QByteArray(kOld), Contents()) << limit;
        EXPECT_EQ(QStringList{QStringLiteral("data.bin")}, Files()) << limit;
    }
}

TEST_F(AtomicSaveTest, NothingChangesWithoutACommit)
{
    {
        AtomicSave save(path_);
        ASSERT_TRUE(save.Open());
        // The save is destroyed at the end of this block without Commit, so the old contents must
        // remain.
        ASSERT_TRUE(save.Write(QByteArray(100000, 'n')));
    }
    AtomicSave cancelled(path_);
    ASSERT_TRUE(cancelled.Open());
    cancelled.Write("new", 3);
    cancelled.Cancel();
    // After Cancel, Commit returns false and leaves the file untouched.
    EXPECT_FALSE(cancelled.Commit());
    EXPECT_EQ(QByteArray(kOld), Contents());
    EXPECT_EQ(QStringList{QStringLiteral("data.bin")}, Files());
}

TEST_F(AtomicSaveTest, AFolderThatIsMissingFailsEveryStep)
{
    const QString missing = dir_.filePath(QStringLiteral("no/such/file.bin"));
    AtomicSave save(missing);
    EXPECT_FALSE(save.Open());
    EXPECT_FALSE(save.Write("x", 1));
    EXPECT_FALSE(save.Commit());
    EXPECT_FALSE(SaveFileAtomically(missing, "x"));
    EXPECT_FALSE(QFile::exists(missing));
    // SaveFileAtomically writes a whole buffer in one call and replaces the contents of data.bin.
    EXPECT_TRUE(SaveFileAtomically(path_, "whole"));
    EXPECT_EQ(QByteArray("whole"), Contents());
}

}  // namespace
}  // namespace korvel
