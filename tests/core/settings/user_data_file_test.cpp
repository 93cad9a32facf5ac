// The settings database container: loading, saving, and what bad files do.
#include "core/settings/ud_builder.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace korvel {
namespace {

using test::GetAt;
using test::PutAt;
using test::ReadFileBytes;
using test::UDBuilder;
using test::WriteFileBytes;

// Saves and loads korvel.dat through CUserData::Exchange and checks its results, the byte layout
// of the file and what a failed load leaves behind. Files come from UDBuilder saves or from raw
// images patched at fixed offsets with PutAt. The fixture's LoadOverFull first fills the target
// with the rebuilt full database, so a load must replace or clear it. IsEmpty tests the cleared
// state: every record set empty and a header equal to a zeroed one, with carriers left unchecked.
// The results seen are 0 for success, 1 for a missing file, 2 for a damaged one and 3 for a write
// that fails part way.
bool IsEmpty(const CUserData& ud)
{
    const UDHeader zero{};
    bool setsEmpty = ud.destinations.empty() && ud.users.empty() && ud.trunks.empty() &&
                     ud.contacts.empty() && ud.holidays.empty() && ud.rateHistory.empty() &&
                     ud.projects.empty();
    for (const auto& set : ud.prefixes)
        setsEmpty = setsEmpty && set.empty();
    return setsEmpty && std::memcmp(&ud.header, &zero, sizeof zero) == 0;
}

// A database with one record in every set, so each set's position in the file matters.
UDBuilder FullBuilder()
{
    UDBuilder b;
    b.Destination("4930", "Germany", "Berlin")
        .Destination("44", "United Kingdom", "")
        .User(201, "1234", "Ann", "Sales")
        .User(kNoExtension, "", "Bob", "")
        .Trunk(1, 0, "Main")
        .Contact("5551234", "Pizza")
        .Holiday(0, 12, 25)
        .ExchangeRate(2024, 1, 1, 1.1)
        .Prefix(0, "00", 2)
        .Prefix(5, "0", 1, "49")
        .Project("77", "Alpha");
    // Carrier 2 gets 50 so one cost modifier differs from the builder's 100 and can be found in
    // the file.
    b.Data().carriers[2].costModifier = 50;
    return b;
}

class UserDataFile : public ::testing::Test {
protected:
    QString Path(const char* name = "korvel.dat") const { return dir.filePath(name); }

    // Loads over a database that is not empty, to show what a load leaves behind.
    int LoadOverFull(const QByteArray& image, CUserData& ud)
    {
        // load.dat keeps the patched image apart from korvel.dat, which FullImage writes.
        EXPECT_TRUE(WriteFileBytes(Path("load.dat"), image));
        ud = FullBuilder().Build();
        return ud.Exchange(false, Path("load.dat"));
    }

    QByteArray FullImage()
    {
        UDBuilder b = FullBuilder();
        // Saves to korvel.dat, so each call overwrites the image of the previous one.
        EXPECT_EQ(0, b.Save(Path()));
        return ReadFileBytes(Path());
    }

    QTemporaryDir dir;
};

TEST_F(UserDataFile, HeaderAndCarriersOnlyLoadAsEmptyDatabase)
{
    // 3328 bytes is the 1024-byte header plus six 384-byte carriers; with every count zero no
    // records follow.
    QByteArray image(3328, '\0');
    PutAt(image, 0, kUDSignature);
    PutAt(image, 4, kUDVersion);
    CUserData ud;
    ASSERT_EQ(0, LoadOverFull(image, ud));
    EXPECT_TRUE(ud.users.empty());
    EXPECT_TRUE(ud.destinations.empty());
    for (const UDCarrier& c : ud.carriers) {
        EXPECT_EQ(0, c.name[0]);
        // A stored 0 cost modifier reads back as 100.
        EXPECT_EQ(100, c.costModifier);
    }
    // Rebuild after the load shows that no look-up from the earlier full database survives.
    ud.Rebuild();
    EXPECT_EQ(-1, ud.FindEmployeeByExtension(201));
}

TEST_F(UserDataFile, StoredCostModifierZeroReadsAsHundred)
{
    CUserData ud;
    ASSERT_EQ(0, LoadOverFull(FullImage(), ud));
    EXPECT_EQ(100, ud.carriers[0].costModifier);  // stored as 100
    EXPECT_EQ(50, ud.carriers[2].costModifier);

    QByteArray image = FullImage();
    for (int c = 0; c < kCarrierCount; ++c)
        PutAt(image, 1024 + 384 * c + 352, int32_t{0});
    ASSERT_EQ(0, LoadOverFull(image, ud));
    for (const UDCarrier& c : ud.carriers)
        EXPECT_EQ(100, c.costModifier);
}

TEST_F(UserDataFile, SaveAndLoadRoundTripEveryRecordSet)
{
    UDBuilder b = FullBuilder();
    ASSERT_EQ(0, b.Save(Path()));
    const CUserData& saved = b.Data();
    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, Path()));

    // The loaded header and carriers must equal the saved ones byte for byte.
    EXPECT_EQ(0, std::memcmp(&saved.header, &ud.header, sizeof ud.header));
    EXPECT_EQ(0, std::memcmp(saved.carriers, ud.carriers, sizeof ud.carriers));
    // Compares sizes, then raw bytes; the empty check keeps memcmp away from the data() of empty
    // sets.
    auto same = [](const auto& a, const auto& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    EXPECT_TRUE(same(saved.destinations, ud.destinations));
    EXPECT_TRUE(same(saved.users, ud.users));
    EXPECT_TRUE(same(saved.trunks, ud.trunks));
    EXPECT_TRUE(same(saved.contacts, ud.contacts));
    EXPECT_TRUE(same(saved.holidays, ud.holidays));
    EXPECT_TRUE(same(saved.rateHistory, ud.rateHistory));
    EXPECT_TRUE(same(saved.projects, ud.projects));
    for (int c = 0; c < kCarrierCount; ++c)
        EXPECT_TRUE(same(saved.prefixes[c], ud.prefixes[c])) << "carrier " << c;
}

TEST_F(UserDataFile, SavedFileFollowsTheLayout)
{
    const QByteArray image = FullImage();
    // Sets follow the 3328 bytes of header and carriers: two 1024-byte destinations, then users at
    // 192 bytes each, trunks 96, contacts 128, holidays 4, exchange rates 32, prefixes 96 and
    // projects 128, for 6340 bytes here.
    const qsizetype users = 3328 + 2 * 1024;
    const qsizetype trunks = users + 2 * 192;
    const qsizetype contacts = trunks + 96;
    const qsizetype holidays = contacts + 128;
    const qsizetype rates = holidays + 4;
    const qsizetype prefixes = rates + 32;
    const qsizetype projects = prefixes + 2 * 96;
    ASSERT_EQ(projects + 128, image.size());

    EXPECT_EQ(kUDSignature, GetAt<uint32_t>(image, 0));
    EXPECT_EQ(kUDVersion, GetAt<uint32_t>(image, 4));
    // Thirteen int32 counts start at 880; the damage cases below treat 880 as destinations, 884
    // users, 892 contacts, 920 carrier 5's prefixes and 928 projects.
    const int32_t counts[13] = {2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(counts[i], GetAt<int32_t>(image, 880 + 4 * i)) << "count " << i;
    EXPECT_EQ(50, GetAt<int32_t>(image, 1024 + 2 * 384 + 352));
    EXPECT_EQ(QByteArray("4930"), image.mid(3328, 4));
    // The extension is the first field of a user record.
    EXPECT_EQ(201u, GetAt<uint32_t>(image, users));
    EXPECT_EQ(QByteArray("Main"), image.mid(trunks + 8, 4));
    EXPECT_EQ(QByteArray("5551234"), image.mid(contacts, 7));
    // The month is the third byte of a holiday record.
    EXPECT_EQ(12, image[holidays + 2]);
    EXPECT_EQ(1.1, GetAt<double>(image, rates + 4));
    EXPECT_EQ(QByteArray("00"), image.mid(prefixes + 4, 2));
    EXPECT_EQ(QByteArray("0\0", 2), image.mid(prefixes + 96 + 4, 2));  // carrier 5's prefix
    EXPECT_EQ(QByteArray("Alpha"), image.mid(projects + 16, 5));
}

TEST_F(UserDataFile, SaveStampsSignatureOnAClearedDatabase)
{
    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(true, Path()));
    EXPECT_EQ(3328, ReadFileBytes(Path()).size());
    CUserData back;
    // Unlike the all-zero image refused below, this file loads, so the save wrote the signature
    // and version itself.
    EXPECT_EQ(0, back.Exchange(false, Path()));
}

// Each damaged image must give its result and leave the database empty.
TEST_F(UserDataFile, BadFilesFailWithoutPartialData)
{
    const QByteArray good = FullImage();
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    // Each case breaks one thing: the size, the signature, the version, or a count that is
    // negative or claims more records than the file holds, such as 3 users where 2 are stored.
    const Case cases[] = {
        {"all zero 3328 bytes", [](QByteArray& b) { b = QByteArray(3328, '\0'); }},
        {"empty file", [](QByteArray& b) { b.clear(); }},
        {"cut inside the header", [](QByteArray& b) { b.truncate(1000); }},
        {"cut inside the carriers", [](QByteArray& b) { b.truncate(3000); }},
        {"cut inside the last set", [](QByteArray& b) { b.chop(1); }},
        {"wrong signature", [](QByteArray& b) { b[0] = 'X'; }},
        {"version 0x00010002", [](QByteArray& b) { PutAt(b, 4, uint32_t{0x00010002}); }},
        {"negative destination count", [](QByteArray& b) { PutAt(b, 880, int32_t{-1}); }},
        {"user count one too large", [](QByteArray& b) { PutAt(b, 884, int32_t{3}); }},
        {"huge contact count", [](QByteArray& b) { PutAt(b, 892, int32_t{0x7FFFFFFF}); }},
        {"every count huge",
         [](QByteArray& b) {
             for (int i = 0; i < 13; ++i)
                 PutAt(b, 880 + 4 * i, int32_t{0x7FFFFFFF});
         }},
        {"prefix count of carrier 5 too large", [](QByteArray& b) { PutAt(b, 920, int32_t{2}); }},
        {"negative project count", [](QByteArray& b) { PutAt(b, 928, int32_t{-5}); }},
    };
    for (const Case& c : cases) {
        QByteArray image = good;
        c.damage(image);
        CUserData ud;
        // Every damaged image gives 2, and the full data loaded before must be gone, not partly
        // replaced.
        EXPECT_EQ(2, LoadOverFull(image, ud)) << c.what;
        EXPECT_TRUE(IsEmpty(ud)) << c.what;
    }
}

TEST_F(UserDataFile, TrailingBytesAreIgnored)
{
    QByteArray image = FullImage();
    // 500 bytes after the last project are not read as records.
    image.append(QByteArray(500, '\x7f'));
    CUserData ud;
    ASSERT_EQ(0, LoadOverFull(image, ud));
    EXPECT_EQ(1u, ud.projects.size());
    EXPECT_EQ(2u, ud.users.size());
}

TEST_F(UserDataFile, MissingFileGivesOneAndEmptyDatabase)
{
    CUserData ud = FullBuilder().Build();
    // A missing file gives 1 and still clears the data that was there.
    EXPECT_EQ(1, ud.Exchange(false, Path("missing.dat")));
    EXPECT_TRUE(IsEmpty(ud));
}

TEST_F(UserDataFile, FullLengthTextsAreCutToTheirField)
{
    QByteArray image = FullImage();
    const qsizetype users = 3328 + 2 * 1024;
    // The user's name starts 20 bytes into the record and is 64 bytes long; filling all 64 leaves
    // no terminator.
    image.replace(users + 20, 64, QByteArray(64, 'N'));  // name with no terminator
    CUserData ud;
    ASSERT_EQ(0, LoadOverFull(image, ud));
    // The loaded name is cut to 63 characters so it ends inside its field, and the department that
    // follows reads intact.
    EXPECT_EQ(63u, std::strlen(ud.users[0].name));
    EXPECT_STREQ("Sales", ud.users[0].department);
}

TEST_F(UserDataFile, SaveIntoMissingFolderFailsAndWritesNothing)
{
    UDBuilder b = FullBuilder();
    const QString path = dir.filePath("no/such/folder/korvel.dat");
    EXPECT_NE(0, b.Save(path));
    // The failed save leaves no file at the target path.
    EXPECT_FALSE(QFile::exists(path));
}

// A write that fails half-way (here: the file-size limit) must leave the old file as it was.
TEST_F(UserDataFile, FailedSaveKeepsTheOldFileWhole)
{
    const QByteArray old = FullImage();

    UDBuilder big = FullBuilder();
    // 64 more destinations make 66 * 1024 = 67584 bytes of destinations alone, far over the
    // 16384-byte limit below.
    for (int i = 0; i < 64; ++i)
        big.Destination("1", "Filler", "");

    int result = 0;
    {
        // The limit holds only inside this scope; the old 6340-byte file was written before it was
        // set.
        const test::FileSizeLimit limit(16 * 1024);
        ASSERT_TRUE(limit.Set());
        result = big.Save(Path());
    }

    // 3 is the result for a write that fails part way.
    EXPECT_EQ(3, result);
    EXPECT_EQ(old, ReadFileBytes(Path()));
    // Only korvel.dat remains in the folder, so the failed save leaves no other file behind
    // either.
    EXPECT_EQ(QStringList{QStringLiteral("korvel.dat")}, QDir(dir.path()).entryList(QDir::Files));
}

}  // namespace
}  // namespace korvel
