// The hand-over record between two instances, byte for byte, and the decoder's refusals.
#include "core/platform/hand_over_message.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Bytes in the given order, so a kind can be spelt least significant byte first, as the encoder
// writes it. Unset bytes are zero.
QByteArray KindBytes(uint8_t b0, uint8_t b1 = 0, uint8_t b2 = 0, uint8_t b3 = 0)
{
    const char bytes[] = {static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2),
                          static_cast<char>(b3)};
    return QByteArray(bytes, 4);
}

// A record as a sender would write it: four kind bytes, then the text field filled up with NULs.
QByteArray Record(const QByteArray& kind, const QByteArray& field)
{
    // The padding fills the field to kHandOverTextBytes, so the field passed in must be at most
    // that long.
    return kind + field + QByteArray(kHandOverTextBytes - field.size(), '\0');
}

TEST(HandOverMessage, TheRecordIsTheKindLittleEndianThenTheTextInAFixedField)
{
    // The text goes out as UTF-8: "a" plus the two bytes of é gives a three-byte field start.
    const QByteArray record = EncodeHandOver(kHandOverOwnStart, QString::fromUtf8("a\xc3\xa9"));
    EXPECT_EQ(Record(KindBytes(2), QByteArray("a\xc3\xa9")), record);
    // 0x107 comes out as 07 01 00 00, which shows the little-endian order. The encoder takes a
    // kind that the decoder would refuse as unknown.
    EXPECT_EQ(Record(KindBytes(0x07, 0x01), QByteArray()), EncodeHandOver(0x107, QString()));
}

TEST(HandOverMessage, DecodesGoodRecordsAndRefusesBadOnes)
{
    // unterminated fills every byte of the field, so no NUL fits. longest leaves exactly one byte
    // for the terminator.
    const QByteArray unterminated(kHandOverTextBytes, 'x');
    const QByteArray longest(kHandOverTextBytes - 1, 'y');
    // A refused record must still come back with kind 0 and an empty text, not with whatever its
    // bytes held.
    struct {
        const char* what;
        QByteArray record;
        HandOverCheck check;
        int kind;
        QString text;
    } const cases[] = {
        {"path", Record(KindBytes(1), "/home/ann/Calls/2024_03.kvl"), HandOverCheck::kOk, 1,
         QStringLiteral("/home/ann/Calls/2024_03.kvl")},
        {"empty text", Record(KindBytes(2), QByteArray()), HandOverCheck::kOk, 2, QString()},
        {"longest text", Record(KindBytes(1), longest), HandOverCheck::kOk, 1,
         QString::fromLatin1(longest)},
        {"bytes after the NUL", Record(KindBytes(1), QByteArray("ab\0junk", 7)), HandOverCheck::kOk,
         1, QStringLiteral("ab")},
        {"UTF-8", Record(KindBytes(2), "K\xc3\xa4se"), HandOverCheck::kOk, 2,
         QString::fromUtf8("K\xc3\xa4se")},
        {"nothing", QByteArray(), HandOverCheck::kWrongSize, 0, QString()},
        {"kind only", KindBytes(1), HandOverCheck::kWrongSize, 0, QString()},
        {"one byte short", Record(KindBytes(1), "a").chopped(1), HandOverCheck::kWrongSize, 0,
         QString()},
        {"one byte long", Record(KindBytes(1), "a") + '\0', HandOverCheck::kWrongSize, 0,
         QString()},
        {"unterminated", KindBytes(1) + unterminated, HandOverCheck::kUnterminated, 0, QString()},
        {"unterminated, bad kind", KindBytes(7) + unterminated, HandOverCheck::kUnterminated, 0,
         QString()},
        {"kind 0", Record(KindBytes(0), "a"), HandOverCheck::kUnknownKind, 0, QString()},
        {"kind 3", Record(KindBytes(3), "a"), HandOverCheck::kUnknownKind, 0, QString()},
        {"kind -1", Record(KindBytes(0xff, 0xff, 0xff, 0xff), "a"), HandOverCheck::kUnknownKind, 0,
         QString()},
        {"kind 1 big-endian", Record(KindBytes(0, 0, 0, 1), "a"), HandOverCheck::kUnknownKind, 0,
         QString()},
        {"kind 257", Record(KindBytes(1, 1), "a"), HandOverCheck::kUnknownKind, 0, QString()},
    };
    // The cases show the order of the checks: size first, then the terminator, then the kind. An
    // unterminated record with kind 7 therefore reports kUnterminated, not kUnknownKind.
    for (const auto& c : cases) {
        const HandOverMessage m = DecodeHandOver(c.record);
        EXPECT_EQ(c.check, m.check) << c.what;
        EXPECT_EQ(c.kind, m.kind) << c.what;
        EXPECT_EQ(c.text, m.text) << c.what;
    }
}

// The encoder cuts the text so that it fits 259 bytes plus a NUL, dropping a whole UTF-8 sequence
// rather than splitting one. For example, 300 é characters take 600 bytes; 129 of them use 258
// bytes, and a 130th would need 260.
TEST(HandOverMessage, RoundTripsAndALongTextIsCutBetweenCharacters)
{
    struct {
        QString sent;
        QString received;
    } const cases[] = {
        {QStringLiteral("from=\"previous\" report=\"summary\""),
         QStringLiteral("from=\"previous\" report=\"summary\"")},
        {QString(259, u'a'), QString(259, u'a')},
        {QString(260, u'a'), QString(259, u'a')},
        // 300 two-byte characters: the field keeps 129 of them and its terminator.
        {QString(300, QChar(0x00e9)), QString(129, QChar(0x00e9))},
        // A three-byte character that would end past byte 259 is left out whole.
        {QString(257, u'a') + QChar(0x20ac), QString(257, u'a')},
    };
    for (const auto& c : cases) {
        const QByteArray record = EncodeHandOver(kHandOverFromSecond, c.sent);
        // Whatever the text length, the record size is fixed.
        ASSERT_EQ(kHandOverRecordBytes, record.size());
        const HandOverMessage m = DecodeHandOver(record);
        ASSERT_EQ(HandOverCheck::kOk, m.check) << c.sent.size();
        EXPECT_EQ(kHandOverFromSecond, m.kind);
        EXPECT_EQ(c.received, m.text) << c.sent.size();
    }
}

}  // namespace
}  // namespace korvel
