/*
 * Checks the line BuildOSText makes from a version's three numbers and a distribution name. Each
 * row of the data table fills one OsVersionInfo and gives the exact text expected for it.
 */
#include "core/report/OsText.h"

#include <QtTest>

class OsTextTest : public QObject {
    Q_OBJECT
private slots:
    void osText_data() {
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<uint>("build");
        QTest::addColumn<QString>("distribution");
        QTest::addColumn<QString>("text");

        QTest::newRow("with its distribution") << 6u << 1u << 0u << "Debian GNU/Linux 12 (bookworm)"
                                               << "Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))";
        QTest::newRow("without a distribution name") << 6u << 18u << 44u << QString() << "Linux 6.18 (Build 44)";
        // Two blanks are not the same as no name: the colon, its space and both blanks stay in the
        // text.
        QTest::newRow("blanks of a name stand") << 5u << 10u << 3u << "  "
                                                << "Linux 5.10 (Build 3:   )";
        // The build is printed as a signed 32-bit number: 0x80000893 is 2147485843, and less
        // 4294967296 that gives -2147481453.
        QTest::newRow("numbers shown signed")
            << 6u << 2u << 0x80000893u << QString() << "Linux 6.2 (Build -2147481453)";
        QTest::newRow("version unavailable") << 0u << 0u << 0u << QString() << "Linux 0.0 (Build 0)";
    }
    void osText() {
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(uint, build);
        QFETCH(QString, distribution);
        QFETCH(QString, text);
        QCOMPARE(BuildOSText(OsVersionInfo{major, minor, build, distribution}), text);
    }
};

QTEST_GUILESS_MAIN(OsTextTest)
#include "test_os_text.moc"
