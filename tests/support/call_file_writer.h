/*
 * Test helpers that build call records in the packed file layout and write them to disk back to
 * back as raw bytes. MakeFileCall starts from a zeroed record and ORs digits into it two per byte.
 * MakeFileCalls builds a run of such records whose start minute and duration rise with the index.
 * WriteCallFile dumps a vector's memory straight into a file, either replacing it or appending to
 * it.
 */
#pragma once
// Builds call database files for tests: whole 64-byte records, digits packed as the collector
// packs them.
#include "core/calls/call_record.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <vector>

namespace korvel::test {

inline CallFileRecord MakeFileCall(const char* dialed, uint32_t extension, uint32_t trunk,
                                   PackedDateTime start, uint32_t duration, uint8_t direction = 0,
                                   const char* account = "")
{
    CallFileRecord r{};
    r.trunk = trunk;
    r.extension = extension;
    r.duration = duration;
    r.start = start;
    r.direction = direction;
    r.disposition[0] = 'T';
    r.disposition[1] = 'R';
    uint8_t n = 0;
    // Non-digits are skipped without using a slot, and at most kMaxDialedDigits are kept. Even
    // positions take the low nibble and odd ones the high, so "0123" packs as 0x10, 0x32. The |=
    // depends on r{} having zeroed the bytes.
    for (const char* p = dialed; *p && n < kMaxDialedDigits; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        const auto d = static_cast<uint8_t>(*p - '0');
        r.dialedDigits[n / 2] |= static_cast<uint8_t>(n % 2 ? d << 4 : d);
        ++n;
    }
    r.dialedCount = n;
    uint8_t a = 0;
    // Every account character takes a slot and is packed the same way, low nibble first.
    for (const char* p = account; *p && a < kMaxAccountDigits; ++p, ++a) {
        const auto d = static_cast<uint8_t>(*p - '0');
        r.accountDigits[a / 2] |= static_cast<uint8_t>(a % 2 ? d << 4 : d);
    }
    r.accountCount = a;
    return r;
}

// n calls, one a minute from 2024-03-01 08:00, durations 10, 11, 12, ...
inline std::vector<CallFileRecord> MakeFileCalls(uint32_t n, uint32_t firstDuration = 10)
{
    std::vector<CallFileRecord> calls;
    calls.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        // The minute wraps at 1440 a day and the day at 28. For example, i = 1500 gives day 2,
        // hour 1, minute 0. The direction is 1 for every third call.
        const uint32_t minute = i % (24 * 60);
        const auto day = static_cast<uint8_t>(1 + (i / (24 * 60)) % 28);
        calls.push_back(
            MakeFileCall("0123456", 100 + i % 50, 1 + i % 8,
                         PackedDateTime{PackedDate{2024, 3, day}, static_cast<uint8_t>(minute / 60),
                                        static_cast<uint8_t>(minute % 60)},
                         firstDuration + i, static_cast<uint8_t>(i % 3 == 0)));
    }
    return calls;
}

inline bool WriteCallFile(const QString& path, const std::vector<CallFileRecord>& calls,
                          bool append = false)
{
    QFile f(path);
    if (!f.open(append ? QIODevice::Append : QIODevice::WriteOnly))
        return false;
    // The vector's memory is written as it is, so the file holds CallFileRecord's in-memory
    // layout; a short write returns false.
    const auto bytes = static_cast<qint64>(calls.size() * sizeof(CallFileRecord));
    return f.write(reinterpret_cast<const char*>(calls.data()), bytes) == bytes;
}

}  // namespace korvel::test
