#include "linux/PosixWorkFileSystem.h"
#include "linux/SignalCleanup.h"

#include <QtTest>

#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Environment = QMap<QString, QString>;

const QString Completed = QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。");
const QString Stopped = QStringLiteral("box info 計測を中止しました。");
const QStringList IdleAfterFailure{QStringLiteral("StartButton 1"), QStringLiteral("ReportButton 0"), QStringLiteral("StopButton 0")};
const QByteArray EarlierReport("an earlier block\r\n");

// A work location on the disk that holds the build, with a report file from an earlier run.
struct WorkLocation {
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/fault-run-XXXXXX")};

    WorkLocation() { Put(QStringLiteral("tavorn.txt"), EarlierReport); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Report() const {
        QFile file(Path(QStringLiteral("tavorn.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The program's files here: work files and the lock.
    QStringList ProgramFiles() const {
        return QDir(dir.path()).entryList({QStringLiteral("TAVORN*")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    }
};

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
        child.setChildProcessModifier([] {
            constexpr id_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(127);
            ::prctl(PR_SET_DUMPABLE, 1);  // the leak checker of a sanitized build inspects the process
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAULT_INJECTION));
    // a sanitized build wants its own runtime first; the fault library is not instrumented
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":verify_asan_link_order=0"));
    for (auto it = settings.begin(); it != settings.end(); ++it) environment.insert(it.key(), it.value());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(DISK_RUN), {location.dir.path(), rows});
    child.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    return {child.exitStatus(), child.exitCode(), output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

Environment Fault(const QString& fault, const QString& file, qint64 after = 0) {
    return {{QStringLiteral("TAVORN_FAULT"), fault},
            {QStringLiteral("TAVORN_FAULT_FILE"), file},
            {QStringLiteral("TAVORN_FAULT_AFTER"), QString::number(after)}};
}

QString MegabytesText(qint64 bytes) { return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 1); }

}  // namespace

class FaultRunsTest : public QObject {
    Q_OBJECT
private slots:
    void injectedFaultEndsTheRunWithANamedBox_data() {
        QTest::addColumn<Environment>("fault");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("box");  // empty: the run completes
        const QString full = QStringLiteral("box error Writing C:\\%1: No space left on device");
        QTest::newRow("O_DIRECT refused at the open") << Fault("open-direct", "") << "8,9" << QString();
        QTest::newRow("O_DIRECT refused at the first write") << Fault("write-direct", "") << "8,9" << QString();
        QTest::newRow("full in the memory data")
            << Fault("write-nospace", "TAVORN.rd0", 20480) << "7" << full.arg("TAVORN.rd0");
        QTest::newRow("full in the read-test file")
            << Fault("write-nospace", "TAVORN1002.dat", 50 << 20) << "8,9" << full.arg("TAVORN1002.dat");
        QTest::newRow("full in a scratch file")
            << Fault("write-nospace", "TAVORN1010.dat", 1 << 20) << "8,9" << full.arg("TAVORN1010.dat");
        QTest::newRow("full in the write-test file")
            << Fault("write-nospace", "TAVORN1005.dat", 30 << 20) << "8,9" << full.arg("TAVORN1005.dat");
        QTest::newRow("read-test file ends early")
            << Fault("read-short", "TAVORN1002.dat", 655360) << "9"
            << "box error Reading C:\\TAVORN1002.dat: the file ends after 655360 bytes";
        QTest::newRow("read-test file not written out")
            << Fault("fdatasync", "TAVORN1002.dat") << "9" << "box error Flushing C:\\TAVORN1002.dat: Input/output error";
        QTest::newRow("scratch file busy")
            << Fault("unlink", "TAVORN1006.dat") << "8"
            << "box error Removing C:\\TAVORN1006.dat: Device or resource busy";
        QTest::newRow("memory data busy")
            << Fault("unlink", "TAVORN.rd0") << "7" << "box error Removing C:\\TAVORN.rd0: Device or resource busy";
    }
    void injectedFaultEndsTheRunWithANamedBox() {
        QFETCH(Environment, fault);
        QFETCH(QString, rows);
        QFETCH(QString, box);
        WorkLocation location;
        const Outcome outcome = RunInChild(location, rows, fault);
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.exitCode, 0);
        if (box.isEmpty()) {
            QCOMPARE(outcome.lines, (QStringList{Completed, "StartButton 1", "ReportButton 1", "StopButton 0"}));
            const QByteArray report = location.Report();  // Report went on after the earlier block
            QVERIFY(report.startsWith(EarlierReport) && report.size() > EarlierReport.size());
        } else {
            QCOMPARE(outcome.lines, QStringList{box} + IdleAfterFailure);
            QCOMPARE(location.Report(), EarlierReport);
        }
        QCOMPARE(location.ProgramFiles(), QStringList());
    }

    void readOnlyWorkLocationEndsTheRunWithItsReason() {
        WorkLocation location;
        const QByteArray directory = QFile::encodeName(location.dir.path());
        QVERIFY(::chmod(directory.constData(), 0555) == 0);
        const Outcome outcome = RunInChild(location, "7,8,9", {}, true);
        ::chmod(directory.constData(), 0755);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.lines,
                 QStringList{"box error Locking C:\\TAVORN.lock: Permission denied"} + IdleAfterFailure);
        QCOMPARE(location.ProgramFiles(), QStringList());
        QCOMPARE(location.Report(), EarlierReport);
    }

    void signalInEachPhaseRemovesTheWorkFiles_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("signal");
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
        QCOMPARE(outcome.exitCode, 128 + signal);
        QCOMPARE(outcome.lines, QStringList());  // it ended inside the run
        QCOMPARE(location.ProgramFiles(), QStringList());
        QCOMPARE(location.Report(), EarlierReport);
    }

    void signalOutsideARunEndsTheProgramAsBefore() {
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
        location.Put(QStringLiteral("TAVORN1.txt"), "the user's");
        location.Put(QStringLiteral("TAVORNx.dat"), "the user's");
        Environment kill = Fault("raise", "TAVORN1005.dat", 800);
        kill[QStringLiteral("TAVORN_FAULT_CALL")] = QStringLiteral("write");
        kill[QStringLiteral("TAVORN_FAULT_SIGNAL")] = QString::number(SIGKILL);
        QCOMPARE(RunInChild(location, "8,9", kill).status, QProcess::CrashExit);
        const QStringList left{"TAVORN.lock", "TAVORN1.txt", "TAVORN1002.dat", "TAVORN1005.dat", "TAVORNx.dat"};
        QCOMPARE(location.ProgramFiles(), left);
        const qint64 bytes = QFileInfo(location.Path("TAVORN1002.dat")).size() + QFileInfo(location.Path("TAVORN1005.dat")).size();
        QCOMPARE(bytes, qint64(104'857'600 + 799 * 65'536));

        const Outcome next = RunInChild(location, "7");
        QCOMPARE(next.lines, (QStringList{"box info 前回の計測で残った作業ファイル 2 個（" + MegabytesText(bytes) + " MB）を削除しました。",
                                          Completed, "StartButton 1", "ReportButton 1", "StopButton 0"}));
        QCOMPARE(location.ProgramFiles(), (QStringList{"TAVORN1.txt", "TAVORNx.dat"}));
    }

    void secondRunOnTheLocationLeavesTheFirstAlone() {
        WorkLocation location;
        PosixWorkFileSystem firstRun;
        QVERIFY(firstRun.Lock(location.Path(QStringLiteral("TAVORN.lock"))));
        location.Put(QStringLiteral("TAVORN5.dat"), "the first run's");
        const Outcome second = RunInChild(location, "7,8,9");
        QCOMPARE(second.lines,
                 (QStringList{"box error 別の計測がこの作業場所を使用しています。計測を中止します。", Stopped} + IdleAfterFailure));
        QCOMPARE(location.ProgramFiles(), (QStringList{"TAVORN.lock", "TAVORN5.dat"}));
        QCOMPARE(location.Report(), EarlierReport);

        firstRun.Unlock();
        QCOMPARE(location.ProgramFiles(), QStringList{"TAVORN5.dat"});
        const Outcome third = RunInChild(location, "7");
        QCOMPARE(third.lines.value(1), Completed);
        QCOMPARE(location.ProgramFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(FaultRunsTest)
#include "test_fault_runs.moc"
