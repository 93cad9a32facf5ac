/*
 * Declares the settings file's layout as packed structs, together with the flag and size constants
 * stored in them. Packing to one byte removes all alignment padding, so each struct's size and
 * field offsets are exactly those the static_asserts fix. The file is the header, then
 * kCarrierCount carrier blocks, then the record sets. The header holds an int32_t count field for
 * each set, and prefixCount holds one per carrier.
 */
#pragma once
// The records of the settings database "korvel.dat", byte for byte as they lie in the file.
// Text fields are Windows-1252, NUL-terminated; a char[N] holds at most N - 1 characters.
#include "core/format/currency_block.h"
#include "core/format/packed_date.h"

#include <cstddef>
#include <cstdint>

namespace korvel {

// This constant sizes the carrier array, each destination's rate blocks and prefixCount, so
// changing it changes all those sizes and trips the asserts below.
inline constexpr int kCarrierCount = 6;
inline constexpr int kLevelCount = 4;  // 0 Administrator, 1 Supervisor, 2 Manager, 3 Operator

inline constexpr uint32_t kUDSignature = 0x53474455;  // "UDGS"
// FillStarterSettings writes this into UDHeader::version, alongside kUDSignature in signature.
inline constexpr uint32_t kUDVersion = 0x00010001;

// Files written by the original program hold the four passwords XOR-ed with this byte.
inline constexpr uint8_t kPasswordScrambleKey = 0xA5;
// Marks a header whose passwords are stored as Argon2id hashes in passwordHash.
inline constexpr char kPasswordHashTag[4] = {'P', 'W', 'H', '1'};
// The salt and hash sizes fix UDPasswordHash at 48 bytes and the four-entry passwordHash array at
// 192.
inline constexpr int kPasswordSaltBytes = 16;
inline constexpr int kPasswordHashBytes = 32;
// 31 characters leave room for the terminator in a 32-byte field such as legacyPassword.
inline constexpr int kMaxPasswordLength = 31;

// All bits are set, so this is the largest uint32_t value.
inline constexpr uint32_t kNoExtension = 0xFFFFFFFF;
inline constexpr int kMaxContactNameList = 2000;  // beyond this no contact-name list is kept

// UDCarrier::flags
inline constexpr int32_t kCarrierSuppliedAltCurrency = 0x0001;
// These are distinct bits of UDCarrier::flags, combined with |.
inline constexpr int32_t kCarrierUseSuppliedCost = 0x0004;
inline constexpr int32_t kCarrierUseSuppliedPulses = 0x0008;
inline constexpr int32_t kCarrierStartRateForAll = 0x0100;

// UDRateBlock::flags
inline constexpr int32_t kRateAltCurrency = 0x0001;
// Both bits may be set in the same UDRateBlock::flags.
inline constexpr int32_t kRateDiscardRemainder = 0x0002;

// UDRatePeriod::flags
inline constexpr int32_t kPeriodActive = 0x8000;
inline constexpr int32_t kPeriodSomeDays = 0x0004;  // without kPeriodHolidays: weekdays only
inline constexpr int32_t kPeriodHolidays = 0x0008;
inline constexpr int32_t kPeriodWindow = 0x0010;
// Each period flag is its own bit, with kPeriodActive in bit 15, well above the low bits.
inline constexpr int32_t kPeriodCrossesMidnight = 0x0020;

// UDPrefix::flags (user-defined call types only)
inline constexpr int32_t kPrefixTreatAsLocal = 0x0001;
// Both bits may be set on one prefix.
inline constexpr int32_t kPrefixFree = 0x0002;

#pragma pack(push, 1)

// Holds one salt and hash pair per access level, in 48 bytes with no padding.
struct UDPasswordHash {
    uint8_t salt[kPasswordSaltBytes];
    uint8_t hash[kPasswordHashBytes];  // all zero together with the salt: the empty password
};

// The struct is 1024 bytes. The reserved arrays fill the gaps so every later field keeps its fixed
// offset and the struct ends exactly at 1024.
struct UDHeader {
    uint32_t signature;
    uint32_t version;
    // These switches are int32_t rather than bool, keeping the 4-byte slots at offsets 8 to 20.
    int32_t loginRequired;
    int32_t supervisorEnabled;
    int32_t managerEnabled;
    int32_t operatorEnabled;
    char legacyPassword[kLevelCount][32];  // zero in memory and in files we write
    int32_t weeklyHoliday[7];              // Monday first
    // Eight bytes bring exchangeRate to offset 188, a double at an offset that is not a multiple
    // of 8, which only packing allows.
    uint8_t reserved1[8];
    double exchangeRate;  // main-currency amount for one unit of the alternative currency
    int32_t roundCost;
    int32_t overrideLocale;
    // Each UDCurrency takes 64 bytes, as the offsets 204, 268 and 332 show.
    UDCurrency mainCurrency;
    UDCurrency altCurrency;
    int32_t useRateHistory;
    int32_t linkAccToProjects;
    // Four chars with no terminator, the same size as kPasswordHashTag.
    char passwordTag[4];
    UDPasswordHash passwordHash[kLevelCount];
    // Fills from offset 536 up to the counts at 880.
    uint8_t reserved2[344];
    int32_t destinationCount;
    int32_t userCount;
    int32_t trunkCount;
    int32_t contactCount;
    int32_t holidayCount;
    // One count per carrier, 24 bytes from 900 to 924.
    int32_t prefixCount[kCarrierCount];
    int32_t rateHistoryCount;
    int32_t projectCount;
    // 932 plus 92 ends the header at 1024.
    uint8_t reserved3[92];
};

// The struct is twenty bytes packed. Unpacked, the double's 8-byte alignment would add four bytes
// of tail padding, making 24 and moving every period in UDRateBlock.
struct UDRatePeriod {
    double rate;   // amount per unit
    int32_t unit;  // seconds per unit
    // Start and end of the period's time of day, one byte each, at offsets 12 to 15.
    uint8_t fromHour;
    uint8_t fromMinute;
    uint8_t toHour;
    uint8_t toMinute;
    int32_t flags;
};

// The block is 128 bytes. initialCharge sits at 12, where natural alignment would have put it at
// 16.
struct UDRateBlock {
    double minCost;
    int32_t minDuration;
    double initialCharge;
    int32_t initialTime;
    int32_t flags;
    // Four periods of 20 bytes fill offsets 28 to 108.
    UDRatePeriod period[4];
    int32_t roundTo;
    uint8_t reserved[16];
};

// The carrier is 384 bytes and holds two full rate blocks, at 84 and 212.
struct UDCarrier {
    char name[64];
    uint8_t reserved1[4];
    int32_t grace[3];  // local, long distance, international
    int32_t graceIncoming;
    UDRateBlock localRate;
    UDRateBlock incomingRate;
    int32_t flags;
    double pulseValue;
    int32_t costModifier;  // percent; a stored 0 is read as 100
    int32_t graceUserDefined;
    uint8_t reserved2[24];
};

// The struct is 1024 bytes. The six rate blocks, one per carrier, fill 160 to 928, and the
// destination SortRecordSet picks one of them by its carrier argument.
struct UDDestination {
    char code[32];
    char country[64];
    char city[64];
    UDRateBlock rate[kCarrierCount];
    uint8_t reserved[96];
};

// 192 bytes.
struct UDUser {
    uint32_t extension;  // kNoExtension: none
    char accountCode[16];
    char name[64];
    char department[64];
    int32_t costModifier;
    uint8_t reserved[40];
};

struct UDTrunk {
    uint32_t trunk;
    int32_t carrier;
    char group[64];
    uint8_t reserved[24];
};

// The struct is 128 bytes. number is 32 bytes, the size of ContactKey, so ContactIndex copies a
// terminated number into a single key.
struct UDContact {
    char number[32];  // "*" matches any one digit
    char name[64];
    uint8_t mark;  // used only while the contacts page deletes in bulk
    uint8_t reserved[31];
};

using UDHoliday = PackedDate;  // year 0: every year

// The struct is 32 bytes; rate follows the 4-byte PackedDate at offset 4.
struct UDExchangeRate {
    PackedDate date;  // valid from this day on
    double rate;
    uint8_t reserved[20];
};

// The struct is 96 bytes; prefix and intlCode are 32 bytes each.
struct UDPrefix {
    int32_t callType;  // 0 local, 1 long distance, 2 international, 3..6 user-defined 1..4
    char prefix[32];   // "*" matches any one digit
    char intlCode[32];
    int32_t changeCarrierTo;  // 0 none, n: carrier n - 1
    int32_t flags;
    uint8_t reserved[20];
};

// 128 bytes.
struct UDProject {
    char accountCode[16];
    char name[64];
    uint8_t reserved[48];
};

#pragma pack(pop)

// Each assertion stops the build if a size or offset moves. A field added to any struct therefore
// has to come out of a reserved array to keep the file layout.
static_assert(sizeof(UDPasswordHash) == 48);
static_assert(offsetof(UDPasswordHash, salt) == 0);
static_assert(offsetof(UDPasswordHash, hash) == 16);

static_assert(sizeof(UDHeader) == 1024);
static_assert(offsetof(UDHeader, signature) == 0);
static_assert(offsetof(UDHeader, version) == 4);
static_assert(offsetof(UDHeader, loginRequired) == 8);
static_assert(offsetof(UDHeader, supervisorEnabled) == 12);
static_assert(offsetof(UDHeader, managerEnabled) == 16);
static_assert(offsetof(UDHeader, operatorEnabled) == 20);
static_assert(offsetof(UDHeader, legacyPassword) == 24);
static_assert(offsetof(UDHeader, weeklyHoliday) == 152);
static_assert(offsetof(UDHeader, reserved1) == 180);
static_assert(offsetof(UDHeader, exchangeRate) == 188);
static_assert(offsetof(UDHeader, roundCost) == 196);
static_assert(offsetof(UDHeader, overrideLocale) == 200);
static_assert(offsetof(UDHeader, mainCurrency) == 204);
static_assert(offsetof(UDHeader, altCurrency) == 268);
static_assert(offsetof(UDHeader, useRateHistory) == 332);
static_assert(offsetof(UDHeader, linkAccToProjects) == 336);
static_assert(offsetof(UDHeader, passwordTag) == 340);
static_assert(offsetof(UDHeader, passwordHash) == 344);
static_assert(offsetof(UDHeader, reserved2) == 536);
static_assert(offsetof(UDHeader, destinationCount) == 880);
static_assert(offsetof(UDHeader, userCount) == 884);
static_assert(offsetof(UDHeader, trunkCount) == 888);
static_assert(offsetof(UDHeader, contactCount) == 892);
static_assert(offsetof(UDHeader, holidayCount) == 896);
static_assert(offsetof(UDHeader, prefixCount) == 900);
static_assert(offsetof(UDHeader, rateHistoryCount) == 924);
static_assert(offsetof(UDHeader, projectCount) == 928);
static_assert(offsetof(UDHeader, reserved3) == 932);

static_assert(sizeof(UDRatePeriod) == 20);
static_assert(offsetof(UDRatePeriod, rate) == 0);
static_assert(offsetof(UDRatePeriod, unit) == 8);
static_assert(offsetof(UDRatePeriod, fromHour) == 12);
static_assert(offsetof(UDRatePeriod, fromMinute) == 13);
static_assert(offsetof(UDRatePeriod, toHour) == 14);
static_assert(offsetof(UDRatePeriod, toMinute) == 15);
static_assert(offsetof(UDRatePeriod, flags) == 16);

static_assert(sizeof(UDRateBlock) == 128);
static_assert(offsetof(UDRateBlock, minCost) == 0);
static_assert(offsetof(UDRateBlock, minDuration) == 8);
static_assert(offsetof(UDRateBlock, initialCharge) == 12);
static_assert(offsetof(UDRateBlock, initialTime) == 20);
static_assert(offsetof(UDRateBlock, flags) == 24);
static_assert(offsetof(UDRateBlock, period) == 28);
static_assert(offsetof(UDRateBlock, roundTo) == 108);
static_assert(offsetof(UDRateBlock, reserved) == 112);

static_assert(sizeof(UDCarrier) == 384);
static_assert(offsetof(UDCarrier, name) == 0);
static_assert(offsetof(UDCarrier, reserved1) == 64);
static_assert(offsetof(UDCarrier, grace) == 68);
static_assert(offsetof(UDCarrier, graceIncoming) == 80);
static_assert(offsetof(UDCarrier, localRate) == 84);
static_assert(offsetof(UDCarrier, incomingRate) == 212);
static_assert(offsetof(UDCarrier, flags) == 340);
static_assert(offsetof(UDCarrier, pulseValue) == 344);
static_assert(offsetof(UDCarrier, costModifier) == 352);
static_assert(offsetof(UDCarrier, graceUserDefined) == 356);
static_assert(offsetof(UDCarrier, reserved2) == 360);

static_assert(sizeof(UDDestination) == 1024);
static_assert(offsetof(UDDestination, code) == 0);
static_assert(offsetof(UDDestination, country) == 32);
static_assert(offsetof(UDDestination, city) == 96);
static_assert(offsetof(UDDestination, rate) == 160);
static_assert(offsetof(UDDestination, reserved) == 928);

static_assert(sizeof(UDUser) == 192);
static_assert(offsetof(UDUser, extension) == 0);
static_assert(offsetof(UDUser, accountCode) == 4);
static_assert(offsetof(UDUser, name) == 20);
static_assert(offsetof(UDUser, department) == 84);
static_assert(offsetof(UDUser, costModifier) == 148);
static_assert(offsetof(UDUser, reserved) == 152);

static_assert(sizeof(UDTrunk) == 96);
static_assert(offsetof(UDTrunk, trunk) == 0);
static_assert(offsetof(UDTrunk, carrier) == 4);
static_assert(offsetof(UDTrunk, group) == 8);
static_assert(offsetof(UDTrunk, reserved) == 72);

static_assert(sizeof(UDContact) == 128);
static_assert(offsetof(UDContact, number) == 0);
static_assert(offsetof(UDContact, name) == 32);
static_assert(offsetof(UDContact, mark) == 96);
static_assert(offsetof(UDContact, reserved) == 97);

// PackedDate must stay 4 bytes, since holidays are stored as bare dates.
static_assert(sizeof(UDHoliday) == 4);

static_assert(sizeof(UDExchangeRate) == 32);
static_assert(offsetof(UDExchangeRate, date) == 0);
static_assert(offsetof(UDExchangeRate, rate) == 4);
static_assert(offsetof(UDExchangeRate, reserved) == 12);

static_assert(sizeof(UDPrefix) == 96);
static_assert(offsetof(UDPrefix, callType) == 0);
static_assert(offsetof(UDPrefix, prefix) == 4);
static_assert(offsetof(UDPrefix, intlCode) == 36);
static_assert(offsetof(UDPrefix, changeCarrierTo) == 68);
static_assert(offsetof(UDPrefix, flags) == 72);
static_assert(offsetof(UDPrefix, reserved) == 76);

static_assert(sizeof(UDProject) == 128);
static_assert(offsetof(UDProject, accountCode) == 0);
static_assert(offsetof(UDProject, name) == 16);
static_assert(offsetof(UDProject, reserved) == 80);

// Container layout: the header, the six carriers, then the record sets.
inline constexpr std::size_t kUDCarrierBlockOffset = sizeof(UDHeader);
// The header plus six carriers come to 1024 + 6 × 384 = 3328 bytes before the first record set.
inline constexpr std::size_t kUDFixedPartSize =
    sizeof(UDHeader) + kCarrierCount * sizeof(UDCarrier);
static_assert(kUDFixedPartSize == 3328);

}  // namespace korvel
