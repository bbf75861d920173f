/*
 * Checks RoundHalfEven by itself, then its effect on the MHz figure that MainWindowLogic writes to
 * the status line, and last what Created does and in which order. The form works on a
 * FakePlatform, whose controls hold the shown texts and whose log keeps the order of events. Each
 * form test builds its own platform, so no text or log entry carries over.
 */
#include "core/MainWindowLogic.h"
#include "core/RoundHalfEven.h"
#include "fake/FakePlatform.h"

#include <QtTest>

class CpuLineTest : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        // 400.5 lies midway between 400 and 401, and the even neighbour wins; 401.5 goes to 402 by
        // the same rule.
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

    void cpuLine_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("line");
        QTest::newRow("halfway down") << 400.5 << QStringLiteral("Fake Processor 400MHz");
        QTest::newRow("halfway up") << 401.5 << QStringLiteral("Fake Processor 402MHz");
        // A rate of zero still gives a full line with 0MHz.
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
        // Text is planted first so that an empty label afterwards shows that Created cleared it.
        fake.controls.State(EntryOf(TestId::Integer).Result()).text = QStringLiteral("sec");
        MainWindowLogic form(fake.ports);
        form.Created();
        QCOMPARE(fake.controls.State(EntryOf(TestId::Integer).Result()).text, QString());
        QCOMPARE(fake.controls.State(Control::TotalResult).text, QString());
        QCOMPARE(fake.controls.State(Control::StatusLine).text, QStringLiteral("Fake Processor 2400MHz"));
        // The number is drawn at random, so only its range can be checked.
        QVERIFY(form.Store().fileNumber >= 0 && form.Store().fileNumber <= 999);
        // labels cleared and the window repainted before the clock is measured
        const QStringList& log = fake.log.entries;
        QVERIFY(log.indexOf(QStringLiteral("text integer.result=")) < log.indexOf(QStringLiteral("measure clock")));
        QVERIFY(log.indexOf(QStringLiteral("repaint")) < log.indexOf(QStringLiteral("measure clock")));
    }
};

QTEST_GUILESS_MAIN(CpuLineTest)
#include "test_cpu_line.moc"
