/*
 * Checks what a list of run records becomes for the user: a summary per test, JSON, a text table
 * and warnings. Series and AllCoreSeries build the records by hand from Test and Run, and each
 * slot gives them to Summarize, ResultsOutput, ResultsTable or WarningsText. The same figures are
 * looked for first in the summaries and then in the JSON and the table, so a changed number in a
 * series has to be followed through several slots.
 */
#include "cli/CliResults.h"
#include "core/history/RunRecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Tenths and seconds are passed separately and nothing here ties them together, so the caller
// keeps them in step: 1.23 seconds goes with 12 tenths.
TestResult Test(const char* key, Tenths tenths, double seconds, double rate, const char* unit) {
    return TestResult{QString::fromLatin1(key), tenths, seconds, rate, QString::fromLatin1(unit)};
}

// Every run gets the same date with a fixed offset of 3600 seconds, so the records do not depend
// on the zone of the machine that runs the tests.
RunRecord Run(QList<TestResult> tests, bool complete = true) {
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(2, 30), QTimeZone(3600));
    run.complete = complete;
    run.pcName = QStringLiteral("bench-host");
    run.tests = tests;
    return run;
}

// Three runs of memory and read; the second run also has integer, the third misses read (stopped).
QList<RunRecord> Series() {
    // Memory takes 0.12, 0.10 and 0.20 seconds, so its median is the first run, its minimum the
    // second and its maximum the third. Read has only 0.40 and 0.50, an even count, whose median
    // lies between them.
    return {Run({Test("memory", 1, 0.12, 85333.33, "MByte/sec"), Test("read", 4, 0.40, 250.0, "MByte/sec")}),
            Run({Test("integer", 12, 1.23, 32520.33, "KInOp/sec"), Test("memory", 1, 0.10, 102400.0, "MByte/sec"),
                 Test("read", 5, 0.50, 200.0, "MByte/sec")}),
            Run({Test("memory", 2, 0.20, 51200.0, "MByte/sec")}, false)};
}

// Three runs of Memory and Integer (all cores) whose copies scaled 1.9, 2.0 and 1.8 times one copy; the first
// and last were warned of, the first twice.
QList<RunRecord> AllCoreSeries() {
    // The checks tell the two warnings apart by how they begin, so the opening words must stay
    // different.
    const QString late = QStringLiteral("A copy started 9.0 ms after the first: the copies did not all run at once.");
    const QString held = QStringLiteral(
        "A copy held a processor for only 60 % of its time: other programs took "
        "processors away.");
    QList<RunRecord> runs;
    // The first run carries both sentences in one string, the second none and the third the first
    // sentence again: three warnings in all, two of them distinct.
    for (const auto& [ratio, warning] : {std::pair{1.9, late + ' ' + held}, {2.0, QString()}, {1.8, late}}) {
        TestResult all = Test("integer-all", 20, 2.0, 4e5, "KInOp/sec");
        // Only the all-core result gets scaling values. Memory keeps the defaults, which the
        // summary must report as no scaling at all.
        all.scaling.copies = 2;
        all.scaling.ratio = ratio;
        all.scaling.warning = warning;
        runs << Run({Test("memory", 1, 0.12, 85333.33, "MByte/sec"), all});
    }
    return runs;
}

}  // namespace

class CliResultsTest : public QObject {
    Q_OBJECT
private slots:
    void summaryCountsOnlyTheRunsThatFinishedATest() {
        const QList<TestSummary> summaries = Summarize(Series());
        QCOMPARE(summaries.size(), 3);
        QCOMPARE(summaries[0].key, QStringLiteral("integer"));  // run order, not first appearance
        // Integer is in the second run only, so it counts one run although the series has three.
        QCOMPARE(summaries[0].runs, 1);
        QCOMPARE(summaries[1].key, QStringLiteral("memory"));
        QCOMPARE(summaries[1].runs, 3);
        // Sorted, the times are 0.10, 0.12 and 0.20, and the middle one is the median. The stopped
        // third run counts here, as it did finish memory.
        QCOMPARE(summaries[1].seconds.median, 0.12);
        QCOMPARE(summaries[1].rate.median, 85333.33);
        QCOMPARE(summaries[1].rate.max, 102400.0);
        QCOMPARE(summaries[2].key, QStringLiteral("read"));
        QCOMPARE(summaries[2].runs, 2);
        // With two values the median is their mean, (0.40 + 0.50) / 2 = 0.45. QCOMPARE allows
        // doubles a tiny relative difference, so rounding in the sum does no harm.
        QCOMPARE(summaries[2].seconds.median, 0.45);
        QCOMPARE(summaries[2].unit, QStringLiteral("MByte/sec"));
    }

    void jsonHoldsTheRunsAsTheHistoryAndASummaryWhenRepeated() {
        const QList<RunRecord> runs = Series();
        QJsonParseError error;
        const QJsonObject repeated =
            QJsonDocument::fromJson(ResultsOutput(runs, true, FormatNamed("json")), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray array = repeated.value("runs").toArray();
        QCOMPARE(array.size(), 3);
        // Each run must equal what RunToJson gives for it, so this output and that function have
        // to change together.
        for (int i = 0; i < 3; ++i) QCOMPARE(array[i].toObject(), RunToJson(runs[i]));
        const QJsonObject summary = repeated.value("summary").toObject();
        QCOMPARE(summary.value("runs").toInt(), 3);
        // Index 1 is memory because the summary is in run order: integer, memory, read.
        const QJsonObject memory = summary.value("tests").toArray().at(1).toObject();
        QCOMPARE(memory.value("key").toString(), QStringLiteral("memory"));
        QCOMPARE(memory.value("runs").toInt(), 3);
        QCOMPARE(memory.value("seconds").toObject().value("median").toDouble(), 0.12);
        QCOMPARE(memory.value("seconds").toObject().value("min").toDouble(), 0.10);
        QCOMPARE(memory.value("seconds").toObject().value("max").toDouble(), 0.20);
        // The sample deviation of the three times is about 0.053, which is above 0.3 of both their
        // mean, 0.14, and their median, 0.12.
        QVERIFY(memory.value("seconds").toObject().value("relativeDeviation").toDouble() > 0.3);
        QCOMPARE(memory.value("rate").toObject().value("median").toDouble(), 85333.33);

        const QJsonObject single =
            QJsonDocument::fromJson(ResultsOutput(runs.mid(0, 1), false, FormatNamed("json"))).object();
        // QJsonObject returns its keys sorted, so the list is alphabetical. It is also complete:
        // "summary" must be absent for a single run, and any new top-level key has to be added
        // here.
        QCOMPARE(single.keys(), (QStringList{"program", "programVersion", "resultsFormat", "runs", "warnings"}));
        QCOMPARE(QJsonDocument::fromJson(ResultsOutput({}, true, FormatNamed("json")))
                     .object()
                     .value("runs")
                     .toArray()
                     .size(),
                 0);
    }

    void tableOfOneRunShowsTheTimeTrialBesideThePreciseSeconds() {
        // This picks the second run, the one with all three tests: a header, three tests and the
        // total make five lines.
        const QStringList lines = ResultsTable(Series().mid(1, 1), false).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].startsWith("Test"));
        // Runs of spaces are collapsed first, so column widths do not matter here;
        // summaryColumnsAlign checks those.
        QCOMPARE(lines[1].simplified(), QStringLiteral("Integer 1.2sec 1.230000 32520.33 KInOp/sec"));
        QCOMPARE(lines[3].simplified(), QStringLiteral("HDD Read 0.5sec 0.500000 200.00 MByte/sec"));
        // The tenths add up to 12 + 1 + 5 = 18, shown as 1.8sec, and the seconds to 1.23 + 0.10 +
        // 0.50 = 1.83.
        QCOMPARE(lines[4].simplified(), QStringLiteral("Total 1.8sec 1.830000"));
    }

    void tableOfASeriesShowsMedianMinMaxAndSpread() {
        const QStringList lines = ResultsTable(Series(), true).split('\n', Qt::SkipEmptyParts);
        // A header and three tests: unlike the table of one run, a series has no total line.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].simplified(), QStringLiteral("Test Runs Median s Min s Max s Spread Outliers Median rate"));
        // The spread is computed with SpreadOf, so this row follows its formula, while the 15.7 in
        // the next one is a fixed number that pins it.
        QCOMPARE(lines[2].simplified(), QStringLiteral("Memory 3 0.120000 0.100000 0.200000 %1 % 0 85333.33 MByte/sec")
                                            .arg(SpreadOf({0.12, 0.10, 0.20}).relativeDeviation * 100, 0, 'f', 1));
        // The sample deviation of 0.40 and 0.50 is about 0.0707, and divided by 0.45 that is 15.7
        // %. The median rate is (250 + 200) / 2 = 225.
        QCOMPARE(lines[3].simplified(),
                 QStringLiteral("HDD Read 2 0.450000 0.400000 0.500000 15.7 % 0 225.00 MByte/sec"));
        // both spread more than 5 %: a quiet machine is suggested
        QVERIFY(WarningsText(Series()).contains(
            QStringLiteral("warning: HDD Read varied by 15.7 % over 2 runs with 0 outlier(s)")));
        QCOMPARE(ResultsTable({}, true), QStringLiteral("No test finished.\n"));
    }

    // A repeated all-core test keeps how its copies scaled over the runs, and each of its runs' warnings once.
    void summaryOfAllCoreTestsKeepsScalingAndWarnings() {
        const QList<TestSummary> summaries = Summarize(AllCoreSeries());
        QCOMPARE(summaries.size(), 2);
        QVERIFY(!summaries[0].scaling);
        QCOMPARE(summaries[0].warnings, QStringList{});
        QVERIFY(summaries[1].scaling);
        QCOMPARE(summaries[1].scaling->median, 1.9);
        QCOMPARE(summaries[1].scaling->min, 1.8);
        QCOMPARE(summaries[1].scaling->max, 2.0);
        const QStringList warnings = summaries[1].warnings;
        // The first run's joined text has to come apart into its two sentences, or the third run's
        // single sentence would not be recognised as a repeat. The dot in "9.0" must not split it.
        QCOMPARE(warnings.size(), 2);
        QVERIFY(warnings[0].startsWith("A copy started 9.0 ms") && warnings[1].startsWith("A copy held"));

        const QJsonArray tests = QJsonDocument::fromJson(ResultsOutput(AllCoreSeries(), true, FormatNamed("json")))
                                     .object()
                                     .value("summary")
                                     .toObject()
                                     .value("tests")
                                     .toArray();
        // A test without scaling leaves the key out.
        QVERIFY(!tests[0].toObject().contains("scaling"));
        const QJsonObject scaling = tests[1].toObject().value("scaling").toObject();
        QCOMPARE(scaling.value("median").toDouble(), 1.9);
        QCOMPARE(scaling.value("min").toDouble(), 1.8);
        QCOMPARE(scaling.value("max").toDouble(), 2.0);
        QCOMPARE(tests[1].toObject().value("warnings").toArray(), QJsonArray::fromStringList(warnings));

        const QString table = ResultsTable(AllCoreSeries(), true);
        // The newline in front pins this to a line of its own, indented by two spaces.
        QVERIFY2(table.contains("\n  1.90 x one copy (median of the runs), lowest 1.80, highest 2.00\n"),
                 qPrintable(table));
        // A count of exactly 1 fails both when a warning is lost and when it is repeated for each
        // run.
        for (const QString& warning : warnings)
            QCOMPARE(table.count(QStringLiteral("  Warning: %1\n").arg(warning)), 1);
    }

    // Each row's columns stand under the header's, however long its test's title.
    void summaryColumnsAlign() {
        const QStringList lines = ResultsTable(AllCoreSeries(), true).split('\n', Qt::SkipEmptyParts);
        // The column just past the header's last letter. Rates are right-aligned, so each number
        // must end there, and the space before its unit is what the searches below find.
        const qsizetype rateEnd = lines[0].indexOf("Median rate") + QStringLiteral("Median rate").size();
        QVERIFY(lines[1].startsWith("Memory "));
        QCOMPARE(lines[1].indexOf(" MByte/sec"), rateEnd);
        // This title is much longer than "Memory", so a column too narrow for it would push the
        // rate to the right.
        QVERIFY(lines[2].startsWith("Integer (all cores) "));
        QCOMPARE(lines[2].indexOf(" KInOp/sec"), rateEnd);
    }
};

QTEST_GUILESS_MAIN(CliResultsTest)
#include "test_cli_results.moc"
