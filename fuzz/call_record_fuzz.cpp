// Call records come from the collector as they are: any 64 bytes must decode to a call whose
// texts are terminated, and encoding that call and decoding it again must give the same call.
#include "core/calls/call_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using korvel::CallRecord;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

template <std::size_t N>
bool Terminated(const char (&text)[N])
{
    return std::memchr(text, 0, N) != nullptr;
}

template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Encoding keeps only the decimal digits of the dialed number; a nibble above 9 decodes to
// one of ':' to '?', which the second decode therefore no longer has.
bool SameDialedDigits(const CallRecord& first, const CallRecord& second)
{
    char digits[sizeof first.dialedNumber] = {};
    std::size_t n = 0;
    for (const char* p = first.dialedNumber; *p != 0; ++p) {
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    }
    return std::strcmp(digits, second.dialedNumber) == 0;
}

void CheckDecoded(const CallRecord& call)
{
    Check(Terminated(call.dialedNumber));
    Check(Terminated(call.accountCode));
    Check(Terminated(call.partyName));
    Check(std::strlen(call.dialedNumber) <= static_cast<std::size_t>(korvel::kMaxDialedDigits));
    Check(std::strlen(call.accountCode) <= static_cast<std::size_t>(korvel::kMaxAccountDigits));
    // Decoding leaves every derived field zero.
    Check(call.callType == 0 && call.cost == 0 && call.employee == 0 && call.trunkIndex == 0 &&
          call.destination == 0 && call.contact == 0 && call.carrier == 0 && call.department == 0 &&
          call.project == 0 && call.isLocal == 0 && call.isFree == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(korvel::CallFileRecord))
        return 0;
    korvel::CallFileRecord file;
    std::memcpy(&file, data, sizeof file);

    CallRecord first;
    korvel::DecodeCallRecord(file, first);
    CheckDecoded(first);

    korvel::CallFileRecord encoded;
    korvel::EncodeCallRecord(first, encoded);
    CallRecord second;
    korvel::DecodeCallRecord(encoded, second);
    CheckDecoded(second);

    Check(first.extension == second.extension);
    Check(first.trunk == second.trunk);
    Check(first.duration == second.duration);
    Check(first.direction == second.direction);
    Check(first.ringTime == second.ringTime);
    Check(first.meteringPulses == second.meteringPulses);
    Check(SameBits(first.start, second.start));
    Check(SameBits(first.disposition, second.disposition));
    Check(SameBits(first.suppliedCost, second.suppliedCost));  // NaNs included
    Check(SameDialedDigits(first, second));
    Check(std::strcmp(first.accountCode, second.accountCode) == 0);
    // The party name is a text: bytes after its first NUL are not part of it.
    Check(std::strcmp(first.partyName, second.partyName) == 0);

    // The second encoding is canonical: it comes back byte for byte.
    korvel::CallFileRecord again;
    korvel::EncodeCallRecord(second, again);
    Check(SameBits(encoded, again));
    return 0;
}
