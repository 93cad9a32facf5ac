// The 64-byte call file record and its conversion to and from the in-memory call.
#include "core/calls/call_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace korvel {
namespace {

// Digits as the collector packs them: the first in the low nibble.
void Pack(uint8_t* out, std::size_t bytes, const std::vector<uint8_t>& nibbles)
{
    // Zero first, so unused nibbles, including the high half of an odd last byte, stay zero.
    std::memset(out, 0, bytes);
    // Even positions go to the low nibble and odd ones to the high nibble; {7, 0, 1} gives bytes
    // 0x07, 0x01.
    for (std::size_t i = 0; i < nibbles.size(); ++i)
        out[i / 2] |= static_cast<uint8_t>(i % 2 == 0 ? nibbles[i] : nibbles[i] << 4);
}

// Sets every field that decoding copies, so decode and round-trip tests start from a known record.
CallFileRecord SampleRecord()
{
    CallFileRecord r{};
    r.trunk = 12;
    r.extension = 201;
    r.duration = 125;
    r.dialedCount = 5;
    r.accountCount = 3;
    r.disposition[0] = 'N';
    r.disposition[1] = 'A';
    // Five nibbles with a count of 5 decode to "00493".
    Pack(r.dialedDigits, sizeof r.dialedDigits, {0, 0, 4, 9, 3});
    Pack(r.accountDigits, sizeof r.accountDigits, {7, 0, 1});
    r.start = PackedDateTime{PackedDate{2024, 3, 15}, 9, 41};
    r.direction = 1;
    r.meteringPulses = 17;
    r.suppliedCost = 1.25f;
    r.ringTime = 8;
    std::memcpy(r.partyName, "Ann", 3);
    return r;
}

TEST(CallRecord, DecodeCopiesEveryFieldAndZeroesDerivedOnes)
{
    CallRecord call;
    // Filling with 0x5A makes any byte that decoding fails to write show up as a mismatch. The
    // fields that rating derives must come out zero.
    std::memset(&call, 0x5A, sizeof call);
    DecodeCallRecord(SampleRecord(), call);
    EXPECT_EQ(12u, call.trunk);
    EXPECT_EQ(201u, call.extension);
    EXPECT_EQ(125, call.duration);
    EXPECT_STREQ("00493", call.dialedNumber);
    EXPECT_STREQ("701", call.accountCode);
    EXPECT_EQ('N', call.disposition[0]);
    EXPECT_EQ('A', call.disposition[1]);
    EXPECT_EQ(2024, call.start.date.year);
    EXPECT_EQ(3, call.start.date.month);
    EXPECT_EQ(15, call.start.date.day);
    EXPECT_EQ(9, call.start.hour);
    EXPECT_EQ(41, call.start.minute);
    EXPECT_EQ(1u, call.direction);
    EXPECT_EQ(17u, call.meteringPulses);
    EXPECT_EQ(1.25, call.suppliedCost);
    EXPECT_EQ(8u, call.ringTime);
    EXPECT_STREQ("Ann", call.partyName);
    EXPECT_EQ(0, call.callType);
    EXPECT_EQ(0.0, call.cost);
    EXPECT_EQ(0, call.employee);
    EXPECT_EQ(0, call.trunkIndex);
    EXPECT_EQ(0, call.destination);
    EXPECT_EQ(0, call.contact);
    EXPECT_EQ(0, call.carrier);
    EXPECT_EQ(0, call.department);
    EXPECT_EQ(0, call.project);
    EXPECT_EQ(0u, call.isLocal);
    EXPECT_EQ(0u, call.isFree);
    // Whatever the memory held before, every byte of the call comes out the same.
    CallRecord clean;
    std::memset(&clean, 0, sizeof clean);
    DecodeCallRecord(SampleRecord(), clean);
    // Comparing with a decode into zeroed memory shows that padding and every other byte are
    // written too.
    EXPECT_EQ(0, std::memcmp(&clean, &call, sizeof call));
}

TEST(CallRecord, DigitCountsAreLimited)
{
    // The dialed count is masked with 0x3F and then capped at 30: 0x7F gives 63 and then 30, 0xC5
    // gives 5, and 31 gives 30. The account count is capped at 10, so 12 and 255 both give 10.
    struct {
        uint8_t dialedCount;
        uint8_t accountCount;
        std::size_t dialedLength;
        std::size_t accountLength;
    } const cases[] = {
        {0x7F, 12, 30, 10}, {0xFF, 255, 30, 10}, {0xC5, 10, 5, 10}, {31, 0, 30, 0}, {0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        CallFileRecord r{};
        // 0x21 packs 1 in the low nibble and 2 in the high, so any decoded number longer than one
        // digit starts "12".
        std::memset(r.dialedDigits, 0x21, sizeof r.dialedDigits);
        std::memset(r.accountDigits, 0x43, sizeof r.accountDigits);
        r.dialedCount = c.dialedCount;
        r.accountCount = c.accountCount;
        CallRecord call;
        DecodeCallRecord(r, call);
        EXPECT_EQ(c.dialedLength, std::strlen(call.dialedNumber)) << int(c.dialedCount);
        EXPECT_EQ(c.accountLength, std::strlen(call.accountCode)) << int(c.accountCount);
        if (c.dialedLength > 1) {
            EXPECT_EQ(0, std::strncmp(call.dialedNumber, "12", 2));
        }
    }
}

// Random records, against the digits read nibble by nibble; whatever the memory held before,
// every byte of the decoded call is the same.
TEST(CallRecord, RandomRecordsDecodeDigitByDigit)
{
    // A fixed seed makes every run decode the same records.
    std::mt19937 random(5);
    for (int n = 0; n < 100000; ++n) {
        CallFileRecord r;
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (std::size_t i = 0; i < sizeof r; ++i)
            bytes[i] = static_cast<unsigned char>(random());
        CallRecord dirty;
        std::memset(&dirty, 0xA5, sizeof dirty);
        DecodeCallRecord(r, dirty);
        CallRecord clean;
        std::memset(&clean, 0, sizeof clean);
        DecodeCallRecord(r, clean);
        ASSERT_EQ(0, std::memcmp(&clean, &dirty, sizeof clean));

        // Rebuilds the expected text from scratch. Digit i is '0' plus the low nibble of byte i/2
        // when i is even, and plus the high nibble when i is odd. Every byte past the count, up to
        // the field's full size, must be zero.
        auto expect = [](const uint8_t* packed, int count, const char* text, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i) {
                char want = 0;
                if (static_cast<int>(i) < count)
                    want =
                        static_cast<char>('0' + ((packed[i / 2] >> (i % 2 == 0 ? 0 : 4)) & 0x0F));
                if (text[i] != want)
                    return false;
            }
            return true;
        };
        // The same limits DigitCountsAreLimited checks: the dialed count masked to six bits and
        // capped, the account count capped.
        const int dialed = std::min(r.dialedCount & 0x3F, kMaxDialedDigits);
        const int account = std::min<int>(r.accountCount, kMaxAccountDigits);
        ASSERT_TRUE(expect(r.dialedDigits, dialed, clean.dialedNumber, sizeof clean.dialedNumber))
            << n;
        ASSERT_TRUE(expect(r.accountDigits, account, clean.accountCode, sizeof clean.accountCode))
            << n;
    }
}

TEST(CallRecord, NibblesAboveNineDecodeToPunctuationAndEncodeSkipsThem)
{
    CallFileRecord r{};
    r.dialedCount = 4;
    // Nibbles 10 and 15 decode as '0' + 10 = ':' and '0' + 15 = '?'.
    Pack(r.dialedDigits, sizeof r.dialedDigits, {1, 10, 15, 2});
    CallRecord call;
    DecodeCallRecord(r, call);
    EXPECT_STREQ("1:?2", call.dialedNumber);

    CallFileRecord back;
    // Encoding keeps only the digits 0 to 9, so two remain, packed as 0x21: 1 low, 2 high.
    EncodeCallRecord(call, back);
    EXPECT_EQ(2, back.dialedCount);
    EXPECT_EQ(0x21, back.dialedDigits[0]);
}

TEST(CallRecord, TheShownNumberPutsTheDashesOfRatingIn)
{
    // Bit k of the mask puts a dash after the first k digits. Bits 1 and 3 turn "0301234567" into
    // "0-30-1234567". When dashes push the text past 31 characters, the last digits are dropped.
    const struct {
        const char* dialed;
        uint32_t dashes;
        const char* shown;
    } cases[] = {
        {"0301234567", 0, "0301234567"},
        {"0301234567", (1u << 1) | (1u << 3), "0-30-1234567"},
        {"12125551234", (1u << 1) | (1u << 4), "1-212-5551234"},
        {"", 0, ""},
        // Never longer than the 31 characters of the field.
        {"123456789012345678901234567890", 1u << 2, "12-3456789012345678901234567890"},
        {"123456789012345678901234567890", (1u << 2) | (1u << 5),
         "12-345-678901234567890123456789"},
    };
    for (const auto& c : cases) {
        CallRecord call{};
        std::strcpy(call.dialedNumber, c.dialed);
        call.dialedDashes = c.dashes;
        char shown[32];
        // Filled with 'x' so the check below can prove every byte after the text is zeroed.
        std::memset(shown, 'x', sizeof shown);
        ShownDialedNumber(call, shown);
        EXPECT_STREQ(c.shown, shown) << c.dialed;
        for (std::size_t i = std::strlen(shown); i < sizeof shown; ++i)
            ASSERT_EQ(0, shown[i]) << c.dialed << ": not zero-padded";
    }
}

TEST(CallRecord, FullPartyNameIsTerminatedInMemory)
{
    CallFileRecord r = SampleRecord();
    // The ten-byte field is full and has no terminator in the file. In memory it is still
    // terminated, and encoding writes back exactly those ten bytes.
    std::memcpy(r.partyName, "ABCDEFGHIJ", 10);
    CallRecord call;
    DecodeCallRecord(r, call);
    EXPECT_STREQ("ABCDEFGHIJ", call.partyName);

    CallFileRecord back;
    EncodeCallRecord(call, back);
    EXPECT_EQ(0, std::memcmp(back.partyName, "ABCDEFGHIJ", 10));
}

TEST(CallRecord, EncodeRoundTripsADecodedRecordByteForByte)
{
    const CallFileRecord original = SampleRecord();
    CallRecord call;
    DecodeCallRecord(original, call);
    CallFileRecord back;
    // Pre-filling with 0x77 shows that encoding writes every byte, so the result equals the
    // original record.
    std::memset(&back, 0x77, sizeof back);
    EncodeCallRecord(call, back);
    EXPECT_EQ(0, std::memcmp(&original, &back, sizeof back));
}

TEST(CallRecord, DashedNumberEncodesToItsDigits)
{
    CallRecord call;
    DecodeCallRecord(SampleRecord(), call);
    // Dashes are dropped when encoding. Cost and employee are not stored in the file record, so
    // they decode back as zero.
    std::strcpy(call.dialedNumber, "00-49-3");
    call.cost = 9.5;
    call.employee = 4;
    CallFileRecord file;
    EncodeCallRecord(call, file);
    CallRecord again;
    DecodeCallRecord(file, again);
    EXPECT_STREQ("00493", again.dialedNumber);
    EXPECT_EQ(0.0, again.cost);
    EXPECT_EQ(0, again.employee);
}

TEST(CallRecord, EncodeNarrowsAndLimits)
{
    CallRecord call{};
    // 31 characters with two dashes leave 29 digits; the 12-digit account code is cut to 10.
    std::strcpy(call.dialedNumber, "1234567890-1234567890-123456789");
    std::strcpy(call.accountCode, "123456789012");
    // Narrowed to 16 bits: 0x10005 is stored as 5, and 70000 keeps only its low 16 bits.
    call.meteringPulses = 0x10005;
    call.ringTime = 70000;
    call.suppliedCost = 0.1;
    call.direction = 1;
    CallFileRecord file;
    EncodeCallRecord(call, file);
    EXPECT_EQ(29, file.dialedCount);  // the field holds 31 characters: 29 digits, 2 dashes
    EXPECT_EQ(10, file.accountCount);
    EXPECT_EQ(5, file.meteringPulses);
    EXPECT_EQ(70000 & 0xFFFF, file.ringTime);
    EXPECT_EQ(0.1f, file.suppliedCost);
    EXPECT_EQ(1, file.direction);
    EXPECT_EQ(0, file.reserved[0] | file.reserved[1] | file.reserved[2]);

    // With no dashes, 31 digits exceed the 30-digit field and the last one is dropped.
    std::strcpy(call.dialedNumber, "1234567890123456789012345678901");  // 31 digits
    EncodeCallRecord(call, file);
    EXPECT_EQ(30, file.dialedCount);
    CallRecord back;
    DecodeCallRecord(file, back);
    EXPECT_STREQ("123456789012345678901234567890", back.dialedNumber);
    EXPECT_STREQ("1234567890", back.accountCode);
}

}  // namespace
}  // namespace korvel
