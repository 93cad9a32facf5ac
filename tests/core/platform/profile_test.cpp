/*
 * Tests Profile, the ini reader and writer. It compares section and key names without regard to
 * case and parses integers like atoi. When it writes, it keeps the file's other lines, comments
 * and order, and it flattens line breaks inside values. It tolerates arbitrary bytes and refuses
 * files larger than kMaxProfileBytes. Failed saves go to a notifier, reported once until a save
 * succeeds. ProfileUpdate holds writes in memory until its scope ends.
 */
#include "core/platform/profile.h"
#include "support/recording_notifier.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

// Write overwrites korvel.ini in the temporary folder. Read returns the raw bytes, so a test can
// compare the exact file, including its line endings.
class ProfileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("korvel.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QByteArray Read(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir dir_;
};

TEST_F(ProfileTest, IntegerReadsFollowThePrivateProfileRules)
{
    // Read like atoi: leading blanks and a sign are allowed and trailing junk is ignored. No
    // digits or an empty value gives the default 99. 2147483648, one past INT_MAX, comes back as
    // INT_MIN rather than being clamped.
    const QString path = Write("[Prefs]\nA=42\nB=-7xyz\nC=abc\nD=\nE= +12 \nF=2147483648\n");
    const Profile p(path);
    struct Case {
        const char* key;
        int expected;
    } cases[] = {
        {"A", 42},       {"B", -7}, {"C", 99}, {"D", 99}, {"E", 12}, {"F", -2147483647 - 1},
        {"missing", 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, p.GetInt(QStringLiteral("Prefs"), QString::fromLatin1(c.key), 99))
            << c.key;
}

TEST_F(ProfileTest, NamesCompareWithoutRegardToCase)
{
    const Profile p(Write("[Layout]\nMaximize=0\n"));
    // The section is found whatever the case, but key x is missing, so the default is returned.
    EXPECT_EQ(0, p.GetInt(QStringLiteral("LAYOUT"), QStringLiteral("maximize"), 1));
    EXPECT_EQ(QStringLiteral("dflt"),
              p.GetString(QStringLiteral("layout"), QStringLiteral("x"), QStringLiteral("dflt")));
}

TEST_F(ProfileTest, ValuesRoundTripVerbatim)
{
    const QString path = dir_.filePath(QStringLiteral("new.ini"));
    {
        Profile p(path);
        // The backslashes are literal. Quotes, ";" and "=" inside a value are stored and read back
        // unescaped, and a ";" in the middle of a value does not start a comment.
        ASSERT_TRUE(p.WriteString(QStringLiteral("Calls"), QStringLiteral("Last"),
                                  QStringLiteral("C:\\Calls\\2003_01.kvl")));
        ASSERT_TRUE(p.WriteString(QStringLiteral("Calls"), QStringLiteral("Esc"),
                                  QStringLiteral("a\\nb \"q\" ;x=y")));
    }
    const Profile again(path);
    EXPECT_EQ(QStringLiteral("C:\\Calls\\2003_01.kvl"),
              again.GetString(QStringLiteral("calls"), QStringLiteral("last")));
    EXPECT_EQ(QStringLiteral("a\\nb \"q\" ;x=y"),
              again.GetString(QStringLiteral("Calls"), QStringLiteral("Esc")));
}

TEST_F(ProfileTest, LineBreaksInAValueCannotAddKeys)
{
    const QString path = Write("");
    Profile p(path);
    // Each newline is stored as a space, so "[Debug]" and "Log=1" stay inside K's value and never
    // become a section and key of their own.
    p.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v\n[Debug]\nLog=1"));
    const Profile again(path);
    EXPECT_EQ(0, again.GetInt(QStringLiteral("Debug"), QStringLiteral("Log"), 0));
    EXPECT_EQ(QStringLiteral("v [Debug] Log=1"),
              again.GetString(QStringLiteral("S"), QStringLiteral("K")));
}

TEST_F(ProfileTest, WritingKeepsLinesCommentsAndOrder)
{
    const QString path = Write("; top comment\r\n[One]\r\nA=1\r\n; keep me\r\nB=2\r\n\r\n"
                               "[Two]\r\nC=3\r\n");
    Profile p(path);
    ASSERT_TRUE(p.WriteInt(QStringLiteral("one"), QStringLiteral("b"), 20));
    ASSERT_TRUE(p.WriteInt(QStringLiteral("One"), QStringLiteral("New"), 5));
    ASSERT_TRUE(p.WriteString(QStringLiteral("Three"), QStringLiteral("D"), QStringLiteral("x")));
    // The rewrite uses LF throughout. b=20 replaces B in place with the caller's spelling of the
    // key. New is added at the end of [One], before its blank line, and the unknown [Three] is
    // added at the end of the file.
    EXPECT_EQ(QByteArray("; top comment\n[One]\nA=1\n; keep me\nb=20\nNew=5\n\n[Two]\nC=3\n"
                         "[Three]\nD=x\n"),
              Read(path));
}

TEST_F(ProfileTest, RemovesKeysAndSections)
{
    const QString path = Write("[A]\nx=1\ny=2\n[B]\nz=3\n");
    Profile p(path);
    ASSERT_TRUE(p.RemoveKey(QStringLiteral("a"), QStringLiteral("X")));
    ASSERT_TRUE(p.RemoveSection(QStringLiteral("b")));
    // RemoveSection removes [B] together with its keys, and Keys then lists only what is left in
    // A.
    EXPECT_EQ(QByteArray("[A]\ny=2\n"), Read(path));
    EXPECT_EQ(QStringList{QStringLiteral("y")}, p.Keys(QStringLiteral("A")));
}

TEST_F(ProfileTest, FirstOfDuplicateSectionsAndKeysWins)
{
    // The first k of the first [S] is returned. The later key and the second section with the same
    // name are never reached.
    const Profile p(Write("[S]\nk=first\nk=second\n[S]\nk=third\n"));
    EXPECT_EQ(QStringLiteral("first"), p.GetString(QStringLiteral("S"), QStringLiteral("k")));
}

TEST_F(ProfileTest, AnyBytesReadWithoutHarm)
{
    QByteArray junk;
    // 70000 bytes from a simple multiplicative sequence, longer than any 16-bit size. Whatever
    // they hold, they must load without giving [S] a k.
    for (int i = 0; i < 70000; ++i)
        junk.append(static_cast<char>((i * 7919) & 0xFF));
    // A value as long as a profile may be (a larger profile is not read at all).
    const QByteArray huge(kMaxProfileBytes - 16, 'x');
    // What "k" of "[S]" reads as: its number (-7 when none), its text's length and the keys.
    struct Case {
        QByteArray bytes;
        int number;
        qsizetype length;
        QStringList keys;
    };
    const QStringList justK{QStringLiteral("k")};
    // The cases are: an unclosed "[S", an empty key, an empty section name and a stray "]", which
    // yield no k under [S]; and NUL bytes after "[S]", which likewise leave no keys.
    const Case cases[] = {
        {junk, -7, 0, {}},
        {"[S]\nk=" + huge, -7, huge.size(), justK},
        {"[S]\nk=5", 5, 1, justK},  // no trailing newline
        {"[S\nk=1\n=2\n[]\n]\n", -7, 0, {}},
        {QByteArray("\0\0[S]\0\nk=\0\n", 12), -7, 0, {}},
    };
    for (const Case& c : cases) {
        const Profile p(Write(c.bytes));
        const std::string where = c.bytes.left(16).toHex().toStdString();
        EXPECT_EQ(c.number, p.GetInt(QStringLiteral("S"), QStringLiteral("k"), -7)) << where;
        EXPECT_EQ(c.length, p.GetString(QStringLiteral("S"), QStringLiteral("k")).size()) << where;
        EXPECT_EQ(c.keys, p.Keys(QStringLiteral("S"))) << where;
    }
    // EXPECT_TRUE with == is used so that a failure does not print the whole long value.
    const Profile big(Write("[S]\nk=" + huge));
    EXPECT_TRUE(QString::fromLatin1(huge) ==
                big.GetString(QStringLiteral("S"), QStringLiteral("k")));
    // CRLF line endings with no final newline still read as k=5.
    EXPECT_EQ(5, Profile(Write("[S]\r\nk=5")).GetInt(QStringLiteral("S"), QStringLiteral("k"), 0));
}

TEST_F(ProfileTest, MissingFileIsEmptyAndUnwritableFails)
{
    // Its folder does not exist, so reads give the defaults and writes return false.
    Profile p(dir_.filePath(QStringLiteral("no/such/dir/korvel.ini")));
    EXPECT_EQ(3, p.GetInt(QStringLiteral("S"), QStringLiteral("k"), 3));
    EXPECT_FALSE(p.WriteInt(QStringLiteral("S"), QStringLiteral("k"), 1));
}

// A full disk gives one message, not one per setting; the next failure after a good save
// gives the next one.
TEST_F(ProfileTest, FailedSavesAreShownOnceUntilOneSucceeds)
{
    const QString folder = dir_.filePath(QStringLiteral("later"));
    Profile p(folder + QStringLiteral("/korvel.ini"));
    test::RecordingNotifier notifier;
    // The id given here comes back unchanged on the message, whose one argument is the native form
    // of the profile path.
    p.ReportFailuresTo(&notifier, 25172);
    EXPECT_FALSE(p.WriteInt(QStringLiteral("S"), QStringLiteral("a"), 1));
    EXPECT_FALSE(p.WriteInt(QStringLiteral("S"), QStringLiteral("b"), 2));
    ASSERT_EQ(1u, notifier.messages.size());
    EXPECT_EQ(25172, notifier.messages[0].id);
    EXPECT_EQ(QStringList{QDir::toNativeSeparators(p.Path())}, notifier.messages[0].args);

    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(p.WriteInt(QStringLiteral("S"), QStringLiteral("c"), 3));
    // Taking the folder away again makes the next write fail. That failure is reported, because
    // the save before it succeeded.
    ASSERT_TRUE(QFile::remove(p.Path()) && QDir().rmdir(folder));
    EXPECT_FALSE(p.WriteInt(QStringLiteral("S"), QStringLiteral("d"), 4));
    EXPECT_EQ(2u, notifier.messages.size());

    // With no notifier, failures still return false but are no longer reported.
    p.ReportFailuresTo(nullptr, 0);
    EXPECT_FALSE(p.WriteInt(QStringLiteral("S"), QStringLiteral("e"), 5));
    EXPECT_EQ(2u, notifier.messages.size());
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// While update lives, writes are kept in memory and can be read through p, and the file does not
// exist yet. It appears only after the scope ends.
TEST(ProfileUpdateTest, WritesOfAScopeReachTheFileOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvel.ini"));
    Profile p(path);
    {
        ProfileUpdate update(p);
        p.WriteInt(QStringLiteral("S"), QStringLiteral("a"), 1);
        p.WriteInt(QStringLiteral("S"), QStringLiteral("b"), 2);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(2, p.GetInt(QStringLiteral("S"), QStringLiteral("b"), 0));
    }
    EXPECT_EQ(2, Profile(path).GetInt(QStringLiteral("S"), QStringLiteral("b"), 0));
}

}  // namespace
}  // namespace korvel
