#include "core/calls/call_loader.h"

#include "core/platform/debug_log.h"
#include "core/platform/parallel.h"
#include "core/platform/progress_stepper.h"
#include "core/platform/regular_file.h"
#include "core/resources/string_ids.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <unistd.h>

namespace korvel {
namespace {

constexpr uint32_t kThreadChunkRecords = 65536;
// Workers take a chunk a part at a time; small parts keep the wait at the chunk's end short.
constexpr uint32_t kPartRecords = 2048;
// A part is read in pieces this large, into a buffer that stays in the worker's cache.
constexpr uint32_t kReadRecords = 256;

constexpr qint64 kMaxRecords = 0xF0000000LL;

void LogGrowth(int64_t grown)
{
    if (grown > 0)
        DebugLog("new calls array size: %d", static_cast<int>(grown));
}

// A date as one number in CompareDate's order.
uint32_t DateKey(PackedDate d)
{
    return static_cast<uint32_t>(d.year) << 16 | static_cast<uint32_t>(d.month) << 8 | d.day;
}

PackedDate DateOfKey(uint32_t key)
{
    return PackedDate{static_cast<uint16_t>(key >> 16), static_cast<uint8_t>(key >> 8),
                      static_cast<uint8_t>(key)};
}

// What a worker found in one part: how many records it read and, over those, the range of
// dates and the shown calls' durations.
struct PartTotals {
    uint32_t got = 0;
    int32_t shownDuration = 0;
    uint32_t earliest = 0;
    uint32_t latest = 0;
};

// Reads up to `bytes` at `offset`; fewer only at the end of the file or on an error. Read, not
// mapped: a mapped file cut short while it is read stops the process with SIGBUS.
std::size_t ReadAt(int fd, void* buffer, std::size_t bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(fd, static_cast<char*>(buffer) + done, bytes - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

struct ChunkReader {
    int fd;
    const CallProcessor& processor;
    CallRecord* dest;      // the chunk's first call
    uint64_t firstRecord;  // its place in the file
    uint32_t records;
    uint8_t* shown;
    double* shownCost;
    PartTotals* parts;

    uint32_t PartSize(uint32_t part) const
    {
        return std::min(kPartRecords, records - part * kPartRecords);
    }

    // Decodes, rates and tests the records of one part, stopping at the first short read.
    void ReadPart(uint32_t part) const
    {
        CallFileRecord buffer[kReadRecords];
        const uint32_t first = part * kPartRecords;
        const uint32_t size = PartSize(part);
        PartTotals t;
        t.earliest = UINT32_MAX;
        uint32_t at = 0;
        while (at < size) {
            const uint32_t want = std::min(kReadRecords, size - at);
            const auto offset = static_cast<off_t>((firstRecord + first + at) * 64);
            const auto got = static_cast<uint32_t>(
                ReadAt(fd, buffer, std::size_t{want} * sizeof(CallFileRecord), offset) / 64);
            for (uint32_t k = 0; k < got; ++k) {
                const uint32_t j = first + at + k;
                CallRecord& call = dest[j];
                DecodeCallRecord(buffer[k], call);
                processor.Rate(call);
                const bool accepted = processor.Accept(call);
                shown[j] = accepted ? 1 : 0;
                shownCost[j] = accepted ? call.cost : 0.0;
                if (accepted)
                    t.shownDuration = WrappingAdd(t.shownDuration, call.duration);
                const uint32_t key = DateKey(call.start.date);
                t.earliest = std::min(t.earliest, key);
                t.latest = std::max(t.latest, key);
            }
            at += got;
            if (got < want)
                break;
        }
        t.got = at;
        parts[part] = t;
    }
};

}  // namespace

uint32_t LoadChunkRecords()
{
    return kThreadChunkRecords * static_cast<uint32_t>(std::min(ParallelThreads(), 8));
}

void ReserveForCallFiles(CallStore& store, const QStringList& paths)
{
    qint64 records = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const qint64 length = info.isFile() ? info.size() : 0;
        if (length % static_cast<qint64>(sizeof(CallFileRecord)) == 0)
            records += length / static_cast<qint64>(sizeof(CallFileRecord));
    }
    if (records <= 0 || records > kMaxRecords)
        return;
    // Arrays kept from a larger set of calls are given back rather than held on to.
    if (store.count == 0 &&
        store.calls.capacity() / 2 > CallStore::CapacityFor(static_cast<uint32_t>(records)))
        store.ReleaseMemory();
    LogGrowth(store.Reserve(static_cast<uint32_t>(records)));
}

int LoadCallFile(CallStore& store, const QString& path, bool refresh,
                 const CallProcessor& processor, Progress& progress)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return kLoadCannotOpen;
    const qint64 length = info.size();
    if (length % static_cast<qint64>(sizeof(CallFileRecord)) != 0)
        return kLoadCorrupt;
    const qint64 total = length / static_cast<qint64>(sizeof(CallFileRecord));
    if (total > kMaxRecords)
        return kLoadCorrupt;
    const auto n = static_cast<uint32_t>(total);

    uint32_t first = 0;
    if (refresh) {
        const uint32_t r = store.recordsRead;
        if (r == n)
            return kLoadOk;
        if (r < n) {
            first = r;
        } else {
            store.ForgetCalls();
        }
    }

    QFile file;
    if (!OpenRegularFile(file, path))
        return kLoadCannotOpen;
    store.recordsRead = n;
    const uint32_t toRead = n - first;

    progress.Begin(kStrProgressLoading, static_cast<int>(toRead));
    const ProgressStepper stepper(&progress);
    int result = kLoadOk;
    const int64_t grown = store.Reserve(toRead);
    if (grown < 0)
        result = kLoadCorrupt;
    LogGrowth(grown);

    const uint32_t chunkRecords = result == kLoadOk ? std::min(toRead, LoadChunkRecords()) : 0;
    std::vector<uint8_t> shown(chunkRecords);
    std::vector<double> shownCost(chunkRecords);
    std::vector<PartTotals> parts((chunkRecords + kPartRecords - 1) / kPartRecords);
    for (uint32_t done = 0; result == kLoadOk && done < toRead;) {
        const uint32_t want = std::min(chunkRecords, toRead - done);
        const uint32_t partCount = (want + kPartRecords - 1) / kPartRecords;

        // Every worker reads, decodes, rates and tests its own parts; the store itself changes
        // only below, in call order.
        const ChunkReader reader{.fd = file.handle(),
                                 .processor = processor,
                                 .dest = store.calls.data() + store.count,
                                 .firstRecord = uint64_t{first} + done,
                                 .records = want,
                                 .shown = shown.data(),
                                 .shownCost = shownCost.data(),
                                 .parts = parts.data()};
        store.calls.MapPages(store.count, want);
        ParallelForSlices(partCount, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t p = b; p < e; ++p)
                reader.ReadPart(static_cast<uint32_t>(p));
        });

        // The chunk ends at the first part that read short: the file ended early.
        CallBatch batch{.count = 0,
                        .shown = shown.data(),
                        .shownCost = shownCost.data(),
                        .shownDuration = 0,
                        .earliest = {},
                        .latest = {}};
        uint32_t earliest = UINT32_MAX;
        uint32_t latest = 0;
        for (uint32_t p = 0; p < partCount; ++p) {
            const PartTotals& t = parts[p];
            batch.count += t.got;
            batch.shownDuration = WrappingAdd(batch.shownDuration, t.shownDuration);
            if (t.got > 0) {
                earliest = std::min(earliest, t.earliest);
                latest = std::max(latest, t.latest);
            }
            if (t.got < reader.PartSize(p))
                break;
        }
        batch.earliest = DateOfKey(earliest);
        batch.latest = DateOfKey(latest);
        const uint32_t got = batch.count;

        uint32_t step = (done + kProgressStep - 1) / kProgressStep * kProgressStep;
        for (; step < done + got; step += kProgressStep) {
            if (!stepper.At(step)) {
                result = kLoadCorrupt;
                break;
            }
        }
        if (result == kLoadOk) {
            store.AppendCalls(batch);
        } else {
            // Escape within the chunk: only the calls before the step are taken in.
            for (uint32_t j = 0; j < step - done; ++j)
                store.AppendCall(shown[j] != 0);
        }
        done += got;
        if (result == kLoadOk && got < want)
            result = kLoadCorrupt;
    }

    progress.End();
    return result;
}

}  // namespace korvel
