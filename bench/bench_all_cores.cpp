// The all-core tests' copies against as many separate processes, each running the single test's worker
// loop once, all at the same time: the same work on the same processors, without threads sharing a
// process. Prints the loops' disassembled bodies (every operation of a round present).
//
//   bench_all_cores [--rounds N] [--cpu-rounds N] [--copies N]

#include "BenchArguments.h"
#include "LoopDisassembly.h"
#include "core/cpu/AllCoreRoutines.h"
#include "core/cpu/CopiesTogether.h"
#include "core/stats/Quantiles.h"
#include "linux/LinuxProcessorSet.h"
#include "linux/MonotonicClock.h"
#include "linux/StdCopyThreads.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

const char* const Usage =
    "Usage: bench_all_cores [--rounds N] [--cpu-rounds N] [--copies N]\n"
    "  --rounds N      alternating rounds of copies and processes (default 7)\n"
    "  --cpu-rounds N  rounds per pass, five passes per copy (default 10000000, as the tests)\n"
    "  --copies N      copies and processes (default: one per processor this process may use)\n";

struct Load {
    const char* name;
    const char* option;
    bool floating;
};
constexpr Load Loads[] = {{"Integer worker loop", "integer", false}, {"Float loop", "float", true}};

void Execute(bool floating, std::int32_t cpuRounds) {
    const CpuLoads loads{.roundsPerPass = cpuRounds};
    if (floating)
        FloatWorker::Execute(loads);
    else
        IntegerWorker::Execute(loads);
}

// A process of its own: says it is ready, waits for the go on standard input, runs the load once and
// prints when its work began and ended on the machine's monotonic clock.
int Single(bool floating, std::int32_t cpuRounds) {
    std::printf("ready\n");
    std::fflush(stdout);
    char go = 0;
    if (std::fread(&go, 1, 1, stdin) != 1) return 1;
    const std::int64_t start = MonotonicNowNs();
    Execute(floating, cpuRounds);
    std::printf("%lld %lld\n", static_cast<long long>(start), static_cast<long long>(MonotonicNowNs()));
    return 0;
}

// Million rounds per second of the copies in threads, released together.
double ThreadsRate(bool floating, std::int32_t cpuRounds, int copies) {
    StdCopyThreads threads;
    MonotonicClock clock;
    const CopyTimings timings = RunCopiesTogether(threads, clock, copies, [&] { Execute(floating, cpuRounds); });
    return copies * 5.0 * cpuRounds / static_cast<double>(timings.SpanNs()) * 1e3;
}

// The same in processes, all started and ready before the go; from the first start to the last end.
double ProcessesRate(const Load& load, std::int32_t cpuRounds, int copies) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < copies; ++i) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--single"), QString::fromLatin1(load.option), QString::number(cpuRounds)});
    }
    for (auto& child : children)
        while (!child->canReadLine()) child->waitForReadyRead(-1);
    for (auto& child : children) {
        child->readLine();
        child->write("g");
        child->waitForBytesWritten(-1);
    }
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    std::int64_t last = 0;
    for (auto& child : children) {
        child->waitForFinished(-1);
        const QList<QByteArray> times = child->readAllStandardOutput().trimmed().split(' ');
        if (times.size() != 2) return 0;
        first = std::min<std::int64_t>(first, times[0].toLongLong());
        last = std::max<std::int64_t>(last, times[1].toLongLong());
    }
    return copies * 5.0 * cpuRounds / static_cast<double>(last - first) * 1e3;
}

bool Compare(const Load& load, std::int32_t cpuRounds, int copies, int rounds) {
    std::vector<double> threads;
    std::vector<double> processes;
    for (int round = 0; round < rounds; ++round) {
        const auto inThreads = [&] { threads.push_back(ThreadsRate(load.floating, cpuRounds, copies)); };
        const auto inProcesses = [&] { processes.push_back(ProcessesRate(load, cpuRounds, copies)); };
        if (round % 2 == 0)
            inThreads(), inProcesses();
        else
            inProcesses(), inThreads();
        std::printf("    round %d: copies %10.2f, processes %10.2f M rounds/s\n", round + 1, threads.back(),
                    processes.back());
    }
    const double share = Median(threads) / Median(processes);
    std::printf("  %s: medians copies %.2f, processes %.2f M rounds/s\n", load.name, Median(threads),
                Median(processes));
    const bool met = share >= 0.95;
    std::printf("  goal: copies' rate against the processes' combined rate %6.1f %% (needs 95 %%)  %s\n", share * 100,
                met ? "met" : "MISSED");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--single") == 0)
        return Single(std::strcmp(argv[2], "float") == 0, static_cast<std::int32_t>(std::atol(argv[3])));
    QCoreApplication app(argc, argv);
    BenchArguments arguments(argc, argv, Usage);
    int rounds = 7;
    std::int32_t cpuRounds = CpuLoops::RoundsPerPass;
    const ProcessorCounts counts = LinuxProcessorSet().Counts();
    int copies = CopiesToRun(0, counts);
    while (const char* argument = arguments.Next()) {
        if (std::strcmp(argument, "--rounds") == 0)
            rounds = arguments.Count(arguments.ValueOf(argument), 1000);
        else if (std::strcmp(argument, "--cpu-rounds") == 0)
            cpuRounds = arguments.Count(arguments.ValueOf(argument), std::numeric_limits<std::int32_t>::max());
        else if (std::strcmp(argument, "--copies") == 0)
            copies = arguments.Count(arguments.ValueOf(argument), 65536);
        else
            arguments.Bad("unknown argument", argument);
    }
    std::printf(
        "%d copies (%d usable, %d logical processors, %d physical cores), %d rounds per pass, medians of %d"
        " alternating rounds, wall time from the release to the last copy's end\n",
        copies, counts.usable, counts.logical, counts.physicalCores, cpuRounds, rounds);
    bool met = true;
    for (const Load& load : Loads) met &= Compare(load, cpuRounds, copies, rounds);
    // the copies run these very functions: every operation of a round, each written back to memory
    met &= ShowLoop("Integer, worker", QStringLiteral("CpuLoops::IntegerWorkerPass(int, int)"),
                    {{"add", 2}, {"sub", 1}, {"imul", 1}, {"idiv", 1}}, 4);
    met &= ShowLoop("Float", QStringLiteral("CpuLoops::FloatPass(int, int)"),
                    {{"addss", 1}, {"subss", 1}, {"mulss", 1}, {"divss", 1}}, 4);
    std::printf(met ? "All goals met.\n" : "A goal was missed.\n");
    return met ? 0 : 1;
}
