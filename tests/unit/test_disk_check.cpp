/*
 * Calls DiskCheck on fake drives and reads its outcome in three places: the message boxes in the
 * log, the stopped flag and the work drive in the RunState. The drives and the stored location
 * must be set up before the call, as the check does its whole work in it. The work drive is
 * recorded even when the check refuses the location.
 */
#include "core/DiskCheck.h"
#include "fake/FakePlatform.h"

#include <QtTest>

namespace {

constexpr double MiB = 1048576.0;
// Both texts are whole log entries, including the "box error " that marks the kind of box.
const QString NoDiskInfo = QStringLiteral("box error HDD情報が取得できません。計測を中止します。");
const QString TooLittleSpace = QStringLiteral("box error HDDの空き領域が不足しています。計測を中止します。");

}  // namespace

class DiskCheckTest : public QObject {
    Q_OBJECT
private slots:
    void checkNeeds250MiBRoundedHalfToEven_data() {
        QTest::addColumn<double>("freeBytes");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("exactly 250 MiB") << 250 * MiB << QStringList{};
        QTest::newRow("249 MiB") << 249 * MiB << QStringList{TooLittleSpace};
        // 249.5 lies midway between 249 and 250 and rounds to the even 250, which is enough; one
        // byte less rounds to 249 and is refused.
        QTest::newRow("249.5 MiB rounds up to even") << 249.5 * MiB << QStringList{};
        QTest::newRow("a byte below 249.5 MiB") << 249.5 * MiB - 1 << QStringList{TooLittleSpace};
        QTest::newRow("nothing free") << 0.0 << QStringList{TooLittleSpace};
        // 6 GiB is 6144 MiB, a byte count that does not fit in 32 bits.
        QTest::newRow("volume beyond 4 GiB") << 6.0 * 1024 * MiB << QStringList{};
    }
    void checkNeeds250MiBRoundedHalfToEven() {
        QFETCH(double, freeBytes);
        QFETCH(QStringList, boxes);
        FakePlatform fake;
        fake.drives.drives[QLatin1Char('C')].free = freeBytes;
        RunState store;
        WorkFiles files{fake.boxes, fake.frame, fake.location, store};
        DiskCheck(fake.boxes, fake.location, store, files);
        QCOMPARE(fake.log.Matching("box "), boxes);
        // The run is stopped exactly in the rows that expect a box.
        QCOMPARE(store.stopped, !boxes.isEmpty());
        QCOMPARE(store.workDrive, QStringLiteral("C:\\"));
    }

    void workLocationThatCannotBeProbedStopsTheRun_data() {
        QTest::addColumn<QString>("drv");
        QTest::addColumn<bool>("probeFails");
        QTest::newRow("drive that does not exist") << QStringLiteral("E:\\") << false;
        QTest::newRow("drive not ready") << QStringLiteral("C:\\") << true;
        QTest::newRow("not a drive root") << QString() << false;
    }
    void workLocationThatCannotBeProbedStopsTheRun() {
        QFETCH(QString, drv);
        QFETCH(bool, probeFails);
        FakePlatform fake;
        fake.settings.values[QStringLiteral("Locate/Drv")] = drv;
        fake.drives.drives[QLatin1Char('C')].probeFails = probeFails;
        RunState store;
        WorkFiles files{fake.boxes, fake.frame, fake.location, store};
        DiskCheck(fake.boxes, fake.location, store, files);
        // Exactly one box: a failed probe must not be followed by the message about too little
        // space.
        QCOMPARE(fake.log.Matching("box "), QStringList{NoDiskInfo});
        QVERIFY(store.stopped);
        QCOMPARE(store.workDrive, drv);
    }

    void storedLocationIsTheOneChecked() {
        FakePlatform fake;
        fake.drives.drives[QLatin1Char('D')] = FakeDrives::Drive{QStringLiteral("/fake/data")};
        // Only D is made short of space, so the refusal shows that the stored drive was probed and
        // not C.
        fake.drives.drives[QLatin1Char('D')].free = 100 * MiB;
        fake.settings.values[QStringLiteral("Locate/Drv")] = QStringLiteral("D:\\");
        RunState store;
        WorkFiles files{fake.boxes, fake.frame, fake.location, store};
        DiskCheck(fake.boxes, fake.location, store, files);
        QCOMPARE(fake.log.Matching("box "), QStringList{TooLittleSpace});
        QCOMPARE(store.workDrive, QStringLiteral("D:\\"));
    }
};

QTEST_GUILESS_MAIN(DiskCheckTest)
#include "test_disk_check.moc"
