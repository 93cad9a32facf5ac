/*
 * Checks the conversions between fixed-size single-byte text fields and QString. Every nonzero
 * byte survives a round trip, and the Windows-1252 specials become Unicode. Characters outside the
 * code page become ? or numeric references. An unterminated field is read to its end, and writes
 * are cut to the field size minus one and terminated.
 */
#include "core/platform/ansi.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

TEST(Ansi, EveryByteRoundTripsThroughQString)
{
    char all[256];
    // Fills bytes 1 to 255 and ends with a zero, so the buffer holds a single text with no early
    // terminator.
    for (int i = 1; i < 256; ++i)
        all[i - 1] = static_cast<char>(i);
    all[255] = 0;
    char back[256];
    QStringToAnsi(AnsiToQString(all, sizeof all), back, sizeof back);
    EXPECT_EQ(0, std::memcmp(all, back, sizeof all));
}

TEST(Ansi, Windows1252SpecialsMapToUnicode)
{
    const char euroAndQuotes[] = "\x80\x93\xfc";
    EXPECT_EQ(QString::fromUtf8("€“ü"), AnsiToQString(euroAndQuotes));
    char field[8];
    QStringToAnsi(QString::fromUtf8("€ü\u4e2d"), field);
    EXPECT_STREQ("\x80\xfc?", field);
}

TEST(Ansi, LongTextBecomesBytesWithUnmappableCharactersMarkedOrReferenced)
{
    const QString text = QString::fromUtf8("? €ü\u4e2d \U0001F600") + QString(3000, u'a');
    const QByteArray tail(3000, 'a');
    EXPECT_EQ(QByteArray("? \x80\xfc? ?") + tail, QStringToAnsiBytes(text, false));
    // With true, characters outside the code page become decimal references; the leading ? is kept
    // as text either way.
    EXPECT_EQ(QByteArray("? \x80\xfc&#20013; &#128512;") + tail, QStringToAnsiBytes(text, true));
}

TEST(Ansi, UnterminatedFieldReadsWholeField)
{
    const char party[10] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJ"), AnsiToQString(party, sizeof party));
}

TEST(Ansi, WritesCutAtNMinusOneAndTerminate)
{
    char field[4];
    std::memset(field, 'x', sizeof field);
    QStringToAnsi(QStringLiteral("abcdef"), field);
    EXPECT_STREQ("abc", field);

    char small[4];
    CopyAnsi(small, "123456");
    EXPECT_STREQ("123", small);
    CopyAnsi(small, "");
    EXPECT_EQ(0, small[0]);
    // Copying an empty text is expected to zero the last byte too, not only the first.
    EXPECT_EQ(0, small[3]);
    CopyAnsi(small, nullptr);
    EXPECT_EQ(0, small[0]);
}

}  // namespace
}  // namespace korvel
