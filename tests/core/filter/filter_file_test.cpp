// filter.dat: both versions, damaged files, and saving that never loses the old file.
#include "core/filter/filter_file.h"
#include "core/filter/saved_filters.h"
#include "core/resources/string_ids.h"
#include "filter_fixture.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace korvel {
namespace {

using test::DefaultFilter;
using test::ReadFileBytes;
using test::RecordingNotifier;
using test::WriteFileBytes;

// The filter is given reset defaults plus a duration test and a project text. A loaded slot can
// then be recognised by its name and its minDuration.
SavedFilter Saved(const char* name, int32_t minDuration)
{
    SavedFilter s{};
    CopyAnsi(s.name, name);
    ResetFilter(s.filter);
    s.filter.durationOn = 1;
    s.filter.minDuration = minDuration;
    CopyAnsi(s.filter.project, "Apollo");
    return s;
}

// Builds a header with the magic, version and count set and every other header byte zero.
QByteArray Header(uint32_t magic, uint32_t version, uint32_t count)
{
    FilterFileHeader h{};
    h.magic = magic;
    h.version = version;
    h.count = count;
    return QByteArray(reinterpret_cast<const char*>(&h), sizeof h);
}

// By default the whole SavedFilter is taken. Passing 832 gives the shorter slot that old-version
// files hold.
QByteArray SlotBytes(const SavedFilter& s, std::size_t size = sizeof(SavedFilter))
{
    return QByteArray(reinterpret_cast<const char*>(&s), static_cast<qsizetype>(size));
}

class FilterFile : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("filter.dat")); }

    // A list that a rejected file must leave alone.
    std::vector<SavedFilter> Existing() const { return {Saved("Existing", 7)}; }

    QTemporaryDir dir;
    RecordingNotifier notifier;
};

TEST_F(FilterFile, RoundTripKeepsEveryByteInOrder)
{
    std::vector<SavedFilter> list = {Saved("One", 1), Saved("Two", 2), Saved("\xC4rger", 3)};
    // A reserved byte is set so the round trip shows that saving and loading keep reserved bytes
    // too.
    list[1].filter.reserved[5] = 9;
    ASSERT_EQ(0, SaveFilterFile(Path(), list, notifier));
    EXPECT_TRUE(notifier.messages.empty());

    const QByteArray bytes = ReadFileBytes(Path());
    // The file is a 64-byte header plus 1024 bytes per filter, so three filters take 3136 bytes.
    ASSERT_EQ(64 + 3 * 1024, bytes.size());
    EXPECT_EQ(QByteArray("FTFL"), bytes.left(4));
    // The version sits at offset 4 and the count at offset 8, and the remaining 52 header bytes
    // must be zero.
    EXPECT_EQ(0x00010002u, test::GetAt<uint32_t>(bytes, 4));
    EXPECT_EQ(3u, test::GetAt<uint32_t>(bytes, 8));
    EXPECT_EQ(QByteArray(52, '\0'), bytes.mid(12, 52));

    // Loading starts from a one-entry list and must end with exactly the three saved filters.
    std::vector<SavedFilter> loaded = Existing();
    ASSERT_EQ(0, LoadFilterFile(Path(), loaded));
    ASSERT_EQ(3u, loaded.size());
    EXPECT_EQ(0, std::memcmp(list.data(), loaded.data(), 3 * sizeof(SavedFilter)));
}

TEST_F(FilterFile, EmptyListSavesAHeaderAndItsCountOfZeroChangesNothing)
{
    ASSERT_EQ(0, SaveFilterFile(Path(), {}, notifier));
    EXPECT_EQ(64, ReadFileBytes(Path()).size());
    std::vector<SavedFilter> list = Existing();
    // A count of zero returns success but leaves the existing entry in place.
    EXPECT_EQ(0, LoadFilterFile(Path(), list));
    ASSERT_EQ(1u, list.size());
    EXPECT_STREQ("Existing", list[0].name);
}

TEST_F(FilterFile, OldVersionSlotsAreTheFirst832BytesRestZero)
{
    SavedFilter a = Saved("Old", 5);
    // Only the first 832 bytes are written, so the 0x77 tail must not reach the loaded filters,
    // which must end in 192 zero bytes.
    std::memset(reinterpret_cast<char*>(&a) + 832, 0x77, 1024 - 832);  // not in the file
    QByteArray bytes = Header(kFilterFileMagic, kFilterFileVersionOld, 2);
    bytes += SlotBytes(a, 832);
    bytes += SlotBytes(Saved("Older", 6), 832);
    ASSERT_TRUE(WriteFileBytes(Path(), bytes));

    std::vector<SavedFilter> list;
    ASSERT_EQ(0, LoadFilterFile(Path(), list));
    ASSERT_EQ(2u, list.size());
    EXPECT_STREQ("Old", list[0].name);
    EXPECT_STREQ("Older", list[1].name);
    EXPECT_EQ(6, int32_t{list[1].filter.minDuration});
    for (const SavedFilter& s : list) {
        for (int t = 0; t < kUserTypeCount; ++t)
            EXPECT_EQ(0, int32_t{s.filter.userType[t]});
        const auto* tail = reinterpret_cast<const unsigned char*>(&s) + 832;
        EXPECT_EQ(std::vector<unsigned char>(192, 0), std::vector<unsigned char>(tail, tail + 192));
    }
}

TEST_F(FilterFile, BadHeadersLeaveTheListAsItWas)
{
    const QByteArray slot = SlotBytes(Saved("X", 1));
    const QByteArray images[] = {
        QByteArray(),                                              // empty file
        Header(kFilterFileMagic, kFilterFileVersion, 1).left(63),  // short header
        Header(0x4C465447, kFilterFileVersion, 1) + slot,          // wrong magic
        Header(kFilterFileMagic, 0x00010000, 1) + slot,            // version below
        Header(kFilterFileMagic, 0x00010003, 1) + slot,            // version above
    };
    for (const QByteArray& image : images) {
        ASSERT_TRUE(WriteFileBytes(Path(), image));
        std::vector<SavedFilter> list = Existing();
        // Every bad header returns 2 and keeps the old list, while a missing file returns 1.
        EXPECT_EQ(2, LoadFilterFile(Path(), list)) << image.size();
        ASSERT_EQ(1u, list.size());
        EXPECT_STREQ("Existing", list[0].name);
    }
    std::vector<SavedFilter> list = Existing();
    EXPECT_EQ(1, LoadFilterFile(dir.filePath(QStringLiteral("missing.dat")), list));
    EXPECT_EQ(1u, list.size());
}

// A file shorter than its count: only whole slots, no zero-filled or stale ones.
TEST_F(FilterFile, ShortFileKeepsOnlyTheWholeSlots)
{
    // Each case gives a header count, a number of whole slots, some trailing junk bytes and the
    // number of filters expected. For example, a count of 3 with two slots and 500 extra bytes
    // loads two filters and returns 2.
    struct Case {
        uint32_t version;
        uint32_t count;
        int slots;
        int extraBytes;
        std::size_t expected;
    };
    const Case cases[] = {
        {kFilterFileVersion, 3, 2, 500, 2},           {kFilterFileVersion, 3, 0, 1023, 0},
        {kFilterFileVersion, 0xFFFFFFFF, 1, 0, 1},    {kFilterFileVersionOld, 5, 3, 831, 3},
        {kFilterFileVersionOld, 0x80000000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::size_t slotSize = c.version == kFilterFileVersion ? 1024 : 832;
        QByteArray bytes = Header(kFilterFileMagic, c.version, c.count);
        for (int i = 0; i < c.slots; ++i)
            bytes += SlotBytes(Saved("Slot", i), slotSize);
        bytes += QByteArray(c.extraBytes, '\x55');
        ASSERT_TRUE(WriteFileBytes(Path(), bytes));

        // The list starts with four entries, so any stale entry left behind would show. The cases
        // expecting zero show that a short body empties the list, unlike a bad header.
        std::vector<SavedFilter> list = {Saved("a", 1), Saved("b", 2), Saved("c", 3),
                                         Saved("d", 4)};
        EXPECT_EQ(2, LoadFilterFile(Path(), list)) << c.count;
        ASSERT_EQ(c.expected, list.size()) << c.count;
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_STREQ("Slot", list[i].name);
            // Slot i was written with minDuration i, so this checks that the slots load in file
            // order.
            EXPECT_EQ(static_cast<int32_t>(i), int32_t{list[i].filter.minDuration});
        }
    }
}

TEST_F(FilterFile, SlotsBeyondTheCountAreIgnored)
{
    QByteArray bytes = Header(kFilterFileMagic, kFilterFileVersion, 1);
    // The second slot lies beyond the count of 1 and must not be loaded, and the load still
    // returns 0.
    bytes += SlotBytes(Saved("First", 1));
    bytes += SlotBytes(Saved("Second", 2));
    ASSERT_TRUE(WriteFileBytes(Path(), bytes));
    std::vector<SavedFilter> list;
    EXPECT_EQ(0, LoadFilterFile(Path(), list));
    ASSERT_EQ(1u, list.size());
    EXPECT_STREQ("First", list[0].name);
}

TEST_F(FilterFile, UnterminatedTextsAndHugeRangeCountsAreMadeSafe)
{
    SavedFilter s = Saved("x", 1);
    // The texts are filled to their full size with no terminator. Loading must cut them to 63
    // characters and clamp the range count to kMaxFilterRanges.
    std::memset(s.name, 'N', sizeof s.name);
    std::memset(s.filter.contact, 'C', sizeof s.filter.contact);
    std::memset(s.filter.project, 'P', sizeof s.filter.project);
    s.filter.extensionRangeCount = 0x7FFFFFFF;
    ASSERT_TRUE(
        WriteFileBytes(Path(), Header(kFilterFileMagic, kFilterFileVersion, 1) + SlotBytes(s)));
    std::vector<SavedFilter> list;
    ASSERT_EQ(0, LoadFilterFile(Path(), list));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(63, SavedFilterName(list[0]).size());
    EXPECT_EQ(63u, strnlen(list[0].filter.contact, 64));
    EXPECT_EQ(63u, strnlen(list[0].filter.project, 64));
    EXPECT_EQ(kMaxFilterRanges, int32_t{list[0].filter.extensionRangeCount});
}

TEST_F(FilterFile, SaveIntoMissingFolderIsReportedWith25172)
{
    const QString path = dir.filePath(QStringLiteral("no/such/filter.dat"));
    // A folder that does not exist makes saving return 3 and send exactly one error message, with
    // the path as its argument.
    EXPECT_EQ(3, SaveFilterFile(path, {Saved("A", 1)}, notifier));
    ASSERT_EQ(1u, notifier.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier.messages[0].id);
    EXPECT_EQ(QStringList{path}, notifier.messages[0].args);
    EXPECT_EQ(MessageIcon::Error, notifier.messages[0].icon);
}

// A write that fails half-way (here: the file-size limit) leaves the old file whole.
TEST_F(FilterFile, FailedSaveKeepsTheOldFile)
{
    ASSERT_EQ(0, SaveFilterFile(Path(), {Saved("Old", 1)}, notifier));
    const QByteArray before = ReadFileBytes(Path());

    // 200 filters need 64 + 200 × 1024 = 204864 bytes, far above the 4096-byte limit, so the write
    // fails part-way.
    std::vector<SavedFilter> many(200, Saved("New", 2));
    int result = 0;
    {
        // The limit is scoped to this block so that it is lifted before the file is read back.
        const test::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        result = SaveFilterFile(Path(), many, notifier);
    }

    EXPECT_EQ(3, result);
    ASSERT_EQ(1u, notifier.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier.messages[0].id);
    EXPECT_EQ(before, ReadFileBytes(Path()));
    // Only filter.dat may remain in the folder, with no leftover file from the failed save.
    EXPECT_EQ(QStringList{QStringLiteral("filter.dat")}, QDir(dir.path()).entryList(QDir::Files));
}

}  // namespace
}  // namespace korvel
