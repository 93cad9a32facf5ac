/*
 * Reads and writes filter.dat, which holds a header with magic, version and count, then one
 * fixed-size slot per saved filter. Loading accepts the old and the current version, reads only
 * whole slots and sanitizes each entry. Saving always writes the current version through an atomic
 * save and tells the user when it fails.
 */
#include "core/filter/filter_file.h"

#include "core/platform/atomic_save.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/regular_file.h"
#include "core/resources/string_ids.h"

#include <QFile>

#include <cstring>

namespace korvel {

QString FilterFilePath() { return HomeFolder() + QStringLiteral("/filter.dat"); }

// Returns 1 when the file cannot be opened. Returns 2 for a bad header, in which case list is
// untouched, or for fewer entries than the header counts, in which case list still gets the
// entries read. Returns 0 otherwise.
int LoadFilterFile(const QString& path, std::vector<SavedFilter>& list)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return 1;

    FilterFileHeader header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) !=
        static_cast<qint64>(sizeof header))
        return 2;
    if (header.magic != kFilterFileMagic ||
        (header.version != kFilterFileVersionOld && header.version != kFilterFileVersion))
        return 2;
    if (header.count == 0)
        return 0;

    const std::size_t slotSize =
        header.version == kFilterFileVersion ? sizeof(SavedFilter) : kFilterFileOldSlotSize;
    const qint64 available = file.size() - static_cast<qint64>(sizeof header);
    // Counting slots from the file size keeps a corrupt count from reserving more than the file
    // holds: 2,100 bytes after the header with 1,024-byte slots gives 2.
    const uint64_t whole = available > 0 ? static_cast<uint64_t>(available) / slotSize : 0;
    const uint64_t wanted = header.count < whole ? header.count : whole;

    std::vector<SavedFilter> loaded;
    loaded.reserve(static_cast<std::size_t>(wanted));
    char slot[sizeof(SavedFilter)];
    for (uint64_t i = 0; i < wanted; ++i) {
        if (file.read(slot, static_cast<qint64>(slotSize)) != static_cast<qint64>(slotSize))
            break;
        SavedFilter& entry = loaded.emplace_back();
        std::memset(&entry, 0, sizeof entry);
        // After the memset, any bytes past slotSize stay zero when a slot is shorter than
        // SavedFilter.
        std::memcpy(&entry, slot, slotSize);
        entry.name[sizeof entry.name - 1] = 0;
        SanitizeFilter(entry.filter);
    }
    list.swap(loaded);
    return list.size() == header.count ? 0 : 2;
}

int SaveFilterFile(const QString& path, const std::vector<SavedFilter>& list, Notifier& notifier)
{
    FilterFileHeader header{};
    header.magic = kFilterFileMagic;
    header.version = kFilterFileVersion;
    header.count = static_cast<uint32_t>(list.size());

    const auto bytes = static_cast<qint64>(list.size() * sizeof(SavedFilter));
    AtomicSave file(path);
    // A failed step skips the ones after it, so Commit runs only after both writes succeed.
    const bool ok = file.Open() && file.Write(&header, sizeof header) &&
                    file.Write(list.data(), bytes) && file.Commit();
    if (!ok) {
        notifier.ShowMessage(kStrErrorSavingFile, {path}, MessageIcon::Error);
        return 3;
    }
    return 0;
}

}  // namespace korvel
