// The four login passwords: hashed in memory and in the file, old scrambled files adopted.
#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace korvel {
namespace {

using test::ReadFileBytes;
using test::UDBuilder;
using test::WriteFileBytes;

// This is the byte offset of UDHeader's legacyPassword field, which is where the saved image holds
// the old scrambled passwords.
constexpr qsizetype kLegacyArea = offsetof(UDHeader, legacyPassword);

TEST(Passwords, ClearedDatabaseHasEmptyPasswords)
{
    CUserData ud;
    // A fresh CUserData accepts the empty text at every level and rejects any other text.
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_TRUE(ud.CheckPassword(level, QString()));
        EXPECT_FALSE(ud.CheckPassword(level, QStringLiteral("x")));
    }
}

TEST(Passwords, CheckMatchesOnlyTheExactText)
{
    CUserData ud;
    ASSERT_TRUE(ud.SetPassword(0, QStringLiteral("Secret")));
    ASSERT_TRUE(ud.SetPassword(2, QString::fromUtf8("Käse€")));
    struct {
        int level;
        const char* typed;
        bool ok;
    } const cases[] = {
        {0, "Secret", true}, {0, "secret", false}, {0, "Secre", false}, {0, "Secret ", false},
        {0, "", false},      {1, "Secret", false}, {1, "", true},       {2, "Käse€", true},
        {2, "Kase€", false}, {-1, "", false},      {4, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ok, ud.CheckPassword(c.level, QString::fromUtf8(c.typed)))
            << c.level << " '" << c.typed << "'";
    }
}

TEST(Passwords, EmptyPasswordCanBeSetAgain)
{
    CUserData ud;
    ASSERT_TRUE(ud.SetPassword(3, QStringLiteral("op")));
    ASSERT_TRUE(ud.SetPassword(3, QString()));
    EXPECT_TRUE(ud.CheckPassword(3, QString()));
    EXPECT_FALSE(ud.CheckPassword(3, QStringLiteral("op")));
}

TEST(Passwords, LongerThan31BytesIsRefused)
{
    CUserData ud;
    // 31 ASCII characters is the longest text accepted, and a 32-character text is refused.
    const QString max(31, QLatin1Char('a'));
    ASSERT_TRUE(ud.SetPassword(1, max));
    EXPECT_TRUE(ud.CheckPassword(1, max));
    EXPECT_FALSE(ud.CheckPassword(1, max + QLatin1Char('a')));
    EXPECT_FALSE(ud.SetPassword(1, max + QLatin1Char('b')));
    // The refused SetPassword leaves the stored hash as it was.
    EXPECT_TRUE(ud.CheckPassword(1, max));  // unchanged by the refused text
}

TEST(Passwords, SavedAsHashesThatSurviveReload)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("korvel.dat");
    UDBuilder b;
    ASSERT_TRUE(b.Data().SetPassword(0, QStringLiteral("AdminPass")));
    ASSERT_TRUE(b.Data().SetPassword(3, QStringLiteral("OperPass")));
    // Save returns 0 on success.
    ASSERT_EQ(0, b.Save(path));

    const QByteArray image = ReadFileBytes(path);
    // After saving, the legacy area is all zeros, the tag "PWH1" sits at byte 340, and neither
    // plain text appears anywhere in the file.
    EXPECT_EQ(QByteArray(128, '\0'), image.mid(kLegacyArea, 128));
    EXPECT_EQ(QByteArray("PWH1"), image.mid(340, 4));
    EXPECT_FALSE(image.contains("AdminPass"));
    EXPECT_FALSE(image.contains("OperPass"));

    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, path));
    EXPECT_TRUE(ud.CheckPassword(0, QStringLiteral("AdminPass")));
    EXPECT_TRUE(ud.CheckPassword(3, QStringLiteral("OperPass")));
    EXPECT_TRUE(ud.CheckPassword(1, QString()));
    // Level 3's hash must not accept level 0's password.
    EXPECT_FALSE(ud.CheckPassword(3, QStringLiteral("AdminPass")));
}

TEST(Passwords, SameTextGetsADifferentSaltEachTime)
{
    CUserData a;
    CUserData b;
    ASSERT_TRUE(a.SetPassword(0, QStringLiteral("same")));
    ASSERT_TRUE(b.SetPassword(0, QStringLiteral("same")));
    // The same text set on two databases gives different UDPasswordHash bytes.
    EXPECT_NE(0, std::memcmp(&a.header.passwordHash[0], &b.header.passwordHash[0],
                             sizeof(UDPasswordHash)));
}

TEST(Passwords, CopyFromCarriesTheHashes)
{
    CUserData source;
    ASSERT_TRUE(source.SetPassword(1, QStringLiteral("sup")));
    CUserData copy;
    copy.CopyFrom(source);
    // The copy checks against the hash taken from the source, so the old password passes and the
    // empty text does not.
    EXPECT_TRUE(copy.CheckPassword(1, QStringLiteral("sup")));
    EXPECT_FALSE(copy.CheckPassword(1, QString()));
}

// Supervisor and Manager share a password, the Operator's is empty: the first enabled level
// wins, and a disabled level's password (the empty one included) opens nothing.
TEST(Passwords, LoginLevelIsTheFirstEnabledLevelWhosePasswordMatches)
{
    CUserData ud;
    ASSERT_TRUE(ud.SetPassword(0, QStringLiteral("Adm1n")));
    ASSERT_TRUE(ud.SetPassword(1, QStringLiteral("shared")));
    // Levels 1 and 2 share a password and level 3 is left empty.
    ASSERT_TRUE(ud.SetPassword(2, QStringLiteral("shared")));
    struct {
        bool supervisor, manager, operatorOn;
        const char* typed;
        int level;
    } const cases[] = {
        {true, true, true, "Adm1n", 0},
        {false, false, false, "Adm1n", 0},  // the Administrator cannot be switched off
        {true, true, true, "adm1n", -1},
        {true, true, true, "shared", 1},
        {false, true, true, "shared", 2},
        {false, false, true, "shared", -1},
        {true, true, true, "", 3},
        {true, true, false, "", -1},
        {true, true, true, "nobody", -1},
    };
    // Each case sets the three enable flags and then asks for the level. Level 0 is tried whatever
    // the flags say, and -1 means no level matched.
    for (const auto& c : cases) {
        ud.header.supervisorEnabled = c.supervisor ? 1 : 0;
        ud.header.managerEnabled = c.manager ? 1 : 0;
        ud.header.operatorEnabled = c.operatorOn ? 1 : 0;
        EXPECT_EQ(c.level, ud.LoginLevel(QString::fromUtf8(c.typed)))
            << c.supervisor << c.manager << c.operatorOn << " '" << c.typed << "'";
    }
}

// A file written by the original program: scrambled plain text at offset 24, no tag.
TEST(Passwords, LegacyFileIsReadAndRewrittenHashed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("korvel.dat");
    UDBuilder b;
    // One user is added so the test can check that the records still load once the header is
    // rewritten.
    b.User(201, "", "Ann", "Sales");
    ASSERT_EQ(0, b.Save(path));
    QByteArray image = ReadFileBytes(path);
    // The last text is exactly 31 characters, filling its field up to the terminator. "\xe4" is a
    // single Windows-1252 byte, which must read back as "ä".
    const char* const plain[kLevelCount] = {"", "Super1", "Mgr\xe4",
                                            "0123456789012345678901234567890"};
    test::MakeLegacyImage(image, plain);
    // The plain text must be absent from the image, which shows that MakeLegacyImage stored it
    // scrambled.
    ASSERT_FALSE(image.contains("Super1"));  // scrambled
    ASSERT_TRUE(WriteFileBytes(path, image));

    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, path));
    EXPECT_EQ(1u, ud.users.size());
    EXPECT_TRUE(ud.CheckPassword(0, QString()));
    EXPECT_TRUE(ud.CheckPassword(1, QStringLiteral("Super1")));
    EXPECT_FALSE(ud.CheckPassword(1, QStringLiteral("super1")));
    EXPECT_TRUE(ud.CheckPassword(2, QString::fromUtf8("Mgrä")));
    EXPECT_TRUE(ud.CheckPassword(3, QStringLiteral("0123456789012345678901234567890")));
    const char zero[128] = {};
    // Once the passwords are loaded into hashes, the legacy field in memory is zeroed.
    EXPECT_EQ(0, std::memcmp(ud.header.legacyPassword, zero, sizeof zero));

    // Saving again writes the hashed form, so the legacy area is cleared and the tag is present.
    ASSERT_EQ(0, ud.Exchange(true, path));
    const QByteArray rewritten = ReadFileBytes(path);
    EXPECT_EQ(QByteArray(128, '\0'), rewritten.mid(kLegacyArea, 128));
    EXPECT_EQ(QByteArray("PWH1"), rewritten.mid(340, 4));
    EXPECT_FALSE(rewritten.contains("Super1"));

    CUserData again;
    ASSERT_EQ(0, again.Exchange(false, path));
    EXPECT_TRUE(again.CheckPassword(1, QStringLiteral("Super1")));
}

// Without a terminator the old field would run into the next level's bytes.
TEST(Passwords, LegacyFieldWithoutTerminatorIsCutAt31)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("korvel.dat");
    UDBuilder b;
    ASSERT_EQ(0, b.Save(path));
    QByteArray image = ReadFileBytes(path);
    const char* const plain[kLevelCount] = {"", "", "", ""};
    test::MakeLegacyImage(image, plain);
    for (int i = 0; i < 32; ++i)
        image[kLegacyArea + i] = static_cast<char>('z' ^ kPasswordScrambleKey);
    ASSERT_TRUE(WriteFileBytes(path, image));

    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, path));
    EXPECT_TRUE(ud.CheckPassword(0, QString(31, QLatin1Char('z'))));
    EXPECT_TRUE(ud.CheckPassword(1, QString()));
}

}  // namespace
}  // namespace korvel
