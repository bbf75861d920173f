/*
 * Checks where the history file lies by default and how its bytes are split into lines. Reading
 * leaves the content alone: torn and empty lines come back as they stand, so judging them is left
 * to the caller.
 */
#include "linux/LinuxHistoryFile.h"
#include "ports/PlatformError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class HistoryFileTest : public QObject {
    Q_OBJECT
private slots:
    void defaultPathFollowsXdgDataHome() {
        qputenv("XDG_DATA_HOME", "/tmp/xdg-data-probe");
        // Only the path is worked out here, so the probe folder need not exist.
        QCOMPARE(LinuxHistoryFile::DefaultPath(), QStringLiteral("/tmp/xdg-data-probe/TAVORN/results.jsonl"));
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(LinuxHistoryFile::DefaultPath(),
                 QDir::homePath() + QStringLiteral("/.local/share/TAVORN/results.jsonl"));
    }

    void readsTheLinesOfTheFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("newline at the end")
            << QByteArray("{\"a\":1}\n{\"b\":2}\n") << QList<QByteArray>{"{\"a\":1}", "{\"b\":2}"};
        QTest::newRow("torn last line") << QByteArray("{\"a\":1}\n{\"b\"") << QList<QByteArray>{"{\"a\":1}", "{\"b\""};
        // Each newline ends a line and does not begin another: these four lines' worth of breaks
        // and braces give "", "{}" and "", with no fourth entry after the last newline.
        QTest::newRow("empty lines kept") << QByteArray("\n{}\n\n") << QList<QByteArray>{"", "{}", ""};
    }
    void readsTheLinesOfTheFile() {
        QFETCH(QByteArray, content);
        QFETCH(QList<QByteArray>, lines);
        QTemporaryDir dir;
        QFile raw(dir.filePath(QStringLiteral("results.jsonl")));
        QVERIFY(raw.open(QIODevice::WriteOnly) && raw.write(content) == content.size());
        raw.close();
        QCOMPARE(LinuxHistoryFile(raw.fileName()).ReadLines(), lines);
    }

    void missingFileHasNoLinesAndAnUnreadableOneRaises() {
        QTemporaryDir dir;
        QCOMPARE(LinuxHistoryFile(dir.filePath(QStringLiteral("none.jsonl"))).ReadLines(), QList<QByteArray>{});
        // A folder's path exists but cannot be read as a file, not even by root, so this must
        // raise and not pass for an empty history.
        QVERIFY_THROWS_EXCEPTION(PlatformError, LinuxHistoryFile(dir.path()).ReadLines());
    }
};

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "test_history_file.moc"
