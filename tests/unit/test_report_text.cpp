/*
 * Checks the helpers that turn raw figures into report text, and the measurement of the
 * processor's clock. The table-driven tests come in pairs: Qt Test runs the slot ending in _data
 * first, then calls its partner once per row, and QFETCH picks up the row's values by column name.
 * The clock tests have no table; they set up a FakeProcessor, so a wait of a second is simulated
 * and the counter readings can be counted.
 */
#include "core/report/ClockRate.h"
#include "core/report/ReportText.h"
#include "fake/FakeProcessor.h"

#include <QTimeZone>
#include <QtTest>

// The slots are found through Qt's meta-object, so a new test has to be a private slot, and its
// table slot must carry the same name plus _data. Types streamed into a row must match the column
// exactly, hence the explicit qint64(...) around plain integers.
class ReportTextTest : public QObject {
    Q_OBJECT
private slots:
    void reportPath_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("report");
        QTest::newRow("no extension: appended") << "/usr/bin/tavorn-lite"
                                                << "/usr/bin/tavorn-lite.txt";
        QTest::newRow("extension replaced") << "/opt/tavorn/tavorn.exe"
                                            << "/opt/tavorn/tavorn.txt";
        // The part after the last dot is what gets replaced, so .1.2 turns into .1.txt and the
        // earlier .1 survives.
        QTest::newRow("last dot only") << "/opt/tavorn.1.2"
                                       << "/opt/tavorn.1.txt";
        // A dot before the last slash belongs to a folder. Searching the whole path for the last
        // dot would cut this one down to /opt/bench.txt.
        QTest::newRow("dot in a folder name") << "/opt/bench.d/tavorn"
                                              << "/opt/bench.d/tavorn.txt";
        // A dot that starts the file name does not begin an extension, so .txt is appended instead
        // of replacing the whole name.
        QTest::newRow("hidden name") << "/home/u/.tavorn"
                                     << "/home/u/.tavorn.txt";
    }
    void reportPath() {
        QFETCH(QString, executable);
        QFETCH(QString, report);
        QCOMPARE(ReportPath(executable), report);
    }

    // The expected values are the sums 1 + 2 + ... + total, that is total * (total + 1) / 2: 123 *
    // 124 / 2 = 7626.
    void benchNo_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("benchNo");
        QTest::newRow("0") << qint64(0) << qint64(0);
        QTest::newRow("1") << qint64(1) << qint64(1);
        QTest::newRow("100") << qint64(100) << qint64(5050);
        QTest::newRow("123") << qint64(123) << qint64(7626);
        // The bare formula would give -4 * -3 / 2 = 6; a total below zero has to yield 0 instead.
        QTest::newRow("negative") << qint64(-4) << qint64(0);
        // The product 65536 * 65537 = 4295032832 no longer fits in 32 bits, and neither does its
        // half in a signed 32-bit integer, so both steps need 64-bit arithmetic.
        QTest::newRow("past 32 bits, not wrapped") << qint64(65536) << qint64(2147516416);
    }
    void benchNo() {
        QFETCH(qint64, total);
        QFETCH(qint64, benchNo);
        QCOMPARE(BenchNo(total), benchNo);
    }

    // One MB is 1048576 bytes here, and exact halves go to the even neighbour: 1.5 and 2.5 both
    // give 2, while a single byte above 2.5 gives 3.
    void volumeMB_data() {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<qint64>("mb");
        QTest::newRow("1.5 MB up to 2") << 1572864.0 << qint64(2);
        QTest::newRow("2.5 MB down to 2") << 2621440.0 << qint64(2);
        QTest::newRow("just over half") << 2621441.0 << qint64(3);
        QTest::newRow("beyond 32 bits") << 4398046511104.0 << qint64(4194304);
    }
    void volumeMB() {
        QFETCH(double, bytes);
        QFETCH(qint64, mb);
        QCOMPARE(VolumeMB(bytes), mb);
    }

    // Unlike VolumeMB, this one drops the fraction and then adds one: 134217727 bytes is 127 whole
    // MB and shows 128, and the next byte completes 128 MB and shows 129.
    void memoryMB_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("mb");
        QTest::newRow("exactly 128 MB shows 129") << qint64(134217728) << qint64(129);
        QTest::newRow("one byte less shows 128") << qint64(134217727) << qint64(128);
        QTest::newRow("zero shows 1") << qint64(0) << qint64(1);
        QTest::newRow("16 GiB, beyond 32 bits") << qint64(17179869184) << qint64(16385);
    }
    void memoryMB() {
        QFETCH(qint64, bytes);
        QFETCH(qint64, mb);
        QCOMPARE(MemoryMB(bytes), mb);
    }

    // The width is a minimum padded with blanks on the left, and the test slot fixes the decimals
    // at two.
    void fixedText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // 100000000 / 123 / 25 is about 32520.3252, which rounds to the eight characters 32520.33,
        // so one blank fills the width of 9.
        QTest::newRow("worked Integer example") << 100000000.0 / 123 / 25 << 9 << english << " 32520.33";
        QTest::newRow("write of 1000 tenths") << 100.0 / 100.0 << 9 << english << "     1.00";
        QTest::newRow("wider is not cut") << 12345678.9 << 9 << english << "12345678.90";
        // German would normally group this as 32.520,33. The group separator has to stay out while
        // the decimal comma is kept.
        QTest::newRow("no grouping, locale's separator") << 100000000.0 / 123 / 25 << 9 << german << " 32520,33";
        QTest::newRow("clock") << 2394.556 << 4 << english << "2394.56";
        QTest::newRow("no clock") << 0.0 << 4 << english << "0.00";
    }
    void fixedText() {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(FixedText(value, width, 2, locale), text);
    }

    // The test slot supplies the date, 16 December 2026 in UTC, so the rows vary just the time and
    // the locale. The expected strings depend on Qt's own locale data.
    void dateTimeText_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("short date, long time") << QTime(21, 53, 37) << english << "12/16/26 9:53:37 PM";
        QTest::newRow("midnight: date alone") << QTime(0, 0) << english << "12/16/26";
        // Midnight is judged in whole seconds: 999 ms still counts as midnight and drops the time,
        // whereas 00:00:01 shows it.
        QTest::newRow("midnight and milliseconds") << QTime(0, 0, 0, 999) << english << "12/16/26";
        QTest::newRow("a second past midnight") << QTime(0, 0, 1) << english << "12/16/26 12:00:01 AM";
        QTest::newRow("another locale's formats")
            << QTime(21, 53, 37) << japanese << QStringLiteral("2026/12/16 21時53分37秒");
    }
    void dateTimeText() {
        QFETCH(QTime, time);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(DateTimeText(QDateTime(QDate(2026, 12, 16), time, Qt::UTC), locale), text);
    }

    void timeZoneLeavesTheFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("kept");
        QTest::newRow("zone last") << "h:mm:ss AP t"
                                   << "h:mm:ss AP";
        QTest::newRow("zone first") << "t HH:mm:ss"
                                    << "HH:mm:ss";
        // One blank goes together with the zone letter; otherwise two would remain between mm and
        // ss.
        QTest::newRow("zone inside") << "HH:mm t ss"
                                     << "HH:mm ss";
        QTest::newRow("no zone") << "HH:mm:ss"
                                 << "HH:mm:ss";
        // In Qt's format strings, text between single quotes is literal, so the t of 'at' is no
        // zone field while the bare t at the end is.
        QTest::newRow("quoted t kept") << "HH 'at' mm t"
                                       << "HH 'at' mm";
        // A doubled quote stands for one literal quote and must not leave the scan inside quoted
        // text, or the final t would be kept.
        QTest::newRow("quoted quote") << "HH''mm t"
                                      << "HH''mm";
        // U+202F is a narrow no-break space. It separates the time from AP and is left alone; just
        // the plain blank before t is removed.
        QTest::newRow("other blanks kept") << QStringLiteral("h:mm:ss\u202fAP t") << QStringLiteral("h:mm:ss\u202fAP");
    }
    void timeZoneLeavesTheFormat() {
        QFETCH(QString, format);
        QFETCH(QString, kept);
        QCOMPARE(WithoutTimeZone(format), kept);
    }

    void zoneNameIsNotShownInAnyZone() {
        // The time is given in a named zone and must come out as that zone's wall time, 10:58:57,
        // neither converted to UTC nor followed by a zone name.
        const QDateTime tokyo(QDate(2026, 12, 17), QTime(10, 58, 57), QTimeZone("Asia/Tokyo"));
        QCOMPARE(DateTimeText(tokyo, QLocale(QLocale::English, QLocale::UnitedStates)), "12/17/26 10:58:57 AM");
    }

    // Type and count are independent, and the slot joins both suffixes as a report line would need
    // them. Types 2, 3 and -1 add nothing, nor do counts of 0 and 1, so either half can be empty
    // without leaving a stray separator.
    void suffixes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("OEM, two") << 0 << 2 << " (Original OEM Processor) _ Dual Processor";
        QTest::newRow("OverDrive, three") << 1 << 3 << " (OverDrive(r) Processor) _ Three Processor";
        QTest::newRow("type 2, four") << 2 << 4 << " _ Four Processor";
        QTest::newRow("type 3, five") << 3 << 5 << " _ Multi Processors";
        QTest::newRow("type 2, one: nothing") << 2 << 1 << "";
        QTest::newRow("type 3, none: nothing") << 3 << 0 << "";
        QTest::newRow("seven") << 0 << 7 << " (Original OEM Processor) _ Multi Processors";
        QTest::newRow("no signature") << -1 << 1 << "";
    }
    void suffixes() {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(ProcessorTypeSuffix(type) + ProcessorCountSuffix(count), text);
    }

    void clockCountsOneSecondOfCounterIncrements() {
        FakeProcessor processor;
        processor.mhz = 2394.56;
        // Compared as text with two decimals, because a count of whole increments need not
        // reproduce 2394.56 to the last bit.
        QCOMPARE(QString::number(MeasureClockOneSecond(processor), 'f', 2), QStringLiteral("2394.56"));
        QCOMPARE(processor.counterReadings, 2);
    }

    void clockWaitsAtLeastOneSecond() {
        FakeProcessor processor;
        processor.mhz = 1000.0;
        processor.stepNs = 300'000'000;  // the wait ends at the first reading past one second: 1.2 s
        // The increments of the whole wait are taken as they are, not divided by its real length:
        // 1000 MHz over 1.2 s gives 1200.
        QCOMPARE(MeasureClockOneSecond(processor), 1200.0);
    }

    void clockWithoutCounterIsZero() {
        FakeProcessor processor;
        processor.hasCounter = false;
        QCOMPARE(MeasureClockOneSecond(processor), 0.0);
        // The counter must not be read at all when the processor lacks one; a result of 0 alone
        // would not show that.
        QCOMPARE(processor.counterReadings, 0);
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display. The moc file
// is included after the class because Q_OBJECT is used in a source file and the generated code
// needs the full class definition.
QTEST_GUILESS_MAIN(ReportTextTest)
#include "test_report_text.moc"
