/*
 * Checks the all-core processor tests from their catalog rows and command line names to how copies
 * start together, how rounds become a rate and a ratio, which warnings arise and what the history
 * stores. The measured runs use a fake clock that moves on by the work the copies report, so times
 * and ratios can be compared with figures worked out beforehand. Where a slot has a partner ending
 * in _data, Qt Test calls that one first to fill a table, then runs the slot once per row, and
 * QFETCH reads the row's values by column name.
 */
#include "cli/CliOptions.h"
#include "core/TestCatalog.h"
#include "core/cpu/AllCoreRoutines.h"
#include "core/cpu/CopiesTogether.h"
#include "core/cpu/CopiesWarning.h"
#include "core/history/RunRecordJson.h"
#include "fake/FakePlatform.h"

#include <QtTest>

#include <atomic>

namespace {

constexpr std::int64_t NsPerMs = 1'000'000;

// Copies that take turns on one processor: each pass moves the fake clock on by a millisecond.
struct OneProcessorBench {
    FakePlatform fake;
    // Atomic because copies may add to it from threads of their own. It sums the passes of all
    // copies, so three copies of five passes make 15 ms, as if they had run in turn.
    std::atomic<std::int64_t> workNs{0};
    AllCoreRoutines tests{fake.clock, fake.copies, Loads()};

    OneProcessorBench() {
        // This lambda and the one in Loads capture this. The atomic member keeps a bench from
        // being copied or moved, so the pointer stays good for as long as the bench lives.
        fake.clock.unseenWorkNs = [this] { return workNs.load(); };
    }
    // One pass serves integer and float, worker and UI alike, so whichever load a test picks costs
    // a millisecond a pass and the same expected times hold for both tests.
    CpuLoads Loads() {
        const CpuLoads::Pass pass = [this](int, std::int32_t) { workNs += NsPerMs; };
        return {.roundsPerPass = 10, .integerWorker = pass, .integerUi = pass, .floatWorker = pass, .floatUi = pass};
    }
};

// Gives the rows below a typed value, since a bare braced list cannot be an operand of <<.
CopyTimings Timings(std::int64_t releaseNs, std::initializer_list<CopyTiming> copies) { return {releaseNs, copies}; }

}  // namespace

// A test column needs a meta type for the values it holds. The macro specialises a Qt template, so
// it must stand outside any namespace and ahead of the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(CopyTimings)

class AllCoresTest : public QObject {
    Q_OBJECT
private slots:
    // The catalog's rows: the ten window tests keep their places, the all-core tests follow them.
    void catalogRows_data() {
        QTest::addColumn<QString>("key");
        // The place is also the index into a selection's run flags, as commandLineNames uses it.
        // The window tests take 0 to 9, so read comes last among them, and the all-core pair
        // follows at 10 and 11.
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("inWindow");
        QTest::newRow("integer") << "integer" << 0 << "Integer"
                                 << "KInOp/sec" << true;
        QTest::newRow("float") << "float" << 1 << "Float"
                               << "KFlOp/sec" << true;
        QTest::newRow("read") << "read" << 9 << "HDD Read"
                              << "MByte/sec" << true;
        QTest::newRow("integer-all") << "integer-all" << 10 << "Integer (all cores)"
                                     << "KInOp/sec" << false;
        QTest::newRow("float-all") << "float-all" << 11 << "Float (all cores)"
                                   << "KFlOp/sec" << false;
    }
    void catalogRows() {
        QFETCH(QString, key);
        QFETCH(int, place);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(bool, inWindow);
        const TestEntry* test = FindTest(key);
        // Leaves the test on an unknown key, before the lines below dereference the pointer.
        QVERIFY(test != nullptr);
        QCOMPARE(int(test->Index()), place);
        QCOMPARE(QString::fromLatin1(test->name), name);
        QCOMPARE(QString::fromLatin1(test->unit), unit);
        QCOMPARE(InWindow(*test), inWindow);
        QCOMPARE(test->revision, 1);
        QCOMPARE(TestOfControl(test->CheckBox()) == test, inWindow);  // only the window's tests have rows
        // The key is padded to 12 characters and a space follows, so integer-all, with 11, has two
        // spaces before its name.
        QVERIFY(TestListText().contains(QStringLiteral("%1 %2\n").arg(key.leftJustified(12), name)));
    }

    // The command line's names: the all-core tests only when named, "all" being the window's tests.
    void commandLineNames_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("chosen");
        // A row without --threads expects 0. CopiesToRun, tested below, takes an asked 0 as one
        // copy per usable processor.
        QTest::addColumn<int>("threads");
        QTest::newRow("both by name") << QStringList{"--tests", "integer-all,float-all"}
                                      << QStringList{"integer-all", "float-all"} << 0;
        QTest::newRow("with a window test")
            << QStringList{"--tests=float,integer-all", "--threads=3"} << QStringList{"float", "integer-all"} << 3;
        QTest::newRow("all") << QStringList{"--tests", "all"}
                             << QStringList{"integer", "float", "memory", "write", "read"} << 0;
    }
    void commandLineNames() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, chosen);
        QFETCH(int, threads);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY(!parsed.error);
        QCOMPARE(parsed.options.threads, threads);
        const TestSelection selection = SelectTests(parsed.options, false);
        // Keys are gathered in catalog order, not in the order typed, so a row's chosen list must
        // be written in catalog order.
        QStringList keys;
        for (const TestEntry& test : TestCatalog)
            if (selection.run[test.Index()]) keys << QString::fromLatin1(test.key);
        QCOMPARE(keys, chosen);
    }

    void threadsOutOfRange_data() {
        QTest::addColumn<QString>("value");
        // An explicit 0 is refused, although 0 is what the option holds when it is not given.
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-2";
        QTest::newRow("not a number") << "all";
    }
    void threadsOutOfRange() {
        QFETCH(QString, value);
        const ParsedCommandLine parsed = ParseCommandLine({"--threads", value});
        QVERIFY(parsed.error);
        QVERIFY2(parsed.error->message.startsWith("--threads takes a whole number"), qPrintable(parsed.error->message));
    }

    // Every copy is parked before any copy's work begins, though the threads start one after another.
    void noWorkBeforeAllAreReleased_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("5") << 5;
    }
    void noWorkBeforeAllAreReleased() {
        QFETCH(int, copies);
        FakePlatform fake;
        const CopyTimings timings =
            RunCopiesTogether(fake.copies, fake.clock, copies, [&fake] { fake.copies.Note(QStringLiteral("work")); });
        const QStringList events = fake.copies.Events();
        // Two copies must give started 0, started 1, work, work. The work entries carry no number,
        // so the order in which released copies do their work is left open.
        QCOMPARE(events.size(), 2 * copies);
        for (int i = 0; i < copies; ++i) QCOMPARE(events[i], QStringLiteral("started %1").arg(i));
        QCOMPARE(events.mid(copies), QStringList(copies, QStringLiteral("work")));
        QCOMPARE(int(timings.copies.size()), copies);
    }

    // Copies taking turns on one processor: the total work over their time equals one copy's rate.
    void scalingOfCopiesOnOneProcessor_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("copies");
        QTest::newRow("integer, 1") << "integer-all" << 1;
        QTest::newRow("integer, 3") << "integer-all" << 3;
        QTest::newRow("float, 2") << "float-all" << 2;
    }
    void scalingOfCopiesOnOneProcessor() {
        QFETCH(QString, key);
        QFETCH(int, copies);
        OneProcessorBench bench;
        const TestEntry& test = *FindTest(key);
        const TestResult result = bench.tests.Run(test, copies, bench.fake.processors.counts);
        const double seconds = 5e-3 * copies;  // five passes of a millisecond each, copy after copy
        const QStringList round{"copies 1", QStringLiteral("copies %1").arg(copies)};
        // A round is one copy alone and then the asked number: 3 copies log "copies 1", "copies 3"
        // three times over. With 1 asked, both halves of a round log "copies 1".
        QCOMPARE(bench.fake.log.Matching("copies"), round + round + round);
        QCOMPARE(result.key, key);
        QCOMPARE(result.seconds, seconds);
        // Three copies need 15 ms where one needs 5 ms, so each works at a third of the single
        // rate and together they only match it: the ratio is 1.0 and the efficiency 1/3.
        QCOMPARE(result.rate, RateOf(test, seconds) * copies);
        QCOMPARE(result.unit, QString::fromLatin1(test.unit));
        QCOMPARE(result.revision, 1);
        QCOMPARE(result.scaling.copies, copies);
        QCOMPARE(result.scaling.ratio, 1.0);
        QCOMPARE(result.scaling.Efficiency(), 1.0 / copies);
        QCOMPARE(result.scaling.physicalCores, 4);
        QCOMPARE(result.scaling.logicalProcessors, 8);
        QCOMPARE(result.scaling.rounds, 3);
        QCOMPARE(result.scaling.ratioLow, 1.0);
        QCOMPARE(result.scaling.ratioHigh, 1.0);
    }

    // Each round's warning is kept once, beside the spread of the rounds' ratios: the first round's one copy
    // is slowed to twice its time, and the fake's copies never hold a processor.
    void everyWarningOfTheRoundsIsKept() {
        OneProcessorBench bench;
        std::atomic<int> passes{0};
        // The first five passes belong to the first round's single copy: at 2 ms each it takes 10
        // ms, while the run after it takes 5 ms, which gives that round a ratio of 2.0. The other
        // two rounds cost 1 ms a pass throughout and give 1.0, so the low and the median are 1.0
        // and the high is 2.0.
        const CpuLoads::Pass pass = [&](int, std::int32_t) { bench.workNs += (++passes <= 5 ? 2 : 1) * NsPerMs; };
        AllCoreRoutines tests{
            bench.fake.clock,
            bench.fake.copies,
            {.roundsPerPass = 10, .integerWorker = pass, .integerUi = pass, .floatWorker = pass, .floatUi = pass}};
        const TestResult result = tests.Run(EntryOf(TestId::IntegerAllCores), 1, bench.fake.processors.counts);
        QCOMPARE(result.scaling.ratioHigh, 2.0);
        const QString held =
            QStringLiteral("A copy held a processor for only 0 % of its time: other programs took processors away.");
        // The list is compared in order, so the held warning must come once, ahead of the spread.
        // The arguments of RatioSpreadWarning are low, high and median.
        QCOMPARE(WarningsIn(result.scaling.warning), (QStringList{held, RatioSpreadWarning(1.0, 2.0, 1.0)}));
    }

    // Rounds whose ratios spread more than 5 % of their median tell that the machine was not steady.
    void ratioSpread_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("median");
        QTest::addColumn<bool>("warned");
        // The spread is high less low, over the median: 0.08 / 2.0 is 4 % and stays silent, 0.32 /
        // 2.0 is 16 % and warns. The row of zeros must stay silent too, though its median cannot
        // serve as a divisor.
        QTest::newRow("steady") << 1.96 << 2.04 << 2.0 << false;
        QTest::newRow("one slow round") << 1.70 << 2.02 << 2.0 << true;
        QTest::newRow("no ratio") << 0.0 << 0.0 << 0.0 << false;
    }
    void ratioSpread() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, median);
        QFETCH(bool, warned);
        const QString warning = RatioSpreadWarning(low, high, median);
        QCOMPARE(!warning.isEmpty(), warned);
        if (warned) QVERIFY(warning.contains(QStringLiteral("1.70 to 2.02")));
    }

    void copiesToRun_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("copies");
        QTest::newRow("one per usable processor") << 0 << 6 << 6;
        QTest::newRow("more than any fixed cap") << 0 << 160 << 160;
        QTest::newRow("asked for") << 3 << 6 << 3;
        // With no usable processor counted, the answer must still be one copy, not none.
        QTest::newRow("mask unknown") << 0 << 0 << 1;
    }
    void copiesToRun() {
        QFETCH(int, asked);
        QFETCH(int, usable);
        QFETCH(int, copies);
        QCOMPARE(CopiesToRun(asked, {.usable = usable, .logical = usable, .physicalCores = usable}), copies);
    }

    // A copy that began late, or was held off its processor, makes the figure untrustworthy.
    void warning_data() {
        // Each copy is given as start, end and processor time in nanoseconds. In the first row the
        // starts lie 10 ns apart and the first copy held its processor for 99 % of its second, so
        // neither warning is due; in the last, 600 of 1000 ms make the 60 % in the text.
        QTest::addColumn<CopyTimings>("timings");
        QTest::addColumn<QString>("warning");
        // released at 0, 1 s of work each
        QTest::newRow("together") << Timings(0, {{10, 1'000'000'010, 990'000'000}, {20, 1'000'000'020, 1'000'000'000}})
                                  << "";
        QTest::newRow("started 50 ms late")
            << Timings(0, {{0, 1'000'000'000, 1'000'000'000}, {50 * NsPerMs, 1'050'000'000, 1'000'000'000}})
            << "A copy started 50.0 ms after the first: the copies did not all run at once.";
        QTest::newRow("held off its processor")
            << Timings(0, {{0, 1'000'000'000, 1'000'000'000}, {0, 1'000'000'000, 600'000'000}})
            << "A copy held a processor for only 60 % of its time: other programs took processors away.";
    }
    void warning() {
        QFETCH(CopyTimings, timings);
        QFETCH(QString, warning);
        QCOMPARE(CopiesWarning(timings), warning);
    }

    // The history keeps an all-core test's revision and scaling; a test without copies writes no scaling.
    void historyMembers() {
        RunRecord run;
        // The fixed offset of one hour keeps the record the same in whatever time zone the test
        // runs.
        run.date = QDateTime(QDate(2026, 12, 17), QTime(9, 30), Qt::OffsetFromUTC, 3600);
        run.tests = {
            TestResult{"integer", 12, 1.25, 3.5, "KInOp/sec", false, 1, -1, {}},
            TestResult{
                "integer-all", 30, 3.0, 7.0, "KInOp/sec", false, 1, -1, {2, 1.96, 2, 4, 0.25, "late", 1.9, 1.98, 3}}};
        const QByteArray line = RunToLine(run);
        QCOMPARE(RunFromLine(line), std::optional<RunRecord>(run));
        const QJsonArray tests = RunToJson(run).value("tests").toArray();
        // QJsonObject gives its keys sorted, so the expected list is alphabetical. Comparing the
        // whole list is what shows that "scaling" is absent.
        QCOMPARE(tests[0].toObject().keys(),
                 (QStringList{"key", "othersCpu", "rate", "revision", "seconds", "tenths", "unit"}));
        QCOMPARE(tests[1].toObject().value("revision").toInt(), 1);
        // Efficiency is the ratio over the copies: 1.96 / 2 = 0.98.
        QCOMPARE(tests[1].toObject().value("scaling").toObject().value("efficiency").toDouble(), 0.98);
    }
};

// Starts a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(AllCoresTest)
#include "test_all_cores.moc"
