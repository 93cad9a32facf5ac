#include "core/calls/call_loader.h"

#include "core/platform/debug_log.h"
#include "core/platform/parallel.h"
#include "core/platform/progress_stepper.h"
#include "core/platform/regular_file.h"
#include "core/resources/string_ids.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

namespace korvel {
namespace {

// Progress and Escape are looked at between chunks, so a chunk is small enough to pass in well
// under a second even on one core and full of damaged records.
constexpr uint32_t kChunkRecords = 16384;

constexpr qint64 kMaxRecords = 0xF0000000LL;

void LogGrowth(int64_t grown)
{
    if (grown > 0)
        DebugLog("new calls array size: %d", static_cast<int>(grown));
}

}  // namespace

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
    if (first && !file.seek(static_cast<qint64>(first) * 64))
        return kLoadCorrupt;
    store.recordsRead = n;
    const uint32_t toRead = n - first;

    progress.Begin(kStrProgressLoading, static_cast<int>(toRead));
    const ProgressStepper stepper(&progress);
    int result = kLoadOk;
    const int64_t grown = store.Reserve(toRead);
    if (grown < 0)
        result = kLoadCorrupt;
    LogGrowth(grown);

    std::unique_ptr<CallFileRecord[]> buffer(
        result == kLoadOk ? new CallFileRecord[std::min(toRead, kChunkRecords) + 1] : nullptr);
    std::vector<uint8_t> accepted;
    for (uint32_t done = 0; result == kLoadOk && done < toRead;) {
        const uint32_t want = std::min(kChunkRecords, toRead - done);
        const qint64 bytes =
            file.read(reinterpret_cast<char*>(buffer.get()), static_cast<qint64>(want) * 64);
        const uint32_t got = bytes > 0 ? static_cast<uint32_t>(bytes / 64) : 0;

        // Decode, rate and test in parallel; the store itself changes only below, in order.
        CallRecord* const dest = store.calls.data() + store.count;
        accepted.resize(got);
        ParallelFor(got, 2048, [&](std::size_t b, std::size_t e) {
            for (std::size_t j = b; j < e; ++j) {
                DecodeCallRecord(buffer[j], dest[j]);
                processor.Rate(dest[j]);
                accepted[j] = processor.Accept(dest[j]) ? 1 : 0;
            }
        });

        for (uint32_t j = 0; j < got; ++j) {
            const uint32_t i = done + j;
            if (!stepper.At(i)) {
                result = kLoadCorrupt;
                break;
            }
            store.AppendCall(accepted[j] != 0);
        }
        done += got;
        if (result == kLoadOk && got < want)
            result = kLoadCorrupt;
    }

    progress.End();
    return result;
}

}  // namespace korvel
