/*
 * Exercises LinuxReportFile on real files: opening creates a missing file or goes on with an
 * existing one, and text from a Ctrl-Z near the end onwards is dropped before new lines follow.
 * The rest covers refusals, where Open or Write has to throw PlatformError and an existing file
 * has to keep its bytes. Files live in a temporary folder of each test, apart from a few fixed
 * system paths used for the failures.
 */
#include "FileBytes.h"
#include "Unprivileged.h"
#include "linux/LinuxReportFile.h"
#include "ports/PlatformError.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens and closes the file anew for each line, so a second call meets the file as the first one
// left it.
void AppendLine(const QString& path, const QByteArray& line) {
    LinuxReportFile file;
    file.Open(path);
    file.Write(line);
    file.Close();
}

// Only a PlatformError counts as a failed open; any other exception passes through and fails the
// test.
bool OpenFails(const QString& path) {
    try {
        LinuxReportFile file;
        file.Open(path);
    } catch (const PlatformError&) {
        return true;
    }
    return false;
}

}  // namespace

class ReportFileTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsCreatedThenAppendedTo() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavorn.txt"));
        AppendLine(path, "first\r\n");
        AppendLine(path, "second\r\n");
        QCOMPARE(Content(path), QByteArray("first\r\nsecond\r\n"));
    }

    void endMark_data() {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("kept");
        // Longer than 128 bytes, so the mark in the two rows that use it can sit exactly on either
        // side of the limit.
        const QByteArray long200(200, 'a');
        QTest::newRow("Ctrl-Z at the end") << QByteArray("rows\r\n\x1a") << QByteArray("rows\r\n");
        // The literal is split after each \x1a because c, d and e are hexadecimal digits and would
        // otherwise be read as part of the escape.
        QTest::newRow("first of several Ctrl-Z") << QByteArray(
                                                        "ab\x1a"
                                                        "cd\x1a"
                                                        "ef")
                                                 << QByteArray("ab");
        // 200 + 1 + 127 = 328 bytes, so the last 128 start at offset 200, which is the mark
        // itself: it is found and the file cut to 200 bytes.
        QTest::newRow("Ctrl-Z first of the last 128 bytes") << long200 + "\x1a" + QByteArray(127, 'b') << long200;
        // One byte more, 329 in all, and the last 128 start at offset 201, just past the mark, so
        // the whole content is kept.
        QTest::newRow("Ctrl-Z just before the last 128 bytes stays")
            << long200 + "\x1a" + QByteArray(128, 'b') << long200 + "\x1a" + QByteArray(128, 'b');
        QTest::newRow("no Ctrl-Z") << QByteArray("rows\r\n") << QByteArray("rows\r\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
    }
    void endMark() {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavorn.txt"));
        Put(path, existing);
        AppendLine(path, "new\r\n");
        // Comparing the whole file shows both where the old text was cut and that the new line
        // starts right there.
        QCOMPARE(Content(path), kept + "new\r\n");
    }

    void failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("folder missing") << QStringLiteral("/nonexistent-folder/tavorn.txt") << ENOENT;
        QTest::newRow("a folder in the way") << QStringLiteral("/tmp") << EISDIR;
    }
    void failures() {
        QFETCH(QString, path);
        QFETCH(int, error);
        LinuxReportFile file;
        try {
            file.Open(path);
            // Without this an open that succeeds would skip the catch block, and the test would
            // pass with nothing compared.
            QFAIL("the open succeeded");
        } catch (const PlatformError& failure) {
            QCOMPARE(failure.Code(), error);
            QCOMPARE(failure.Text(), QString::fromLocal8Bit(std::strerror(error)));
        }
    }

    void linkInPlaceOfTheReportIsRefused() {
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        // The target ends in a Ctrl-Z, so a cut made through the link would show in the last
        // comparison just as an added line would.
        Put(victim, "the user's\r\n\x1a");
        const QString path = dir.filePath(QStringLiteral("tavorn.txt"));
        QVERIFY(QFile::link(victim, path));
        LinuxReportFile file;
        try {
            file.Open(path);
            QFAIL("the link was followed");
        } catch (const PlatformError& failure) {
            QCOMPARE(failure.Code(), ELOOP);
            QCOMPARE(failure.Text(),
                     path + QStringLiteral(" is a symbolic link; the report is not written through it"));
        }
        QCOMPARE(Content(victim), QByteArray("the user's\r\n\x1a"));
    }

    void fullDiskFailsTheWrite() {
        LinuxReportFile file;
        // This device opens like a file but answers writes with "no space left", so the error has
        // to come from Write and not from Open. The Close after it must not throw either.
        file.Open(QStringLiteral("/dev/full"));
        QVERIFY_THROWS_EXCEPTION(PlatformError, file.Write("row\r\n"));
        file.Close();
    }

    void readOnlyFolderLeavesTheFileAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavorn.txt"));
        Put(path, "block\r\n\x1a");
        // The file's mode bars writing to it, the folder's mode bars creating other.txt in it; the
        // two opens below try one each.
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        const bool refused = HoldsAsUnprivilegedUser(
            [&] { return OpenFails(path) && OpenFails(dir.filePath(QStringLiteral("other.txt"))); });
        // Made writable again before any check, because a failing QVERIFY returns at once and the
        // temporary folder could then not be emptied.
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QVERIFY(refused);
        QCOMPARE(Content(path), QByteArray("block\r\n\x1a"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("other.txt"))));
    }
};

QTEST_GUILESS_MAIN(ReportFileTest)
#include "test_report_file.moc"
