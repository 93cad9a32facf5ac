// The whole korvel-task run (load, rate, summary report, write) over ten million calls of the
// large demo office, three monthly files of about 640 MB, beside a plain read of the same
// bytes in the same iteration. Prints per iteration the task's time (the benchmark's time),
// the read's time, their ratio, calls per second and the task's peak memory per call (the
// child's ru_maxrss over the call count).
//
// Run:   build/bin/task_e2e_bench                      (every core the process may use)
//        taskset -c 0,1 build/bin/task_e2e_bench       (two cores; the task inherits the mask)
// Add --benchmark_repetitions=5 for medians. The demo files are made once (about 20 s) into
// $KORVEL_BENCH_CACHE, default /tmp/korvel-bench-large-10m, and reused while their stamp file
// is there. $KORVEL_BENCH_TASK names another korvel-task to time (an older build, for pairing).
#include "core/platform/home_folder.h"
#include "tools/korvel_demo/demo_home.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace korvel {
namespace {

constexpr uint64_t kCalls = 10000000;

QString CacheFolder()
{
    const QByteArray set = qgetenv("KORVEL_BENCH_CACHE");
    return set.isEmpty() ? QStringLiteral("/tmp/korvel-bench-large-10m")
                         : QString::fromLocal8Bit(set);
}

QString TaskProgram()
{
    const QByteArray set = qgetenv("KORVEL_BENCH_TASK");
    return set.isEmpty() ? QStringLiteral(KORVEL_TASK_EXE) : QString::fromLocal8Bit(set);
}

struct Office {
    QString home;
    std::vector<std::string> callFiles;
    std::string error;  // empty when the office is there
};

// The stamp is written last, so an interrupted generation is made again.
const Office& LargeOffice()
{
    static const Office office = [] {
        Office o;
        o.home = CacheFolder();
        const QString stamp = o.home + QStringLiteral("/bench-complete-%1").arg(kCalls);
        if (!QFileInfo::exists(stamp)) {
            std::fprintf(stderr, "making %llu demo calls in %s ...\n",
                         static_cast<unsigned long long>(kCalls), qPrintable(o.home));
            DemoOptions options;
            options.outDir = o.home;
            options.calls = kCalls;
            options.months = 3;
            options.seed = 1;
            options.profile = DemoProfile::Large;
            options.endYear = 2026;
            options.endMonth = 9;
            DemoHomeReport report;
            if (!WriteDemoHome(options, report)) {
                o.error = report.error.toStdString();
                return o;
            }
            // The templates beside the built programs; the summary is the one timed.
            if (!CopyShippedData(QFileInfo(TaskProgram()).absolutePath(), o.home)) {
                o.error = "the shipped templates could not be copied";
                return o;
            }
            QFile f(stamp);
            f.open(QIODevice::WriteOnly);
        }
        const QDir calls(o.home + QStringLiteral("/Calls"));
        for (const QString& name : calls.entryList({QStringLiteral("*.kvl")}, QDir::Files))
            o.callFiles.push_back(calls.filePath(name).toStdString());
        if (o.callFiles.empty())
            o.error = "no call files in " + o.home.toStdString();
        return o;
    }();
    return office;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// What `cat` does: every byte read once through a small buffer, nothing kept.
bool ReadPlainly(const std::vector<std::string>& files, uint64_t& bytes)
{
    static char buffer[1 << 17];
    bytes = 0;
    for (const std::string& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        ssize_t got;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            bytes += static_cast<uint64_t>(got);
        ::close(fd);
        if (got < 0)
            return false;
    }
    return true;
}

struct TaskRun {
    bool ok = false;
    long peakKilobytes = 0;
};

TaskRun RunTask(const Office& office)
{
    const std::string program = TaskProgram().toStdString();
    const std::string calls = "calls=" + office.home.toStdString() + "/Calls";
    std::vector<std::string> args = {program,          "from=20260701", "to=20260930",
                                     "report=summary", "out=e2e_bench", calls};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env = {"KORVEL_HOME=" + office.home.toStdString()};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "KORVEL_HOME=", 12) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // The report's path on standard output is of no interest here.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    TaskRun run;
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

void BM_TaskBesidePlainRead(benchmark::State& state)
{
    const Office& office = LargeOffice();
    if (!office.error.empty()) {
        state.SkipWithError(office.error.c_str());
        return;
    }
    double readSeconds = 0;
    double taskSeconds = 0;
    long peakKilobytes = 0;
    uint64_t bytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!ReadPlainly(office.callFiles, bytes)) {
            state.SkipWithError("a call file could not be read");
            return;
        }
        readSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        const TaskRun run = RunTask(office);
        const double task = Seconds(start);
        if (!run.ok) {
            state.SkipWithError("korvel-task failed");
            return;
        }
        taskSeconds += task;
        peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
        state.SetIterationTime(task);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCalls));
    state.counters["read_ms"] = readSeconds / iterations * 1e3;
    state.counters["x_read"] = taskSeconds / readSeconds;
    state.counters["read_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["peak_B_per_call"] =
        static_cast<double>(peakKilobytes) * 1024 / static_cast<double>(kCalls);
}
BENCHMARK(BM_TaskBesidePlainRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace korvel

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    korvel::LargeOffice();  // made once, outside every timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
