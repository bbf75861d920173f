/*
 * Checks that runs written as JSON, CSV or JSON lines are read back as the same runs, and that
 * damaged, implausible or oversized input costs only the runs it touches. The helpers at the top
 * build fixed runs; most tests turn these into bytes, sometimes alter the bytes, pass them to
 * RunsFromFile and compare its runs, warnings and fault. Warnings tell of single runs that were
 * skipped, a fault of the point where reading stopped or why the file was refused. Several tests
 * also add the imported runs to a fake store, which must recognise those it already holds. Some
 * alterations search for the exact text of a helper's values, so the two must change together.
 */
#include "cli/CliResults.h"
#include "core/AboutFacts.h"
#include "core/TestCatalog.h"
#include "core/formats/ComparisonPage.h"
#include "core/formats/CsvText.h"
#include "core/formats/ResultFormats.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/formats/RunsFileReader.h"
#include "core/history/FirstWarnings.h"
#include "core/history/RunRecordJson.h"
#include "fake/FakePlatform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringEncoder>
#include <QTimeZone>
#include <QtTest>

namespace {

// Takes the rate as given, even one that contradicts the seconds, which the tests of refused rates
// need. Members not named here, such as the revision and the copies, keep their defaults.
TestResult Test(const char* key, Tenths tenths, double seconds, double rate, const char* unit) {
    return TestResult{QString::fromLatin1(key), tenths, seconds, rate, QString::fromLatin1(unit)};
}

// The test as the program records it, its rate the one its seconds give.
TestResult Measured(const char* key, Tenths tenths, double seconds) {
    // The key must be in the catalog, because the result of FindTest is dereferenced at once; for
    // an unknown test use Test instead.
    const TestEntry& entry = *FindTest(QString::fromLatin1(key));
    return Test(key, tenths, seconds, RateOf(entry, seconds), entry.unit);
}

// A day of December 2026 at a fixed offset from UTC: Date(17, QTime(3, 4, 5), 9) is written as
// 2026-12-17T03:04:05+09:00, a text that later tests replace or expect in a message.
QDateTime Date(int day, QTime time, int offsetHours) {
    return QDateTime(QDate(2026, 12, day), time, QTimeZone(offsetHours * 3600));
}

// The name holds a comma, quotes and letters outside ASCII, so each run made here exercises the
// CSV quoting and the encoding. Machine facts not set here keep their defaults.
RunRecord Run(const QDateTime& date, bool complete, QList<TestResult> tests) {
    RunRecord run;
    run.date = date;
    run.complete = complete;
    run.yourName = QStringLiteral("山田 \"Tester\", x");
    run.pcName = QStringLiteral("desk");
    run.machine.processor = QStringLiteral("GenuineFake Fake Processor");
    run.machine.clockMHz = 2400.25;
    run.machine.memoryTotalMB = 16001;
    run.machine.workDrive = QStringLiteral("C:\\");
    run.machine.fileSystem = QStringLiteral("ext4");
    run.tests = tests;
    return run;
}

// A complete run whose rates need every digit of a double to come back unchanged.
RunRecord Desk() {
    // Tests below search the exported text for 0.3123, 1280737.7 and the 3 tenths, so a change of
    // these values must be made there too. The integer rate is not exactly what its seconds give,
    // 400000 / 0.3123 = 1280819.7, but lies well within the 1 % the import allows.
    return Run(Date(17, QTime(3, 4, 5), 9), true,
               {Test("integer", 3, 0.3123, 1280737.7, "KInOp/sec"),
                Test("memory", 0, 0.0462, 10240 / (0.0462 * 10), "MByte/sec")});
}

// A run stopped during the read test, on another machine, with a comma, quotes and a line break in a name.
RunRecord Stopped() {
    // Has no integer test, so replacing Desk's integer values in an exported file leaves this run
    // untouched and it can serve as the good run beside a bad one.
    RunRecord run = Run(Date(1, QTime(22, 0, 1), -5), false,
                        {Test("memory", 1, 0.031, 10240 / (0.031 * 10), "MByte/sec"), Measured("write", 27, 2.7104)});
    run.pcName = QStringLiteral("lab, \"B\"\nrack 2");
    run.machine.processor = QStringLiteral("AuthenticFake Other 9000");
    run.machine.os = QStringLiteral("Linux 6.1 (Debian GNU/Linux 12 (bookworm))");
    // Too large for 32 bits, so a narrower type anywhere on the way out or back would show.
    run.machine.freeMB = 123456789012;
    return run;
}

// A run labelled by --tag, a value with a comma and a quote among its labels.
RunRecord Labelled() {
    RunRecord run = Desk();
    // The second value needs quoting in CSV, and the dot in its key must not be mistaken for part
    // of another column's name.
    run.tags = {{"kernel", "6.1.0-18-amd64"}, {"bios.smt", "off, \"forced\""}};
    return run;
}

// Three runs of memory and read a minute apart; the third was stopped before read.
QList<RunRecord> Series() {
    // Five tests in all, 2 + 2 + 1, which is the number of CSV rows expected below. Measured gives
    // rates that fit the seconds, so the import accepts them.
    return {Run(Date(17, QTime(2, 30), 1), true, {Measured("memory", 1, 0.12), Measured("read", 4, 0.40)}),
            Run(Date(17, QTime(2, 31), 1), true, {Measured("memory", 1, 0.10), Measured("read", 5, 0.50)}),
            Run(Date(17, QTime(2, 32), 1), false, {Measured("memory", 2, 0.20)})};
}

RunRecord WithoutTests() {
    RunRecord run;
    // The date is the one member that must be set, since a run without a date is not read.
    run.date = QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC);
    return run;
}

// More runs than a piece of a file holds, with brackets, quotes, backslashes and line breaks in their texts; the
// run at `unreadable` has no date, so that no format reads it.
QList<RunRecord> ManyRuns(qsizetype unreadable) {
    QList<RunRecord> runs;
    // Even indexes are Desk and odd ones Stopped, two tests each, so run i fills CSV rows 2 * i +
    // 2 and 2 * i + 3, counting the header as row 1. The streaming test relies on this for its row
    // number.
    for (int i = 0; i < 6001; ++i) {
        RunRecord run = i % 2 == 0 ? Desk() : Stopped();
        // Moves each run by its index in seconds, so that no two are equal and a lost, doubled or
        // misplaced run shows in the comparison.
        run.date = run.date.addSecs(i);
        // Brackets inside a string must not count as the end of an entry, and the backslash at the
        // end is written escaped right before the closing quote, where a reader that miscounts
        // escapes would run on into the next member.
        if (i % 3 == 0) run.yourName = QStringLiteral("]}\\\"[{ \\");
        // Must come after the shift above, which works on a valid date. An index of -1 matches no
        // run, so all of them stay readable.
        if (i == unreadable) run.date = QDateTime();
        runs << run;
    }
    return runs;
}

QByteArray AsLines(const QList<RunRecord>& runs) {
    QByteArray lines;
    // RunToLine gives no line break of its own, so it is added here, after the last run too.
    for (const RunRecord& run : runs) lines += RunToLine(run) + '\n';
    return lines;
}

QJsonArray AsArray(const QList<RunRecord>& runs) {
    QJsonArray array;
    for (const RunRecord& run : runs) array.append(RunToJson(run));
    return array;
}

// The runs of the stored CSV file below, as the Results window exported it before the results CSV.
QList<RunRecord> RunsOfBefore() {
    // These two runs must match StoredWideCsv cell by cell; the other stored forms are generated
    // from them.
    RunRecord a;
    a.format = 1;  // written before the runs' conditions
    a.date = QDateTime(QDate(2026, 5, 4), QTime(21, 15, 30), QTimeZone(2 * 3600));
    a.complete = true;
    a.yourName = QStringLiteral("Kato, \"K\"");
    a.pcName = QStringLiteral("desk");
    a.machine.processor = QStringLiteral("GenuineFake Fake Processor");
    a.machine.clockMHz = 2400.25;
    a.machine.processorCount = 4;
    a.machine.memoryTotalMB = 16001;
    a.machine.workDrive = QStringLiteral("C:\\");
    a.machine.freeMB = 123456789012;
    a.tests = {Test("integer", 3, 0.312345678, 1280737.7123, "KInOp/sec"),
               Test("memory", 1, 0.0462, 22164.502164502166, "MByte/sec")};
    // Copies the first run, so both share the machine, the user's name and the format; only the
    // members set below differ.
    RunRecord b = a;
    b.date = QDateTime(QDate(2026, 5, 5), QTime(8, 0, 1), QTimeZone(-5 * 3600));
    b.complete = false;
    b.pcName = QStringLiteral("lab\nrack 2");
    b.tests = {Test("memory", 2, 0.2, 5120, "MByte/sec"), Test("read", 4, 0.4321, 231.42, "MByte/sec")};
    return {a, b};
}

// One row per run, with a group of columns for each test. A run that lacks a test leaves its group
// empty: the first row has no read values, the second no integer values. Rows end in CR LF while
// the quoted name in the last row holds a bare LF, so the reader must tell the end of a row from a
// line break within a cell. This is a fixed sample of stored files, not output of the present
// export.
const QByteArray StoredWideCsv =
    "complete,date,format,integer.rate,integer.seconds,integer.tenths,integer.unit,machine.clockMHz,"
    "machine.colorDepth,machine.display,machine.fileSystem,machine.freeMB,machine.l1DataKB,machine.l1InstKB,"
    "machine.l2KB,machine.memoryFreeMB,machine.memoryTotalMB,machine.os,machine.processor,machine.processorCount,"
    "machine.screenHeight,machine.screenWidth,machine.totalMB,machine.workDrive,machine.workPath,memory.rate,"
    "memory.seconds,memory.tenths,memory.unit,pcName,yourName,read.rate,read.seconds,read.tenths,read.unit\r\n"
    "true,2026-05-04T21:15:30+02:00,1,1280737.7123,0.312345678,3,KInOp/sec,2400.25,0,,,123456789012,0,0,0,0,16001,,"
    "GenuineFake Fake Processor,4,0,0,0,C:\\,,22164.502164502166,0.0462,1,MByte/sec,desk,\"Kato, \"\"K\"\"\",,,,\r\n"
    "false,2026-05-05T08:00:01-05:00,1,,,,,2400.25,0,,,123456789012,0,0,0,0,16001,,GenuineFake Fake Processor,4,0,0,"
    "0,C:\\,,5120,0.2,2,MByte/sec,\"lab\nrack 2\",\"Kato, \"\"K\"\"\",231.42,0.4321,4,MByte/sec\r\n";

// On a parse error the object returned holds only the error text, so the caller's checks of its
// members fail instead of passing on half a document.
QJsonObject ParsedObject(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    return error.error == QJsonParseError::NoError ? object : QJsonObject{{"parse error", error.errorString()}};
}

}  // namespace

class HistoryFormatsTest : public QObject {
    Q_OBJECT
private slots:
    // What the command line prints and the Results window exports imports as the very runs it was made
    // of, so that the history takes none of them twice.
    void outputImportsAsTheSameRuns_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<RunRecord>>("runs");
        struct Case {
            const char* name;
            QList<RunRecord> runs;
            bool repeated;
        };
        // The flag asks for the output of a repeated series, with its summary; the import must
        // take the runs and ignore the summary. The labelled case checks that a tag column which
        // one run needs does not give the other run a label.
        const Case cases[] = {{"one run", {Desk()}, false},
                              {"stopped run", {Stopped()}, false},
                              {"repeated series with its summary", Series(), true},
                              {"runs of two machines", {Desk(), Stopped()}, false},
                              {"run without a test", {WithoutTests()}, false},
                              {"labelled run beside an unlabelled one", {Labelled(), Stopped()}, false},
                              {"no run", {}, true}};
        for (const Case& c : cases) {
            QTest::addRow("command line json, %s", c.name)
                << ResultsOutput(c.runs, c.repeated, FormatNamed("json")) << c.runs;
            QTest::addRow("csv, %s", c.name) << RunsToCsv(c.runs) << c.runs;
        }
        // The later run comes second, although the first was made over two weeks earlier; what
        // counts is that the order given is the order read.
        QTest::newRow("Results window json") << RunsToJson({Stopped(), Desk()}) << QList<RunRecord>{Stopped(), Desk()};
    }
    void outputImportsAsTheSameRuns() {
        QFETCH(QByteArray, file);
        QFETCH(QList<RunRecord>, runs);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.warnings, QStringList{});
        QCOMPARE(imported.runs, runs);
        FakePlatform fake;
        // The originals go in first, so adding the imported ones must add nothing: this asks
        // whether the store takes them for the same runs, beyond their being equal here.
        for (const RunRecord& run : runs) fake.store.Add({run});
        QCOMPARE(fake.store.Add(imported.runs).added, 0);
    }

    // Files written before the results JSON and CSV, which stored runs may still be kept in.
    void storedFilesOfBeforeStillImport_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::newRow("exported csv of one row per run") << StoredWideCsv << RunsOfBefore();
        QTest::newRow("exported json array") << QJsonDocument(AsArray(RunsOfBefore())).toJson() << RunsOfBefore();
        // This older document has runs and a summary but no resultsFormat, so the import must
        // accept a document without that member.
        const QJsonObject summary{{"runs", 2}, {"tests", QJsonArray{}}};
        QTest::newRow("command line json without versions")
            << QJsonDocument(QJsonObject{{"runs", AsArray(RunsOfBefore())}, {"summary", summary}}).toJson()
            << RunsOfBefore();
        QTest::newRow("another machine's results.jsonl") << AsLines(RunsOfBefore()) << RunsOfBefore();
        // A single line is also a whole JSON object, so the import has to tell a lone run from a
        // results document that holds a list of runs.
        QTest::newRow("results.jsonl of one run") << AsLines({Stopped()}) << QList<RunRecord>{Stopped()};
    }
    void storedFilesOfBeforeStillImport() {
        QFETCH(QByteArray, file);
        QFETCH(QList<RunRecord>, runs);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.warnings, QStringList{});
        QCOMPARE(imported.runs, runs);
    }

    // What one machine exports, another imports unchanged, machine facts included.
    void exportImportRoundTrip_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("json") << RunsToJson({Desk(), Stopped()});
        QTest::newRow("csv") << RunsToCsv({Desk(), Stopped()});
        QTest::newRow("another machine's results.jsonl") << AsLines({Desk(), Stopped()});
    }
    void exportImportRoundTrip() {
        QFETCH(QByteArray, file);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.warnings, QStringList{});
        QCOMPARE(imported.runs, (QList<RunRecord>{Desk(), Stopped()}));
        FakePlatform fake;
        fake.store.Add({Desk()});
        // Desk is already stored, so of the two imported runs only Stopped is added, and it lands
        // at index 1.
        QCOMPARE(fake.store.Add(imported.runs).added, 1);
        QCOMPARE(fake.store.runs[1].machine, Stopped().machine);
    }

    void jsonCarriesTheFormatAndProgramVersions_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("runs");
        QTest::newRow("command line, one run") << ResultsOutput({Desk()}, false, FormatNamed("json")) << 1;
        QTest::newRow("command line, series") << ResultsOutput(Series(), true, FormatNamed("json")) << 3;
        QTest::newRow("Results window export") << RunsToJson({Desk(), Stopped()}) << 2;
    }
    void jsonCarriesTheFormatAndProgramVersions() {
        QFETCH(QByteArray, json);
        QFETCH(int, runs);
        const QJsonObject object = ParsedObject(json);
        QCOMPARE(object.value("resultsFormat").toInt(), ResultsFormat);
        QCOMPARE(object.value("program").toString(), AboutProductName);
        const QString version = object.value("programVersion").toString();
        // The JSON has the bare version while the About text puts the word Version before it;
        // comparing the two keeps them from drifting apart.
        QVERIFY2(!version.isEmpty() && AboutVersion == QStringLiteral("Version ") + version, qPrintable(version));
        QCOMPARE(object.value("runs").toArray().size(), runs);
    }

    // One row per test and run; the command line's first columns lead, every member of the run follows.
    void csvHasARowPerTestAndRunWithTheRunsMembers() {
        const QList<RunRecord> series = Series();
        const QByteArray csv = RunsToCsv(series);
        const QList<QStringList> rows = CsvRows(QString::fromUtf8(csv));
        // The header and the five tests of the three runs; a run's number and date are repeated on
        // each of its rows.
        QCOMPARE(rows.size(), 1 + 5);
        const QStringList& header = rows[0];
        QCOMPARE(header.mid(0, 7), (QStringList{"run", "date", "test", "tenths", "seconds", "rate", "unit"}));
        // Only the first seven columns have fixed places. The others are looked up by name, here
        // and below, so that a new member of a run does not break the test.
        for (const char* column : {"complete", "format", "yourName", "pcName", "machine.processor", "machine.freeMB"})
            QVERIFY2(header.contains(column), column);
        QCOMPARE(rows[1].mid(0, 5), (QStringList{"1", "2026-12-17T02:30:00+01:00", "memory", "1", "0.12"}));
        // Compared as a number, since the text of a computed rate may have many digits.
        QCOMPARE(rows[1][5].toDouble(), series[0].tests[0].rate);
        QCOMPARE(rows[1][6], QStringLiteral("MByte/sec"));
        QCOMPARE(rows[4].mid(0, 5), (QStringList{"2", "2026-12-17T02:31:00+01:00", "read", "5", "0.5"}));
        QCOMPARE(rows[5].mid(0, 5), (QStringList{"3", "2026-12-17T02:32:00+01:00", "memory", "2", "0.2"}));
        QCOMPARE(rows[5][header.indexOf("complete")], QStringLiteral("false"));
        QCOMPARE(rows[5][header.indexOf("machine.processor")], series[2].machine.processor);
        QCOMPARE(rows[5][header.indexOf("yourName")], series[2].yourName);
        // A cell with a comma or a quote is put in quotes and its inner quotes are doubled.
        QVERIFY(csv.contains(",\"山田 \"\"Tester\"\", x\""));
        QVERIFY(!csv.contains('\r'));

        // A run without a test still gets one row, its five test columns empty, or it would be
        // lost in the export. An empty list gives the header alone, and the same header as the
        // series has.
        const QList<QStringList> bare = CsvRows(QString::fromUtf8(RunsToCsv({WithoutTests()})));
        QCOMPARE(bare.size(), 2);
        QCOMPARE(bare[1].mid(0, 7), (QStringList{"1", "2025-06-01T00:00:00Z", "", "", "", "", ""}));
        QCOMPARE(CsvRows(QString::fromUtf8(RunsToCsv({}))), QList<QStringList>{header});
    }

    void importSkipsWhatIsNotARun_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<RunRecord>("good");
        const QByteArray good = RunToLine(Desk());
        // The bad entry stands between two good ones, so the test sees that the reading goes on
        // after it and that entries are counted from 1.
        QTest::newRow("json array") << "[" + good + ",{\"format\":7}," + good + "]"
                                    << "Entry 2 " << Desk();
        QTest::newRow("results json") << "{\"resultsFormat\":1,\"runs\":[" + good + ",[]]}"
                                      << "Entry 2 " << Desk();
        QTest::newRow("jsonl") << good + "\nnot json\n" + good + "\n"
                               << "Line 2 " << Desk();
        QByteArray csv = RunsToCsv({Desk(), Desk()});  // rows 2-3 and 4-5, then a good run
        // Hits the date on all four rows, so both of these runs are bad; the first warning names
        // row 2, the first row below the header.
        csv.replace("2026-12-17T03:04:05+09:00", "yesterday");
        const QByteArray one = RunsToCsv({Desk()});
        // Appends a good run without its header line. Its run number starts again at 1 after the 2
        // of the rows before, so it must not be joined to them.
        csv += one.mid(one.indexOf('\n') + 1);
        QTest::newRow("csv") << csv << "Row 2 " << Desk();
        QByteArray wide = StoredWideCsv;
        wide.replace("2026-05-04T21:15:30+02:00", "yesterday");
        QTest::newRow("csv of one row per run") << wide << "Row 2 " << RunsOfBefore()[1];
    }
    void importSkipsWhatIsNotARun() {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        QFETCH(RunRecord, good);
        const ImportedRuns imported = RunsFromFile(file);
        QVERIFY(!imported.warnings.isEmpty());
        QVERIFY2(imported.warnings[0].startsWith(warning), qPrintable(imported.warnings.join('|')));
        // Without this check the loop below would pass on an empty list.
        QVERIFY(!imported.runs.isEmpty());
        for (const RunRecord& run : imported.runs) QCOMPARE(run, good);
    }

    // A spreadsheet runs a cell that begins like a formula: the export guards it with ', the import takes
    // the guard away again.
    void formulaLikeCellsRoundTrip_data() {
        QTest::addColumn<QString>("name");
        // The first six texts begin with a character that needs the guard. Those that already
        // begin with ' before such a character must not lose their own, and the last two must come
        // back as they are although they hold a ' or an = elsewhere.
        for (const char* text :
             {"=cmd|' /C calc'!A0", "@SUM(A1)", "+1", "-2", "\tx", "\rx", "'=x", "''@y", "'plain", "a=b"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void formulaLikeCellsRoundTrip() {
        QFETCH(QString, name);
        RunRecord run = Desk();
        run.pcName = name;
        run.yourName = name;
        const QByteArray csv = RunsToCsv({run});
        // Splits at each comma and line break without regard to quotes, which is stricter than
        // reading cells: a piece inside a quoted cell is checked as well.
        for (const QByteArray& line : csv.split('\n'))
            for (QByteArray cell : line.split(',')) {
                // The opening quote belongs to CSV and not to the cell, so the character after it
                // is the one a spreadsheet would see first.
                if (cell.startsWith('"')) cell.remove(0, 1);
                QVERIFY2(cell.isEmpty() || !QByteArray("=+-@\t\r").contains(cell.at(0)), cell.constData());
            }
        const ImportedRuns imported = RunsFromFile(csv);
        QCOMPARE(imported.warnings, QStringList{});
        QCOMPARE(imported.runs, QList<RunRecord>{run});
    }

    // Numbers no measurement gives are refused with a warning; the run beside them imports once.
    void importRefusesNumbersNoMeasurementGives_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray csv = RunsToCsv({Desk(), Stopped()});
        const QByteArray json = RunsToJson({Desk(), Stopped()});
        // Each value stands in for Desk's seconds only, as Stopped has no 0.3123. Even 0 is
        // refused here, because 3 tenths and a positive rate stand beside it.
        for (const char* seconds : {"inf", "nan", "-inf", "1e308", "-1", "0"})
            QTest::addRow("csv, seconds %s", seconds)
                << QByteArray(csv).replace(",0.3123,", "," + QByteArray(seconds) + ",");
        QTest::newRow("csv, rate inf") << QByteArray(csv).replace(",1280737.7,", ",inf,");
        QTest::newRow("csv, tenths -3") << QByteArray(csv).replace(",integer,3,", ",integer,-3,");
        // 300 tenths are 30 s, while the seconds column still says 0.3123.
        QTest::newRow("csv, tenths far from the seconds") << QByteArray(csv).replace(",integer,3,", ",integer,300,");
        QTest::newRow("json, seconds 1e308") << QByteArray(json).replace("0.3123,", "1e308,");
        QTest::newRow("json, seconds null") << QByteArray(json).replace("0.3123,", "null,");
    }
    void importRefusesNumbersNoMeasurementGives() {
        QFETCH(QByteArray, file);
        FakePlatform fake;
        // The second pass imports the same file again: the good run is already stored and must not
        // be added twice.
        for (int time = 0; time < 2; ++time) {
            const ImportedRuns imported = RunsFromFile(file);
            QCOMPARE(imported.runs, QList<RunRecord>{Stopped()});
            QCOMPARE(imported.warnings.size(), 1);
            QVERIFY2(imported.warnings[0].contains("out of range"), qPrintable(imported.warnings[0]));
            QCOMPARE(fake.store.Add(imported.runs).added, time == 0 ? 1 : 0);
        }
    }

    // A rate is the one its seconds give by the catalog's work (an all-core test's, times its copies), within
    // 1 %: anything else is refused, naming the rate the seconds give. The run beside it imports.
    void importChecksRatesAgainstTheirSeconds_data() {
        QTest::addColumn<TestResult>("test");
        QTest::addColumn<QString>("problem");  // empty for a test that imports
        // At 0.3 s the integer test's 400000 units of work give 1.33333e+06, and one copy of the
        // all-core test gives 666667, so four copies give 2.66667e+06. These are the numbers in
        // the messages below.
        const double integer = RateOf(EntryOf(TestId::Integer), 0.3);
        const double allCores = RateOf(EntryOf(TestId::IntegerAllCores), 0.3);
        // Sets the revision, which decides whether the catalog's work applies, and the copies, by
        // which the rate of one copy is multiplied.
        const auto allCore = [](double rate, int copies, int revision) {
            TestResult test = Test("integer-all", 3, 0.3, rate, "KInOp/sec");
            test.revision = revision;
            test.scaling.copies = copies;
            return test;
        };
        QTest::newRow("rate 1e308") << Test("integer", 3, 0.3, 1e308, "KInOp/sec")
                                    << "integer has 0.3 s and rate 1e+308, but 0.3 s give rate 1.33333e+06";
        QTest::newRow("rate 5e-324") << Test("integer", 3, 0.3, 5e-324, "KInOp/sec")
                                     << "integer has 0.3 s and rate 4.94066e-324, but 0.3 s give rate 1.33333e+06";
        QTest::newRow("1e12 at 0.04 s") << Test("memory", 0, 0.04, 1e12, "MByte/sec")
                                        << "memory has 0.04 s and rate 1e+12, but 0.04 s give rate 25600";
        // With the 0.5 % row below, this holds the limit of 1 % from both sides.
        QTest::newRow("2 % off") << Test("integer", 3, 0.3, integer * 1.02, "KInOp/sec")
                                 << "integer has 0.3 s and rate 1.36e+06, but 0.3 s give rate 1.33333e+06";
        QTest::newRow("0.5 % off, as another program rounds")
            << Test("integer", 3, 0.3, integer * 1.005, "KInOp/sec") << "";
        QTest::newRow("measured, rate 0")
            << Test("read", 3, 0.3, 0, "MByte/sec") << "read has 0.3 s and rate 0, but 0.3 s give rate 333.333";
        QTest::newRow("all cores without the copies")
            << allCore(allCores, 4, 1) << "integer-all has 0.3 s and rate 666667, but 0.3 s give rate 2.66667e+06";
        QTest::newRow("all cores with the copies") << allCore(allCores * 4, 4, 1) << "";
        // With no time there is no rate to compare, so zero seconds, tenths and rate together are
        // accepted, unlike zero seconds beside a positive rate.
        QTest::newRow("too short to measure") << Test("integer", 0, 0, 0, "KInOp/sec") << "";
        QTest::newRow("consistent") << Test("integer", 3, 0.3, integer, "KInOp/sec") << "";
        QTest::newRow("revision 0, of the same work")
            << allCore(allCores, 4, 0) << "integer-all has 0.3 s and rate 666667, but 0.3 s give rate 2.66667e+06";
        // The catalog's work is not known to fit revision 7, so the rate cannot be computed and
        // only has to be positive; the row after this one shows that 0 is still refused.
        QTest::newRow("unknown revision, any positive rate") << allCore(1e12, 4, 7) << "";
        QTest::newRow("unknown revision, rate 0") << allCore(0, 4, 7) << "integer-all has 0.3 s but rate 0";
        // Zero copies means the number was not kept, so the fourfold rate cannot be held against
        // it and is accepted.
        QTest::newRow("all cores, copies not kept (CSV)") << allCore(allCores * 4, 0, 1) << "";
        // A test the catalog does not hold has no known work, so even a huge rate passes; the row
        // below shows that a negative one does not, and that control characters of its name are
        // escaped in the message.
        QTest::newRow("unknown test") << Test("sort", 3, 0.3, 1e12, "Items/sec") << "";
        QTest::newRow("unknown test, control characters")
            << Test("so\nrt\x1b", 3, 0.3, -1, "Items/sec") << "so\\u000art\\u001b has 0.3 s, 3 tenths and rate -1";
    }
    void importChecksRatesAgainstTheirSeconds() {
        QFETCH(TestResult, test);
        QFETCH(QString, problem);
        RunRecord run = Desk();
        run.tests = {test};
        // Goes by way of JSON because the revision and the copies must reach the import. One bad
        // test costs the whole run, not just that test.
        const ImportedRuns imported = RunsFromFile(RunsToJson({run, Stopped()}));
        if (problem.isEmpty()) {
            QCOMPARE(imported.warnings, QStringList{});
            QCOMPARE(imported.runs, (QList<RunRecord>{run, Stopped()}));
            return;
        }
        QCOMPARE(imported.runs, QList<RunRecord>{Stopped()});
        QCOMPARE(imported.warnings,
                 QStringList{QStringLiteral("Run 1 of 2 (2026-12-17T03:04:05+09:00): %1, out of range; it was skipped.")
                                 .arg(problem)});
    }

    // Many runs go to the store in one call; their duplicates are found however many there are.
    void manyRunsImportInOneWrite() {
        QList<RunRecord> runs;
        for (int i = 0; i < 10'000; ++i) {
            RunRecord run = Desk();
            run.date = run.date.addSecs(i);
            runs << run;
        }
        FakePlatform fake;
        fake.store.Add({runs[5]});
        // The list holds each run twice and the store already has one of them: of 20'000 runs,
        // 9'999 are new. Duplicates must be found within the one call as well as against what is
        // stored.
        QCOMPARE(fake.store.Add(runs + runs).added, 9'999);
        QCOMPARE(fake.store.Add(runs).added, 0);
        QCOMPARE(fake.store.runs.size(), 10'000);
    }

    void warningsShowTenAndACount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("last");
        // Splitting an empty text gives one empty part, hence 1 line and not 0.
        QTest::newRow("none") << 0 << 1 << QString();
        QTest::newRow("ten") << 10 << 10 << "warning 10";
        // Ten warnings and the line with the count make 11 lines, so one warning too many already
        // brings the count.
        QTest::newRow("eleven") << 11 << 11 << "and 1 more.";
        QTest::newRow("a hundred thousand") << 100'000 << 11 << "and 99990 more.";
    }
    void warningsShowTenAndACount() {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(QString, last);
        QStringList warnings;
        for (int i = 1; i <= count; ++i) warnings << QStringLiteral("warning %1").arg(i);
        const QStringList shown = FirstWarnings(warnings).split('\n');
        QCOMPARE(shown.size(), lines);
        QCOMPARE(shown.last(), last);
    }

    // A document torn or cut short, of any format, gives the whole runs before the fault and one message that
    // names where it ends; what it left out of the runs that can be counted is counted.
    void tornDocumentGivesTheRunsBeforeIt_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("unread");
        const QList<RunRecord> three = ManyRuns(-1).first(3);
        const QByteArray third = three[2].date.toString(Qt::ISODate).toUtf8();
        // Cuts five characters into the last place the third run's date stands. In CSV that is the
        // second of the run's two rows, in JSON the run's only date.
        const auto cut = [&third](const QByteArray& file) { return file.left(file.lastIndexOf(third) + 5); };
        const QString document = QStringLiteral(
            "The file is not a whole JSON document: it ends early at byte %1; the runs before it were "
            "read, the rest was not.");
        const QString cutShort = QStringLiteral("The file ends early, at byte %1: the run at its end was not read.");
        const QByteArray json = cut(RunsToJson(three));
        // The fault names the size of the cut file as the place where it ends. Nothing is counted
        // as unread, since a torn JSON document does not tell how many entries were to follow;
        // lines and rows do, and give 1 below.
        QTest::newRow("results json") << json << 2 << document.arg(json.size()) << 0;
        // Ends just before the runs member, so what is left is the start of a results document
        // with no list in it.
        const QByteArray head = RunsToJson(three).left(RunsToJson(three).indexOf("\"runs\""));
        QTest::newRow("results json cut before its runs")
            << head << 0
            << QStringLiteral("The file is not a whole JSON document: it ends early at byte %1; no run was read.")
                   .arg(head.size())
            << 0;
        const QByteArray many = QJsonDocument(AsArray(ManyRuns(-1))).toJson();
        // The last four bytes are the last run's closing brace, a line break, the closing bracket
        // and a line break, so only the last of the 6001 runs is incomplete.
        QTest::newRow("json array torn after a piece's runs")
            << many.left(many.size() - 4) << 6000 << document.arg(many.size() - 4) << 0;
        QTest::newRow("text after a json array")
            << many + "]" << 6001
            << QStringLiteral(
                   "The file is not a whole JSON document: there is text after the document at byte %1; the "
                   "runs before it were read, the rest was not.")
                   .arg(many.size())
            << 0;
        const QByteArray lines = cut(AsLines(three));
        QTest::newRow("json lines") << lines << 2 << cutShort.arg(lines.size()) << 1;
        // the run's rows before the cut one are left out with it
        const QByteArray csv = cut(RunsToCsv(three));
        QTest::newRow("results csv") << csv << 2 << cutShort.arg(csv.size()) << 1;
        const QByteArray page = cut(RunsPage(three, {}));
        // A cut page gives no run at all, not even the two whole ones before the cut.
        QTest::newRow("web page") << page << 0
                                  << QStringLiteral("The web page is cut at byte %1; no run was read.").arg(page.size())
                                  << 0;
    }
    void tornDocumentGivesTheRunsBeforeIt() {
        QFETCH(QByteArray, file);
        QFETCH(int, runs);
        QFETCH(QString, fault);
        QFETCH(int, unread);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.runs, ManyRuns(-1).first(runs));
        // The tear is told by the fault alone; a warning as well would report it twice.
        QCOMPARE(imported.warnings, QStringList());
        QCOMPARE(imported.fault, fault);
        QCOMPARE(imported.unread, unread);
    }

    // A file this program cannot read at all gives no run and says why.
    void unreadableFileGivesOneFault_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("warning");
        QJsonObject later = ParsedObject(RunsToJson({Desk()}));
        later["resultsFormat"] = ResultsFormat + 1;
        QTest::newRow("results json of a later format")
            << QJsonDocument(later).toJson() << QStringLiteral("The file's results format %1 ").arg(ResultsFormat + 1);
        QTest::newRow("a later results format after the runs")
            << QByteArray("{\"runs\": [" + RunToLine(Desk()) +
                          "], \"resultsFormat\": " + QByteArray::number(ResultsFormat + 1) + "}")
            << QStringLiteral("The file's results format %1 ").arg(ResultsFormat + 1);
        QTest::newRow("UTF-16 without a byte-order mark")
            << QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(QString::fromUtf8(RunsToCsv({Desk()}))))
            << QStringLiteral("The file is not UTF-8 text");
        // The byte E9 begins a sequence of three bytes in UTF-8, and the letter after it cannot
        // continue one, so the text is invalid.
        QTest::newRow("Latin-1") << RunsToCsv({Desk()}).replace("desk", "d\xe9sk")
                                 << QStringLiteral("The file is not UTF-8 text");
    }

    // A file of each format imports alike with a UTF-8 byte-order mark and in UTF-16 or UTF-32 with one.
    void encodedFilesImport_data() {
        QTest::addColumn<QByteArray>("file");
        const QList<RunRecord> runs{Desk(), Stopped()};
        const QList<std::pair<const char*, QByteArray>> formats{
            {"results json", RunsToJson(runs)},
            {"csv", RunsToCsv(runs)},
            {"jsonl", RunToLine(runs[0]) + '\n' + RunToLine(runs[1]) + '\n'},
        };
        for (const auto& [format, content] : formats) {
            const QString text = QString::fromUtf8(content);
            for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                        QStringConverter::Utf32LE}) {
                // The encoder writes the byte-order mark only before the first text it encodes, so
                // each row needs a new one.
                QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
                QTest::addRow("%s, %s", format, QStringConverter::nameForEncoding(encoding))
                    << QByteArray(encoder.encode(text));
            }
        }
    }
    void encodedFilesImport() {
        QFETCH(QByteArray, file);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.warnings, QStringList{});
        QCOMPARE(imported.runs, (QList<RunRecord>{Desk(), Stopped()}));
    }
    // A file of more runs than a piece holds, in any format and encoding, reads a piece at a time to the runs and
    // warnings of the whole file, in its order: entries, lines and rows after the first piece keep their numbers,
    // and a run's CSV rows that a piece's end would split stay one run.
    void streamedFilesReadWhole_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("warning");
        const QList<RunRecord> runs = ManyRuns(4000);
        const QByteArray csv = RunsToCsv(runs);
        const QByteArray json = RunsToJson(runs);
        const auto utf16 = [](const QByteArray& text) {
            QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
            return QByteArray(encoder.encode(QString::fromUtf8(text)));
        };
        QTest::newRow("results json") << json << "Entry 4001 ";
        // Compact output puts the whole document on one line, so the pieces cannot be split at
        // line breaks.
        QTest::newRow("results json, compact")
            << QJsonDocument(ParsedObject(json)).toJson(QJsonDocument::Compact) << "Entry 4001 ";
        QTest::newRow("results json, UTF-16") << utf16(json) << "Entry 4001 ";
        QTest::newRow("json array") << QJsonDocument(AsArray(runs)).toJson() << "Entry 4001 ";
        QTest::newRow("json lines") << AsLines(runs) << "Line 4001 ";
        // two rows a run, the quoted line breaks within them
        QTest::newRow("results csv") << csv << "Row 8002 ";
        // Run 4001 comes after the header and 4000 runs of two rows each: 1 + 8000 + 1 = 8002.
        // Counting lines instead of rows would give a larger number, because Stopped has a line
        // break in a name.
        QTest::newRow("results csv, UTF-16") << utf16(csv) << "Row 8002 ";
    }
    void streamedFilesReadWhole() {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        QFile written(dir.filePath("runs"));
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
        // Closing writes out what is still buffered, so the reader opened next sees the whole
        // file.
        written.close();
        RunsFileReader reader(written.fileName());
        QString error;
        QVERIFY(reader.Open(error));
        ImportedRuns read;
        int pieces = 0;
        // Open must have succeeded before Next is called. A piece may hold no run, so only those
        // with runs are counted, and their runs and warnings are joined in the order read.
        while (!reader.AtEnd()) {
            const ImportedRuns piece = reader.Next();
            pieces += piece.runs.isEmpty() ? 0 : 1;
            read.runs += piece.runs;
            read.warnings += piece.warnings;
        }
        // Guards the purpose of the test: if the file came back in a single piece, nothing at a
        // piece's border would have been checked.
        QVERIFY2(pieces > 1, qPrintable(QString::number(pieces)));
        QList<RunRecord> expected = ManyRuns(4000);
        // Index 4000 is the run without a date, which must be missing and leave the one warning
        // checked below.
        expected.removeAt(4000);
        QCOMPARE(read.runs.size(), expected.size());
        QCOMPARE(read.runs, expected);
        QCOMPARE(read.warnings.size(), 1);
        QVERIFY2(read.warnings[0].startsWith(warning), qPrintable(read.warnings[0]));
    }

    // A line, entry or quoted cell that never ends stops the reading with one message: the runs before it are read.
    void endlessTextStopsTheReading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("runs");
        // 17 << 20 bytes are 17 MB, just over the limit of 16 MB that the message names.
        const QByteArray endless = QByteArray(17 << 20, 'x') + '\n';
        QTest::newRow("json lines") << RunToLine(Desk()) + '\n' + endless + RunToLine(Stopped()) + '\n' << 1;
        const QByteArray csv = RunsToCsv({Desk()});
        // The open quote makes the line breaks part of the cell, so seventeen lines of 1 MB count
        // as one cell. The good rows after it are not read, as the limit is reached first.
        QTest::newRow("csv, a quote that does not close")
            << csv + "2,\"" + (QByteArray(1 << 20, 'x') + '\n').repeated(17) + csv << 1;
        QTest::newRow("json array, an endless entry")
            << "[" + RunToLine(Desk()) + ",\"" + QByteArray(17 << 20, 'x') + "\"]" << 1;
    }
    void endlessTextStopsTheReading() {
        QFETCH(QByteArray, file);
        QFETCH(int, runs);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.runs.size(), runs);
        QCOMPARE(imported.warnings, QStringList());
        QVERIFY2(
            imported.fault.contains("goes on for more than 16 MB, which no run does; the rest of the file was not"),
            qPrintable(imported.fault));
    }

    // Runs the rows of the _data function of the same name, which stands further up. The column is
    // called warning, but its text is compared with the start of the fault; the list of warnings
    // must stay empty.
    void unreadableFileGivesOneFault() {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        const ImportedRuns imported = RunsFromFile(file);
        QCOMPARE(imported.runs.size(), 0);
        QCOMPARE(imported.warnings, QStringList());
        QVERIFY2(imported.fault.startsWith(warning), qPrintable(imported.fault));
    }
};

QTEST_GUILESS_MAIN(HistoryFormatsTest)
#include "test_history_formats.moc"
