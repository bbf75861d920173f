/*
 * Runs Report against a fake machine and compares the text it appends to the fake report file,
 * down to the byte in one test. ReportBench supplies chosen settings, hardware facts and test
 * times; a test changes one of them, calls ReportClick and reads the block back as bytes or as
 * rows. Other tests read the fake's log for the order of opening, closing, message boxes and
 * launching the file. The default locale is shared by the whole process, so the bench sets it on
 * construction and resets it on destruction.
 */
#include "core/MainWindowLogic.h"
#include "core/RunState.h"
#include "core/report/Report.h"
#include "fake/FakePlatform.h"

#include <QtTest>

#include <memory>

namespace {

const QString ReportFilePath = QStringLiteral("/fake/bin/tavorn-lite.txt");

// A completed run's results and a machine whose every fact is chosen, ready for Report.
struct ReportBench {
    // The fake and the store must be declared before the report, which is constructed from them:
    // members are built in this order and destroyed in reverse.
    FakePlatform fake;
    RunState store;
    Report report{fake.boxes, fake.location, fake.machine, fake.desktop, fake.reportFile, store};

    // Date format and decimal separator follow the default locale, so it is fixed to US English
    // here. A test that wants another locale must set it after creating the bench.
    ReportBench() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fake.settings.values[QStringLiteral("Locate/Drv")] = QStringLiteral("D:\\");
        fake.settings.values[QStringLiteral("Locate/YName")] = QStringLiteral("Taro Yamada");
        fake.settings.values[QStringLiteral("Locate/PCName")] = QStringLiteral("BENCH-PC");
        // The free space is 5120.5 MB and the total 10240 MB; the report shows 5120 and 10240,
        // without the half.
        fake.drives.drives[QLatin1Char('D')] =
            FakeDrives::Drive{QStringLiteral("/fake/data"), DriveKind::LocalDisk, 10737418240.0, 5369233408.0};
        fake.processor.mhz = 2394.56;
        fake.system.localNow = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7), Qt::UTC);
        // Total first, then free. The report shows whole megabytes plus one: 536870912 bytes are
        // exactly 512 MB and appear as 513, while 134217727 bytes, one short of 128 MB, count as
        // 127 and appear as 128.
        fake.system.memory = {536870912, 134217727};
        // These tenths add up to 1445, shown as 144.5 seconds. The zero for Scroll stands for a
        // test that did not run, and its row is left out.
        SetTimes({123, 98, 45, 52, 61, 30, 0, 11, 1000, 25});
    }
    ~ReportBench() { QLocale::setDefault(QLocale::c()); }

    // Takes tenths in the order of the records below, ten at most, since the index is not checked
    // against the array. The total is rebuilt from the values given; with a shorter list the
    // remaining records would keep their old times without being counted in it.
    void SetTimes(std::initializer_list<Tenths> tenths) {
        TestTime* records[] = {&store.Time(TestId::Integer),    &store.Time(TestId::Float),
                               &store.Time(TestId::Quadrangle), &store.Time(TestId::Circle),
                               &store.Time(TestId::Triangle),   &store.Time(TestId::Text),
                               &store.Time(TestId::Scroll),     &store.Time(TestId::Memory),
                               &store.Time(TestId::DiskWrite),  &store.Time(TestId::DiskRead)};
        store.totalTime = 0;
        int i = 0;
        for (Tenths time : tenths) {
            records[i++]->elapsed = time;
            store.totalTime += time;
        }
    }
    QByteArray File() const { return fake.reportFile.files.value(ReportFilePath); }
    // The file ends in CR LF, so splitting leaves one empty piece behind the last row, which is
    // removed. The blank line that closes a block remains as a row of its own.
    QStringList Rows() const {
        QStringList rows = QString::fromLocal8Bit(File()).split(QStringLiteral("\r\n"));
        rows.removeLast();  // after the last CR LF
        return rows;
    }
    // Gives the first row that begins with the label, or an empty string if there is none, which
    // lets a test check that a row was left out. After two reports it would find the first block's
    // row.
    QString RowStarting(const QString& label) const {
        for (const QString& row : Rows())
            if (row.startsWith(label)) return row;
        return QString();
    }
};

// The rates are a fixed amount of work divided by the seconds: 400000 / 12.3 gives 32520.33 for
// Integer, 50000 / 4.5 gives 11111.11 for Quadrangle, and 1024 / 1.1 gives 930.91 for Memory.
// Bench No is the sum of 1 to the total in tenths: 1445 * 1446 / 2 = 1044735.
const char* const ExpectedBlock =
    "<> TAVORN Lite Time Trial Result <>\r\n"
    "   Date          : 3/9/24 2:05:07 PM\r\n"
    "   Your Name     : Taro Yamada\r\n"
    "   PC-Name       : BENCH-PC\r\n"
    "   Bench No      : 1044735\r\n"
    "   USE OS        : Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))\r\n"
    "   CPU           : GenuineFake Fake Processor 2394.56MHz\r\n"
    "     On Chip L1  : Data Cache 16KB / Inst Cache 16KB\r\n"
    "     On Chip L2  : Size 256KB / LineSize 32byte / Associativity 8Way\r\n"
    "     Stepping    : 6.8.3 (Original OEM Processor) _ Dual Processor\r\n"
    "   HDD Info      : D:\\ => Free 5120MB / Total 10240MB\r\n"
    "   Memory Info   : Free:128MB  Total:513MB\r\n"
    "   Display Dev   : Fake Graphics Adapter(1024x768 24BitColor)\r\n"
    "   Integer       :  12.3sec ( 32520.33 KInOp/sec )\r\n"
    "   Float         :   9.8sec ( 40816.33 KFlOp/sec )\r\n"
    "   Quadrangle    :   4.5sec ( 11111.11 Draws/sec )\r\n"
    "   Circle        :   5.2sec (  9615.38 Draws/sec )\r\n"
    "   Triangle      :   6.1sec (  8196.72 Draws/sec )\r\n"
    "   Text          :   3.0sec ( 16666.67 Draws/sec )\r\n"
    "   Memory        :   1.1sec (   930.91 MByte/sec )\r\n"
    "   HDD Write     : 100.0sec (     1.00 MByte/sec )\r\n"
    "   HDD Read      :   2.5sec (    40.00 MByte/sec )\r\n"
    "   Sum Total     : 144.5sec\r\n"
    "//______  TAVORN Lite Version 1.20  ______//\r\n"
    "\r\n";

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void wholeBlockByteForByte() {
        ReportBench bench;
        bench.report.ReportClick();
        QCOMPARE(bench.File(), QByteArray(ExpectedBlock));
        QCOMPARE(bench.fake.log.Matching(QStringLiteral("box")), QStringList());
    }

    // The form has its own store, so the times set by the bench must not show up. With a total of
    // 123 tenths, Bench No is 123 * 124 / 2 = 7626.
    void reportButtonOfTheMainWindowWritesTheFormsResults() {
        ReportBench bench;
        MainWindowLogic form(bench.fake.ports);
        form.Store().Time(TestId::Integer).elapsed = form.Store().totalTime = 123;
        form.Click(Control::ReportButton);
        QVERIFY(bench.File().contains("   Integer       :  12.3sec ( 32520.33 KInOp/sec )\r\n"));
        QVERIFY(bench.File().contains("   Bench No      : 7626\r\n"));
        QCOMPARE(bench.fake.log.Matching(QStringLiteral("open ")),
                 QStringList(QStringLiteral("open ") + ReportFilePath));
    }

    void secondReportAppendsAfterOneBlankLineWithFreshFacts() {
        ReportBench bench;
        bench.report.ReportClick();
        // A minute later the time reads 2:06:07 instead of 2:05:07, which has the same length. The
        // two blocks can thus differ in size by the change of name alone, 11 characters against 6.
        bench.fake.system.localNow = bench.fake.system.localNow.addSecs(60);
        bench.fake.settings.values[QStringLiteral("Locate/YName")] = QStringLiteral("Hanako");
        bench.report.ReportClick();
        const QByteArray file = bench.File();
        const QByteArray first(ExpectedBlock);
        QVERIFY(file.startsWith(first));
        QVERIFY(first.endsWith("  ______//\r\n\r\n"));
        const QByteArray second = file.mid(first.size());
        QVERIFY(second.startsWith("<> TAVORN Lite Time Trial Result <>\r\n   Date          : 3/9/24 2:06:07 PM\r\n"));
        QVERIFY(second.contains("   Your Name     : Hanako\r\n"));
        QCOMPARE(second.size(), first.size() - QByteArray("Taro Yamada").size() + QByteArray("Hanako").size());
    }

    void opensTheFileOnceItIsClosed() {
        ReportBench bench;
        bench.fake.desktop.executablePath = QStringLiteral("/opt/bench.d/tavorn.bin");
        QVERIFY(bench.report.ReportClick());
        const QStringList& log = bench.fake.log.entries;
        const QString path = QStringLiteral("/opt/bench.d/tavorn.txt");
        // Comparing everything from the close to the end of the log proves both that the file is
        // closed before it is opened for viewing and that nothing follows.
        QCOMPARE(log.mid(log.indexOf(QStringLiteral("file close"))),
                 QStringList({QStringLiteral("file close"), QStringLiteral("open ") + path}));
        QCOMPARE(log.first(), QStringLiteral("file open ") + path);
        QVERIFY(bench.fake.reportFile.files.contains(path));
    }

    // Without a program to open it, a box names the file the block went to; the block is written either way.
    void noHandlerNamesTheFile() {
        ReportBench bench;
        bench.fake.desktop.opens = false;
        // ReportClick still returns true: success means that the block was written, not that a
        // program showed it.
        QVERIFY(bench.report.ReportClick());
        QCOMPARE(bench.fake.log.Matching(QStringLiteral("box ")),
                 QStringList{QStringLiteral("box info The results were added to the report file\n") + ReportFilePath +
                             QStringLiteral("\n\nNo program was found to open it.")});
        QVERIFY(bench.File().startsWith("<> TAVORN Lite Time Trial Result <>"));
    }

    void colonsStandInColumn18() {
        ReportBench bench;
        bench.report.ReportClick();
        const QStringList rows = bench.Rows();
        QCOMPARE(rows.size(), 25);  // 24 rows (Scroll did not run) and the empty one
        // Index 17 is column 18. The slice covers rows 1 to 22, leaving out the title at the front
        // and the version line and empty row at the end, none of which has a label.
        for (const QString& row : rows.mid(1, rows.size() - 3)) QCOMPARE(row.at(17), QLatin1Char(':'));
    }

    void rowsLeftOutByTheirConditions() {
        ReportBench bench;
        bench.fake.processor.signature.L1CacheSupport = false;
        bench.fake.processor.signature.L2CacheSupport = false;
        bench.SetTimes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        bench.report.ReportClick();
        const QStringList rows = bench.Rows();
        // Of the 25 rows of the full block, the two cache rows and the eight tests now at zero are
        // gone, which leaves 15.
        QCOMPARE(rows.size(), 15);
        QVERIFY(bench.RowStarting(QStringLiteral("     On Chip")).isEmpty());
        // 400000 / 0.5 gives 800000.00, which fills the nine-character field, so no blank follows
        // the bracket.
        QCOMPARE(rows.at(11), QStringLiteral("   Integer       :   0.5sec (800000.00 KInOp/sec )"));
        QCOMPARE(rows.at(12), QStringLiteral("   Sum Total     :   0.5sec"));
        // Five tenths give 5 * 6 / 2 = 15.
        QCOMPARE(bench.RowStarting(QStringLiteral("   Bench No")), QStringLiteral("   Bench No      : 15"));
    }

    // The disk tests' 100 MB are divided by their seconds, not by their tenths.
    void diskRatesAreMegabytesPerSecond() {
        ReportBench bench;
        // Three and seven tenths tell the units apart: 100 / 0.3 is 333.33, whereas dividing by
        // the tenths would give 33.33.
        bench.SetTimes({1, 1, 1, 1, 1, 1, 0, 1, 3, 7});
        bench.report.ReportClick();
        QCOMPARE(bench.RowStarting(QStringLiteral("   HDD Write")),
                 QStringLiteral("   HDD Write     :   0.3sec (   333.33 MByte/sec )"));
        QCOMPARE(bench.RowStarting(QStringLiteral("   HDD Read")),
                 QStringLiteral("   HDD Read      :   0.7sec (   142.86 MByte/sec )"));
    }

    // When the space of the drive cannot be read, the row ends after its name instead of showing
    // zeros or being dropped.
    void failedFreeSpaceProbeGivesTheDriveAlone() {
        ReportBench bench;
        bench.fake.drives.drives[QLatin1Char('D')].probeFails = true;
        bench.report.ReportClick();
        QCOMPARE(bench.RowStarting(QStringLiteral("   HDD Info")), QStringLiteral("   HDD Info      : D:\\"));
    }

    void missingSettingsReadAsDefaults() {
        ReportBench bench;
        bench.fake.settings.values.clear();
        bench.report.ReportClick();
        // The report writes the drive it read back into the store. Without a setting that is C:,
        // so the sizes expected below are those of the fake's own C drive.
        QCOMPARE(bench.store.workDrive, QStringLiteral("C:\\"));
        QCOMPARE(bench.RowStarting(QStringLiteral("   Your Name")), QStringLiteral("   Your Name     : "));
        QCOMPARE(bench.RowStarting(QStringLiteral("   PC-Name")), QStringLiteral("   PC-Name       : "));
        QCOMPARE(bench.RowStarting(QStringLiteral("   HDD Info")),
                 QStringLiteral("   HDD Info      : C:\\ => Free 51200MB / Total 102400MB"));
    }

    void dateRow_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("row");
        QTest::newRow("midnight: date alone") << QTime(0, 0, 0) << QStringLiteral("   Date          : 3/9/24");
        // Milliseconds do not count: half a second past midnight still prints the date alone, and
        // the time appears from the first full second.
        QTest::newRow("midnight to the second") << QTime(0, 0, 0, 500) << QStringLiteral("   Date          : 3/9/24");
        QTest::newRow("one second later") << QTime(0, 0, 1) << QStringLiteral("   Date          : 3/9/24 12:00:01 AM");
    }
    void dateRow() {
        QFETCH(QTime, time);
        QFETCH(QString, row);
        ReportBench bench;
        bench.fake.system.localNow = QDateTime(QDate(2024, 3, 9), time, Qt::UTC);
        bench.report.ReportClick();
        QCOMPARE(bench.RowStarting(QStringLiteral("   Date")), row);
    }

    void numbersTakeTheLocalesDecimalSeparator() {
        ReportBench bench;
        // Set after the bench, whose constructor would otherwise put US English back. The bench's
        // destructor then resets the default for the next test.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        bench.report.ReportClick();
        QCOMPARE(bench.RowStarting(QStringLiteral("   CPU")),
                 QStringLiteral("   CPU           : GenuineFake Fake Processor 2394,56MHz"));
        QVERIFY(bench.RowStarting(QStringLiteral("   Integer")).endsWith(QStringLiteral("( 32520,33 KInOp/sec )")));
    }

    void noTimeStampCounterShowsZeroMHz() {
        ReportBench bench;
        // The bench has set 2394.56 MHz, but without the counter that speed must not be used; the
        // row stays and shows zero.
        bench.fake.processor.hasCounter = false;
        bench.report.ReportClick();
        QCOMPARE(bench.RowStarting(QStringLiteral("   CPU")),
                 QStringLiteral("   CPU           : GenuineFake Fake Processor 0.00MHz"));
    }

    // The two suffixes are independent. Type 0 and type 1 each add a text in brackets and type 2
    // adds none; one processor adds nothing, two give "Dual" and seven give "Multi".
    void steppingSuffixesFollowTypeAndProbedCount_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("processors");
        QTest::addColumn<QString>("row");
        QTest::newRow("OEM, dual") << 0 << 2
                                   << QStringLiteral(
                                          "     Stepping    : 6.8.3 (Original OEM Processor) _ Dual Processor");
        QTest::newRow("type 2, one") << 2 << 1 << QStringLiteral("     Stepping    : 6.8.3");
        QTest::newRow("OverDrive, seven")
            << 1 << 7 << QStringLiteral("     Stepping    : 6.8.3 (OverDrive(r) Processor) _ Multi Processors");
    }
    void steppingSuffixesFollowTypeAndProbedCount() {
        QFETCH(int, type);
        QFETCH(int, processors);
        QFETCH(QString, row);
        ReportBench bench;
        bench.fake.processor.signature.ProcessorType = type;
        bench.fake.system.processors = processors;
        bench.report.ReportClick();
        QCOMPARE(bench.RowStarting(QStringLiteral("     Stepping")), row);
        // The probed count is also left in the store, where it can be read after the report.
        QCOMPARE(bench.store.processorCount, processors);
    }

    void namesAreWrittenInTheLocalEncoding() {
        ReportBench bench;
        bench.fake.settings.values[QStringLiteral("Locate/YName")] = QStringLiteral("山田太郎");
        bench.report.ReportClick();
        // The expected bytes come from the same toLocal8Bit conversion, so the test does not
        // depend on which encoding the system uses.
        QVERIFY(bench.File().contains(QByteArray("   Your Name     : ") + QStringLiteral("山田太郎").toLocal8Bit() +
                                      "\r\n"));
    }

    void fileThatCannotBeOpenedGivesTheErrorAndNothingElse() {
        ReportBench bench;
        bench.fake.reportFile.files[ReportFilePath] = "earlier block\r\n";
        bench.fake.reportFile.openError = EACCES;
        // The settings name D:, so a store that still holds E: afterwards shows that they were not
        // read.
        bench.store.workDrive = QStringLiteral("E:\\");
        bench.report.ReportClick();
        // The complete log is compared: after the failed open there is no close and no attempt to
        // show the file, just the box with the system's error text.
        QCOMPARE(bench.fake.log.entries,
                 QStringList({QStringLiteral("file open ") + ReportFilePath,
                              QStringLiteral("box error ") + QString::fromLocal8Bit(std::strerror(EACCES))}));
        QCOMPARE(bench.File(), QByteArray("earlier block\r\n"));
        QCOMPARE(bench.store.workDrive, QStringLiteral("E:\\"));  // settings are read after the open
    }

    void failedWriteKeepsRowsWrittenClosesAndShowsTheError() {
        ReportBench bench;
        // Each row is one write, so the title, date and name get through and the fourth write, the
        // PC-Name row, fails.
        bench.fake.reportFile.writesBeforeFailure = 3;
        bench.report.ReportClick();
        QCOMPARE(bench.File(), QByteArray(ExpectedBlock).left(QByteArray(ExpectedBlock).indexOf("   PC-Name")));
        QVERIFY(!bench.fake.reportFile.IsOpen());
        const QStringList log = bench.fake.log.entries;
        // The first entry, the opening of the file, is skipped. The close must come before the
        // box, and no "open " entry may follow, as an incomplete report is not shown.
        QCOMPARE(log.mid(1),
                 QStringList({QStringLiteral("file close"),
                              QStringLiteral("box error ") + QString::fromLocal8Bit(std::strerror(ENOSPC))}));
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(ReportTest)
#include "test_report.moc"
