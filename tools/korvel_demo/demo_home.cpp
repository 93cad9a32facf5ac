/*
 * Builds the demo home folder. It builds the settings and the call plan together with
 * BuildDemoSettings and saves them as korvel.dat. It then splits the requested calls over the
 * months and writes one call file per month. Each month's calls are produced in batches of slices,
 * generated in parallel into one buffer that is reused and streamed through AtomicSave. The report
 * is filled from the built settings and timed in two phases: settings, then call files.
 */
#include "tools/korvel_demo/demo_home.h"

#include "core/platform/atomic_save.h"
#include "core/platform/parallel.h"
#include "tools/korvel_demo/demo_calls.h"
#include "tools/korvel_demo/demo_settings.h"

#include <QDir>
#include <QElapsedTimer>

namespace korvel {
namespace {

// Slices generated between two writes: 64 MiB of records, so ten million calls take a few
// large writes and memory stays bounded whatever the count.
constexpr uint64_t kSlicesPerWrite = 64;

// The buffer belongs to the caller and is reused across batches and months, so it only grows.
// Slice s of a batch always lands at s × kDemoSliceCalls. Writing the first `records` entries as
// one block relies on slices being consecutive blocks of kDemoSliceCalls where only the month's
// last slice can be shorter. One batch holds at most 64 × 16384 = 1,048,576 records.
bool WriteMonth(const DemoCallPlan& plan, uint64_t seed, const DemoMonth& month,
                const QString& path, std::vector<CallFileRecord>& buffer)
{
    AtomicSave file(path);
    if (!file.Open())
        return false;
    const DemoMonthCalls calls(plan, seed, month);
    const uint64_t slices = calls.SliceCount();
    for (uint64_t first = 0; first < slices; first += kSlicesPerWrite) {
        const uint64_t count = std::min(kSlicesPerWrite, slices - first);
        const std::size_t needed = static_cast<std::size_t>(count * kDemoSliceCalls);
        if (buffer.size() < needed)
            buffer.resize(needed);
        // Each slice draws from its own generator, so the bytes are the same however ParallelFor
        // shares slices among threads. A grain of 1 lets a single slice be a unit of work.
        ParallelFor(static_cast<std::size_t>(count), 1, [&](std::size_t begin, std::size_t end) {
            for (std::size_t s = begin; s < end; ++s)
                calls.GenerateSlice(first + s, buffer.data() + s * kDemoSliceCalls);
        });
        uint64_t records = 0;
        for (uint64_t s = 0; s < count; ++s)
            records += calls.SliceSize(first + s);
        const auto bytes = static_cast<qint64>(records * sizeof(CallFileRecord));
        if (!file.Write(buffer.data(), bytes))
            return false;
    }
    // On an early return false, Commit is never reached.
    return file.Commit();
}

}  // namespace

bool WriteDemoHome(const DemoOptions& options, DemoHomeReport& report)
{
    QElapsedTimer timer;
    timer.start();
    const QDir dir(options.outDir);
    const QString callsDir = dir.filePath(QStringLiteral("Calls"));
    if (!QDir().mkpath(callsDir)) {
        report.error = QStringLiteral("cannot create the folder %1").arg(callsDir);
        return false;
    }

    // Months are counted as year × 12 + (month − 1), so subtraction crosses year ends. For
    // example, end month 2 of year Y with 3 months gives firstIndex = Y×12 − 1, which is year Y−1,
    // month 12.
    const int endIndex = options.endYear * 12 + options.endMonth - 1;
    const int firstIndex = endIndex - options.months + 1;
    DemoSettingsRequest request;
    request.profile = options.profile;
    request.seed = options.seed;
    request.firstYear = firstIndex / 12;
    request.firstMonth = firstIndex % 12 + 1;
    request.lastYear = options.endYear;
    request.lastMonth = options.endMonth;

    CUserData ud;
    DemoCallPlan plan;
    BuildDemoSettings(request, ud, plan);
    const QString settingsPath = dir.filePath(QStringLiteral("korvel.dat"));
    if (ud.Exchange(true, settingsPath) != 0) {
        report.error = QStringLiteral("cannot write %1").arg(settingsPath);
        return false;
    }
    // Carriers whose name starts with a NUL are not counted.
    for (const UDCarrier& c : ud.carriers)
        report.carriers += c.name[0] != 0 ? 1 : 0;
    for (const auto& set : ud.prefixes)
        report.prefixes += static_cast<int>(set.size());
    report.destinations = static_cast<int>(ud.destinations.size());
    report.employees = static_cast<int>(ud.users.size());
    report.trunks = static_cast<int>(ud.trunks.size());
    report.contacts = static_cast<int>(ud.contacts.size());
    report.projects = static_cast<int>(ud.projects.size());
    report.settingsSeconds = timer.nsecsElapsed() / 1e9;

    timer.restart();
    std::vector<CallFileRecord> buffer;
    // PlanDemoMonths returns the months oldest first, so files are written and reported in that
    // order. The first failing month stops the run, and earlier files stay written.
    for (const DemoMonth& month :
         PlanDemoMonths(plan, options.endYear, options.endMonth, options.months, options.calls)) {
        const QString path =
            QDir(callsDir).filePath(QString::asprintf("%04d_%02d.kvl", month.year, month.month));
        if (!WriteMonth(plan, options.seed, month, path, buffer)) {
            report.error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        report.callFiles.push_back(DemoFileReport{path, month.calls});
    }
    report.callSeconds = timer.nsecsElapsed() / 1e9;
    return true;
}

}  // namespace korvel
