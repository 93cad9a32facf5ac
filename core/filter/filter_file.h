#pragma once
// filter.dat in the home folder: the saved filters.
#include "core/filter/call_filter.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

class Notifier;

inline constexpr uint32_t kFilterFileMagic = 0x4C465446;       // "FTFL"
inline constexpr uint32_t kFilterFileVersionOld = 0x00010001;  // 832-byte slots
inline constexpr uint32_t kFilterFileVersion = 0x00010002;     // whole 1024-byte slots
inline constexpr std::size_t kFilterFileOldSlotSize = 832;

#pragma pack(push, 1)
struct FilterFileHeader {
    uint32_t magic;
    uint32_t version;
    uint32_t count;
    uint8_t reserved[52];
};
#pragma pack(pop)

static_assert(sizeof(FilterFileHeader) == 64);
static_assert(offsetof(FilterFileHeader, magic) == 0);
static_assert(offsetof(FilterFileHeader, version) == 4);
static_assert(offsetof(FilterFileHeader, count) == 8);
static_assert(offsetof(FilterFileHeader, reserved) == 12);

// Home folder + "/filter.dat".
QString FilterFilePath();

// 0: read (a count of 0 leaves list as it was); 1: cannot open, list unchanged; 2: not a
// filter file (short header, wrong magic or version), list unchanged; or shorter than its
// count says, list = the whole slots that are there. No message in any case.
int LoadFilterFile(const QString& path, std::vector<SavedFilter>& list);

// Writes version 65538 through a temporary file renamed over the old one, so a failure keeps
// the old file. 0 success; 3 write failed, reported with message 25172 naming the path.
int SaveFilterFile(const QString& path, const std::vector<SavedFilter>& list, Notifier& notifier);

}  // namespace korvel
