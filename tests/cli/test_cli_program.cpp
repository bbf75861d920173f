/*
 * Runs the built command-line program as a child process and checks what a user or a script sees
 * of it: exit code, standard output, standard error, files left behind and the stored history. A
 * test sets up a CliProcess, whose temporary home keeps settings and history away from the real
 * ones, starts the program with arguments and then calls Finish, directly or through Run. Finish
 * fills out and err, which the checks read together with the history store opened from the same
 * home. Tests that act on a running program start it, follow its progress text or its connections,
 * and only then send a signal, kill it or let it end.
 */
#include "BuiltProgram.h"
#include "core/formats/ResultFormats.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"
#include "store/SqlRunStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// Default program of Start and Run. Some tests pass another one instead, such as taskset with this
// path among its arguments, or a copy in a temporary folder.
const QString Program = BuiltProgram(CLI_PROGRAM);
// Compared as a prefix of the help, also under a Japanese locale, so it has to stay untranslated.
const QString UsageStart = QStringLiteral("Usage: tavorn-lite-cli [--tests LIST]");
// Ends the messages of wrong usage, those with exit code 2. The failures with exit code 1 expected
// here come without it.
const QString TryHelp = QStringLiteral("Try 'tavorn-lite-cli --help'.\n");

// The program with a home, settings and history of its own, with or without the display of the test run.
struct CliProcess {
    // The display variables are removed by default, so the tests behave the same on a desktop and
    // on a build machine. A test that needs the real display passes true; one that needs a display
    // of its own sets DISPLAY again before starting.
    explicit CliProcess(bool withDisplay = false) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!withDisplay) {
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        // The tests that compare err as a whole would fail if that warning reached standard error.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // as under cron: Qt warns about it
        // HOME alone would not be enough: inherited XDG_CONFIG_HOME and XDG_DATA_HOME take
        // precedence over it and could lead to the real user's settings and history. HistoryLines
        // and AppendOlderHistory rely on this same .local/share folder.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        process.setProcessEnvironment(environment);
    }
    // Returns without waiting for the program, so the caller can read its progress or signal it.
    // Finish has to follow before out or the exit code is used.
    void Start(const QStringList& arguments, const QString& program = Program) { process.start(program, arguments); }
    int Run(const QStringList& arguments, const QString& program = Program) {
        Start(arguments, program);
        return Finish();
    }
    // Gives the exit code, or -1 when the program is still running after ten minutes or was ended
    // by a signal. A program that handles a signal and exits by itself therefore shows its real
    // code, which stopSignals depends on.
    int Finish() {
        // a process seen ending meanwhile is finished already, and waiting for it would say false
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(600'000)) return -1;
        // out is replaced while err is appended to: tests that follow the progress have already
        // taken part of standard error into err. After several runs of one CliProcess, out holds
        // the last run and err holds them all.
        out = process.readAllStandardOutput();
        err += QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // Reads the store the program wrote and gives each run in its line form, which RunFromLine
    // turns back into a record for comparison. Call it after Finish, so that the program has ended
    // its writing.
    QStringList HistoryLines() const {
        QStringList lines;
        for (const RunRecord& run :
             SqlRunStore(SqliteFile(home.filePath(QStringLiteral(".local/share/TAVORN/results.sqlite")))).List({}).runs)
            lines << QString::fromUtf8(RunToLine(run));
        return lines;
    }
    // Lines added to the history file programs before the results store kept.
    void AppendOlderHistory(const QList<RunRecord>& runs) const {
        // The temporary home starts empty, so the folder has to be made before a file in it can be
        // opened.
        QDir().mkpath(home.filePath(QStringLiteral(".local/share/TAVORN")));
        QFile file(home.filePath(QStringLiteral(".local/share/TAVORN/results.jsonl")));
        // Append creates the file on the first call and keeps earlier lines on later ones. A
        // failing QVERIFY in a helper marks the test as failed but returns only from the helper,
        // so the calling test goes on.
        QVERIFY(file.open(QIODevice::Append));
        for (const RunRecord& run : runs) file.write(RunToLine(run) + '\n');
    }

    // Declared before process on purpose: members are destroyed in reverse order, so a program
    // still running is killed by the QProcess destructor before its home folder is deleted.
    QTemporaryDir home;
    QProcess process;
    QByteArray out;
    QString err;
};

// Keeps the order of the array, so comparing with a list also checks the order in which the tests
// were recorded. A run without tests gives an empty list.
QStringList Keys(const QJsonObject& run) {
    QStringList keys;
    for (const QJsonValue& test : run.value("tests").toArray()) keys << test.toObject().value("key").toString();
    return keys;
}

// Every test's precise seconds lie within a tenth of its time trial.
void ExpectPreciseAgreesWithTenths(const QJsonObject& run) {
    // An empty tests array passes this loop without a check, so callers compare Keys with the
    // expected tests first.
    for (const QJsonValue& value : run.value("tests").toArray()) {
        const QJsonObject test = value.toObject();
        const double seconds = test.value("seconds").toDouble();
        const double tenths = test.value("tenths").toDouble();
        QVERIFY2(seconds > 0 && std::abs(seconds - tenths / 10) < 0.1, qPrintable(test.value("key").toString()));
    }
}

// Text that does not parse gives an object holding only the parser's message. Looking up "runs" in
// it then yields an empty array, so the caller's next check fails in the normal way.
QJsonObject ParsedJson(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError ? document.object()
                                                   : QJsonObject{{"parse error", error.errorString()}};
}

// Names what remains in a work folder. Hidden entries count as well, so a forgotten dot file is
// noticed.
QStringList Left(const QTemporaryDir& work) {
    return QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row. The names given to QFETCH have to match the
// addColumn names, and the types have to match too.
class CliProgramTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the start of the expected text on both streams, not the whole of it, so a row
    // may stop where the text depends on the system or is simply long.
    void answersWithoutRunning_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The version is written out here, so this row and the next have to change with the
        // program's version.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tavorn-lite-cli 1.20\n"
                                 << "";
        QTest::newRow("-V") << QStringList{"-V"} << 0 << "tavorn-lite-cli 1.20\n"
                            << "";
        QTest::newRow("-h after --") << QStringList{"-h", "--"} << 0 << UsageStart << "";
        // After -- the word --list is an operand and no longer an option, hence a usage error
        // instead of the list.
        QTest::newRow("operand after --") << QStringList{"--", "--list"} << 2 << ""
                                          << "tavorn-lite-cli: unexpected argument \"--list\"\n" + TryHelp;
        QTest::newRow("help wins over a run") << QStringList{"--tests", "read", "--help"} << 0 << UsageStart << "";
        QTest::newRow("list") << QStringList{"--list"} << 0 << "integer      Integer\n"
                              << "";
        QTest::newRow("unknown option") << QStringList{"--fast"} << 2 << ""
                                        << "tavorn-lite-cli: unknown option \"--fast\"\n" + TryHelp;
        // Zero lies just below the allowed range, so this row checks its lower end.
        QTest::newRow("bad repeat") << QStringList{"--repeat", "0", "--tests", "read"} << 2 << ""
                                    << "tavorn-lite-cli: --repeat takes a whole number from 1 to 1000, not \"0\"\n" +
                                           TryHelp;
        // memory could run without a display, but naming scroll beside it refuses the whole
        // request. The test's check for an empty history shows that memory was not run first.
        QTest::newRow("drawing test named without a display")
            << QStringList{"--tests", "memory,scroll"} << 2 << ""
            << "tavorn-lite-cli: the scroll test needs a display, and none is reachable\n" + TryHelp;
        // The names a and b need no files behind them, because the expected complaint is about the
        // colour value.
        QTest::newRow("unknown colour") << QStringList{"--compare", "a", "b", "--color=sometimes"} << 2 << ""
                                        << "tavorn-lite-cli: --color takes auto, always or never, not \"sometimes\"\n" +
                                               TryHelp;
        // The system's reason follows the colon and is left out of the prefix. As the history must
        // stay empty, the target has to be found unwritable before any test runs, unlike in
        // resultsThatCannotBeWritten.
        QTest::newRow("output that cannot be written")
            << QStringList{"--tests", "memory", "--output", "/nonexistent/results.json"} << 1 << ""
            << "tavorn-lite-cli: cannot write the results to /nonexistent/results.json: ";
    }
    void answersWithoutRunning() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        CliProcess cli;
        QCOMPARE(cli.Run(arguments), exitCode);
        // an empty expectation means nothing at all on that stream
        const QString printed = QString::fromUtf8(cli.out);
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        QVERIFY2(err.isEmpty() ? cli.err.isEmpty() : cli.err.startsWith(err), qPrintable(cli.err));
        // None of these calls may record a run, not even those that name tests.
        QVERIFY(cli.HistoryLines().isEmpty());
        // Keeps the help and the other answers readable in a terminal 80 columns wide. The length
        // counts UTF-16 units, which equals columns for plain ASCII text.
        for (const QString& line : printed.split('\n')) QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // Results that cannot be written fail the run, naming the target and the system's reason; a failed
    // history does not.
    void resultsThatCannotBeWritten_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stdoutFile");
        QTest::addColumn<QString>("message");
        // /dev/full can be opened, but every write to it fails for lack of space. The failure
        // therefore shows only when the results are written, after the test has run.
        QTest::newRow("--output /dev/full") << QStringList{"--output", "/dev/full"} << QString()
                                            << "cannot write the results to /dev/full: No space left on device";
        QTest::newRow("stdout on /dev/full") << QStringList{} << "/dev/full"
                                             << "cannot write the results to standard output: No space left on device";
    }
    void resultsThatCannotBeWritten() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stdoutFile);
        QFETCH(QString, message);
        CliProcess cli;
        QTemporaryDir work;
        // QProcess applies the redirection when it starts the program, so this has to come before
        // Run.
        if (!stdoutFile.isEmpty()) cli.process.setStandardOutputFile(stdoutFile);
        QCOMPARE(cli.Run(arguments + QStringList{"--tests", "memory", "--quiet", "--work-dir", work.path()}), 1);
        // The whole of standard error is compared, which works because --quiet holds back the
        // progress lines.
        QCOMPARE(cli.err, "tavorn-lite-cli: " + message + '\n');
        // The measurement itself succeeded, so the history keeps the run although the exit code is
        // 1.
        QCOMPARE(cli.HistoryLines().size(), 1);
    }
    void failedHistoryKeepsTheExitCode() {
        CliProcess cli;
        QTemporaryDir work;
        QVERIFY(QDir().mkpath(cli.home.filePath(".local/share/TAVORN/results.sqlite")));  // a folder: no store
        QCOMPARE(cli.Run({"--tests", "memory", "--quiet", "--format", "json", "--work-dir", work.path()}), 0);
        QVERIFY2(cli.err.contains("tavorn-lite-cli: The results could not be added to the history "),
                 qPrintable(cli.err));
        // The results still reach standard output in full, so the failed history costs the user
        // only the stored copy.
        QCOMPARE(ParsedJson(cli.out).value("runs").toArray().size(), 1);
    }

    // --output replaces the file only once the results are complete: a killed run leaves the old one.
    void killedRunKeepsThePreviousOutput() {
        CliProcess cli;
        QTemporaryDir work;
        QTemporaryDir folder;
        const QString path = folder.filePath("results.csv");
        QFile previous(path);
        // The write must report 9 bytes, eight letters and the line break, so the later comparison
        // starts from a known file.
        QVERIFY(previous.open(QIODevice::WriteOnly) && previous.write("previous\n") == 9);
        previous.close();
        cli.Start({"--tests", "memory", "--format", "csv", "--output", path, "--work-dir", work.path()});
        // waitForReadyRead watches only the current read channel. The progress goes to standard
        // error, so without this line the loop would wait for standard output.
        cli.process.setReadChannel(QProcess::StandardError);
        while (!cli.err.contains("Memory (") && cli.process.waitForReadyRead(60'000))
            cli.err += QString::fromUtf8(cli.process.readAllStandardError());
        // SIGKILL cannot be caught, so the program gets no chance to restore the old file or to
        // remove anything. Finish then returns -1, which is expected here and ignored.
        cli.process.kill();
        cli.Finish();
        // Besides the old content, the folder may hold no second entry, such as a half-written
        // file beside the target.
        QCOMPARE(Left(folder), QStringList{"results.csv"});
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), QByteArray("previous\n"));
    }

    // --output naming a link replaces the link; the file it pointed to is left as it was.
    void outputReplacesALink() {
        CliProcess cli;
        QTemporaryDir work, folder, elsewhere;
        const QString victim = elsewhere.filePath("victim");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("victim\n") == 7);
        file.close();
        const QString path = folder.filePath("results.json");
        // The link is created at path and points to victim, which lies in another folder. Writing
        // through the link would change victim instead of the named file.
        QVERIFY(QFile::link(victim, path));
        QCOMPARE(
            cli.Run({"--tests", "memory", "--quiet", "--format", "json", "--output", path, "--work-dir", work.path()}),
            0);
        // The QFileInfo is made after the run, so it sees the new file and no remembered state of
        // the link.
        QVERIFY(!QFileInfo(path).isSymLink());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(ParsedJson(written.readAll()).value("runs").toArray().size(), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("victim\n"));
    }

    // Messages name the folder the user gave, with the system's reason.
    void workLocationThatCannotBeUsed_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        // The %1 is filled in by the test, since the temporary folder's path is known only while
        // it runs.
        QTest::newRow("missing folder") << "missing"
                                        << "work location %1: No such file or directory";
        // An ordinary file is given as the folder, so opening the lock file beneath it fails with
        // "Not a directory".
        QTest::newRow("a file") << "file"
                                << "Locking %1/TAVORN.lock: Not a directory";
    }
    void workLocationThatCannotBeUsed() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        CliProcess cli;
        QTemporaryDir folder;
        QFile file(folder.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString location = folder.filePath(entry);
        QCOMPARE(cli.Run({"--tests", "write", "--quiet", "--work-dir", location}), 1);
        // The line break pins the system's reason to the end of the line, so extra text after it
        // would fail.
        QVERIFY2(cli.err.contains(message.arg(location) + '\n'), qPrintable(cli.err));
        QVERIFY2(!cli.err.contains("C:"), qPrintable(cli.err));
    }

    // The table follows the locale throughout; the machine formats keep a decimal point.
    void germanLocale() {
        CliProcess cli;
        QTemporaryDir work;
        QProcessEnvironment environment = cli.process.processEnvironment();
        // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine running
        // the tests has no influence.
        environment.insert("LC_ALL", "de_DE.UTF-8");
        cli.process.setProcessEnvironment(environment);
        QCOMPARE(cli.Run({"--tests", "memory", "--quiet", "--no-history", "--work-dir", work.path()}), 0);
        // mid(1) drops the heading, leaving the rows whose numbers are checked for a decimal
        // comma.
        const QStringList rows = QString::fromUtf8(cli.out).split('\n', Qt::SkipEmptyParts).mid(1);
        QCOMPARE(rows.size(), 2);
        for (const QString& row : rows) {
            QVERIFY2(row.contains(',') && !row.contains('.'), qPrintable(row));
        }
        QCOMPARE(
            cli.Run({"--tests", "memory", "--quiet", "--no-history", "--format", "json", "--work-dir", work.path()}),
            0);
        // A decimal comma in the JSON would make it unparsable. ParsedJson would then return its
        // error object, the lookups would find nothing, and seconds would read as 0 and fail the
        // next check.
        const QJsonObject memory = ParsedJson(cli.out).value("runs")[0]["tests"][0].toObject();
        QVERIFY(memory.value("seconds").toDouble() > 0);
    }

    // A Japanese desktop reads the command line's help and messages in Japanese; the usage line, the
    // options and the machine-readable output stay as they are.
    void japaneseLocale() {
        CliProcess cli;
        QProcessEnvironment environment = cli.process.processEnvironment();
        environment.insert("LC_ALL", "ja_JP.UTF-8");
        cli.process.setProcessEnvironment(environment);
        QCOMPARE(cli.Run({"--help"}), 0);
        const QString help = QString::fromUtf8(cli.out);
        QVERIFY(help.startsWith(UsageStart));
        QVERIFY2(help.contains("  --tests LIST     実行するテスト"), qPrintable(help));
        QCOMPARE(cli.Run({"--repeat", "x"}), 2);
        // err still holds whatever the earlier runs of this CliProcess printed, so the checks
        // search in it instead of comparing it whole.
        QVERIFY2(cli.err.contains("--repeat には 1 から"), qPrintable(cli.err));
        QCOMPARE(cli.Run({"--tests", "circle"}), 2);  // no display here
        QVERIFY2(cli.err.contains("circle テストにはディスプレイが必要です"), qPrintable(cli.err));
    }

    // Without a display: every test that can run here, each as the history keeps it, and no work file left.
    void runsCpuMemoryAndDiskTestsWithoutADisplay() {
        CliProcess cli;
        QTemporaryDir work;
        QCOMPARE(cli.Run({"--tests", "all", "--format", "json", "--work-dir", work.path()}), 0);
        // With "all" the drawing tests are left out with a notice and the run succeeds, whereas
        // naming one of them without a display is an error with exit code 2.
        QVERIFY2(cli.err.contains("Drawing tests skipped: no display.\n"), qPrintable(cli.err));
        // The count of 5 covers only the tests that can run here, not the skipped ones.
        QVERIFY2(cli.err.contains("HDD Read (5/5): Disk reading speed is being measured.\n"), qPrintable(cli.err));
        const QJsonArray runs = ParsedJson(cli.out).value("runs").toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonObject run = runs[0].toObject();
        // The all-core tests are not part of "all"; they have to be named, as the next test does.
        QCOMPARE(Keys(run), (QStringList{"integer", "float", "memory", "write", "read"}));
        QVERIFY(run.value("complete").toBool());
        ExpectPreciseAgreesWithTenths(run);
        QCOMPARE(Left(work), QStringList{});
        const QStringList history = cli.HistoryLines();
        QCOMPARE(history.size(), 1);
        // The stored line is read back into a record and written as JSON again, so any field the
        // store loses or changes makes it differ from the printed run.
        QCOMPARE(RunToJson(*RunFromLine(history[0].toUtf8())), run);
    }

    // The all-core tests as a run of their own: one copy per processor of the affinity mask, or --threads.
    void allCoreTestsFollowTheAffinityMask_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("copies");
        // The arguments are those of taskset: processor 0 as the mask, then the program and its
        // own options. One allowed processor means one copy.
        QTest::newRow("taskset -c 0") << QStringList{"-c", "0", Program, "--tests", "integer-all"} << "integer-all"
                                      << 1;
        QTest::newRow("taskset -c 0, --threads 2")
            << QStringList{"-c", "0", Program, "--tests", "float-all", "--threads", "2"} << "float-all" << 2;
    }
    void allCoreTestsFollowTheAffinityMask() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, key);
        QFETCH(int, copies);
        CliProcess cli;
        // taskset replaces itself with the program, so the exit code and the output are the
        // program's own.
        QCOMPARE(cli.Run(arguments + QStringList{"--format", "json"}, QStringLiteral("taskset")), 0);
        const QJsonArray runs = ParsedJson(cli.out).value("runs").toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonObject run = runs[0].toObject();
        QCOMPARE(Keys(run), QStringList{key});
        const QJsonObject test = run.value("tests").toArray()[0].toObject();
        QCOMPARE(test.value("revision").toInt(), 1);
        const QJsonObject scaling = test.value("scaling").toObject();
        QCOMPARE(scaling.value("copies").toInt(), copies);
        // The machine's processor counts are not known here, so only their lower bound is checked.
        QVERIFY(scaling.value("logicalProcessors").toInt() >= 1);
        QVERIFY(scaling.value("physicalCores").toInt() >= 1);
        QVERIFY(scaling.value("ratio").toDouble() > 0);
        QCOMPARE(cli.HistoryLines().size(), 1);
    }

    // A --work-dir on a memory file system would time memory as the disk: refused unless asked for, and
    // then named so in the record.
    void workDirOnAMemoryFileSystem_data() {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("refused") << false;
        QTest::newRow("asked for") << true;
    }
    void workDirOnAMemoryFileSystem() {
        QFETCH(bool, allowed);
        QTemporaryDir work(QStringLiteral("/dev/shm/tavorn-cli-XXXXXX"));
        // Where /dev/shm is missing or is not a tmpfs, neither row can be tried, so the test is
        // skipped and not failed.
        if (!work.isValid() || QStorageInfo(work.path()).fileSystemType() != "tmpfs") QSKIP("no tmpfs at /dev/shm");
        CliProcess cli;
        QStringList arguments{"--tests", "write", "--format", "json", "--work-dir", work.path()};
        if (allowed) arguments << "--allow-memory-fs";
        const int code = cli.Run(arguments);
        // Checked before the rows part ways, because neither a refused nor an allowed run may
        // leave a work file.
        QCOMPARE(Left(work), QStringList{});
        if (!allowed) {
            QCOMPARE(code, 1);
            QVERIFY2(cli.err.contains(work.path() + " lies on tmpfs, a memory file system"), qPrintable(cli.err));
            // A refusal leaves both standard output and the history empty, so a script cannot
            // mistake it for a result.
            QCOMPARE(cli.out, QByteArray());
            QCOMPARE(cli.HistoryLines(), QStringList());
            return;
        }
        QCOMPARE(code, 0);
        // --allow-memory-fs lifts the refusal but not the message: the user is still told, and the
        // record below carries the mark too.
        QVERIFY2(cli.err.contains("lies on tmpfs, a memory file system"), qPrintable(cli.err));
        const QJsonObject run = ParsedJson(cli.out).value("runs").toArray().at(0).toObject();
        QCOMPARE(run.value("machine").toObject().value("fileSystem").toString(),
                 QStringLiteral("tmpfs (memory file system)"));
        QCOMPARE(cli.HistoryLines().size(), 1);
    }

    // Beside two busy processes the run carries the warning in its JSON and on standard error, after a
    // warm-up that is not recorded; --quiet keeps the warnings off standard error.
    void busyMachineWarnsAfterAWarmup() {
        // A QProcess can be neither copied nor moved, so the vector holds pointers. If a check
        // returns early, destroying the vector kills the endless loops.
        std::vector<std::unique_ptr<QProcess>> busy;
        for (int i = 0; i < 2; ++i) {
            busy.push_back(std::make_unique<QProcess>());
            busy.back()->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            QVERIFY(busy.back()->waitForStarted());
        }
        CliProcess cli;
        QTemporaryDir work;
        // The options use the --name=value form here, while most other tests pass the value as a
        // separate argument, so both forms are exercised.
        QCOMPARE(cli.Run({"--tests=memory", "--warmup=1", "--format=json", "--work-dir=" + work.path()}), 0);
        CliProcess quiet;
        QCOMPARE(quiet.Run({"--tests=memory", "--quiet", "--no-history", "--work-dir=" + work.path()}), 0);
        // The load has to last through both runs, otherwise the quiet run would have nothing to
        // keep silent about.
        for (auto& process : busy) process->kill();
        const QJsonObject json = ParsedJson(cli.out);
        // The warm-up would show up as a second run, here or in the history.
        QCOMPARE(json.value("runs").toArray().size(), 1);
        QCOMPARE(cli.HistoryLines().size(), 1);
        QStringList keys;
        for (const QJsonValue& warning : json.value("warnings").toArray())
            keys << warning.toObject().value("key").toString();
        QVERIFY2(keys.contains("othersBusy"), qPrintable(keys.join(',')));
        QVERIFY2(cli.err.contains("warning: other programs used more than a tenth of a CPU during: Memory"),
                 qPrintable(cli.err));
        // Without --format the table is printed, and --quiet must not suppress it.
        QVERIFY2(quiet.out.startsWith("Test"), quiet.out.constData());
        QVERIFY2(!quiet.err.contains("warning"), qPrintable(quiet.err));
    }

    // A series with the report: medians in the summary, a history line and a report block per run.
    void repeatsWithReportAndHistory() {
        CliProcess cli;
        QTemporaryDir work;
        QTemporaryDir programDir;  // the report file lies beside the program
        const QString program = programDir.filePath("tavorn-lite-cli");
        QVERIFY(QFile::copy(Program, program));
        // The copied program is started, so the report lands in the temporary folder and not
        // beside the real build, and starts out empty.
        QCOMPARE(cli.Run({"--tests=memory", "--repeat=3", "--report", "--format=json", "--work-dir=" + work.path(),
                          "--output", programDir.filePath("results.json")},
                         program),
                 0);
        // With --output the results go only to the file, so standard output stays empty.
        QCOMPARE(cli.out, QByteArray());
        // on a pipe each progress line says which run and where in the series
        QVERIFY2(cli.err.contains("run 3/3 · Memory (3/3): "), qPrintable(cli.err));
        QFile results(programDir.filePath("results.json"));
        QVERIFY(results.open(QIODevice::ReadOnly));
        const QJsonObject json = ParsedJson(results.readAll());
        QCOMPARE(json.value("runs").toArray().size(), 3);
        const QJsonObject memory = json.value("summary").toObject().value("tests").toArray().at(0).toObject();
        QCOMPARE(memory.value("key").toString(), QStringLiteral("memory"));
        QCOMPARE(memory.value("runs").toInt(), 3);
        const QJsonObject seconds = memory.value("seconds").toObject();
        // Measured times differ from run to run, so only their order can be checked, not their
        // values.
        QVERIFY(seconds.value("min").toDouble() <= seconds.value("median").toDouble());
        QVERIFY(seconds.value("median").toDouble() <= seconds.value("max").toDouble());
        QCOMPARE(cli.HistoryLines().size(), 3);
        QFile report(programDir.filePath("tavorn-lite.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The report file is appended to, so three runs leave three headings, and each run also
        // announces its block on standard error.
        QCOMPARE(report.readAll().count("<> TAVORN Lite Time Trial Result <>"), 3);
        QCOMPARE(cli.err.count("Report appended to " + report.fileName()), 3);
        QCOMPARE(Left(work), QStringList{});
    }

    // What the command line prints imports into the Results window as the run the history kept; its JSON
    // names the version that --version prints.
    void printedResultsImportAsTheHistorysRun_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("json") << "json";
        QTest::newRow("csv") << "csv";
    }
    void printedResultsImportAsTheHistorysRun() {
        QFETCH(QString, format);
        CliProcess cli;
        QTemporaryDir work;
        QCOMPARE(cli.Run({"--tests", "memory", "--format", format, "--quiet", "--work-dir", work.path()}), 0);
        // RunsFromFile gets only the bytes and no hint of the format, so both rows also check that
        // it recognises what the program printed.
        const ImportedRuns imported = RunsFromFile(cli.out);
        QCOMPARE(imported.warnings, QStringList{});
        QCOMPARE(imported.runs.size(), 1);
        QCOMPARE(imported.runs[0].tests.size(), 1);
        QCOMPARE(imported.runs[0].tests[0].key, QStringLiteral("memory"));
        const QStringList history = cli.HistoryLines();
        QCOMPARE(history.size(), 1);
        // Compares the whole records, so the printed formats must carry everything that the
        // comparison of two runs looks at.
        QCOMPARE(imported.runs[0], *RunFromLine(history[0].toUtf8()));
        if (format != "json") return;
        CliProcess version;
        QCOMPARE(version.Run({"--version"}), 0);
        const QJsonObject json = ParsedJson(cli.out);
        QCOMPARE(QString::fromUtf8(version.out), "tavorn-lite-cli " + json.value("programVersion").toString() + '\n');
    }

    // The first signal is acknowledged at once and starts no further test, the second stops at once; either
    // way the finished tests are printed and added to the history, and no work file is left.
    void stopSignals_data() {
        QTest::addColumn<QString>("tests");
        QTest::addColumn<QString>("sendAfter");  // progress text that triggers the signals
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("finished");
        // Exit codes follow the shell's convention of 128 plus the signal number: 130 for SIGINT
        // (2), 143 for SIGTERM (15), 129 for SIGHUP (1). The counter reads 2/6 because three tests
        // run twice. The signal arrives while the data are still being prepared, so write does not
        // count as a finished test.
        QTest::newRow("SIGINT while the disk data are prepared")
            << "memory,write,read"
            << "HDD Write (2/6): Preparing the test data" << QList<int>{SIGINT} << 130 << QStringList{"memory"};
        QTest::newRow("SIGTERM during the memory test")
            << "memory,write"
            << "Memory (1/4):" << QList<int>{SIGTERM} << 143 << QStringList{"memory"};
        // The second signal cuts the float test short, so only integer is finished. With one
        // signal, as in the rows for memory and integer-all, the running test is completed and
        // kept.
        QTest::newRow("SIGHUP twice during the float test")
            << "integer,float,memory"
            << "Float (2/6):" << QList<int>{SIGHUP, SIGHUP} << 129 << QStringList{"integer"};
        QTest::newRow("SIGINT during the integer all-core test")
            << "integer-all,float-all"
            << "Integer (all cores) (1/4):" << QList<int>{SIGINT} << 130 << QStringList{"integer-all"};
        QTest::newRow("SIGTERM twice during the float all-core test")
            << "integer-all,float-all"
            << "Float (all cores) (2/4):" << QList<int>{SIGTERM, SIGTERM} << 143 << QStringList{"integer-all"};
    }
    void stopSignals() {
        QFETCH(QString, tests);
        QFETCH(QString, sendAfter);
        QFETCH(QList<int>, sent);
        QFETCH(int, exitCode);
        QFETCH(QStringList, finished);
        CliProcess cli;
        QTemporaryDir work;
        // Two repeats make sure work remains when the signal comes. The second run must then not
        // appear in the results at all.
        cli.Start({"--tests", tests, "--repeat", "2", "--format", "json", "--work-dir", work.path()});
        cli.process.setReadChannel(QProcess::StandardError);
        // Ends once the text is seen, or when waitForReadyRead gives up because the program ended
        // or was silent for a minute. The check after the loop tells the two apart.
        while (!cli.err.contains(sendAfter) && cli.process.waitForReadyRead(60'000))
            cli.err += QString::fromUtf8(cli.process.readAllStandardError());
        QVERIFY2(cli.err.contains(sendAfter), qPrintable(cli.err));
        // Signals of the same number do not queue: a second one sent while the first is pending
        // would be lost. Waiting for the acknowledgement between them makes sure that the program
        // sees two.
        for (int signal : sent) {
            ::kill(static_cast<pid_t>(cli.process.processId()), signal);
            cli.process.waitForReadyRead(5'000);  // the acknowledgement, or the end
            cli.err += QString::fromUtf8(cli.process.readAllStandardError());
        }
        // Finish gives -1 for a program killed by the signal itself, so this also proves that it
        // caught the signal and exited in order.
        QCOMPARE(cli.Finish(), exitCode);
        QVERIFY2(cli.err.contains("tavorn-lite-cli: stopping after the current test (a second signal stops at once)\n"),
                 qPrintable(cli.err));
        const QJsonArray runs = ParsedJson(cli.out).value("runs").toArray();
        QCOMPARE(runs.size(), 1);
        const QJsonObject run = runs[0].toObject();
        // The interrupted run is stored as incomplete, which keeps it distinguishable from a full
        // one.
        QVERIFY(!run.value("complete").toBool());
        QCOMPARE(Keys(run), finished);
        ExpectPreciseAgreesWithTenths(run);
        QCOMPARE(Left(work), QStringList{});
        const QStringList history = cli.HistoryLines();
        QCOMPARE(history.size(), 1);
        QCOMPARE(RunToJson(*RunFromLine(history[0].toUtf8())), run);
    }

    // Under the test run's X server the drawing tests draw on the real stage, from the command line.
    void drawingTestsWithADisplay() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs an X display (run under xvfb-run)");
        // Keeps the display variables of the test run, which the other tests leave out.
        CliProcess cli(true);
        const int exitCode =
            cli.Run({"--tests", "quadrangle,circle,triangle,text,scroll", "--format", "csv", "--no-history"});
        QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(exitCode).arg(cli.err)));
        QStringList tests;
        // After the heading, each line is a test: field 2 holds its key, field 3 the tenths and
        // field 4 the seconds. For example, 37 tenths and 3.74 seconds differ by 0.04 and pass.
        for (const QString& line : QString::fromUtf8(cli.out).split('\n', Qt::SkipEmptyParts).mid(1)) {
            const QStringList fields = line.split(',');
            tests << fields.value(2);
            QVERIFY2(std::abs(fields.value(4).toDouble() - fields.value(3).toDouble() / 10) < 0.1, qPrintable(line));
        }
        QCOMPARE(tests, (QStringList{"quadrangle", "circle", "triangle", "text", "scroll"}));
        QVERIFY(cli.err.contains("Scroll (5/5): Drawing speed is being measured.\n"));
        QVERIFY(!cli.err.contains("skipped"));
    }

    // Only the drawing tests reach for the display: a memory run leaves an X server that is set alone. The
    // "server" is a listening socket where the display's socket would be, which counts who connects.
    void onlyDrawingTestsConnectToTheDisplay_data() {
        QTest::addColumn<QString>("tests");
        QTest::addColumn<bool>("connects");
        QTest::newRow("memory") << "memory" << false;
        QTest::newRow("integer and all-core") << "integer,integer-all" << false;
        QTest::newRow("quadrangle (the check that the socket is seen)") << "quadrangle" << true;
    }
    void onlyDrawingTestsConnectToTheDisplay() {
        QFETCH(QString, tests);
        QFETCH(bool, connects);
        QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
        // Counts up from 900 until no socket of that number exists, to stay clear of the displays
        // in use.
        int display = 900;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) ++display;
        QLocalServer server;
        QVERIFY(server.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)));
        CliProcess cli;
        QProcessEnvironment environment = cli.process.processEnvironment();
        // A display named :900 stands for the socket X900 in that folder, so a client that opens
        // the display connects to the server above.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
        cli.process.setProcessEnvironment(environment);
        QTemporaryDir work;
        // --threads 1 limits the all-core test to one copy, and without history nothing needs the
        // store.
        cli.Start({"--tests", tests, "--threads", "1", "--no-history", "--work-dir", work.path()});
        bool connected = false;
        // Waits in steps of 100 ms for either a connection or the program's end. processEvents
        // lets QProcess notice the end; without it the state might not change and the loop would
        // go on.
        while (cli.process.state() != QProcess::NotRunning && !connected) {
            connected = server.waitForNewConnection(100);
            QCoreApplication::processEvents();
        }
        // The socket never answers as an X server would, so a connected program could wait for a
        // reply for ever. One connection is all the test needs to see.
        if (connected) cli.process.kill();
        cli.Finish();
        QCOMPARE(connected, connects);
        // The connecting row was killed, so only the others have an exit code to check.
        if (!connects) QVERIFY2(cli.process.exitCode() == 0, qPrintable(cli.err));
    }

    // --history: an older results.jsonl goes into the store once, its runs with ids derived and marked so;
    // the options select among the stored runs.
    void historyListsStoredRuns_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("all") << QStringList{} << QStringList{"2026-01-01", "2026-01-02", "2026-01-03"};
        QTest::newRow("machine") << QStringList{"--machine", "BETA"} << QStringList{"2026-01-03"};
        // --last picks the newest runs, but the listing still goes from oldest to newest.
        QTest::newRow("last") << QStringList{"--last", "2"} << QStringList{"2026-01-02", "2026-01-03"};
        QTest::newRow("since") << QStringList{"--since=2026-01-02"} << QStringList{"2026-01-02", "2026-01-03"};
        // The run of 2 January is dated exactly noon UTC, so one second later excludes it.
        QTest::newRow("since a second after noon")
            << QStringList{"--since", "2026-01-02T12:00:01Z"} << QStringList{"2026-01-03"};
        // 21:00 at +09:00 is 12:00 UTC, exactly the time of the second run. It is listed, so the
        // limit is inclusive and zones are converted before comparing.
        QTest::newRow("since noon, in another zone")
            << QStringList{"--since", "2026-01-02T21:00:00+09:00"} << QStringList{"2026-01-02", "2026-01-03"};
    }
    void historyListsStoredRuns() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, dates);
        CliProcess cli;
        const auto older = [](const char* date, const char* pcName) {
            RunRecord run;
            run.date = QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate);
            run.pcName = QString::fromLatin1(pcName);
            run.tests = {TestResult{QStringLiteral("integer"), 10, 1.0, 2.0, QStringLiteral("KInOp/sec")}};
            return run;
        };
        cli.AppendOlderHistory({older("2026-01-01T12:00:00Z", "ALPHA"), older("2026-01-02T12:00:00Z", "ALPHA"),
                                older("2026-01-03T12:00:00Z", "BETA")});
        // This first call does the import. The line appended next would show up as 2026-01-04 in
        // the row "all" if the file were read again.
        QCOMPARE(cli.Run({"--history"}), 0);
        cli.AppendOlderHistory({older("2026-01-04T12:00:00Z", "BETA")});  // after the import: stays out
        QCOMPARE(cli.Run(QStringList{"--history", "--format", "json"} + arguments), 0);
        QStringList listed;
        for (const QJsonValue& value : QJsonDocument::fromJson(cli.out).object().value("runs").toArray()) {
            const std::optional<RunRecord> run = RunFromJson(value.toObject());
            // The old lines carried neither id, so both have to be derived, and each must be
            // recognisable as such.
            QVERIFY(run && IsDerivedMachineId(run->machineId) && run->runId.startsWith(QStringLiteral("line-")));
            listed << run->date.toString(QStringLiteral("yyyy-MM-dd"));
        }
        QCOMPARE(listed, dates);
    }

    // A listing longer than a chunk prints the same bytes as the whole runs written at once; the table wraps
    // the processor's full name, letters each test set and flags an id measured under two host names.
    void historyStreamsEveryRun() {
        CliProcess cli;
        const QString processor = QStringLiteral("Lab Processor Family 7 Model 3 with a long marketing name @ 3.60GHz");
        QList<RunRecord> runs;
        for (int i = 0; i < 1200; ++i) {
            RunRecord run;
            // Runs lie a minute apart and at an offset of one hour from UTC, so the comparison
            // also notices an offset that is lost or converted.
            run.date = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 3600).addSecs(60LL * i);
            run.complete = true;
            run.runId = QStringLiteral("run-%1").arg(i, 4, 10, QLatin1Char('0'));
            run.machineId = i % 2 ? QStringLiteral("0123456789abcdef") : QStringLiteral("fedcba9876543210");
            // Odd runs share one id and the host lab-01. Even runs share the other id but
            // alternate between two hosts: i = 0 gives lab-02 and i = 2 gives lab-03, so that id
            // looks like a cloned machine.
            run.host = i % 2 ? QStringLiteral("lab-01") : QStringLiteral("lab-0%1").arg(2 + i % 4 / 2);
            run.machine.processor = processor;
            run.tests = {TestResult{QStringLiteral("integer"), 10, 1.0 + i / 1000.0, 2.0, QStringLiteral("KInOp/sec")}};
            // Every third run has a second test, which gives the table two different sets to
            // letter.
            if (i % 3 == 0)
                run.tests << TestResult{QStringLiteral("memory"), 5, 0.5, 900.0, QStringLiteral("MByte/sec")};
            runs << run;
        }
        // Filled directly and not through the program. The store object is gone at the end of the
        // statement, before the program opens the same file.
        SqlRunStore(SqliteFile(cli.home.filePath(QStringLiteral(".local/share/TAVORN/results.sqlite")))).Add(runs);
        QCOMPARE(cli.Run({"--history", "--format", "json"}), 0);
        QCOMPARE(cli.out, RunsToJson(runs, {{"unreadable", 0}}));  // as a whole document would have it
        QCOMPARE(cli.Run({"--history", "--format", "csv"}), 0);
        QCOMPARE(cli.out, RunsToCsv(runs));
        // The last four are runs 1196 to 1199. Only 1197 is divisible by 3, so integer alone comes
        // first as set A and integer with memory becomes set B. Runs 1196 and 1198 bring in lab-02
        // and lab-03, enough to flag their shared id.
        QCOMPARE(cli.Run({"--history", "--last", "4"}), 0);
        const QString table = QString::fromUtf8(cli.out);
        // The name is wrapped somewhere in the middle, so its beginning and its end are looked for
        // separately.
        QVERIFY2(table.contains(processor.left(30)) && table.contains(QStringLiteral("@ 3.60GHz")), qPrintable(table));
        QVERIFY2(table.contains(QStringLiteral("Set A: integer\nSet B: integer memory\n")), qPrintable(table));
        // The flagged id is shown by its first 12 digits. The id of the odd runs has a single host
        // and must not carry the mark, which the last check confirms.
        QVERIFY2(table.contains(QStringLiteral("cloned image?): fedcba987654")), qPrintable(table));
        QVERIFY2(!table.contains(QStringLiteral("0123456789ab!")), qPrintable(table));
    }
};

// Gives the test a QCoreApplication, enough for processes, sockets and events, but no graphical
// one. The test therefore runs without a display itself; only the program it starts may need one.
QTEST_GUILESS_MAIN(CliProgramTest)
#include "test_cli_program.moc"
