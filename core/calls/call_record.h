#pragma once
// A call as the collector stores it (CallFileRecord, 64 bytes) and as the program rates and
// shows it (CallRecord, memory only), and the conversion between the two.
#include "core/format/packed_date.h"

#include <cstddef>
#include <cstdint>

namespace korvel {

inline constexpr int kMaxDialedDigits = 30;
inline constexpr int kMaxAccountDigits = 10;
inline constexpr int kPartyNameBytes = 10;

enum CallDirection : uint32_t {
    kOutgoing = 0,
    kIncoming = 1
};

#pragma pack(push, 1)
struct CallFileRecord {
    uint32_t trunk;
    uint32_t extension;   // 0xFFFFFFFF: none
    uint32_t duration;    // seconds
    uint8_t dialedCount;  // bits 0-5
    uint8_t accountCount;
    char disposition[2];
    uint8_t dialedDigits[15];  // two digits a byte, the first in the low nibble
    uint8_t accountDigits[5];
    PackedDateTime start;
    uint8_t direction;
    uint8_t reserved[3];
    uint16_t meteringPulses;
    float suppliedCost;
    uint16_t ringTime;                // seconds
    char partyName[kPartyNameBytes];  // NUL-padded, unterminated when full
};
#pragma pack(pop)

static_assert(sizeof(float) == 4);
static_assert(sizeof(CallFileRecord) == 64);
static_assert(offsetof(CallFileRecord, trunk) == 0);
static_assert(offsetof(CallFileRecord, extension) == 4);
static_assert(offsetof(CallFileRecord, duration) == 8);
static_assert(offsetof(CallFileRecord, dialedCount) == 12);
static_assert(offsetof(CallFileRecord, accountCount) == 13);
static_assert(offsetof(CallFileRecord, disposition) == 14);
static_assert(offsetof(CallFileRecord, dialedDigits) == 16);
static_assert(offsetof(CallFileRecord, accountDigits) == 31);
static_assert(offsetof(CallFileRecord, start) == 36);
static_assert(offsetof(CallFileRecord, direction) == 42);
static_assert(offsetof(CallFileRecord, reserved) == 43);
static_assert(offsetof(CallFileRecord, meteringPulses) == 46);
static_assert(offsetof(CallFileRecord, suppliedCost) == 48);
static_assert(offsetof(CallFileRecord, ringTime) == 52);
static_assert(offsetof(CallFileRecord, partyName) == 54);

// Millions are kept in one array: each is naturally aligned with one byte of padding, the
// fields that filtering, sorting and reports read most fill its first cache line, the texts
// follow. Fields narrower than their file field or than 32 bits hold every value they can get:
// the file's direction byte and float cost, a carrier number, two flags. The account code keeps
// room for an employee's 15 digits, which reports put into a record as a group's key.
struct CallRecord {
    double cost;         // main currency, derived by rating
    float suppliedCost;  // the file's float, so kept exactly
    uint32_t extension;
    uint32_t trunk;
    int32_t duration;
    // Bit i: the shown number has a dash before character i of dialedNumber. Kept apart so
    // re-rating starts from the number as dialed without decoding the call again.
    uint32_t dialedDashes;
    // Derived by rating, as are cost, carrier, isLocal and isFree; decoding leaves them zero.
    int32_t callType;  // 0 local, 1 long distance, 2 international, 3.. user-defined 1..
    int32_t employee;
    int32_t trunkIndex;
    int32_t destination;
    int32_t contact;
    int32_t department;
    int32_t project;
    PackedDateTime start;
    char disposition[2];  // not terminated
    uint32_t ringTime;
    uint32_t meteringPulses;
    uint8_t direction;
    int8_t carrier;  // 0..5
    uint8_t isLocal;
    uint8_t isFree;
    char dialedNumber[32];  // as dialed, never with the dashes of rating (see dialedDashes)
    char accountCode[16];
    char partyName[kPartyNameBytes + 1];  // always terminated
};

static_assert(sizeof(CallRecord) == 136);
static_assert(offsetof(CallRecord, disposition) + sizeof(CallRecord::disposition) == 64);

inline constexpr int kShownNumberCapacity = 31;

// The dialed number as the list, reports and sorting show it: dialedNumber with the dashes of
// rating put in, zero-padded to the whole field, at most 31 characters. Allocation-free.
void ShownDialedNumber(const CallRecord& call, char (&shown)[32]);

// call = the file record's fields, everything derived zero. Allocation-free.
void DecodeCallRecord(const CallFileRecord& file, CallRecord& call);

// file = the call's stored fields; characters of dialedNumber that are not digits are
// skipped.
void EncodeCallRecord(const CallRecord& call, CallFileRecord& file);

}  // namespace korvel
