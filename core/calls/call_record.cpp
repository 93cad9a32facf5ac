#include "core/calls/call_record.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace korvel {
namespace {

// Nibbles above 9 become ':' to '?', as the collector's data gives them. `out` is zeroed and
// holds count + 1 characters.
void UnpackDigits(const uint8_t* packed, int count, char* out)
{
    // Two digits a byte, so a call is decoded byte by byte rather than nibble by nibble.
    for (int i = 0; i < count / 2; ++i) {
        out[2 * i] = static_cast<char>('0' + (packed[i] & 0x0F));
        out[2 * i + 1] = static_cast<char>('0' + (packed[i] >> 4));
    }
    if (count % 2 != 0)
        out[count - 1] = static_cast<char>('0' + (packed[count / 2] & 0x0F));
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
    // Every field up to the texts is written below; only the texts and the padding behind
    // them are cleared, so the derived fields start at zero without clearing the whole call.
    constexpr std::size_t kTexts = offsetof(CallRecord, dialedNumber);
    static_assert(offsetof(CallRecord, isFree) + sizeof(CallRecord::isFree) == kTexts);
    std::memset(reinterpret_cast<char*>(&call) + kTexts, 0, sizeof call - kTexts);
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
    UnpackDigits(file.dialedDigits, dialed, call.dialedNumber);
    UnpackDigits(file.accountDigits, account, call.accountCode);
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
