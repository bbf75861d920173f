#include "core/report/OsText.h"

#include <QtTest>

class OsTextTest : public QObject {
    Q_OBJECT
private slots:
    void osText_data() {
        QTest::addColumn<int>("platformId");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<uint>("build");
        QTest::addColumn<QString>("servicePack");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shownBuild");
        QTest::addColumn<QString>("text");

        QTest::newRow("95: upper build bits never show")
            << 1 << 4u << 0u << 0x040003B6u << QString() << "Windows95" << 950 << "Windows95 4.0 (Build 950)";
        QTest::newRow("98 with two blanks is Service Pack 1")
            << 1 << 4u << 10u << 0x040A08AEu << "  " << "Windows98" << 2222
            << "Windows98 4.10 (Build 2222: Service Pack 1)";
        QTest::newRow("98 other text stands with its blanks")
            << 1 << 4u << 10u << 0x040A07CEu << " A " << "Windows98" << 1998 << "Windows98 4.10 (Build 1998:  A )";
        QTest::newRow("95 with two blanks keeps them")
            << 1 << 4u << 0u << 0x040003B6u << "  " << "Windows95" << 950 << "Windows95 4.0 (Build 950:   )";
        QTest::newRow("any later 9x minor is 98")
            << 1 << 4u << 90u << 0x045A0BB8u << QString() << "Windows98" << 3000 << "Windows98 4.90 (Build 3000)";
        QTest::newRow("NT 4 with service pack")
            << 2 << 4u << 0u << 1381u << "Service Pack 5" << "WindowsNT" << 1381
            << "WindowsNT 4.0 (Build 1381: Service Pack 5)";
        QTest::newRow("NT 3.51") << 2 << 3u << 51u << 1057u << QString() << "WindowsNT" << 1057
                                 << "WindowsNT 3.51 (Build 1057)";
        QTest::newRow("NT 5.1 is 2000") << 2 << 5u << 1u << 2600u << "Service Pack 2" << "Windows2000" << 2600
                                        << "Windows2000 5.1 (Build 2600: Service Pack 2)";
        QTest::newRow("NT build keeps all 32 bits, signed")
            << 2 << 5u << 0u << 0x80000893u << QString() << "Windows2000" << int(0x80000893u - 0x100000000ll)
            << "Windows2000 5.0 (Build -2147481453)";
        QTest::newRow("platform 0: no build") << 0 << 3u << 10u << 1234u << "x" << "Windows" << 0 << "Windows 3.10";
        QTest::newRow("platform 3: no build") << 3 << 4u << 21u << 1234u << QString() << "Windows" << 0 << "Windows 4.21";
        QTest::newRow("version unavailable") << 0 << 0u << 0u << 0u << QString() << "Windows" << 0 << "Windows 0.0";
        QTest::newRow("Linux with its distribution")
            << PlatformIdLinux << 6u << 1u << 0u << "Debian GNU/Linux 12 (bookworm)" << "Linux" << 0
            << "Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))";
        QTest::newRow("Linux without a distribution name")
            << PlatformIdLinux << 6u << 18u << 44u << QString() << "Linux" << 44 << "Linux 6.18 (Build 44)";
    }
    void osText() {
        QFETCH(int, platformId);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(uint, build);
        QFETCH(QString, servicePack);
        QFETCH(QString, name);
        QFETCH(int, shownBuild);
        QFETCH(QString, text);
        const OsDescription os = BuildOSText(OsVersionInfo{platformId, major, minor, build, servicePack});
        QCOMPARE(os.OSName, name);
        QCOMPARE(os.OSBuild, shownBuild);
        QCOMPARE(os.OSText, text);
    }
};

QTEST_GUILESS_MAIN(OsTextTest)
#include "test_os_text.moc"
