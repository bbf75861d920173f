/*
 * Turns finished runs into what the command line prints: a text table or a format's file for the
 * results, and separate warning text. ResultsOutput chooses between the two; the file formats
 * receive the runs together with an extra JSON object built here. Summarize is the shared base for
 * repeated series: the summary table, the JSON summary and the spread warnings each call it afresh
 * on the same runs, so they agree without sharing state. The helpers only read the runs and return
 * new text or JSON.
 */
#include "cli/CliResults.h"

#include "core/SecondsText.h"
#include "core/TestCatalog.h"
#include "core/conditions/RunWarnings.h"
#include "core/cpu/CopiesWarning.h"
#include "core/memdisk/DiskFigure.h"
#include "core/stats/Outliers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

// The table is for reading: its numbers follow the locale, as its time trials do (SecondsText).
QString Number(double value, int decimals) {
    // The group separator is switched off on a local copy, so 1234.5 with two decimals gives
    // "1234.50", or "1234,50" where the locale uses a decimal comma.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// A fraction, not a percentage, and compared strictly: a deviation of exactly 0.05 without
// outliers still counts as steady, while 0.02 with one outlier does not.
constexpr double UnsteadySpread = 0.05;

// Repeated times that spread more than 5 % or hold outliers: a busy machine, not a figure to compare.
bool Unsteady(const TestSummary& test) { return test.seconds.relativeDeviation > UnsteadySpread || test.outliers > 0; }

// A key the catalog does not know is shown as it stands, so its row still appears.
QString Title(const QString& key) {
    const TestEntry* test = FindTest(key);
    return test ? QString::fromLatin1(test->name) : key;
}

// Only the number is padded to 14, so it ends under the right-justified heading and the unit
// follows outside the column.
QString RateText(double rate, const QString& unit) {
    return Number(rate, 2).rightJustified(14) + QLatin1Char(' ') + unit;
}

// The Test column: the main window's titles, or the longest title of the keys when longer (the all-core tests').
qsizetype TitleWidth(const QStringList& keys) {
    // 12 is the least width. Padding never shortens a text, so a title longer than the column
    // would push its row out of line; hence the widest title is found before the header is
    // written.
    qsizetype width = 12;
    for (const QString& key : keys) width = std::max(width, Title(key).size());
    return width;
}

// Every line ends with its own newline and an empty list gives an empty text, so callers append
// the result without checking.
QString CopiesWarningLines(const QStringList& warnings) {
    QString text;
    for (const QString& warning : warnings) text += QStringLiteral("  Warning: %1\n").arg(warning);
    return text;
}

// The copies, the machine's processors and how the copies scaled against one copy alone.
QString ScalingLines(const TestResult& test) {
    const CopyScaling& scaling = test.scaling;
    QString text = QStringLiteral("  %1 %2 (%3 physical cores, %4 logical processors): %5 x one copy, %6 % per copy\n")
                       .arg(scaling.copies)
                       .arg(scaling.copies == 1 ? QStringLiteral("copy") : QStringLiteral("copies"))
                       .arg(scaling.physicalCores)
                       .arg(scaling.logicalProcessors)
                       .arg(Number(scaling.ratio, 2), Number(scaling.Efficiency() * 100, 1));
    // The range is printed from two rounds on; a single round has only the ratio already shown.
    if (scaling.rounds > 1)
        text += QStringLiteral("  ratio %1 to %2 over %3 rounds\n")
                    .arg(Number(scaling.ratioLow, 2), Number(scaling.ratioHigh, 2))
                    .arg(scaling.rounds);
    return text + CopiesWarningLines(WarningsIn(scaling.warning));
}

QString SingleRunTable(const RunRecord& run) {
    QStringList keys;
    for (const TestResult& test : run.tests) keys << test.key;
    const qsizetype width = TitleWidth(keys);
    QString text =
        QStringLiteral("%1 %2 %3 %4\n")
            .arg(QStringLiteral("Test").leftJustified(width), QStringLiteral("Time trial").rightJustified(10),
                 QStringLiteral("Seconds").rightJustified(12), QStringLiteral("Rate").rightJustified(14));
    for (const TestResult& test : run.tests) {
        text += QStringLiteral("%1 %2 %3 %4\n")
                    .arg(Title(test.key).leftJustified(width), SecondsText(test.tenths).rightJustified(10),
                         Number(test.seconds, 6).rightJustified(12),
                         RateText(test.rate, test.unit) +
                             (test.compressed ? QStringLiteral("  ") + NotADiskFigure() : QString()));
        // Zero copies marks a result without scaling figures, which gets no extra lines.
        if (test.scaling.copies > 0) text += ScalingLines(test);
    }
    // The totals come from the run itself, not from adding up the rounded figures printed above.
    return text + QStringLiteral("%1 %2 %3\n")
                      .arg(QStringLiteral("Total").leftJustified(width),
                           SecondsText(run.TotalTenths()).rightJustified(10),
                           Number(run.TotalSeconds(), 6).rightJustified(12));
}

// Each run in turn: the main window's tests and the all-core tests come as runs of their own.
QString SingleRunTables(const QList<RunRecord>& runs) {
    QString text;
    // The blank line goes between tables only: the text is empty just before the first one, since
    // every table has at least its header and total.
    for (const RunRecord& run : runs) text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + SingleRunTable(run);
    return text;
}

// The copies' ratio to one copy over the runs, and the runs' warnings.
QString SummaryScalingLines(const TestSummary& test) {
    // The caller must have checked that the scaling is set; it is dereferenced here without a
    // test.
    const Spread& scaling = *test.scaling;
    return QStringLiteral("  %1 x one copy (median of the runs), lowest %2, highest %3\n")
               .arg(Number(scaling.median, 2), Number(scaling.min, 2), Number(scaling.max, 2)) +
           CopiesWarningLines(test.warnings);
}

QString SummaryTable(const QList<RunRecord>& runs) {
    const QList<TestSummary> summaries = Summarize(runs);
    QStringList keys;
    for (const TestSummary& test : summaries) keys << test.key;
    const qsizetype width = TitleWidth(keys);
    QString text =
        QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
            .arg(QStringLiteral("Test").leftJustified(width), QStringLiteral("Runs").rightJustified(4),
                 QStringLiteral("Median s").rightJustified(12), QStringLiteral("Min s").rightJustified(12),
                 QStringLiteral("Max s").rightJustified(12), QStringLiteral("Spread").rightJustified(8),
                 QStringLiteral("Outliers").rightJustified(8), QStringLiteral("Median rate").rightJustified(14));
    for (const TestSummary& test : summaries) {
        // All eight texts go in through one arg call, so a percent sign inside a title or the
        // spread is not taken for a placeholder, as it could be with chained calls. A deviation of
        // 0.034 prints as "3.4 %".
        text += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                    .arg(Title(test.key).leftJustified(width), QString::number(test.runs).rightJustified(4),
                         Number(test.seconds.median, 6).rightJustified(12),
                         Number(test.seconds.min, 6).rightJustified(12), Number(test.seconds.max, 6).rightJustified(12),
                         (Number(test.seconds.relativeDeviation * 100, 1) + QStringLiteral(" %")).rightJustified(8),
                         QString::number(test.outliers).rightJustified(8),
                         RateText(test.rate.median, test.unit) +
                             (test.compressed ? QStringLiteral("  ") + NotADiskFigure() : QString()));
        if (test.scaling) text += SummaryScalingLines(test);
    }
    return text;
}

// The values stay raw numbers, independent of the locale: a deviation of 0.034 is written as
// 0.034, where the table shows 3.4 %.
QJsonObject SpreadJson(const Spread& spread) {
    return QJsonObject{{"median", spread.median},
                       {"min", spread.min},
                       {"max", spread.max},
                       {"relativeDeviation", spread.relativeDeviation}};
}

QJsonObject SummaryJson(const QList<RunRecord>& runs) {
    QJsonArray tests;
    for (const TestSummary& test : Summarize(runs)) {
        QJsonObject entry{{"key", test.key},
                          {"unit", test.unit},
                          {"runs", test.runs},
                          {"seconds", SpreadJson(test.seconds)},
                          {"rate", SpreadJson(test.rate)},
                          {"outliers", test.outliers},
                          {"unsteady", Unsteady(test)}};
        // Without scaling both names are left out rather than written as null or empty, so a
        // reader has to test for them.
        if (test.scaling) {
            entry.insert(QLatin1String("scaling"), SpreadJson(*test.scaling));
            entry.insert(QLatin1String("warnings"), QJsonArray::fromStringList(test.warnings));
        }
        tests.append(entry);
    }
    // This count covers all runs given, while a test's own "runs" counts those that finished it:
    // with three runs and one missing the test, 3 here and 2 there.
    return QJsonObject{{"runs", static_cast<int>(runs.size())}, {"tests", tests}};
}

// Tests whose repeated times spread more than 5 % or hold outliers.
QString SummaryWarnings(const QList<RunRecord>& runs) {
    QStringList lines;
    for (const TestSummary& test : Summarize(runs)) {
        if (!Unsteady(test)) continue;
        lines << QStringLiteral(
                     "warning: %1 varied by %2 % over %3 runs with %4 outlier(s): run it again on a quiet machine")
                     .arg(Title(test.key), Number(test.seconds.relativeDeviation * 100, 1))
                     .arg(test.runs)
                     .arg(test.outliers);
    }
    return lines.join(QLatin1Char('\n'));
}

QJsonArray WarningsJson(const QList<RunRecord>& runs) {
    QJsonArray warnings;
    // The warnings of all runs form one flat list; the run number, counted by position, ties each
    // to its run.
    for (qsizetype i = 0; i < runs.size(); ++i)
        for (const RunWarning& warning : WarningsOf(runs[i]))
            warnings.append(
                QJsonObject{{"run", static_cast<int>(i + 1)},
                            {"key", warning.key},
                            {"level", warning.level == RunWarning::Level::Warning ? "warning" : "information"},
                            {"text", warning.text}});
    return warnings;
}

}  // namespace

QList<TestSummary> Summarize(const QList<RunRecord>& runs) {
    QList<TestSummary> summaries;
    // Going through the catalog first fixes the order of the summaries whatever order the runs
    // hold, and leaves out results whose key is not in it.
    for (const TestEntry& work : TestCatalog) {
        TestSummary summary;
        summary.key = QString::fromLatin1(work.key);
        // Seconds and rates grow together, one value for each run that finished the test; ratios
        // take only results with copies and may stay empty.
        std::vector<double> seconds;
        std::vector<double> rates;
        std::vector<double> ratios;
        for (const RunRecord& run : runs) {
            const TestResult* test = run.Test(summary.key);
            if (test == nullptr) continue;
            summary.unit = test->unit;
            seconds.push_back(test->seconds);
            rates.push_back(test->rate);
            summary.compressed = summary.compressed || test->compressed;
            if (test->scaling.copies > 0) ratios.push_back(test->scaling.ratio);
            summary.warnings << WarningsIn(test->scaling.warning);
        }
        // A test that no run finished gets no summary, which also means the spreads below are
        // taken over at least one value.
        if (seconds.empty()) continue;
        summary.runs = static_cast<int>(seconds.size());
        summary.seconds = SpreadOf(seconds);
        // The rate has a spread of its own; its median is not worked out from the median seconds.
        summary.rate = SpreadOf(rates);
        summary.outliers = OutlierCount(seconds);
        // Left unset without ratios. The table and the JSON both look at this before showing the
        // scaling or the collected warnings.
        if (!ratios.empty()) summary.scaling = SpreadOf(ratios);
        // The first occurrence of each text is kept, so the order of arrival survives.
        summary.warnings.removeDuplicates();
        summaries.append(summary);
    }
    return summaries;
}

QString ResultsTable(const QList<RunRecord>& runs, bool repeated) {
    // Checked first, since otherwise an empty list would give a bare header or no text at all.
    if (runs.isEmpty()) return QCoreApplication::translate("Cli", "No test finished.\n");
    // The caller's flag decides, not the number of runs: a repeated series with one finished run
    // still gets the summary table.
    return repeated ? SummaryTable(runs) : SingleRunTables(runs);
}

QByteArray ResultsOutput(const QList<RunRecord>& runs, bool repeated, const ResultFormat* format) {
    if (!format) return ResultsTable(runs, repeated).toUtf8();
    // Present for every format and every run count, as an empty array when nothing was warned
    // about; the summary joins it only for a repeated series.
    QJsonObject more{{"warnings", WarningsJson(runs)}};
    if (repeated) more.insert(QStringLiteral("summary"), SummaryJson(runs));
    return format->write(runs, more);
}

QString WarningsText(const QList<RunRecord>& runs) {
    QStringList blocks;
    // Here the number of runs counts, not a flag: one run has no other times to vary against.
    if (runs.size() > 1) {
        const QString unsteady = SummaryWarnings(runs);
        if (!unsteady.isEmpty()) blocks << unsteady;
    }
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QString lines = WarningLines(WarningsOf(runs[i]), false);
        if (lines.isEmpty()) continue;
        // The heading uses the run's position, so runs without warnings leave gaps: if only the
        // third of three has any, it reads "Run 3:", the same number as in the JSON.
        blocks << (runs.size() > 1 ? QStringLiteral("Run %1:\n").arg(i + 1) + lines : lines);
    }
    return blocks.join(QLatin1Char('\n'));
}
