// The Results window and `--history` on a SQLite store and, under tests/store/with-postgres.sh, a PostgreSQL
// store of 100,000 runs of 200 machines, each record as long as a real run's: the window's first paint and
// memory, sorting, the Machines window, Compare Selected of two machines' 500 runs each, and the command
// line's listings, timed against their goals. The window is measured in a process of its own (this program
// again, with --window), so that its memory is the window's alone.
#include "RealRunFacts.h"
#include "WallSeconds.h"

#include "BuiltProgram.h"
#include "gui/results/MachinesCommand.h"
#include "gui/results/QtResultsWindow.h"
#include "gui/results/RunsTableModel.h"
#include "linux/LinuxOutputFile.h"
#include "store/SqlRunStore.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// RunCount has to be a multiple of FillChunk, since Fill writes whole chunks: 100,000 / 5,000
// gives 20 of them. Shared among 200 machines it makes 500 runs each, the number that Measure's
// labels state as fixed text.
constexpr int RunCount = 100'000;
constexpr int MachineCount = 200;
constexpr int FillChunk = 5'000;

// Padded to three digits, so machine 7 is "lab-007" and the order of the names as text is the
// order of the numbers.
QString HostOf(int machine) { return QStringLiteral("lab-%1").arg(machine, 3, 10, QLatin1Char('0')); }

// Runs `first` on, ten minutes apart, the machines taking turns; each with the ten tests' results.
QList<RunRecord> SampleRuns(int first, int count) {
    QList<RunRecord> runs;
    const QStringList keys{"integer", "float",  "quadrangle", "circle", "triangle",
                           "text",    "scroll", "memory",     "write",  "read"};
    // Depends on the run's number alone, so chunks filled one after another join without gaps or
    // repeats, and each benchmark stores the same runs.
    for (int i = first; i < first + count; ++i) {
        // Runs 7, 207 and 407 all belong to machine 7.
        const int machine = i % MachineCount;
        RunRecord run;
        // 144 runs make a day, so the whole store spans about 694 days.
        run.date = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 3600).addSecs(600LL * i);
        run.complete = true;
        // A version 5 UUID is computed from the name given, so run i has the same id each time and
        // different runs have different ids.
        run.runId = QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces);
        // Hashed from the machine's number only, so that the machine's 500 runs share one id; 32
        // of the 64 hex digits are kept.
        run.machineId = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(machine), QCryptographicHash::Sha256).toHex().left(32));
        run.host = HostOf(machine);
        // The remainders by 7 and by 3 combine to 21 different processor names over the 200
        // machines.
        run.machine.processor = QStringLiteral("Lab Processor Family %1 Model %2 with a long marketing name @ 3.60GHz")
                                    .arg(machine % 7)
                                    .arg(machine % 3);
        FillLikeARealRun(run);
        for (const QString& key : keys) {
            TestResult test;
            test.key = key;
            // Spreads the times from 1.00 to 1.96 s so that sorting by a test has work to do: run
            // 0's "integer", seven letters long, takes 1.07 s. Keys of equal length get equal
            // times within a run.
            test.seconds = 1.0 + static_cast<double>((i * 7 + key.size()) % 97) / 100.0;
            // The cast cuts off rather than rounds: 1.07 s becomes 10 tenths.
            test.tenths = static_cast<Tenths>(test.seconds * 10);
            test.rate = 1000.0 / test.seconds;
            test.unit = QStringLiteral("KInOp/sec");
            test.revision = 1;
            test.othersCpu = 0.01;
            run.tests << test;
        }
        runs << run;
    }
    return runs;
}

// The text must be a valid address: the parsed result is read without a check.
StoreAddress AddressOf(const QString& text) { return *ParseStoreAddress(text).address; }

// Kilobytes from /proc/PID/status ("VmRSS", "VmHWM"); 0 once the process is gone.
long StatusKb(qint64 pid, const char* field) {
    // Callers pass the field with its colon. The length plus one also skips the tab after it, so a
    // line "VmRSS:", tab, "5120 kB" is trimmed and split to 5120.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)) + 1).trimmed().split(' ')[0].toLong();
    return 0;
}

// Other programs on the machine slow every figure: the load is printed beside them.
QByteArray LoadAverage() {
    // The kernel's line ends in a newline, so the fallback text has one too and callers print it
    // without adding their own.
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll() : QByteArray("unknown\n");
}

// Keeps the event loop going until the worker's listing is shown.
void Settle(QtResultsWindow& window) {
    // The order matters: first the store's work ends, then the events it queued are handled, then
    // the table is drawn. repaint draws at once, where update would leave the drawing to a later
    // turn of the event loop, outside the time being measured.
    window.FinishStoreWork();
    QCoreApplication::processEvents();
    window.Table()->viewport()->repaint();
}

// The child: the window over the store, each figure printed as "name value".
int WindowFigures(const QString& store) {
    // WindowOf reads this output and keeps only lines of exactly two words, so a new figure needs
    // a one-word name, and a message such as "the window was not shown" is passed over.
    SqlRunStore runs(AddressOf(store));
    LinuxOutputFile outputs;
    QtResultsWindow window(runs, outputs);
    auto* machines = new MachinesCommand(window);
    window.AddCommand(machines);
    // Building the store and window objects lies outside this time; opening, exposure on the
    // screen and the first full drawing lie inside.
    const double open = WallSecondsOf([&] {
        window.Open();
        if (!QTest::qWaitForWindowExposed(&window)) std::printf("the window was not shown\n");
        Settle(window);
    });
    // Resident memory is read before the sorts and the comparison, so it is the cost of the first
    // paint alone.
    std::printf("open %.3f\nrows %d\nrss %.1f\n", open, window.Table()->model()->rowCount(),
                static_cast<double>(StatusKb(QCoreApplication::applicationPid(), "VmRSS:")) / 1024.0);
    const double sortHost = WallSecondsOf([&] {
        window.Table()->sortByColumn(RunsTableModel::HostColumn, Qt::AscendingOrder);
        Settle(window);
    });
    const double sortTest = WallSecondsOf([&] {
        // Sorts by the eighth test column, counted from the first.
        window.Table()->sortByColumn(RunsTableModel::FirstTestColumn + 7, Qt::DescendingOrder);
        Settle(window);
    });
    std::printf("sort-host %.3f\nsort-test %.3f\n", sortHost, sortTest);
    const double machinesOpen = WallSecondsOf([&] {
        machines->OpenOn(QString());
        Settle(window);
    });
    std::printf("machines %.3f\nmachine-rows %d\n", machinesOpen, machines->Table()->rowCount());
    // In this mode each selectRow adds to the selection, so both machines stay selected for
    // CompareSelected.
    machines->Table()->setSelectionMode(QAbstractItemView::MultiSelection);
    machines->Table()->selectRow(0);
    machines->Table()->selectRow(1);
    const double compare = WallSecondsOf([&] {
        machines->CompareSelected();
        QCoreApplication::processEvents();
        window.Charts()->repaint();
    });
    // TAVORN_SHOTS=<folder> keeps pictures of both windows over the whole store
    if (const QString shots = qEnvironmentVariable("TAVORN_SHOTS"); !shots.isEmpty()) {
        // Taken after the comparison was timed, so pictures do not slow that figure; the peak
        // memory below is read later and does include them.
        QCoreApplication::processEvents();
        window.grab().save(shots + QStringLiteral("/results-100000.png"));
        machines->Window()->grab().save(shots + QStringLiteral("/machines-100000.png"));
    }
    // The selected rows of the Results table are counted as the runs compared, and the peak covers
    // everything the process did up to here.
    std::printf("compare %.3f\ncompared %lld\nhwm %.1f\n", compare,
                static_cast<long long>(window.Table()->selectionModel()->selectedRows().size()),
                static_cast<double>(StatusKb(QCoreApplication::applicationPid(), "VmHWM:")) / 1024.0);
    return 0;
}

// The child's figures by name; a name that never arrived is simply absent, and Measure supplies a
// value for it.
struct Figures {
    QHash<QString, double> values;
};

Figures WindowOf(const QString& store) {
    QProcess child;
    // The same executable is started again, and main's --window branch runs WindowFigures on this
    // store. The child gets up to ten minutes.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window"), store});
    child.waitForFinished(600'000);
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // "open 0.512" is stored as open = 0.512.
        if (parts.size() == 2) figures.values.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

// One finished run of the command line: wall time, and the peak in units of 1024 KB.
struct Command {
    double seconds = 0;
    double peakMb = 0;
    QByteArray output;
};

// The command line's run, its peak memory read from /proc while it runs.
Command CommandLine(const QStringList& arguments, const QString& home) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables point into the benchmark's temporary folder, so the program's home and data
    // folders are not the user's own.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    cli.setProcessEnvironment(environment);
    Command command;
    long peakKb = 0;
    // Waits in steps of 5 ms and samples the process's high-water mark between them, which never
    // falls, so the last sample holds the largest. Growth after that sample is not seen, and a run
    // shorter than one step reports 0. The wait returns as soon as the process ends, so the time
    // is not rounded to the step.
    command.seconds = WallSecondsOf([&] {
        cli.start(BuiltProgram(CLI_PROGRAM), arguments);
        cli.waitForStarted();
        while (!cli.waitForFinished(5)) peakKb = std::max(peakKb, StatusKb(cli.processId(), "VmHWM:"));
    });
    command.peakMb = static_cast<double>(peakKb) / 1024.0;
    command.output = cli.readAllStandardOutput();
    // A failing command is named, but its figures are still reported.
    if (cli.exitCode() != 0)
        std::printf("  %s failed: %s\n", qPrintable(arguments.join(' ')), cli.readAllStandardError().constData());
    return command;
}

// Set by the first missed goal and never cleared; main turns it into the closing line and the exit
// code.
bool missed = false;

void Report(const char* what, double value, double goal, const char* unit) {
    // A value equal to the goal meets it.
    const bool met = value <= goal;
    missed = missed || !met;
    std::printf("  %-44s %9.3f %-2s (goal <= %.3g) %s\n", what, value, unit, goal, met ? "met" : "MISSED");
}

void Measure(const QString& name, const QString& store, const QString& home) {
    std::printf("%s (%s)\n", qPrintable(name), qPrintable(store));
    const Figures window = WindowOf(store);
    std::printf("  rows shown: %.0f, machines listed: %.0f, runs compared: %.0f\n", window.values.value("rows"),
                window.values.value("machine-rows"), window.values.value("compared"));
    // The fallbacks of 99 s and 9999 MB lie above the goals, so a figure the child did not deliver
    // counts as missed. Falling back to 0 would report it as met.
    Report("Results window first paint", window.values.value("open", 99), 1.0, "s");
    Report("  resident memory then", window.values.value("rss", 9999), 250, "MB");
    Report("sorting by host", window.values.value("sort-host", 99), 0.3, "s");
    Report("sorting by a test", window.values.value("sort-test", 99), 0.3, "s");
    Report("Machines window", window.values.value("machines", 99), 0.5, "s");
    Report("Compare Selected, 2 machines x 500 runs", window.values.value("compare", 99), 1.0, "s");
    std::printf("  window's peak resident memory: %.1f MB\n", window.values.value("hwm"));
    const QStringList storeArgument{QStringLiteral("--store"), store};
    const Command last = CommandLine(QStringList{"--history", "--last", "10"} + storeArgument, home);
    Report("--history --last 10", last.seconds, 0.3, "s");
    const Command machine = CommandLine(QStringList{"--history", "--machine", HostOf(7)} + storeArgument, home);
    Report("--history --machine lab-007 (500 runs)", machine.seconds, 0.3, "s");
    for (const char* format : {"json", "csv"}) {
        // The export goes to a file rather than through the pipe, and its size is read from there
        // afterwards.
        const QString output = home + QStringLiteral("/history.") + QLatin1String(format);
        const Command all =
            CommandLine(QStringList{"--history", "--format", format, "--output", output} + storeArgument, home);
        // The time is printed without a goal; only the memory is judged. The shift by 20 gives
        // whole units of 1,048,576 bytes, rounded down.
        std::printf("  --history --format %s of all runs: %.2f s, %lld MB written\n", format, all.seconds,
                    static_cast<long long>(QFileInfo(output).size() >> 20));
        Report("  its peak resident memory", all.peakMb, 150, "MB");
    }
}

// Runs stored in one transaction per chunk, through the store's own path; a server's statistics then
// gathered as its autovacuum would after a bulk load.
double Fill(const QString& store) {
    SqlRunStore runs(AddressOf(store));
    const double seconds = WallSecondsOf([&] {
        // Making the sample records is part of the time, not just storing them.
        for (int first = 0; first < RunCount; first += FillChunk) runs.Add(SampleRuns(first, FillChunk));
    });
    if (runs.Name().startsWith(QStringLiteral("postgres"))) {
        // A named connection of its own, apart from the store's and from Qt's default one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("analyze"));
        const StoreAddress address = AddressOf(store);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setDatabaseName(address.database);
        db.setUserName(address.user);
        // PostgreSQL refuses VACUUM inside a transaction block, so it is sent as a single
        // statement without one.
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("VACUUM ANALYZE")))
            std::printf("VACUUM ANALYZE failed: %s\n", qPrintable(db.lastError().text()));
        db.close();
    }
    // Taken before the VACUUM, which is therefore not counted.
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The child branches off here, before any store is filled, and prints only figures.
    if (argc == 3 && QByteArray(argv[1]) == "--window") return WindowFigures(QString::fromLocal8Bit(argv[2]));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is measured
    std::printf("load average at the start: %s", LoadAverage().constData());
    // Holds the SQLite store, the command line's home and the exports, and is deleted with its
    // contents when main returns.
    QTemporaryDir dir;
    QList<std::pair<QString, QString>> stores{
        {QStringLiteral("SQLite"), dir.filePath(QStringLiteral("results.sqlite"))}};
    if (qEnvironmentVariableIsSet("TAVORN_PG_PORT"))
        stores.append({QStringLiteral("PostgreSQL"),
                       QStringLiteral("postgresql://tavorn_owner@127.0.0.1:%1/tavorn_results?sslmode=disable")
                           .arg(qEnvironmentVariable("TAVORN_PG_PORT"))});
    else
        std::printf("PostgreSQL left out: run under tests/store/with-postgres.sh to measure it too\n");
    for (const auto& [name, store] : stores) {
        // Fill is called while the arguments are evaluated, so the store is complete before this
        // line appears and before Measure starts on it.
        std::printf("%s: %d runs of %d machines stored in %.1f s\n", qPrintable(name), RunCount, MachineCount,
                    Fill(store));
        Measure(name, store, dir.path());
    }
    std::printf("load average at the end: %s", LoadAverage().constData());
    std::printf(missed ? "A goal was missed.\n" : "All goals met.\n");
    return missed ? 1 : 0;
}
