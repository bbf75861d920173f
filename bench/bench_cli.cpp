// The command line's Memory, HDD Write and HDD Read figures against the standard tools on the same machine,
// taking turns: memcpy of the same copies, and fio's sequential 64 KiB write (direct) and read (through the
// cache, sequential hint, of the file fio wrote past the cache), all in the same directory. fio reads twice:
// right after its write, and after the preparation the program's read test has (its scratch pass and pause),
// on which the read is judged.
//
//   bench_cli [directory] [--rounds N] [--program PATH]
//   (directory: the home directory by default; N at least 7, 7 by default)

#include "PlainCopies.h"
#include "core/memdisk/MemDiskRoutines.h"
#include "core/memdisk/WorkFiles.h"
#include "core/stats/Quantiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double TestFileMB = 104'857'600 / 1e6;
constexpr double NeededShare = 0.90;

struct Figures {
    std::map<QString, std::vector<double>> rates;  // MB/s by row name, one per round
};

QJsonObject RunJson(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        std::exit(1);
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The program's three tests in a work directory of their own, without touching the history.
void ProgramRound(const QString& program, const QString& directory, Figures& figures) {
    QTemporaryDir work(QDir(directory).filePath(QStringLiteral("bench-cli-XXXXXX")));
    const QJsonObject results = RunJson(program, {"--tests", "memory,write,read", "--format", "json", "--no-history",
                                                  "--quiet", "--work-dir", work.path()});
    const QJsonArray tests = results.value("runs").toArray().at(0).toObject().value("tests").toArray();
    for (const QJsonValue& value : tests) {
        const QJsonObject test = value.toObject();
        const double seconds = test.value("seconds").toDouble();
        const QString key = test.value("key").toString();
        if (key == "memory") figures.rates["program Memory"].push_back(MemoryCopies * MemoryBlock / 1e6 / seconds);
        if (key == "write") figures.rates["program HDD Write"].push_back(TestFileMB / seconds);
        if (key == "read") figures.rates["program HDD Read"].push_back(TestFileMB / seconds);
    }
}

double FioRate(const QString& file, const QStringList& job, const char* direction) {
    QStringList arguments{"--name=bench-cli", "--filename=" + file, "--bs=64k",
                          "--size=100m",      "--ioengine=psync",   "--output-format=json"};
    const QJsonObject results = RunJson(QStringLiteral("fio"), arguments + job);
    return results.value("jobs").toArray().at(0).toObject().value(direction).toObject().value("bw_bytes").toDouble() /
           1e6;
}

// What the program's read test does right before its timed part: small files written and removed through the
// cache (on a virtual disk this also evicts the host's cache of the test file), then the pause.
void ReadTestPreparation(const QString& directory) {
    const QByteArray record(WorkFiles::ScratchRecordSize, '\0');
    for (int i = 0; i < WorkFiles::ScratchFiles; ++i) {
        QFile scratch(QDir(directory).filePath(QStringLiteral("bench-cli-scratch.dat")));
        if (!scratch.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(scratch.fileName()));
            std::exit(1);
        }
        for (int r = 0; r < WorkFiles::ScratchRecords; ++r) scratch.write(record);
        scratch.close();
        scratch.remove();
    }
    QThread::msleep(MemDiskRoutines::PauseBeforeMeasuringMs);
}

// fio writes its file past the cache, then reads it back through the cache: at once, and after the program's
// preparation.
void ReferenceRound(const QString& directory, Figures& figures) {
    figures.rates["memcpy Memory"].push_back(MemoryCopies * MemoryBlock / 1e6 /
                                             PlainCopies([](auto work) { return WallSecondsOf(work); }));
    const QString file = QDir(directory).filePath(QStringLiteral("bench-cli-fio.dat"));
    const QStringList read{"--rw=read", "--direct=0", "--invalidate=1", "--fadvise_hint=sequential"};
    figures.rates["fio HDD Write"].push_back(FioRate(file, {"--rw=write", "--direct=1"}, "write"));
    figures.rates["fio, no preparation, HDD Read"].push_back(FioRate(file, read, "read"));
    ReadTestPreparation(directory);
    figures.rates["fio HDD Read"].push_back(FioRate(file, read, "read"));
    QFile::remove(file);
}

void PrintRates(const QString& name, const std::vector<double>& rates) {
    std::printf("\n  %-8s", qPrintable(name + QLatin1Char(':')));
    for (double rate : rates) std::printf(" %.0f", rate);
}

bool Compare(const Figures& figures, const char* test, const char* reference) {
    const std::vector<double>& program = figures.rates.at(QStringLiteral("program ") + test);
    const std::vector<double>& tool = figures.rates.at(QString::fromLatin1(reference) + QLatin1Char(' ') + test);
    std::printf("\n%s (MB/s per round)", test);
    PrintRates(QStringLiteral("program"), program);
    PrintRates(QString::fromLatin1(reference), tool);
    const double share = Median(program) / Median(tool);
    const bool met = share >= NeededShare;
    std::printf("\n  median: program %.0f, %s %.0f: %.1f %% (needs %.0f %%)  %s\n", Median(program), reference,
                Median(tool), share * 100, NeededShare * 100, met ? "met" : "MISSED");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int rounds = 7;
    QString program = QDir(app.applicationDirPath()).filePath(QStringLiteral("../src/cli/tavorn-lite-cli"));
    QString directory = QDir::homePath();
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == "--rounds" && !arguments.isEmpty())
            rounds = std::max(7, arguments.takeFirst().toInt());
        else if (argument == "--program" && !arguments.isEmpty())
            program = arguments.takeFirst();
        else
            directory = argument;
    }
    std::printf("%d rounds in %s, program and tools taking turns\n", rounds, qPrintable(directory));
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) ProgramRound(program, directory, figures);
        ReferenceRound(directory, figures);
        if (round % 2 == 1) ProgramRound(program, directory, figures);
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }
    bool met = Compare(figures, "Memory", "memcpy");
    met &= Compare(figures, "HDD Write", "fio");
    met &= Compare(figures, "HDD Read", "fio");
    const std::vector<double>& unprepared = figures.rates.at(QStringLiteral("fio, no preparation, HDD Read"));
    PrintRates(QStringLiteral("fio reading right after its write, without the preparation"), unprepared);
    std::printf("\n  median %.0f: the program reaches %.1f %% of it\n", Median(unprepared),
                Median(figures.rates.at(QStringLiteral("program HDD Read"))) / Median(unprepared) * 100);
    std::printf(met ? "\nAll goals met.\n" : "\nA goal was missed.\n");
    return met ? 0 : 1;
}
