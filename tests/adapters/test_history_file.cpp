#include "linux/LinuxHistoryFile.h"
#include "ports/PlatformError.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int LinesPerWriter = 1500;

// A line of about a run's size, telling who wrote it and its number.
QByteArray WorkerLine(const QByteArray& tag, int number) {
    return "{\"writer\":\"" + tag + "\",\"n\":" + QByteArray::number(number) + ",\"pad\":\"" +
           QByteArray(1200, tag.at(0)) + "\"}";
}

// The writer process: appends its lines one by one, as separate runs of the program would.
int AppendWorker(const QString& path, const QByteArray& tag) {
    LinuxHistoryFile file(path);
    for (int i = 0; i < LinesPerWriter; ++i) file.Append(WorkerLine(tag, i));
    return 0;
}

}  // namespace

class HistoryFileTest : public QObject {
    Q_OBJECT
private slots:
    void defaultPathFollowsXdgDataHome() {
        qputenv("XDG_DATA_HOME", "/tmp/xdg-data-probe");
        QCOMPARE(LinuxHistoryFile::DefaultPath(), QStringLiteral("/tmp/xdg-data-probe/TAVORN/results.jsonl"));
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(LinuxHistoryFile::DefaultPath(),
                 QDir::homePath() + QStringLiteral("/.local/share/TAVORN/results.jsonl"));
    }

    void appendCreatesTheFolderAndKeepsEarlierLines() {
        QTemporaryDir dir;
        LinuxHistoryFile file(dir.filePath(QStringLiteral("deep/TAVORN/results.jsonl")));
        QCOMPARE(file.ReadLines(), QList<QByteArray>{});
        file.Append("{\"a\":1}");
        file.Append("{\"b\":2}");
        QCOMPARE(file.ReadLines(), (QList<QByteArray>{"{\"a\":1}", "{\"b\":2}"}));
        QFile raw(file.Path());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll(), QByteArray("{\"a\":1}\n{\"b\":2}\n"));
    }

    // Two processes appending at the same time: every line arrives whole, none is lost.
    void twoProcessesAppendAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.jsonl"));
        QProcess first;
        QProcess second;
        first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--append"), path, QStringLiteral("x")});
        second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--append"), path, QStringLiteral("y")});
        QVERIFY(first.waitForFinished(120000));
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const QList<QByteArray> lines = LinuxHistoryFile(path).ReadLines();
        QCOMPARE(lines.size(), 2 * LinesPerWriter);
        QSet<QByteArray> expected;
        for (int i = 0; i < LinesPerWriter; ++i) expected << WorkerLine("x", i) << WorkerLine("y", i);
        QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()), expected);
    }

    void fullDiskRaisesTheSystemsError() {
        LinuxHistoryFile file(QStringLiteral("/dev/full"));
        try {
            file.Append("{\"a\":1}");
            QFAIL("no error");
        } catch (const PlatformError& error) {
            QCOMPARE(error.Code(), ENOSPC);
        }
    }

    void folderThatCannotBeMadeRaisesAnError() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("TAVORN")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LinuxHistoryFile file(dir.filePath(QStringLiteral("TAVORN/results.jsonl")));
        QVERIFY_THROWS_EXCEPTION(PlatformError, file.Append("{}"));
        QVERIFY_THROWS_EXCEPTION(PlatformError, file.Rewrite({"{}"}));
    }

    void appendAfterATornLastLineKeepsBothRuns_data() {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("last line without its newline")
            << QByteArray("{\"a\":1}\n{\"to") << QByteArray("{\"a\":1}\n{\"to\n{\"b\":2}\n");
        QTest::newRow("whole lines") << QByteArray("{\"a\":1}\n") << QByteArray("{\"a\":1}\n{\"b\":2}\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("{\"b\":2}\n");
    }
    void appendAfterATornLastLineKeepsBothRuns() {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        QFile raw(dir.filePath(QStringLiteral("results.jsonl")));
        QVERIFY(raw.open(QIODevice::WriteOnly) && raw.write(existing) == existing.size());
        raw.close();
        LinuxHistoryFile(raw.fileName()).Append("{\"b\":2}");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll(), after);
    }

    void linkInPlaceOfTheHistoryIsNotFollowed() {
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        QFile victimFile(victim);
        QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("mine\n") == 5);
        victimFile.close();
        const QString path = dir.filePath(QStringLiteral("results.jsonl"));
        QVERIFY(QFile::link(victim, path));
        try {
            LinuxHistoryFile(path).Append("{}");
            QFAIL("the link was followed");
        } catch (const PlatformError& error) {
            QCOMPARE(error.Code(), ELOOP);
            QVERIFY(error.Text().contains(path));
        }
        QVERIFY(victimFile.open(QIODevice::ReadOnly));
        QCOMPARE(victimFile.readAll(), QByteArray("mine\n"));
    }

    void rewriteReplacesTheFileAndLeavesNoTemporary() {
        QTemporaryDir dir;
        LinuxHistoryFile file(dir.filePath(QStringLiteral("results.jsonl")));
        file.Append("one");
        file.Append("two");
        file.Append("three");
        file.Rewrite({"one", "three"});
        QCOMPARE(file.ReadLines(), (QList<QByteArray>{"one", "three"}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("results.jsonl")});
        file.Rewrite({});
        QCOMPARE(file.ReadLines(), QList<QByteArray>{});
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--append") return AppendWorker(QString::fromLocal8Bit(argv[2]), argv[3]);
    QCoreApplication app(argc, argv);
    HistoryFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_history_file.moc"
