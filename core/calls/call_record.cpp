#include "core/calls/call_record.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace korvel {
namespace {

// Nibbles above 9 become ':' to '?', as the collector's data gives them. Reads 4 * kWords
// packed bytes and writes 8 * kWords characters: the first `count`, then zeros. Four bytes at
// a time are spread to one nibble a byte in a register.
template <int kWords>
void UnpackDigits(const unsigned char* packed, int count, char* out)
{
    for (int k = 0; k < kWords; ++k) {
        uint32_t four;
        std::memcpy(&four, packed + 4 * k, sizeof four);
        uint64_t spread = four;
        spread = (spread | spread << 16) & 0x0000FFFF0000FFFFull;  // byte i at 2i (pairs)
        spread = (spread | spread << 8) & 0x00FF00FF00FF00FFull;   // byte i at 2i
        uint64_t digits = (spread & 0x000F000F000F000Full) | (spread & 0x00F000F000F000F0ull) << 4;
        digits += 0x3030303030303030ull;
        const int keep = std::clamp(count - 8 * k, 0, 8);
        digits &= keep == 8 ? ~0ull : (uint64_t{1} << (8 * keep)) - 1;
        std::memcpy(out + 8 * k, &digits, sizeof digits);
    }
}

void PackDigit(uint8_t* packed, int index, uint8_t digit)
{
    digit &= 0x0F;
    if (index % 2 == 0)
        packed[index / 2] |= digit;
    else
        packed[index / 2] |= static_cast<uint8_t>(digit << 4);
}

}  // namespace

void ShownDialedNumber(const CallRecord& call, char (&shown)[32])
{
    const char* const number = call.dialedNumber;
    const int length = static_cast<int>(strnlen(number, kShownNumberCapacity));
    uint32_t dashes = call.dialedDashes & ((1u << length) - 1);
    if (dashes == 0) {
        std::memcpy(shown, number, sizeof shown);
        shown[kShownNumberCapacity] = 0;
        return;
    }
    // Sorting builds this for every call: fixed-size copies, one behind each dash.
    char source[64];
    std::memcpy(source, number, 32);
    std::memset(source + 32, 0, 32);
    char out[64];
    std::memcpy(out, source, 32);
    int shift = 0;
    for (; dashes != 0; dashes &= dashes - 1) {
        const int at = std::countr_zero(dashes) + shift;
        if (at >= kShownNumberCapacity)
            break;
        out[at] = '-';
        std::memcpy(out + at + 1, source + at - shift, 32);
        ++shift;
    }
    const int shownLength = std::min(length + shift, kShownNumberCapacity);
    std::memcpy(shown, out, sizeof shown);
    std::memset(shown + shownLength, 0, sizeof shown - static_cast<std::size_t>(shownLength));
}

void DecodeCallRecord(const CallFileRecord& file, CallRecord& call)
{
    // Every field up to the party name is written below, the digit texts whole; only the
    // party name and the padding behind it are cleared, so nothing is written twice.
    static_assert(offsetof(CallRecord, isFree) + sizeof(CallRecord::isFree) ==
                  offsetof(CallRecord, dialedNumber));
    static_assert(sizeof(CallRecord::dialedNumber) == 32 && sizeof(CallRecord::accountCode) == 16);
    static_assert(offsetof(CallRecord, accountCode) + 16 == offsetof(CallRecord, partyName));
    constexpr std::size_t kParty = offsetof(CallRecord, partyName);
    std::memset(reinterpret_cast<char*>(&call) + kParty, 0, sizeof call - kParty);
    call.cost = 0;
    call.suppliedCost = file.suppliedCost;
    call.extension = file.extension;
    call.trunk = file.trunk;
    call.duration = static_cast<int32_t>(file.duration);
    call.dialedDashes = 0;
    call.callType = 0;
    call.employee = 0;
    call.trunkIndex = 0;
    call.destination = 0;
    call.contact = 0;
    call.department = 0;
    call.project = 0;
    call.start = file.start;
    std::memcpy(call.disposition, file.disposition, sizeof call.disposition);
    call.ringTime = file.ringTime;
    call.meteringPulses = file.meteringPulses;
    call.direction = file.direction;
    call.carrier = 0;
    call.isLocal = 0;
    call.isFree = 0;
    std::memcpy(call.partyName, file.partyName, kPartyNameBytes);

    const int dialed = std::min<int>(file.dialedCount & 0x3F, kMaxDialedDigits);
    const int account = std::min<int>(file.accountCount, kMaxAccountDigits);
    // The dialed digits' 16th byte and the account digits' last three are the bytes behind
    // them in the record: read, then masked off.
    const auto* const bytes = reinterpret_cast<const unsigned char*>(&file);
    static_assert(offsetof(CallFileRecord, accountDigits) + 8 <= sizeof(CallFileRecord));
    UnpackDigits<4>(bytes + offsetof(CallFileRecord, dialedDigits), dialed, call.dialedNumber);
    UnpackDigits<2>(bytes + offsetof(CallFileRecord, accountDigits), account, call.accountCode);
}

void EncodeCallRecord(const CallRecord& call, CallFileRecord& file)
{
    std::memset(&file, 0, sizeof file);

    int dialed = 0;
    for (std::size_t i = 0; i < sizeof call.dialedNumber && call.dialedNumber[i] != 0; ++i) {
        const char c = call.dialedNumber[i];
        if (c < '0' || c > '9')
            continue;
        if (dialed == kMaxDialedDigits)
            break;
        PackDigit(file.dialedDigits, dialed++, static_cast<uint8_t>(c - '0'));
    }
    file.dialedCount = static_cast<uint8_t>(dialed);

    int account = 0;
    while (account < kMaxAccountDigits &&
           static_cast<std::size_t>(account) < sizeof call.accountCode &&
           call.accountCode[account] != 0) {
        PackDigit(file.accountDigits, account,
                  static_cast<uint8_t>(call.accountCode[account] - '0'));
        ++account;
    }
    file.accountCount = static_cast<uint8_t>(account);

    file.trunk = call.trunk;
    file.extension = call.extension;
    file.duration = static_cast<uint32_t>(call.duration);
    std::memcpy(file.disposition, call.disposition, sizeof file.disposition);
    file.start = call.start;
    file.direction = static_cast<uint8_t>(call.direction);
    file.meteringPulses = static_cast<uint16_t>(call.meteringPulses);
    file.suppliedCost = static_cast<float>(call.suppliedCost);
    file.ringTime = static_cast<uint16_t>(call.ringTime);
    const std::size_t party = strnlen(call.partyName, kPartyNameBytes);
    std::memcpy(file.partyName, call.partyName, party);
}

}  // namespace korvel
