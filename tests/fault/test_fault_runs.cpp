/*
 * Runs the benchmark in child processes, inside temporary work locations, and checks what a run
 * prints, how it ends and which files it leaves behind. A test prepares a WorkLocation, describes
 * the fault as environment variables and passes both to RunInChild, which preloads the fault
 * library and returns an Outcome. The location is then compared with its earlier state through
 * ProgramFiles and Report. Place decides once per process which folder and programs the children
 * use, and initTestCase must find it without a problem before the tests can mean anything.
 */
#include "BuiltProgram.h"
#include "adapters/Unprivileged.h"
#include "linux/PosixWorkFileSystem.h"
#include "linux/SignalCleanup.h"

#include <QtTest>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

using Environment = QMap<QString, QString>;

// Expected lines are written as disk_run prints them, so the "box " prefix of the log entry
// belongs to the text.
const QString Completed = QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。");
const QString Stopped = QStringLiteral("box info 計測を中止しました。");
// After a failed run Start is enabled again but Report is not, so disk_run does not press Report
// and the earlier report must stay byte for byte.
const QStringList IdleAfterFailure{QStringLiteral("StartButton 1"), QStringLiteral("ReportButton 0"),
                                   QStringLiteral("StopButton 0")};
const QByteArray EarlierReport("an earlier block\r\n");

// An id_t can hold a user id as well as a group id, and this value goes to both setuid and setgid.
constexpr id_t Nobody = 65534;

// Root passes access() for reading whatever the mode bits say, so the question has to be asked as
// the other user. Execute permission lets that user enter a folder or start a program.
bool NobodyReaches(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return HoldsAsUnprivilegedUser([&] { return ::access(name.constData(), R_OK | X_OK) == 0; });
}

// Where the children run from and work: the build, or, when the unprivileged user cannot enter it (a
// checkout in root's home or under a folder made by mktemp -d), copies in the temporary folder.
struct ChildPlace {
    // Work locations and victim folders are created under this folder, so the unprivileged user
    // must be able to pass through it.
    QString base = QDir::currentPath();
    QString diskRun = BuiltProgram(DISK_RUN);
    QString faultInjection = BuiltProgram(FAULT_INJECTION);
    // Owns the folder with the copies and removes it when the static ChildPlace is destroyed at
    // exit; null while the build itself is used.
    std::unique_ptr<QTemporaryDir> copies;
    QString problem;  // why no place fits, empty when one does

    // Without root the children run as the same user, so the build serves as it is. As root, both
    // programs and the base folder must be within the unprivileged user's reach, or copies are
    // made.
    ChildPlace() {
        if (::geteuid() != 0 || (NobodyReaches(diskRun) && NobodyReaches(faultInjection) && NobodyReaches(base)))
            return;
        copies = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavorn-fault-XXXXXX"));
        base = copies->path();
        // This is mode 0705. QTemporaryDir makes its folder for the owner alone, so without the
        // rights for others the unprivileged user could not enter it.
        const QFile::Permissions open =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(base, open);
        // The loop goes over pointers so that the members themselves end up naming the copies.
        for (QString* file : {&diskRun, &faultInjection}) {
            const QString copy = copies->filePath(QFileInfo(*file).fileName());
            if (!QFile::copy(*file, copy) || !QFile::setPermissions(copy, open))
                problem = QStringLiteral("cannot copy %1 to %2").arg(*file, copy);
            *file = copy;
        }
        // The copies can still be out of reach when a folder above them is closed, so reach is
        // tested again rather than assumed.
        if (problem.isEmpty() && !(NobodyReaches(diskRun) && NobodyReaches(faultInjection)))
            problem = QStringLiteral(
                          "the unprivileged user %1 can enter neither the build folder %2 nor %3; set TMPDIR to a "
                          "folder it can enter")
                          .arg(Nobody)
                          .arg(QDir::currentPath(), base);
    }
};

// The static is built at the first call, so the probing and copying happen once and after main has
// started. All callers share the same paths.
const ChildPlace& Place() {
    static const ChildPlace place;
    return place;
}

// A work location on the disk that holds the build, with a report file from an earlier run.
struct WorkLocation {
    QTemporaryDir dir{Place().base + QStringLiteral("/fault-run-XXXXXX")};

    WorkLocation() { Put(QStringLiteral("tavorn.txt"), EarlierReport); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Opening with WriteOnly creates the file or empties an existing one. A failing QVERIFY
    // returns from Put alone: the failure is recorded, but the calling test goes on.
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing or unreadable report gives an empty array, which never equals EarlierReport, so a
    // lost file shows up as a failed comparison.
    QByteArray Report() const {
        QFile file(Path(QStringLiteral("tavorn.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The program's files here: work files and the lock.
    QStringList ProgramFiles() const {
        // The match must be case-sensitive, or "TAVORN*" would also list tavorn.txt. Directories
        // and FIFOs are not listed, and sorting by name lets tests compare whole lists.
        return QDir(dir.path())
            .entryList({QStringLiteral("TAVORN*")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    }
};

// The exit code has meaning only when status is NormalExit; for a child killed by a signal, look
// at status alone.
struct Outcome {
    QProcess::ExitStatus status;
    int exitCode;
    QStringList lines;  // the boxes, then the buttons' states
};

// One whole run in a process of its own, with the fault library loaded and set by the environment;
// as the unprivileged user "nobody" when asked and run as root, whom permissions do not bind.
Outcome RunInChild(const WorkLocation& location, const QString& rows, const Environment& settings = {},
                   bool unprivileged = false) {
    QProcess child;
    if (unprivileged && ::geteuid() == 0) {
        // The modifier runs in the child between fork and exec. Groups and group id must be
        // dropped before the user id, because after setuid the process may no longer change them.
        // Exit code 127 makes a failed switch visible to tests that expect 0.
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(127);
            ::prctl(PR_SET_DUMPABLE, 1);  // the leak checker of a sanitized build inspects the process
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), Place().faultInjection);
    // a sanitized build wants its own runtime first; the fault library is not instrumented
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":verify_asan_link_order=0"));
    // The test's own settings go in last, so they win over inherited variables of the same name.
    for (auto it = settings.begin(); it != settings.end(); ++it) environment.insert(it.key(), it.value());
    child.setProcessEnvironment(environment);
    // Error output goes straight to the test's own stderr, which leaves standard output with
    // nothing but the lines to be compared.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(Place().diskRun, {location.dir.path(), rows});
    // The argument -1 lifts the default limit of 30 seconds, after which the output of a run still
    // going would be read.
    child.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // Skipping empty parts drops the piece after the last newline, and gives an empty list when
    // the child printed nothing.
    return {child.exitStatus(), child.exitCode(), output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// The unit of "after" depends on the fault: bytes for "write-nospace" and "read-short", a number
// of calls for "raise".
Environment Fault(const QString& fault, const QString& file, qint64 after = 0) {
    return {{QStringLiteral("TAVORN_FAULT"), fault},
            {QStringLiteral("TAVORN_FAULT_FILE"), file},
            {QStringLiteral("TAVORN_FAULT_AFTER"), QString::number(after)}};
}

// Must format as the program's message does, with one decimal: 157,220,864 bytes give "149.9".
QString MegabytesText(qint64 bytes) { return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 1); }

}  // namespace

class FaultRunsTest : public QObject {
    Q_OBJECT
private slots:
    // A failure here makes Qt Test pass over the test functions, so an unusable place is reported
    // once with its reason.
    void initTestCase() {
        if (!Place().problem.isEmpty()) QFAIL(qPrintable(Place().problem));
    }

    void injectedFaultEndsTheRunWithANamedBox_data() {
        QTest::addColumn<Environment>("fault");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("box");  // empty: the run completes
        // Messages name the file by its C: path, although the drive map places it in the temporary
        // work location.
        const QString full = QStringLiteral("box error Writing C:\\%1: No space left on device");
        QTest::newRow("O_DIRECT refused at the open") << Fault("open-direct", "") << "8,9" << QString();
        QTest::newRow("O_DIRECT refused at the first write") << Fault("write-direct", "") << "8,9" << QString();
        QTest::newRow("full in the memory data")
            << Fault("write-nospace", "TAVORN.rd0", 20480) << "7" << full.arg("TAVORN.rd0");
        // 50 << 20 is 52,428,800 bytes, half of the finished file's 104,857,600, so the disk fills
        // in the middle of the preparation.
        QTest::newRow("full in the read-test file")
            << Fault("write-nospace", "TAVORN1002.dat", 50 << 20) << "8,9" << full.arg("TAVORN1002.dat");
        QTest::newRow("full in a scratch file")
            << Fault("write-nospace", "TAVORN1010.dat", 1 << 20) << "8,9" << full.arg("TAVORN1010.dat");
        QTest::newRow("full in the write-test file")
            << Fault("write-nospace", "TAVORN1005.dat", 30 << 20) << "8,9" << full.arg("TAVORN1005.dat");
        // 655360 bytes are ten blocks of 65,536, and the box must name exactly that length.
        QTest::newRow("read-test file ends early")
            << Fault("read-short", "TAVORN1002.dat", 655360) << "9"
            << "box error Reading C:\\TAVORN1002.dat: the file ends after 655360 bytes";
        QTest::newRow("read-test file not written out") << Fault("fdatasync", "TAVORN1002.dat") << "9"
                                                        << "box error Flushing C:\\TAVORN1002.dat: Input/output error";
        QTest::newRow("scratch file busy") << Fault("unlink", "TAVORN1006.dat") << "8"
                                           << "box error Removing C:\\TAVORN1006.dat: Device or resource busy";
        QTest::newRow("memory data busy") << Fault("unlink", "TAVORN.rd0") << "7"
                                          << "box error Removing C:\\TAVORN.rd0: Device or resource busy";
    }
    void injectedFaultEndsTheRunWithANamedBox() {
        QFETCH(Environment, fault);
        QFETCH(QString, rows);
        QFETCH(QString, box);
        WorkLocation location;
        const Outcome outcome = RunInChild(location, rows, fault);
        // Checked before the exit code, which is not valid for a child that crashed.
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.exitCode, 0);
        if (box.isEmpty()) {
            QCOMPARE(outcome.lines, (QStringList{Completed, "StartButton 1", "ReportButton 1", "StopButton 0"}));
            const QByteArray report = location.Report();  // Report went on after the earlier block
            QVERIFY(report.startsWith(EarlierReport) && report.size() > EarlierReport.size());
        } else {
            // The whole list is compared, so a second box after the first would fail the test too.
            QCOMPARE(outcome.lines, QStringList{box} + IdleAfterFailure);
            QCOMPARE(location.Report(), EarlierReport);
        }
        // Holds for completed and failed runs alike: neither work files nor the lock may remain.
        QCOMPARE(location.ProgramFiles(), QStringList());
    }

    // Another user may plant anything under a work file's name in a shared folder.
    void plantedEntryIsNeitherOpenedNorRemoved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("box");  // with the entry's path for %1; empty: the run takes another number
        // The three-argument arg() replaces all markers in one pass, so a "%1" passed as the third
        // argument survives as text. The test fills it later with the planted entry's real path,
        // known only once the location exists.
        const QString taken = QStringLiteral(
            "box error %1 C:\\%2: %3 is taken by an entry this run did not create; it was left as it is");
        const struct {
            const char* name;
            const char* rows;
            QString box;
        } names[] = {
            {"TAVORN.lock", "7", taken.arg("Locking", "TAVORN.lock", "%1")},
            {"TAVORN.rd0", "7", taken.arg("Opening", "TAVORN.rd0", "%1")},
            {"TAVORN1000.dat", "9", QString()},
        };
        // Three names times four kinds give twelve rows, tagged for example "FIFO TAVORN.rd0".
        for (const auto& name : names)
            for (const char* kind : {"link to a victim", "FIFO", "directory", "other user's file"})
                QTest::addRow("%s %s", kind, name.name) << name.name << kind << name.rows << name.box;
    }
    void plantedEntryIsNeitherOpenedNorRemoved() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, rows);
        QFETCH(QString, box);
        WorkLocation location;
        const QString planted = location.Path(name);
        const QByteArray plantedName = QFile::encodeName(planted);
        // The victim lies outside the work location, so damage to it could only come through the
        // planted link.
        QTemporaryDir elsewhere(Place().base + QStringLiteral("/victim-XXXXXX"));
        const QByteArray victimBytes("the victim's own bytes\n");
        QString victim = elsewhere.filePath(QStringLiteral("victim"));
        const bool unprivileged = kind == "other user's file";
        if (unprivileged) {
            if (::geteuid() != 0) QSKIP("only root can run the program as another user");
            victim = planted;  // root's file, in a folder that user may write to
            // The folder has no sticky bit, so the other user could delete even root's file in it.
            // The entry's survival therefore depends on the program's own check, not on
            // permissions.
            QVERIFY(::chmod(QFile::encodeName(location.dir.path()).constData(), 0777) == 0);
            // The TAVORN1000.dat row completes and presses Report, so the other user must be able
            // to write to the report file.
            QVERIFY(::chmod(QFile::encodeName(location.Path("tavorn.txt")).constData(), 0666) == 0);
        }
        QFile victimFile(victim);
        QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write(victimBytes) == victimBytes.size());
        // Closing writes the buffered bytes out before the child can look at the file.
        victimFile.close();
        if (kind == "link to a victim") QVERIFY(QFile::link(victim, planted));
        if (kind == "FIFO") QVERIFY(::mkfifo(plantedName.constData(), 0666) == 0);
        if (kind == "directory") QVERIFY(QDir().mkdir(planted));
        struct stat before {};
        // lstat looks at the entry itself; stat would follow a planted link and describe the
        // victim.
        QVERIFY(::lstat(plantedName.constData(), &before) == 0);

        const Outcome outcome = RunInChild(location, rows, {}, unprivileged);
        QCOMPARE(outcome.exitCode, 0);
        if (box.isEmpty())
            QCOMPARE(outcome.lines, (QStringList{Completed, "StartButton 1", "ReportButton 1", "StopButton 0"}));
        else
            QCOMPARE(outcome.lines, QStringList{box.arg(planted)} + IdleAfterFailure);
        QFile after(victim);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), victimBytes);
        struct stat still {};
        QVERIFY(::lstat(plantedName.constData(), &still) == 0);
        // The same inode and mode show that the entry was neither replaced nor had its permissions
        // changed.
        QCOMPARE(still.st_ino, before.st_ino);
        QCOMPARE(still.st_mode, before.st_mode);
        QStringList left = location.ProgramFiles();
        // The planted entry is meant to stay. ProgramFiles does not list every kind of entry, and
        // removeAll accepts a name that is absent.
        left.removeAll(name);
        QCOMPARE(left, QStringList());
    }

    void readOnlyWorkLocationEndsTheRunWithItsReason() {
        WorkLocation location;
        const QByteArray directory = QFile::encodeName(location.dir.path());
        // Mode 0555 allows entering but not creating files. Root would ignore it, hence the
        // unprivileged child below, and the mode is restored afterwards so that the temporary
        // folder can be emptied and removed.
        QVERIFY(::chmod(directory.constData(), 0555) == 0);
        const Outcome outcome = RunInChild(location, "7,8,9", {}, true);
        ::chmod(directory.constData(), 0755);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.lines, QStringList{"box error Locking C:\\TAVORN.lock: Permission denied"} + IdleAfterFailure);
        QCOMPARE(location.ProgramFiles(), QStringList());
        QCOMPARE(location.Report(), EarlierReport);
    }

    void signalInEachPhaseRemovesTheWorkFiles_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("signal");
        // The signal is raised at call number "count" of the given kind on the given file, which
        // places it inside the named phase.
        struct Phase {
            const char* name;
            const char* rows;
            const char* file;
            const char* call;
            int count;
        };
        const Phase phases[] = {
            {"memory data", "7", "TAVORN.rd0", "write", 50},
            {"disk data preparation", "9", "TAVORN1002.dat", "write", 800},
            {"scratch pass", "8", "TAVORN1010.dat", "write", 100},
            {"write test", "8,9", "TAVORN1005.dat", "write", 800},
            {"read test", "9", "TAVORN1002.dat", "read", 800},
        };
        // Five phases times three signals give fifteen rows.
        for (const Phase& phase : phases)
            for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}})
                QTest::addRow("%s in the %s", name, phase.name)
                    << phase.rows << phase.file << phase.call << phase.count << int(signal);
    }
    void signalInEachPhaseRemovesTheWorkFiles() {
        QFETCH(QString, rows);
        QFETCH(QString, file);
        QFETCH(QString, call);
        QFETCH(int, count);
        QFETCH(int, signal);
        WorkLocation location;
        Environment raise = Fault("raise", file, count);
        raise[QStringLiteral("TAVORN_FAULT_CALL")] = call;
        raise[QStringLiteral("TAVORN_FAULT_SIGNAL")] = QString::number(signal);
        const Outcome outcome = RunInChild(location, rows, raise);
        QCOMPARE(outcome.status, QProcess::NormalExit);
        // The program catches the signal, cleans up and exits by itself, so the status is normal
        // and the code tells the signal: SIGTERM, 15, gives 143.
        QCOMPARE(outcome.exitCode, 128 + signal);
        QCOMPARE(outcome.lines, QStringList());  // it ended inside the run
        QCOMPARE(location.ProgramFiles(), QStringList());
        QCOMPARE(location.Report(), EarlierReport);
    }

    void signalOutsideARunEndsTheProgramAsBefore() {
        // With no run under way the signal must still kill the process. The child reaches _exit(0)
        // only if the signal was swallowed, and then WIFSIGNALED fails. _exit also skips static
        // destructors, which would otherwise remove Place's copies while the parent needs them.
        const pid_t child = ::fork();
        if (child == 0) {
            InstallSignalCleanup();
            ::raise(SIGTERM);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGTERM);
    }

    void killedRunsFilesGoAtTheNextRun() {
        WorkLocation location;
        // Both names resemble work files, one with a number but another ending, the other with the
        // ending but no number. The next run's cleanup must spare them.
        location.Put(QStringLiteral("TAVORN1.txt"), "the user's");
        location.Put(QStringLiteral("TAVORNx.dat"), "the user's");
        // SIGKILL cannot be caught, so no cleanup runs and the lock and work files stay behind.
        Environment kill = Fault("raise", "TAVORN1005.dat", 800);
        kill[QStringLiteral("TAVORN_FAULT_CALL")] = QStringLiteral("write");
        kill[QStringLiteral("TAVORN_FAULT_SIGNAL")] = QString::number(SIGKILL);
        QCOMPARE(RunInChild(location, "8,9", kill).status, QProcess::CrashExit);
        const QStringList left{"TAVORN.lock", "TAVORN1.txt", "TAVORN1002.dat", "TAVORN1005.dat", "TAVORNx.dat"};
        QCOMPARE(location.ProgramFiles(), left);
        // Sizes are taken now because the next run deletes these files and reports their total.
        const qint64 bytes =
            QFileInfo(location.Path("TAVORN1002.dat")).size() + QFileInfo(location.Path("TAVORN1005.dat")).size();
        // The signal comes before the 800th write is done, so 799 blocks of 65,536 bytes lie
        // beside the full 104,857,600-byte file: 157,220,864 in all.
        QCOMPARE(bytes, qint64(104'857'600 + 799 * 65'536));

        const Outcome next = RunInChild(location, "7");
        // The box counts the two data files; the stale lock is not in the count, though it is gone
        // afterwards as well.
        QCOMPARE(next.lines, (QStringList{"box info 前回の計測で残った作業ファイル 2 個（" + MegabytesText(bytes) +
                                              " MB）を削除しました。",
                                          Completed, "StartButton 1", "ReportButton 1", "StopButton 0"}));
        QCOMPARE(location.ProgramFiles(), (QStringList{"TAVORN1.txt", "TAVORNx.dat"}));
    }

    void secondRunOnTheLocationLeavesTheFirstAlone() {
        WorkLocation location;
        // The test process itself plays the first run by holding the lock while the child tries to
        // start.
        PosixWorkFileSystem firstRun;
        QVERIFY(firstRun.Lock(location.Path(QStringLiteral("TAVORN.lock"))));
        // The name looks like a leftover work file, yet the second run must not clean it up while
        // the lock is held.
        location.Put(QStringLiteral("TAVORN5.dat"), "the first run's");
        const Outcome second = RunInChild(location, "7,8,9");
        QCOMPARE(second.lines,
                 (QStringList{"box error 別の計測がこの作業場所を使用しています。計測を中止します。", Stopped} +
                  IdleAfterFailure));
        QCOMPARE(location.ProgramFiles(), (QStringList{"TAVORN.lock", "TAVORN5.dat"}));
        QCOMPARE(location.Report(), EarlierReport);

        firstRun.Unlock();
        QCOMPARE(location.ProgramFiles(), QStringList{"TAVORN5.dat"});
        const Outcome third = RunInChild(location, "7");
        // The first line is the box about the removed leftover, so Completed comes second. value()
        // gives an empty string instead of failing when the list is shorter.
        QCOMPARE(third.lines.value(1), Completed);
        QCOMPARE(location.ProgramFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(FaultRunsTest)
#include "test_fault_runs.moc"
