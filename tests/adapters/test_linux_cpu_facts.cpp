/*
 * Checks with a fake processor and clock that the clock rate comes from two readings of the time
 * stamp counter around a timed wait.
 */
#include "fake/FakePlatform.h"
#include "linux/LinuxCpuFacts.h"

#include <QtTest>

class LinuxCpuFactsTest : public QObject {
    Q_OBJECT
private slots:
    void clockIsCountedBetweenTheTwoSleeps() {
        FakePlatform fake;
        fake.processor.mhz = 1996.25;
        LinuxCpuFacts cpu(fake.processor, fake.clock);
        QCOMPARE(cpu.Name(), QStringLiteral("Fake Processor"));
        // The rate is worked out from counted ticks, so it is compared with a tolerance and not
        // exactly.
        QVERIFY(qAbs(cpu.MeasureClockMHz() - 1996.25) < 1e-6);
        QCOMPARE(fake.log.Matching("sleep"), (QStringList{"sleep 55", "sleep 750"}));
        QCOMPARE(fake.processor.counterReadings, 2);
    }

    void noTimeStampCounterGivesZeroWithoutWaiting() {
        FakePlatform fake;
        // Without a counter the answer has to be 0 at once, before either sleep.
        fake.processor.hasCounter = false;
        LinuxCpuFacts cpu(fake.processor, fake.clock);
        QCOMPARE(cpu.MeasureClockMHz(), 0.0);
        QVERIFY(fake.log.Matching("sleep").isEmpty());
    }
};

QTEST_GUILESS_MAIN(LinuxCpuFactsTest)
#include "test_linux_cpu_facts.moc"
