/*
 * Checks how times are cut to tenths, rounded and written, and what the main window shows when it
 * is created. The timing tests set the fake clock by hand and read the result out of a TestTime
 * after StartTiming and EndTiming. The window tests build a MainWindowLogic on the ports of a
 * FakePlatform, then look at the fake controls and at the log, whose order shows which step came
 * first. The random number test needs no fake.
 */
#include "core/MainWindowLogic.h"
#include "core/RoundHalfEven.h"
#include "core/SecondsText.h"
#include "core/TickClock.h"
#include "fake/FakePlatform.h"

#include <QtTest>

class ResultStoreTest : public QObject {
    Q_OBJECT
private slots:
    // The number takes at least five characters before the unit, so 123 tenths becomes a blank and
    // 12.3. From 10000 tenths on, the text grows instead of losing digits.
    void secondsText_data() {
        QTest::addColumn<qint64>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("  0.0sec");
        QTest::newRow("half second") << qint64(5) << QStringLiteral("  0.5sec");
        QTest::newRow("twelve") << qint64(123) << QStringLiteral(" 12.3sec");
        QTest::newRow("widest that fits") << qint64(9999) << QStringLiteral("999.9sec");
        QTest::newRow("wider, never cut") << qint64(10000) << QStringLiteral("1000.0sec");
    }
    void secondsText() {
        QFETCH(qint64, tenths);
        QFETCH(QString, text);
        QCOMPARE(SecondsText(tenths), text);
    }

    // Exact halves go to the even neighbour, which may lie above or below: 400.5 gives 400, but
    // 249.5 gives 250. Rounding halves up would fail the first row.
    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("400.5 down to even") << 400.5 << qint64(400);
        QTest::newRow("401.5 up to even") << 401.5 << qint64(402);
        QTest::newRow("below half") << 2399.49 << qint64(2399);
        QTest::newRow("above half") << 2399.51 << qint64(2400);
        QTest::newRow("249.5 to 250") << 249.5 << qint64(250);
        QTest::newRow("zero") << 0.0 << qint64(0);
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(RoundHalfEven(value), rounded);
    }

    // 12399 ms is 123.99 tenths and still reads 123; the tick changes only once 12400 ms is
    // reached.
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
        // The readings fall in ticks 12 and 13, so the tenths show 1 although a single nanosecond
        // passed.
        QTest::newRow("a nanosecond across a tick") << qint64(1'299'999'999) << qint64(1'300'000'000) << qint64(1);
        // The opposite extreme: 199999999 ns passed, but the ticks are again 12 and 13, so the
        // tenths show 1.
        QTest::newRow("just short of two ticks") << qint64(1'200'000'000) << qint64(1'399'999'999) << qint64(1);
        QTest::newRow("long part") << qint64(5'000'000'001) << qint64(17'345'678'912) << qint64(123);
    }
    void preciseTimeAgreesWithTenths() {
        QFETCH(qint64, startNs);
        QFETCH(qint64, endNs);
        QFETCH(qint64, tenths);
        FakePlatform fake;
        TestTime time;
        // With the milliseconds at zero, extraNs alone sets the reading, which lets a row place it
        // to the nanosecond.
        fake.clock.nowMs = 0;
        fake.clock.extraNs = startNs;
        StartTiming(time, fake.clock);
        fake.clock.extraNs = endNs;
        EndTiming(time, fake.clock);
        QCOMPARE(time.elapsed, tenths);
        QCOMPARE(time.preciseNs, endNs - startNs);
        // Cutting a reading to its tick loses less than one tenth, so the difference of two such
        // cuts stays strictly below a tenth either way. For the long part it is 12345678911 -
        // 12300000000 = 45678911 ns.
        QVERIFY(std::abs(time.preciseNs - time.elapsed * NsPerTenth) < NsPerTenth);
    }

    // The line shows whole MHz with halves going to even, and a processor without a counter is
    // still named, with 0MHz.
    void cpuLine_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("line");
        QTest::newRow("halfway down") << 400.5 << QStringLiteral("Fake Processor 400MHz");
        QTest::newRow("halfway up") << 401.5 << QStringLiteral("Fake Processor 402MHz");
        QTest::newRow("no time-stamp counter") << 0.0 << QStringLiteral("Fake Processor 0MHz");
    }
    void cpuLine() {
        QFETCH(double, mhz);
        QFETCH(QString, line);
        FakePlatform fake;
        fake.cpu.mhz = mhz;
        MainWindowLogic form(fake.ports);
        form.ShowCpuLine();
        QCOMPARE(fake.controls.State(Control::StatusLine).text, line);
    }

    void formCreateClearsLabelsThenShowsCpuLineAndDrawsFileNumber() {
        FakePlatform fake;
        // A leftover text is planted first, so that the empty label afterwards proves Created
        // cleared it.
        fake.controls.State(EntryOf(TestId::Integer).Result()).text = QStringLiteral("sec");
        MainWindowLogic form(fake.ports);
        form.Created();
        QCOMPARE(fake.controls.State(EntryOf(TestId::Integer).Result()).text, QString());
        QCOMPARE(fake.controls.State(Control::TotalResult).text, QString());
        QCOMPARE(fake.controls.State(Control::StatusLine).text, QStringLiteral("Fake Processor 2400MHz"));
        // The file number is drawn at random, so the test can check its range but not its value.
        QVERIFY(form.Store().fileNumber >= 0 && form.Store().fileNumber <= 999);
        // labels cleared and the window repainted before the clock is measured
        const QStringList& log = fake.log.entries;
        QVERIFY(log.indexOf(QStringLiteral("text integer.result=")) < log.indexOf(QStringLiteral("measure clock")));
        QVERIFY(log.indexOf(QStringLiteral("repaint")) < log.indexOf(QStringLiteral("measure clock")));
    }

    // The fixed seed makes the draws repeatable. Three equally likely values should come up about
    // 1000 times each in 3000 draws, and 800 leaves room for chance.
    void randomDrawStaysInRange() {
        Random random;
        random.Seed(42);
        int seen[3] = {};
        for (int i = 0; i < 3000; ++i) {
            const int value = random.Draw(3);
            // QVERIFY leaves the slot when it fails, so a value out of range is never used as an
            // index into seen.
            QVERIFY(value >= 0 && value < 3);
            ++seen[value];
        }
        for (int count : seen) QVERIFY(count > 800);
    }
};

// No display is needed here, since the controls are fakes. The moc file has to follow the class it
// describes.
QTEST_GUILESS_MAIN(ResultStoreTest)
#include "test_result_store.moc"
