/*
 * Checks how the display name and processor count are found for a given platform, with a fake
 * system and a fake registry in place of real ones. A test seeds the registry, calls Run() on a
 * Probe and then compares the resulting name, the count and often the logged sequence of registry
 * opens and closes. The two outputs start at marker values, so a test can tell an output that was
 * written from one that was left alone. The last test covers the strict decimal parser on its own.
 */
#include "core/report/DisplayProbe.h"
#include "fake/FakeRegistry.h"
#include "fake/FakeSystem.h"
#include "ports/PlatformError.h"

#include <QtTest>

namespace {

// The spelling of these paths matters, because the tests compare them with the logged open calls
// letter for letter, case included.
const QString Class0000 = QStringLiteral("System\\CurrentControlSet\\Services\\Class\\Display\\0000");
const QString Class0001 = QStringLiteral("System\\CurrentControlSet\\Services\\Class\\Display\\0001");
const QString ClassKey = QStringLiteral("System\\CurrentControlSet\\Services\\Class\\Display");
const QString IdConfig = QStringLiteral("System\\CurrentControlSet\\control\\IDConfigDB");
const QString VideoMap = QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO");
const QString VgaEnum = QStringLiteral("System\\ControlSet001\\Services\\vga\\Enum");
// The probe builds this path from the Enum value: "Root\LEGACY_VGA\0000" loses its "Root\" and the
// rest goes behind "SYSTEM\CONTROLSET001\enum\ROOT\".
const QString LegacyVga = QStringLiteral("SYSTEM\\CONTROLSET001\\enum\\ROOT\\LEGACY_VGA\\0000");
const QString Environment = QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment");

// A probe on a chosen platform against a fake registry.
struct Probe {
    FakeSystem system;
    FakeRegistry registry;
    // Neither marker is a result that a test expects from the probe: "unset" would show that the
    // name was never written, and -7 that the count was not.
    QString name = QStringLiteral("unset");
    std::int32_t processors = -7;

    explicit Probe(int platformId) {
        system.version.PlatformId = platformId;
        // "?" is the name that remains when the registry search yields nothing, so tests expect it
        // wherever the search breaks off.
        system.displayDevice = QStringLiteral("?");
        // Chosen to differ from the 1 expected on Windows 9x and the 2 in the NT example, so the
        // count shows which source was used.
        system.processors = 12;
    }
    void Run() { ProbeDisplayAndProcessors(system.version, system, registry, name, processors); }
    // The NT example: a vga service whose enumerated device is LEGACY_VGA\0000.
    void NtExample() {
        registry.Set(VideoMap, QStringLiteral("\\Device\\Video0"),
                     QStringLiteral("\\REGISTRY\\Machine\\System\\ControlSet001\\Services\\vga\\Device0"));
        registry.Set(VgaEnum, QStringLiteral("0"), QStringLiteral("Root\\LEGACY_VGA\\0000"));
        registry.Set(LegacyVga, QStringLiteral("DeviceDesc"), QStringLiteral("Standard VGA"));
        registry.Set(Environment, QStringLiteral("NUMBER_OF_PROCESSORS"), QStringLiteral("2"));
    }
};

}  // namespace

class DisplayProbeTest : public QObject {
    Q_OBJECT
private slots:
    // The description under 0000 is read first, then CurrentConfig names the subkey whose
    // description replaces it. The count is 1 although the fake system reports 12.
    void windows9xTakesTheCurrentConfigsDriver() {
        Probe probe(PlatformIdWindows9x);
        probe.registry.Set(Class0000, QStringLiteral("DriverDesc"), QStringLiteral("S3 Trio64"));
        probe.registry.Set(IdConfig, QStringLiteral("CurrentConfig"), QStringLiteral("0001"));
        probe.registry.Set(Class0001, QStringLiteral("DriverDesc"), QStringLiteral("Matrox Millennium"));
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("Matrox Millennium"));
        QCOMPARE(probe.processors, 1);
        // The whole log is compared, which fixes the order and also shows that one key is closed
        // before the next is opened.
        QCOMPARE(probe.registry.calls,
                 QStringList({QStringLiteral("open ") + Class0000, QStringLiteral("close"),
                              QStringLiteral("open ") + IdConfig, QStringLiteral("close"),
                              QStringLiteral("open ") + Class0001, QStringLiteral("close")}));
    }

    // With no IDConfigDB key the configuration stays at 0000, so the second lookup lands on the
    // key already read and gives the same name.
    void windows9xWithoutConfigReadsTheFirstKeyTwice() {
        Probe probe(PlatformIdWindows9x);
        probe.registry.Set(Class0000, QStringLiteral("DriverDesc"), QStringLiteral("S3 Trio64"));
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("S3 Trio64"));
        QCOMPARE(probe.registry.calls.count(QStringLiteral("open ") + Class0000), 2);
    }

    // Here the configuration key opens but has no CurrentConfig value. The number becomes empty,
    // the path ends in a bare backslash, and the class key has no DriverDesc, so an empty name
    // overwrites "S3 Trio64".
    void windows9xEmptyConfigOpensTheClassKeyItself() {
        Probe probe(PlatformIdWindows9x);
        probe.registry.Set(Class0000, QStringLiteral("DriverDesc"), QStringLiteral("S3 Trio64"));
        probe.registry.AddKey(IdConfig);
        probe.registry.AddKey(ClassKey);
        probe.Run();
        QCOMPARE(probe.name, QString());
        QVERIFY(probe.registry.calls.contains(QStringLiteral("open ") + ClassKey + QLatin1Char('\\')));
    }

    // Follows the full chain: the video entry loses its "\REGISTRY\Machine\" prefix and its
    // "Device0", gains "Enum", and value "0" of that key leads to the device key holding
    // DeviceDesc.
    void ntFollowsTheVideoEntryToTheDeviceDescription() {
        Probe probe(PlatformIdWindowsNT);
        probe.NtExample();
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("Standard VGA"));
        QCOMPARE(probe.processors, 2);
        // The video and environment paths are opened with a trailing backslash, and the latter
        // with a leading one too; the log keeps these as passed.
        QCOMPARE(probe.registry.calls,
                 QStringList({QStringLiteral("open ") + VideoMap + QLatin1Char('\\'), QStringLiteral("close"),
                              QStringLiteral("open System\\ControlSet001\\Services\\vga\\Enum"), QStringLiteral("close"),
                              QStringLiteral("open ") + LegacyVga, QStringLiteral("close"),
                              QStringLiteral("open \\") + Environment + QLatin1Char('\\'), QStringLiteral("close")}));
    }

    // The two cuts are independent. An entry without the prefix still has "Device0" replaced by
    // "Enum", one without "Device0" simply gets "Enum" appended, and the prefix is matched by
    // case, so "\Registry\Machine\" stays in the path.
    void ntEntriesUsedUncutWhereTheyLackPrefixOrDevice_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("enumKey");
        QTest::newRow("no \\REGISTRY\\Machine\\ prefix")
            << "System\\ControlSet001\\Services\\vga\\Device0" << "System\\ControlSet001\\Services\\vga\\Enum";
        QTest::newRow("no Device0") << "\\REGISTRY\\Machine\\System\\Services\\vga\\" << "System\\Services\\vga\\Enum";
        QTest::newRow("prefix in other case is kept")
            << "\\Registry\\Machine\\S\\Device0" << "\\Registry\\Machine\\S\\Enum";
    }
    void ntEntriesUsedUncutWhereTheyLackPrefixOrDevice() {
        QFETCH(QString, entry);
        QFETCH(QString, enumKey);
        Probe probe(PlatformIdWindowsNT);
        // Only the video entry is seeded, so the Enum key does not exist. The attempt to open it
        // is still logged, which is all this test needs, and the name stays "?".
        probe.registry.Set(VideoMap, QStringLiteral("\\Device\\Video0"), entry);
        probe.Run();
        QVERIFY2(probe.registry.calls.contains(QStringLiteral("open ") + enumKey), qPrintable(probe.registry.calls.join('|')));
        QCOMPARE(probe.name, QStringLiteral("?"));
    }

    // Only a leading "Root\" is cut from the value; another bus name such as "PCI\" is kept and
    // ends up below ROOT.
    void ntEnumValueWithoutRootIsAppendedWhole() {
        Probe probe(PlatformIdWindowsNT);
        probe.NtExample();
        probe.registry.Set(VgaEnum, QStringLiteral("0"), QStringLiteral("PCI\\VEN_1234"));
        probe.Run();
        QVERIFY(probe.registry.calls.contains(QStringLiteral("open SYSTEM\\CONTROLSET001\\enum\\ROOT\\PCI\\VEN_1234")));
        QCOMPARE(probe.name, QStringLiteral("?"));  // that key does not exist: the name stands
    }

    void ntSearchEndsAtAKeyThatDoesNotOpen() {
        Probe probe(PlatformIdWindowsNT);
        probe.NtExample();
        // The fake holds its keys under lower-case names, so the removal has to use toLower() or
        // it would remove nothing.
        probe.registry.keys.remove(VgaEnum.toLower());
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("?"));
        QVERIFY(!probe.registry.calls.join('|').contains(QStringLiteral("enum\\ROOT")));
        // A broken display search does not stop the processor count from being read.
        QCOMPARE(probe.processors, 2);
    }

    // Unlike a key that does not open, a device key without DeviceDesc does overwrite the "?",
    // with an empty name.
    void ntMissingDescriptionIsStoredEmpty() {
        Probe probe(PlatformIdWindowsNT);
        probe.NtExample();
        probe.registry.keys[LegacyVga.toLower()].remove(QStringLiteral("devicedesc"));
        probe.Run();
        QCOMPARE(probe.name, QString());
    }

    // A missing environment key gives 0, not the marker -7 and not the system's 12.
    void ntWithoutEnvironmentKeyCountsZero() {
        Probe probe(PlatformIdWindowsNT);
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("?"));
        QCOMPARE(probe.processors, 0);
    }

    void ntBadValuesRaiseAfterClosingEveryKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("nameAfter");
        // In the count rows the display search has already finished, so its name is kept. In the
        // description row the error comes before the name is stored, which leaves "?".
        QTest::newRow("count not decimal") << Environment << "NUMBER_OF_PROCESSORS" << QVariant(QStringLiteral("two"))
                                           << "Standard VGA";
        QTest::newRow("count empty") << Environment << "NUMBER_OF_PROCESSORS" << QVariant(QString()) << "Standard VGA";
        QTest::newRow("count not text") << Environment << "NUMBER_OF_PROCESSORS" << QVariant(2) << "Standard VGA";
        QTest::newRow("description not text") << LegacyVga << "DeviceDesc" << QVariant(7) << "?";
    }
    void ntBadValuesRaiseAfterClosingEveryKey() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QVariant, data);
        QFETCH(QString, nameAfter);
        Probe probe(PlatformIdWindowsNT);
        probe.NtExample();
        // Must come after NtExample(), since it replaces one of the values set there.
        probe.registry.Set(key, value, data);
        QVERIFY_THROWS_EXCEPTION(PlatformError, probe.Run());
        // An empty name here means that no key was left open when the exception passed through.
        QCOMPARE(probe.registry.open, QString());
        QCOMPARE(probe.name, nameAfter);
        // The error is raised before the count is assigned, so the marker survives.
        QCOMPARE(probe.processors, -7);
    }

    // The registry is filled with the NT example on purpose: the empty call log shows that Linux
    // does not consult it at all.
    void linuxTakesTheAdapterAndTheOnlineProcessors() {
        Probe probe(PlatformIdLinux);
        probe.system.displayDevice = QStringLiteral("Intel Corporation UHD Graphics 620");
        probe.NtExample();
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("Intel Corporation UHD Graphics 620"));
        QCOMPARE(probe.processors, 12);
        QCOMPARE(probe.registry.calls, QStringList());
    }

    // These ids match none of the platforms handled above. The name still takes the system's "?",
    // but the count keeps its marker.
    void otherPlatformsLeaveTheCountAlone_data() {
        QTest::addColumn<int>("platformId");
        QTest::newRow("0") << 0;
        QTest::newRow("3") << 3;
    }
    void otherPlatformsLeaveTheCountAlone() {
        QFETCH(int, platformId);
        Probe probe(platformId);
        probe.NtExample();
        probe.Run();
        QCOMPARE(probe.name, QStringLiteral("?"));
        QCOMPARE(probe.processors, -7);
        QCOMPARE(probe.registry.calls, QStringList());
    }

    void decimalToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "16" << true << 16;
        QTest::newRow("signed") << "-3" << true << -3;
        QTest::newRow("plus") << "+4" << true << 4;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank before") << " 2" << false << 0;
        QTest::newRow("letters after") << "2a" << false << 0;
        QTest::newRow("hex") << "0x10" << false << 0;
        // This is 2 to the power of 32, which would turn into 0 if it were merely cut to 32 bits;
        // it has to be refused instead.
        QTest::newRow("beyond 32 bits") << "4294967296" << false << 0;
    }
    void decimalToInt() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        // In the invalid rows the value column is only a filler and is not compared.
        if (valid)
            QCOMPARE(DecimalToInt(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(PlatformError, DecimalToInt(text));
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DisplayProbeTest)
#include "test_display_probe.moc"
