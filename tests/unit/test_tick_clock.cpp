#include "core/TickClock.h"
#include "fake/FakePlatform.h"

#include <QtTest>

class TickClockTest : public QObject {
    Q_OBJECT
private slots:
    void tickNowTruncatesToTenths() {
        FakePlatform fake;
        fake.clock.nowMs = 12'399;
        QCOMPARE(TickNow(fake.clock), Tenths(123));
        fake.clock.nowMs = 12'400;
        QCOMPARE(TickNow(fake.clock), Tenths(124));
    }

    // Tenths and nanoseconds of one timed part come from the same readings, so they never disagree by a
    // tenth or more, even when the readings sit just either side of a tick.
    void preciseTimeAgreesWithTenths_data() {
        QTest::addColumn<qint64>("startNs");
        QTest::addColumn<qint64>("endNs");
        QTest::addColumn<qint64>("tenths");
        QTest::newRow("same tick") << qint64(1'200'000'000) << qint64(1'299'999'999) << qint64(0);
        QTest::newRow("a nanosecond across a tick") << qint64(1'299'999'999) << qint64(1'300'000'000) << qint64(1);
        QTest::newRow("just short of two ticks") << qint64(1'200'000'000) << qint64(1'399'999'999) << qint64(1);
        QTest::newRow("long part") << qint64(5'000'000'001) << qint64(17'345'678'912) << qint64(123);
    }
    void preciseTimeAgreesWithTenths() {
        QFETCH(qint64, startNs);
        QFETCH(qint64, endNs);
        QFETCH(qint64, tenths);
        FakePlatform fake;
        TestTime time;
        fake.clock.nowMs = 0;
        fake.clock.extraNs = startNs;
        StartTiming(time, fake.clock, nullptr);
        fake.clock.extraNs = endNs;
        EndTiming(time, fake.clock, nullptr);
        QCOMPARE(time.elapsed, tenths);
        QCOMPARE(time.preciseNs, endNs - startNs);
        QVERIFY(std::abs(time.preciseNs - time.elapsed * NsPerTenth) < NsPerTenth);
    }
};

QTEST_GUILESS_MAIN(TickClockTest)
#include "test_tick_clock.moc"
