/*
 * Checks the code that gathers system facts on Linux, first on made-up input and then on the
 * machine at hand. The parsing tests pass literal text, or build a small directory tree in a
 * QTemporaryDir and pass its path, so their expected numbers are fixed. The last two tests create
 * the real fact objects, whose values differ between computers, and so check ranges and agreement
 * with Qt instead. Each test makes its own input and objects, so none depends on another having
 * run.
 */
#include "core/report/ClockRate.h"
#include "linux/DrmScreen.h"
#include "linux/LinuxProcessorFacts.h"
#include "linux/LinuxSystemFacts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class LinuxSystemFactsTest : public QObject {
    Q_OBJECT
private slots:
    void versionRecord_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<uint>("build");
        // The number after the hyphen is not the build: "6.1.0-18-amd64" gives 6, 1, 0.
        QTest::newRow("Debian kernel") << "6.1.0-18-amd64" << 6u << 1u << 0u;
        QTest::newRow("three numbers") << "6.18.44-fc-v2771" << 6u << 18u << 44u;
        // With no third number the build is 0, and the digit in "rc1" is not taken for it.
        QTest::newRow("two numbers") << "5.4-rc1" << 5u << 4u << 0u;
        QTest::newRow("four numbers") << "5.15.90.1-microsoft-standard" << 5u << 15u << 90u;
        QTest::newRow("suffix on the build") << "6.8.0+rpt-rpi-v8" << 6u << 8u << 0u;
        // An empty release gives zeros instead of an error.
        QTest::newRow("unreadable") << "" << 0u << 0u << 0u;
    }
    void versionRecord() {
        QFETCH(QString, release);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(uint, build);
        // The distribution name must come through unchanged for each release, even the unreadable
        // one.
        const OsVersionInfo version = LinuxVersionRecord(release, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        QCOMPARE(version.MajorVersion, major);
        QCOMPARE(version.MinorVersion, minor);
        QCOMPARE(version.BuildNumber, build);
        QCOMPARE(version.distribution, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    }

    void memInfo() {
        // Free memory is the MemAvailable figure where there is one, not MemFree. The kB figures
        // become bytes: 16318480 * 1024 = 16710123520, which no longer fits 32 bits, hence the
        // 64-bit casts before the multiplication below.
        const MemoryFacts memory = ParseMemInfo(
            "MemTotal:       16318480 kB\nMemFree:         1200000 kB\n"
            "MemAvailable:    9876543 kB\nBuffers:          123 kB\n");
        QCOMPARE(memory.TotalPhys, std::int64_t(16318480) * 1024);
        QCOMPARE(memory.FreePhys, std::int64_t(9876543) * 1024);
        // Without a MemAvailable line the free memory falls back to MemFree, here 1024 kB.
        const MemoryFacts oldKernel = ParseMemInfo("MemTotal: 2048 kB\nMemFree: 1024 kB\n");
        QCOMPARE(oldKernel.FreePhys, std::int64_t(1024) * 1024);
    }

    void cpuinfoField() {
        const QByteArray cpuinfo = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5\n";
        // The field name itself holds a space, and the value must lose the tab and space around
        // the colon but keep its own spaces.
        QCOMPARE(CpuinfoField(cpuinfo, "model name"), QStringLiteral("Intel(R) Core(TM) i5"));
        QCOMPARE(CpuinfoField(cpuinfo, "vendor_id"), QStringLiteral("GenuineIntel"));
        QCOMPARE(CpuinfoField(cpuinfo, "Hardware"), QString());
    }

    void sysfsCaches() {
        QTemporaryDir dir;
        // Writes one cache as a directory with one small file per property, each value ending in a
        // newline that the reader has to strip.
        const auto index = [&dir](const char* name, const char* level, const char* type, const char* size,
                                  const char* line, const char* ways) {
            QDir(dir.path()).mkdir(QString::fromLatin1(name));
            const auto put = [&](const char* file, const char* text) {
                QFile out(dir.filePath(QStringLiteral("%1/%2").arg(QLatin1String(name), QLatin1String(file))));
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(QByteArray(text) + "\n");
            };
            put("level", level);
            put("type", type);
            put("size", size);
            put("coherency_line_size", line);
            put("ways_of_associativity", ways);
        };
        index("index0", "1", "Data", "32K", "64", "8");
        index("index1", "1", "Instruction", "64K", "64", "4");
        index("index2", "2", "Unified", "1M", "64", "16");
        ProcessorSignature signature;
        ReadSysfsCaches(dir.path(), signature);
        QVERIFY(signature.L1CacheSupport);
        // Sizes are counted in kilobytes whatever the unit letter: "32K" gives 32 and "1M" below
        // gives 1024. The type file tells the two level 1 caches apart.
        QCOMPARE(signature.L1DataCache.Size, 32);
        QCOMPARE(signature.L1InstCache.Size, 64);
        QVERIFY(signature.L2CacheSupport);
        QCOMPARE(signature.L2Cache.Size, 1024);
        QCOMPARE(signature.L2Cache.LineSize, 64);
        QCOMPARE(signature.L2Cache.Associativity, 16);

        // A directory that does not exist must leave both support flags false.
        ProcessorSignature none;
        ReadSysfsCaches(dir.filePath(QStringLiteral("missing")), none);
        QVERIFY(!none.L1CacheSupport);
        QVERIFY(!none.L2CacheSupport);
    }

    // Without a display server the kernel's connectors tell the screen: the first connected one's first
    // (preferred) mode; the colour depth is not told there.
    void screenFromTheDisplayConnectors_data() {
        QTest::addColumn<QStringList>("connectors");  // "name|status|modes" each
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("one monitor") << QStringList{"card0-HDMI-A-1|connected|1920x1080\n1280x720"} << 1920 << 1080;
        QTest::newRow("the connected one of two")
            << QStringList{"card0-DP-1|disconnected|", "card0-eDP-1|connected|2560x1600"} << 2560 << 1600;
        // The trailing "i" must not spoil the height: "1024x768i" gives 768.
        QTest::newRow("interlaced mode name") << QStringList{"card1-VGA-1|connected|1024x768i"} << 1024 << 768;
        QTest::newRow("nothing connected") << QStringList{"card0-HDMI-A-1|disconnected|"} << 0 << 0;
        // A connected screen with an empty mode list gives 0 x 0, the same as no screen.
        QTest::newRow("connected without modes") << QStringList{"card0-Virtual-1|connected|"} << 0 << 0;
        QTest::newRow("no connectors") << QStringList{} << 0 << 0;
    }
    void screenFromTheDisplayConnectors() {
        QFETCH(QStringList, connectors);
        QFETCH(int, width);
        QFETCH(int, height);
        QTemporaryDir drm;
        QDir().mkpath(drm.filePath("card0"));  // a card itself has no status
        for (const QString& connector : connectors) {
            // split keeps empty parts, so "card0-DP-1|disconnected|" still yields three fields and
            // fields[2] exists, as an empty string.
            const QStringList fields = connector.split('|');
            QDir().mkpath(drm.filePath(fields[0]));
            for (const auto& [file, text] : {std::pair{QStringLiteral("status"), fields[1]}, {"modes", fields[2]}}) {
                QFile out(drm.filePath(fields[0] + QLatin1Char('/') + file));
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(text.toUtf8() + '\n');
            }
        }
        const ScreenFacts screen = DrmScreen(drm.path());
        QCOMPARE(screen.Width, width);
        QCOMPARE(screen.Height, height);
        QCOMPARE(screen.Depth, 0);
    }

    void factsOfThisMachine() {
        const LinuxSystemFacts facts;
        QVERIFY(facts.OsVersion().MajorVersion > 0);
        QVERIFY(facts.Memory().TotalPhys > facts.Memory().FreePhys);
        QVERIFY(facts.Memory().FreePhys > 0);
        // The application object made by QTEST_MAIN must exist for Qt to know a screen. The
        // connector test above expects a depth of 0, so matching Qt's real depth needs another
        // source.
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(facts.Screen().Width, screen->size().width());
        QCOMPARE(facts.Screen().Depth, screen->depth());
        QVERIFY(!facts.DisplayDevice().isEmpty());
        QVERIFY(facts.OnlineProcessorCount() >= 1);
    }

    void processorOfThisMachine() {
        LinuxProcessorFacts processor;
        const ProcessorSignature signature = processor.Signature();
        QVERIFY(!signature.CPUName.isEmpty());
        QVERIFY(signature.Family >= 0 && signature.Family <= 15);
        // The processor type may be -1 as well as 0 to 3.
        QVERIFY(signature.ProcessorType >= -1 && signature.ProcessorType <= 3);
        // Without the counter the clock cannot be measured, so the test stops here, after the
        // signature checks have run.
        if (!processor.HasTimeStampCounter()) QSKIP("no time-stamp counter");
        const std::int64_t before = processor.MonotonicNs();
        const double mhz = MeasureClockOneSecond(processor);
        // The measurement must span at least a full second by the processor object's own clock, so
        // this test takes that long too.
        QVERIFY(processor.MonotonicNs() - before >= 1'000'000'000);
        QVERIFY(mhz > 100.0);
    }
};

QTEST_MAIN(LinuxSystemFactsTest)
#include "test_linux_system_facts.moc"
