// The measuring engine against plain references, in one run: the Integer and Float loops with the
// instructions they execute, the Memory test's 1,024 copies against memcpy, and the HDD Write and
// HDD Read transfers against plain POSIX loops and dd on the same directory.
//
//   bench_engine [directory] [--rounds N] [--cpu-rounds N] [--only cpu|memory|disk]
//   (directory: the home directory, drive C:, by default)

#include "BenchArguments.h"
#include "LoopDisassembly.h"
#include "PlainCopies.h"
#include "core/cpu/CpuLoops.h"
#include "core/memdisk/DiskFile.h"
#include "core/memdisk/MemStream.h"
#include "core/memdisk/PatternBlock.h"
#include "core/memdisk/TimedTransfers.h"
#include "core/stats/Quantiles.h"
#include "linux/PosixWorkFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace {

// The processor time this thread spent on the work, in its own code and in the kernel's for it: time
// in which other programs ran instead is left out, while the work itself is counted whole.
double CpuSecondsOf(const std::function<void()>& work) {
    // The thread clock counts just the calling thread, so work handed to other threads or
    // processes would be missing from the result. That suits the CPU loops and the copies, which
    // run in this thread. The disk part uses wall time instead, because waiting for a device costs
    // hardly any processor time.
    const auto now = [] {
        timespec time{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double start = now();
    work();
    return now() - start;
}

// Needs at least one time: for an empty list min_element gives end(), which must not be
// dereferenced.
double Best(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// `units` is the whole amount of work, not a rate. With 10,000,000 rounds a pass, five passes are
// 50 M rounds, and 0.25 s for them prints 200.00 M rounds/s.
void Row(const char* name, double seconds, double units, const char* unit) {
    std::printf("  %-38s %10.6f s  %12.2f %s\n", name, seconds, units / seconds, unit);
}

// A higher ratio is better, so callers comparing times put the reference on top: 0.9 s against the
// program's 1.0 s gives 90.0 % and just meets a goal of 0.90. The result goes back to the caller
// to be joined into the verdict of its part.
bool Goal(const char* what, double ratio, double needed) {
    const bool met = ratio >= needed;
    std::printf("  goal: %-48s %6.1f %% (needs %.0f %%)  %s\n", what, ratio * 100, needed * 100,
                met ? "met" : "MISSED");
    return met;
}

// ---- CPU loops -------------------------------------------------------------------------------------

// The same rounds written by hand: the least a loop can execute and still do every operation.
std::int32_t HandUiPass(std::int32_t k, std::int32_t rounds) {
    // Multiplying by i and dividing by i cancel out, so the pass returns k as long as the product
    // fits in 32 bits: k = 5 at i = 10,000,000 gives 50,000,000, then 5 again.
    std::int32_t a = k;
    std::int32_t i = 1;
    // `volatile` keeps the loop although the callers drop its result. idivl divides edx:eax, so
    // `a` is tied to eax, and cltd must fill edx with its sign right before the division; edx is
    // therefore on the clobber list. The test stands at the bottom, so one round runs whatever
    // `rounds` is.
    asm volatile(
        "1:\n\t"
        "imull %[i], %[a]\n\t"
        "cltd\n\t"
        "idivl %[i]\n\t"
        "addl $1, %[i]\n\t"
        "cmpl %[n], %[i]\n\t"
        "jle 1b"
        : [a] "+a"(a), [i] "+r"(i)
        : [n] "r"(rounds)
        : "edx", "cc");
    return a;
}

std::int32_t HandWorkerPass(std::int32_t k, std::int32_t rounds) {
    // Both values come back to their start in each round, a through + i - i and b through * i / i,
    // so the pass returns k while the product fits in 32 bits.
    std::int32_t a = k - 1;
    std::int32_t b = k;
    std::int32_t i = 1;
    // The "m" constraints keep a and b in memory, so each operation pays for its load and store. b
    // is stored and loaded again between imull and idivl although eax still holds it; dropping
    // that pair would make the reference lighter. eax is only scratch here and so must be listed
    // as clobbered.
    asm volatile(
        "1:\n\t"
        "addl %[i], %[a]\n\t"
        "subl %[i], %[a]\n\t"
        "movl %[b], %%eax\n\t"
        "imull %[i], %%eax\n\t"
        "movl %%eax, %[b]\n\t"
        "movl %[b], %%eax\n\t"
        "cltd\n\t"
        "idivl %[i]\n\t"
        "movl %%eax, %[b]\n\t"
        "addl $1, %[i]\n\t"
        "cmpl %[n], %[i]\n\t"
        "jle 1b"
        : [a] "+m"(a), [b] "+m"(b), [i] "+r"(i)
        : [n] "r"(rounds)
        : "eax", "edx", "cc");
    return b;
}

float HandFloatPass(int k, std::int32_t rounds) {
    // The start value comes from the program's own function, so both loops compute with the same
    // numbers. Adding and subtracting y, then multiplying and dividing by it, undo each other up
    // to rounding, which keeps x near this start.
    float x = CpuLoops::FloatStart(k);
    const float y = 1e-7f;
    std::int32_t i = 1;
    // x lives in memory and is loaded and stored around each of the four operations, while y stays
    // in a register throughout. xmm1 carries the value between load and store and has to be
    // declared as clobbered.
    asm volatile(
        "1:\n\t"
        "movss %[x], %%xmm1\n\t"
        "addss %[y], %%xmm1\n\t"
        "movss %%xmm1, %[x]\n\t"
        "movss %[x], %%xmm1\n\t"
        "subss %[y], %%xmm1\n\t"
        "movss %%xmm1, %[x]\n\t"
        "movss %[x], %%xmm1\n\t"
        "mulss %[y], %%xmm1\n\t"
        "movss %%xmm1, %[x]\n\t"
        "movss %[x], %%xmm1\n\t"
        "divss %[y], %%xmm1\n\t"
        "movss %%xmm1, %[x]\n\t"
        "addl $1, %[i]\n\t"
        "cmpl %[n], %[i]\n\t"
        "jle 1b"
        : [x] "+m"(x), [i] "+r"(i)
        : [y] "x"(y), [n] "r"(rounds)
        : "xmm1", "cc");
    return x;
}

// The five passes k = 1..5 of one loop.
double FivePasses(const std::function<void(int, std::int32_t)>& pass, std::int32_t rounds) {
    // One clock reading spans all the passes, so the few indirect calls are spread over every
    // round and don't show in the time per round.
    return CpuSecondsOf([&] {
        for (int k = 1; k <= CpuLoops::Passes; ++k) pass(k, rounds);
    });
}

bool BenchCpu(std::int32_t cpuRounds, int rounds) {
    std::printf(
        "\nCPU loops: %d rounds per pass, processor time, medians of %d alternating rounds of the five"
        " passes k = 1..5\n",
        cpuRounds, rounds);
    // Both sides sit behind the same kind of std::function, so the cost of the call is alike for
    // program and reference and the ratio compares the loops alone.
    struct Loop {
        const char* name;
        std::function<void(int, std::int32_t)> program;
        std::function<void(int, std::int32_t)> hand;
    };
    const Loop loops[] = {
        {"Integer, user-interface loop", [](int k, std::int32_t n) { CpuLoops::IntegerUiPass(k, n); },
         [](int k, std::int32_t n) { HandUiPass(k, n); }},
        {"Integer, worker loop", [](int k, std::int32_t n) { CpuLoops::IntegerWorkerPass(k, n); },
         [](int k, std::int32_t n) { HandWorkerPass(k, n); }},
        {"Float F(k), both threads", [](int k, std::int32_t n) { CpuLoops::FloatPass(k, n); },
         [](int k, std::int32_t n) { HandFloatPass(k, n); }},
    };
    // `&=` evaluates its right side even after a miss, so the remaining loops are still measured
    // and shown.
    bool met = true;
    for (const Loop& loop : loops) {
        // the two take turns, and the one that goes first turns too, so that both meet the same load of
        // the machine; the medians leave out the rounds another program's work slowed down
        std::vector<double> programTimes;
        std::vector<double> handTimes;
        for (int round = 0; round < rounds; ++round) {
            const auto program = [&] { programTimes.push_back(FivePasses(loop.program, cpuRounds)); };
            const auto hand = [&] { handTimes.push_back(FivePasses(loop.hand, cpuRounds)); };
            // The comma operator runs its left side first. With 7 rounds the program leads in
            // rounds 0, 2, 4 and 6, the loop by hand in 1, 3 and 5.
            if (round % 2 == 0)
                program(), hand();
            else
                hand(), program();
        }
        const double program = Median(programTimes);
        const double hand = Median(handTimes);
        // The 5.0 stands for the passes FivePasses runs and has to change together with
        // CpuLoops::Passes, or the rates and times per round come out wrong.
        const double roundsDone = 5.0 * cpuRounds;
        std::printf("  %s\n", loop.name);
        Row("program, five passes", program, roundsDone / 1e6, "M rounds/s");
        Row("by hand, five passes", hand, roundsDone / 1e6, "M rounds/s");
        std::printf("    %.3f ns per round (by hand %.3f ns)\n", program / roundsDone * 1e9, hand / roundsDone * 1e9);
        // a loop that skipped or folded operations would take clearly less time than the one by hand
        met &= Goal("time per round against the same rounds by hand", program / hand, 0.90);
    }
    // a + i, a - i, b * i, b div i (the second add counts the rounds); a in a register for the first
    met &= ShowLoop("Integer, user-interface", QStringLiteral("CpuLoops::IntegerUiPass(int, int)"),
                    {{"imul", 1}, {"idiv", 1}}, 0);
    met &= ShowLoop("Integer, worker", QStringLiteral("CpuLoops::IntegerWorkerPass(int, int)"),
                    {{"add", 2}, {"sub", 1}, {"imul", 1}, {"idiv", 1}}, 4);
    met &= ShowLoop("Float", QStringLiteral("CpuLoops::FloatPass(int, int)"),
                    {{"addss", 1}, {"subss", 1}, {"mulss", 1}, {"divss", 1}}, 4);
    return met;
}

// ---- Memory ----------------------------------------------------------------------------------------

// The Memory test's timed part: stream A holds the data, stream B is new and takes its buffer in the
// first copy.
double ProgramCopies() {
    MemStream a;
    MemStream b;
    a.SetSize(MemoryBlock);
    // Writing A's bytes here brings its pages into memory before the clock starts; otherwise the
    // first copy would be charged for that as well. B is left empty on purpose, since taking its
    // buffer belongs to the timed work.
    std::memset(a.Data(), 0, MemoryBlock);
    return CpuSecondsOf([&] { CopyBackAndForth(a, b); });
}

// A round takes some hundredths of a second, so five are run for each round asked; the verdict is the
// median of the rounds' pairs, each pair run back to back.
constexpr int MemoryRoundsPerRound = 5;

bool BenchMemory(int rounds) {
    // The default of 7 becomes 35 alternating rounds.
    rounds *= MemoryRoundsPerRound;
    std::printf(
        "\nMemory: 1,024 copies of %zu bytes into a fresh buffer, processor time, medians of %d alternating"
        " rounds\n",
        MemoryBlock, rounds);
    std::vector<double> program;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const auto measureProgram = [&] { program.push_back(ProgramCopies()); };
        // PlainCopies is handed the same clock that ProgramCopies uses, so both sides are measured
        // in thread processor time.
        const auto measurePlain = [&] { plain.push_back(PlainCopies(CpuSecondsOf)); };
        if (round % 2 == 0)
            measureProgram(), measurePlain();
        else
            measurePlain(), measureProgram();
        // Whichever side went first, back() is this round's figure on both lists, so they form a
        // pair. Load that changes slowly hits both halves of a pair and largely cancels. Program
        // 0.050 s and plain 0.049 s give 0.98, which meets the 0.97 goal.
        ratios.push_back(plain.back() / program.back());
    }
    const double megabytes = MemoryCopies * MemoryBlock / 1e6;
    Row("program: MemStream loads", Median(program), megabytes, "MB/s");
    Row("plain memcpy", Median(plain), megabytes, "MB/s");
    // Shown for information only: the two medians may come from different rounds, so the verdict
    // rests on the median of the pairs.
    std::printf("  ratio of the medians %.1f %%\n", 100 * Median(plain) / Median(program));
    return Goal("Memory copy rate against memcpy, median of the pairs", Median(ratios), 0.97);
}

// ---- Disk ------------------------------------------------------------------------------------------

constexpr double TestFileMegabytes = 104'857'600 / 1e6;

void Evict(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    // The sync has to come first, because POSIX_FADV_DONTNEED drops clean pages only and would
    // leave unwritten ones in the cache. Offset 0 with length 0 means the file from start to end.
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

double ProgramWrite(WorkFileSystem& files, const QString& path, const PatternBlock& block) {
    // Opening and closing are inside the clock, as they are in PosixWrite, so both loops are
    // charged for the same steps.
    return WallSecondsOf([&] {
        DiskFile file = DiskFile::Unbuffered(files, {path, path});
        WriteTestBlocks(file, block);
        file.Close();
    });
}

double ProgramRead(WorkFileSystem& files, const QString& path, AlignedBlock& buffer) {
    return WallSecondsOf([&] {
        DiskFile file = DiskFile::WriteThrough(files, {path, path});
        ReadTestBlocks(file, buffer);
        file.Close();
    });
}

double PosixWrite(const QString& path, const PatternBlock& block) {
    return WallSecondsOf([&] {
        // O_DIRECT needs a suitably aligned buffer and block size, which PatternBlock has to keep
        // providing. A failed open leaves fd at -1; the first write then returns -1 and aborts the
        // run. There is no O_TRUNC, so the caller removes the old file beforehand.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_DIRECT, 0644);
        for (int i = 0; i < TestFileBlocks; ++i)
            if (::write(fd, block.Data(), PatternBlock::Size) != static_cast<ssize_t>(PatternBlock::Size)) std::abort();
        ::close(fd);
    });
}

double PosixRead(const QString& path, AlignedBlock& buffer) {
    return WallSecondsOf([&] {
        // Opened without O_DIRECT, so the data passes through the page cache and the figure means
        // a disk read only after Evict. The file must hold all TestFileBlocks blocks, since a
        // short read aborts.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        for (int i = 0; i < TestFileBlocks; ++i)
            if (::read(fd, buffer.Data(), AlignedBlock::Size) != static_cast<ssize_t>(AlignedBlock::Size)) std::abort();
        ::close(fd);
    });
}

// dd's own figure for the copy, in seconds.
double Dd(const QStringList& arguments) {
    QProcess dd;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The pattern below looks for the English word and a decimal point, and a translated dd could
    // print neither.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    dd.setProcessEnvironment(environment);
    dd.start(QStringLiteral("dd"), arguments);
    // Ten minutes, because QProcess gives up after 30 seconds by default and a slow disk may need
    // longer.
    dd.waitForFinished(600000);
    // dd writes its statistics to standard error, not to standard output.
    const QString report = QString::fromLocal8Bit(dd.readAllStandardError());
    // From "copied, 0.0512 s, 2.0 GB/s" this takes 0.0512; the e, + and - in the set admit figures
    // such as 5.1e-05. Starting the process isn't part of that time.
    static const QRegularExpression copied(QStringLiteral(R"(copied, ([0-9.e+-]+) s)"));
    const auto match = copied.match(report);
    if (!match.hasMatch()) {
        std::fprintf(stderr, "dd failed: %s\n", qPrintable(report));
        std::exit(1);
    }
    return match.captured(1).toDouble();
}

bool BenchDisk(const QString& directory, int rounds) {
    std::printf("\nDisk in %s: 1,600 blocks of 65,536 bytes, best of %d (medians in brackets)\n", qPrintable(directory),
                rounds);
    PosixWorkFileSystem files;
    PatternBlock block;
    block.Fill();
    AlignedBlock buffer;
    const QDir dir(directory);
    const QString readFile = dir.filePath(QStringLiteral("TAVORN-bench-read.dat"));
    const QString writeFile = dir.filePath(QStringLiteral("TAVORN-bench-write.dat"));
    // Runs before each timed write, outside its clock: the file is created anew each time, and
    // sync writes out what earlier steps left pending so that it doesn't compete with the next
    // measurement.
    const auto fresh = [&] {
        QFile::remove(writeFile);
        ::sync();
    };
    // dd writes the same bytes as the program, read from a copy in memory; some virtual disks
    // store blocks of zeros without writing them, so /dev/zero is shown only for comparison
    const QString patternSource =
        QDir(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm") : QDir::tempPath())
            .filePath(QStringLiteral("TAVORN-bench-pattern.dat"));
    {
        // The inner scope matters: leaving it destroys the QFile, which flushes and closes it, so
        // dd later finds the whole pattern on reading.
        QFile source(patternSource);
        if (!source.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(patternSource));
            std::exit(1);
        }
        // 1,600 blocks of 65,536 bytes are 104,857,600 bytes, exactly what dd takes with bs=64k
        // and count=1600.
        for (int i = 0; i < TestFileBlocks; ++i)
            source.write(reinterpret_cast<const char*>(block.Data()), PatternBlock::Size);
    }

    // The keys are repeated in the table and the goals below. A name spelt differently there would
    // create an empty list, which Best can't take.
    std::map<std::string, std::vector<double>> times;
    // The file for the readers is written once, through the program's own path, and stays for all
    // rounds; only its cached pages are dropped before each read.
    DiskFile prepared = DiskFile::Unbuffered(files, {readFile, readFile});
    WriteTestBlocks(prepared, block);
    prepared.Close();
    for (int round = 0; round < rounds; ++round) {
        // the order turns each round, so that no method always comes first
        const std::function<void()> writers[] = {
            [&] {
                fresh();
                times["write program"].push_back(ProgramWrite(files, writeFile, block));
            },
            [&] {
                fresh();
                times["write posix"].push_back(PosixWrite(writeFile, block));
            },
            [&] {
                fresh();
                times["write dd"].push_back(
                    Dd({"if=" + patternSource, "of=" + writeFile, "bs=64k", "count=1600", "oflag=direct"}));
            },
            [&] {
                fresh();
                times["write dd from /dev/zero"].push_back(
                    Dd({"if=/dev/zero", "of=" + writeFile, "bs=64k", "count=1600", "oflag=direct"}));
            },
        };
        const std::function<void()> readers[] = {
            [&] {
                Evict(readFile);
                times["read program"].push_back(ProgramRead(files, readFile, buffer));
            },
            [&] {
                Evict(readFile);
                times["read posix"].push_back(PosixRead(readFile, buffer));
            },
            [&] {
                Evict(readFile);
                // Without iflag=direct dd reads through the page cache like PosixRead, and without
                // a count it stops at the end of the file.
                times["read dd"].push_back(Dd({"if=" + readFile, "of=/dev/null", "bs=64k"}));
            },
        };
        // Round 1 runs writers 1, 2, 3, 0. The 4 here and the 3 below must equal the lengths of
        // the arrays, or a method is left out or an index runs past the end.
        for (int i = 0; i < 4; ++i) writers[(round + i) % 4]();
        for (int i = 0; i < 3; ++i) readers[(round + i) % 3]();
    }
    QFile::remove(writeFile);
    QFile::remove(readFile);
    QFile::remove(patternSource);

    for (const char* name : {"write program", "write posix", "write dd", "write dd from /dev/zero", "read program",
                             "read posix", "read dd"}) {
        const std::vector<double>& t = times[name];
        // Other programs can only add to a wall time, so the fastest round comes closest to the
        // disk itself. 0.5 s for 104.8576 MB prints 209.72 MB/s.
        std::printf("  %-38s %10.6f s  %12.2f MB/s  [%.6f s]\n", name, Best(t), TestFileMegabytes / Best(t), Median(t));
    }
    // All methods move the same bytes, so dd's time over the program's time equals the program's
    // rate over dd's: 0.45 s against 0.50 s is 90 %.
    bool met =
        Goal("HDD Write rate against dd oflag=direct", Best(times["write dd"]) / Best(times["write program"]), 0.90);
    met &= Goal("HDD Read rate against dd of a cold file", Best(times["read dd"]) / Best(times["read program"]), 0.90);
    std::printf("  (plain POSIX loops: write %.1f %%, read %.1f %% of the program's rate)\n",
                100 * Best(times["write program"]) / Best(times["write posix"]),
                100 * Best(times["read program"]) / Best(times["read posix"]));
    return met;
}

// The default of 7 rounds is repeated in main, and the one for --cpu-rounds comes from
// CpuLoops::RoundsPerPass; the text has to follow when either changes.
constexpr char Usage[] =
    "usage: bench_engine [directory] [--rounds N] [--cpu-rounds N] [--only cpu|memory|disk]\n"
    "  directory       where the disk part writes its files (default: the home directory)\n"
    "  --rounds N      rounds of program and reference taking turns (default 7)\n"
    "  --cpu-rounds N  rounds in each pass of the CPU loops (default 10000000)\n"
    "  --only PART     run one part: cpu, memory or disk\n";

}  // namespace

int main(int argc, char** argv) {
    BenchArguments arguments(argc, argv, Usage);
    QString directory = QDir::homePath();
    bool directoryGiven = false;
    int rounds = 7;
    std::int32_t cpuRounds = CpuLoops::RoundsPerPass;
    QString only;
    while (const char* argument = arguments.Next()) {
        if (std::strcmp(argument, "--rounds") == 0)
            rounds = arguments.Count(arguments.ValueOf(argument), 1000);
        else if (std::strcmp(argument, "--cpu-rounds") == 0)
            cpuRounds = arguments.Count(arguments.ValueOf(argument), std::numeric_limits<std::int32_t>::max());
        else if (std::strcmp(argument, "--only") == 0) {
            only = QString::fromLocal8Bit(arguments.ValueOf(argument));
            if (only != QLatin1String("cpu") && only != QLatin1String("memory") && only != QLatin1String("disk"))
                arguments.Bad("not a part (cpu, memory or disk):", qPrintable(only));
        } else if (argument[0] == '-')
            arguments.Bad("unknown option", argument);
        else if (directoryGiven)
            arguments.Bad("more than one directory:", argument);
        else {
            directory = QString::fromLocal8Bit(argument);
            directoryGiven = true;
            if (!QFileInfo(directory).isDir()) arguments.Bad("not a directory:", argument);
        }
    }
    // With no --only the name is empty and every part runs.
    const auto part = [&](const char* name) { return only.isEmpty() || only == QLatin1String(name); };
    bool met = true;
    try {
        if (part("cpu")) met &= BenchCpu(cpuRounds, rounds);
        if (part("memory")) met &= BenchMemory(rounds);
        if (part("disk")) met &= BenchDisk(directory, rounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_engine: %s\n", error.what());
        return 1;
    }
    std::printf("\n%s\n", met ? "All goals met." : "Some goals were missed.");
    // The exit status is 0 only when every goal of the parts that ran was met; a miss and an
    // exception both give 1.
    return met ? 0 : 1;
}
