/*
 * Builds a web page that compares series of runs, test by test, with one reference series.
 * RunsPage groups plain runs into series and fills a ComparisonContent; ComparisonPage turns such
 * content into the header, verdict summary, machine facts, warnings, a section per test and the
 * table of runs. The helpers return pieces of HTML and share one convention: a series is known by
 * its index, which selects its name, its swatch, its cell in each test and its list of run
 * indices. Those lists must therefore keep the same order. Names and facts pass through Escaped
 * before they enter the markup.
 */
#include "core/formats/ComparisonPage.h"

#include "core/conditions/RunWarnings.h"
#include "core/formats/PageCharts.h"
#include "core/formats/PageFrame.h"
#include "core/formats/PageRunsTable.h"
#include "core/stats/Verdict.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Limits how many different wordings of one warning are written out per series; the rest are only
// counted.
constexpr int MostWarningTexts = 3;

// A fact of a run as the machines' table shows it; empty where unknown.
struct FactRow {
    // The label enters the table's HTML as it stands, unlike the facts, so it must not contain
    // markup characters.
    const char* label;
    std::function<QString(const RunRecord&)> fact;
};

// A count, or a size in its unit; unknown below 1.
QString Known(std::int64_t value, const char* unit = nullptr) {
    // The empty string returned here is what FactRowHtml later shows as "unknown", so a reading of
    // 0 never appears as a measured 0.
    if (value <= 0) return QString();
    return unit ? QStringLiteral("%1 %2").arg(value).arg(QLatin1String(unit)) : QString::number(value);
}

// Keeps the values in the order they first appear and leaves out empty ones: "a", "", "b", "a"
// gives "a, b".
QString Distinct(const QStringList& values) {
    QStringList kept;
    for (const QString& value : values)
        if (!value.isEmpty() && !kept.contains(value)) kept << value;
    return kept.join(QStringLiteral(", "));
}

const QList<FactRow>& FactRows() {
    // Built once, on the first call. The order here is the order of the rows on the page.
    static const QList<FactRow> rows{
        {"Host", [](const RunRecord& r) { return r.host; }},
        {"PC name", [](const RunRecord& r) { return r.pcName; }},
        {"Processor", [](const RunRecord& r) { return r.machine.processor; }},
        {"Clock", [](const RunRecord& r) { return Known(std::llround(r.machine.clockMHz), "MHz"); }},
        {"Processors", [](const RunRecord& r) { return Known(r.machine.processorCount); }},
        {"Memory", [](const RunRecord& r) { return Known(r.machine.memoryTotalMB, "MB"); }},
        {"System", [](const RunRecord& r) { return r.machine.os; }},
        {"Display",
         [](const RunRecord& r) {
             // Without a screen width the size and depth would be meaningless, so only the
             // display's name is shown. With a size but no name, trimmed() removes the space that
             // the empty name leaves in front.
             if (r.machine.screenWidth <= 0) return r.machine.display;
             return QStringLiteral("%1 %2 × %3, %4 bit")
                 .arg(r.machine.display)
                 .arg(r.machine.screenWidth)
                 .arg(r.machine.screenHeight)
                 .arg(r.machine.colorDepth)
                 .trimmed();
         }},
        {"File system", [](const RunRecord& r) { return r.machine.fileSystem; }},
        {"Program version", [](const RunRecord& r) { return r.programVersion; }},
        {"Kernel", [](const RunRecord& r) { return r.conditions.kernel; }},
        {"Virtual machine", [](const RunRecord& r) { return r.conditions.virtualMachine; }},
        {"Governor", [](const RunRecord& r) { return Distinct(r.conditions.governors); }},
        {"Frequency driver", [](const RunRecord& r) { return r.conditions.frequencyDriver; }},
        {"Boost", [](const RunRecord& r) { return r.conditions.boost; }},
        {"Power", [](const RunRecord& r) { return r.conditions.power; }},
        {"Work location",
         [](const RunRecord& r) {
             // Either part may be empty; trimmed() removes the separating space, so that two empty
             // parts give an empty fact and count as unknown.
             return QStringLiteral("%1 %2").arg(r.conditions.fileSystem, r.conditions.mountOptions).trimmed();
         }},
    };
    return rows;
}

QList<RunRecord> RunsOf(const ComparisonContent& content, int series) {
    QList<RunRecord> runs;
    // A series holds indices into content.runs, not runs, so they stay valid only while that list
    // keeps its order.
    for (int index : content.series[series].runs) runs << content.runs[index];
    return runs;
}

// A fact's row: its value per series, unknown where empty; marked where the series differ. None where all are unknown.
QString FactRowHtml(const QString& label, const QStringList& values) {
    // This also covers an empty list of values, for which front() below would not be allowed.
    if (values.join(QString()).isEmpty()) return QString();
    // The row differs unless every value equals the first. An unknown value beside a known one
    // counts as a difference too.
    const bool differs = values.count(values.front()) != values.size();
    QString html = differs ? QStringLiteral(
                                 "<tr class=\"differs\"><th scope=\"row\">%1<span class=\"flag\">differs</span>"
                                 "</th>")
                                 .arg(label)
                           : QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(label);
    for (const QString& value : values)
        html += QStringLiteral("<td>%1</td>").arg(value.isEmpty() ? QStringLiteral("unknown") : Escaped(value));
    return html + QStringLiteral("</tr>");
}

// Per series, how many of its runs carry warnings and notes.
QStringList WarningCounts(const ComparisonContent& content) {
    QStringList counts;
    for (int i = 0; i < content.series.size(); ++i) {
        const QList<RunRecord> runs = RunsOf(content, i);
        // Counts runs, not warnings: a run with three warnings adds one, and a run with both a
        // warning and a note adds one to each figure.
        const auto counted = [&runs](RunWarning::Level level) {
            return std::count_if(runs.begin(), runs.end(), [level](const RunRecord& run) {
                const QList<RunWarning> warnings = WarningsOf(run);
                return std::any_of(warnings.begin(), warnings.end(),
                                   [level](const RunWarning& warning) { return warning.level == level; });
            });
        };
        counts << QStringLiteral("warnings in %1, notes in %2 of %3 runs")
                      .arg(QString::number(counted(RunWarning::Level::Warning)),
                           QString::number(counted(RunWarning::Level::Information)), QString::number(runs.size()));
    }
    return counts;
}

// The machines side by side: a column per series, a row per fact, the rows whose facts differ marked.
QString Machines(const ComparisonContent& content) {
    QString html = QStringLiteral(
        "<section id=\"machines\"><h2>Machines</h2><div class=\"scroll\"><table>"
        "<thead><tr><th scope=\"col\">Fact</th>");
    for (int i = 0; i < content.series.size(); ++i)
        html += QStringLiteral("<th scope=\"col\">%1 %2%3</th>")
                    .arg(Swatch(i), Escaped(content.names.value(i)),
                         i == content.reference ? QStringLiteral(" (reference)") : QString());
    html += QStringLiteral("</tr></thead><tbody><tr><th scope=\"row\">Runs</th>");
    for (const RunSeries& series : content.series)
        html += QStringLiteral("<td class=\"n\">%1</td>").arg(series.runs.size());
    html += QStringLiteral("</tr>");
    for (const FactRow& row : FactRows()) {
        QStringList values;
        for (int i = 0; i < content.series.size(); ++i) {
            // The runs of one series may disagree on a fact, for example after a kernel update.
            // Distinct then puts all their values into the one cell, and the row is marked if
            // another series' cell reads differently.
            QStringList facts;
            for (const RunRecord& run : RunsOf(content, i)) facts << row.fact(run);
            values << Distinct(facts);
        }
        html += FactRowHtml(QLatin1String(row.label), values);
    }
    // The counts go through the same row function as the facts. Their text includes the number of
    // runs, so series of 3 and 4 runs are marked as differing even when their warning counts
    // agree.
    html += FactRowHtml(QStringLiteral("Warnings"), WarningCounts(content));
    return html + QStringLiteral("</tbody></table></div></section>\n");
}

// Each series' warnings in words: per rule, how many of its runs it concerns and what it says of them.
QString Warnings(const ComparisonContent& content) {
    QString html = QStringLiteral("<section id=\"warnings\"><h2>Warnings</h2>");
    for (int i = 0; i < content.series.size(); ++i) {
        const QList<RunRecord> runs = RunsOf(content, i);
        // A QMap is ordered by its keys, so this list keeps the order in which the rules first
        // appeared; it sets the order of the list items.
        QStringList keys;
        QMap<QString, int> counts;
        QMap<QString, QStringList> texts;
        for (const RunRecord& run : runs)
            for (const RunWarning& warning : WarningsOf(run)) {
                if (!keys.contains(warning.key)) keys << warning.key;
                // This goes up once per warning but is shown as a number of runs, which relies on
                // WarningsOf giving a key at most once per run.
                ++counts[warning.key];
                const QString line = WarningLines({warning}, false);
                // Runs often say the same thing, so each wording is kept once, while the count
                // above still covers every run.
                if (!texts[warning.key].contains(line)) texts[warning.key] << line;
            }
        html += QStringLiteral("<h3>%1 %2</h3>").arg(Swatch(i), Escaped(content.names.value(i)));
        if (keys.isEmpty()) {
            html += QStringLiteral("<p>No warnings in its %1 run(s).</p>").arg(runs.size());
            continue;
        }
        html += QStringLiteral("<ul>");
        for (const QString& key : keys) {
            const QStringList& said = texts[key];
            QString text = said.mid(0, MostWarningTexts).join(QStringLiteral("; "));
            // With five different wordings, three are written out and "and 2 more alike" follows.
            if (said.size() > MostWarningTexts)
                text += QStringLiteral("; and %1 more alike").arg(said.size() - MostWarningTexts);
            html += QStringLiteral("<li>%1 of %2 runs: %3</li>")
                        .arg(QString::number(counts[key]), QString::number(runs.size()), Escaped(text));
        }
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</section>\n");
}

QString VerdictClass(const SeriesTest& test, int series) {
    // A class attribute separates its names at spaces, so a verdict of two words is joined by a
    // hyphen to stay one class name. The style sheet has to use the hyphenated form.
    return VerdictWord(VerdictOf(test.cells[series], test.referenceRan, CompareBy::RelativeRate))
        .replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The verdicts as the Results window words them under its chart, in English whatever the program's language.
QString Verdicts(const ComparisonContent& content, const SeriesTest& test) {
    const int reference = content.reference;
    const SeriesCell& referenceCell = test.cells[reference];
    const QString referenceName = content.names.value(reference);
    // Without a reference result there is nothing to compare with, so a single line about the
    // reference replaces the lines of all the other series.
    if (!test.referenceRan)
        return QStringLiteral("<li>%1 %2</li>")
            .arg(Swatch(reference), Escaped(VerdictText(referenceCell, {referenceName, {}, 0, true, false},
                                                        CompareBy::RelativeRate, test.unit)));
    QString html;
    for (int i = 0; i < test.cells.size(); ++i) {
        if (i == reference) continue;
        // The reference is always the second party, so each sentence reads from the other series'
        // side.
        const VerdictParties parties{content.names.value(i), referenceName, referenceCell.revision, true, false};
        html += QStringLiteral("<li class=\"verdict %1\">%2 %3</li>")
                    .arg(VerdictClass(test, i), Swatch(i),
                         Escaped(VerdictText(test.cells[i], parties, CompareBy::RelativeRate, test.unit)));
        // A cell with a scaling ratio gets a second line, judged by the same rule but on its
        // scaling cell and in the unit "×" instead of the test's.
        if (test.cells[i].scalingRatio)
            html += QStringLiteral("<li class=\"verdict scaling\">%1 scaling: %2</li>")
                        .arg(Swatch(i), Escaped(VerdictText(test.cells[i].ScalingCell(), parties,
                                                            CompareBy::RelativeRate, QStringLiteral("×"))));
    }
    return html;
}

// Each series' figures of the test in its unit: the numbers the box plot draws.
QString Figures(const ComparisonContent& content, const SeriesTest& test, const QList<BoxFigure>& boxes) {
    QString html = QStringLiteral(
                       "<div class=\"scroll\"><table class=\"numbers\"><thead><tr><th scope=\"col\">Series</th>"
                       "<th scope=\"col\">n</th><th scope=\"col\">Median (%1)</th><th scope=\"col\">Quartiles</th>"
                       "<th scope=\"col\">Range</th><th scope=\"col\">Of reference</th><th scope=\"col\">Noise</th>"
                       "</tr></thead><tbody>")
                       .arg(Escaped(test.unit));
    // The boxes must be in series order, because the same index also selects the name and the
    // cell.
    for (int i = 0; i < boxes.size(); ++i) {
        const BoxFigure& f = boxes[i];
        html += QStringLiteral("<tr><th scope=\"row\">%1 %2</th>").arg(Swatch(i), Escaped(content.names.value(i)));
        QStringList leftOut;
        // Runs left out of the figures are shown beside n rather than dropped silently: five used
        // runs and one busy run read "5 (+1 busy)".
        if (test.cells[i].tooShort > 0) leftOut << QStringLiteral("+%1 too short to time").arg(test.cells[i].tooShort);
        if (test.cells[i].busy > 0) leftOut << QStringLiteral("+%1 busy").arg(test.cells[i].busy);
        html += QStringLiteral("<td class=\"n\">%1%2</td>")
                    .arg(QString::number(f.runs),
                         leftOut.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(leftOut.join(", ")));
        if (f.runs == 0) {
            // The series and n cells are already written, so the message spans the remaining five
            // of the seven columns. A column added to the head has to be added here too.
            html += QStringLiteral("<td colspan=\"5\">did not run this test</td></tr>");
            continue;
        }
        const auto number = [](double value) { return QString::number(value, 'f', 1); };
        html +=
            QStringLiteral("<td class=\"n\">%1</td><td class=\"n\">%2–%3</td><td class=\"n\">%4–%5</td>")
                .arg(number(f.median), number(f.lowerQuartile), number(f.upperQuartile), number(f.min), number(f.max));
        // A reference median of 0 leaves the cell empty and avoids a division by zero. Otherwise a
        // median of 110 against 100 shows as "110.0 %".
        html += test.referenceMedian > 0
                    ? QStringLiteral("<td class=\"n\">%1 %</td>").arg(number(f.median / test.referenceMedian * 100))
                    : QStringLiteral("<td></td>");
        // The variation is a fraction, so 0.034 is shown as "3.4 %".
        html += QStringLiteral("<td class=\"n\">%1 %</td></tr>").arg(number(test.cells[i].variation * 100));
    }
    return html + QStringLiteral("</tbody></table></div>");
}

QString TestSection(const ComparisonContent& content, const SeriesTest& test) {
    QList<BoxFigure> figures;
    QList<PageBox> boxes;
    QStringList described;
    for (int i = 0; i < test.cells.size(); ++i) {
        // One BoxFigure per series feeds the chart, its tooltip and the table of figures, so the
        // three cannot show different numbers. The rates are selected by content.rules, the same
        // rules that the page's header puts into words.
        const BoxFigure f = BoxOf(VerdictRates(content.runs, content.series[i], test.key, content.rules));
        const QString name = content.names.value(i);
        figures << f;
        const QString tip =
            f.runs == 0 ? QStringLiteral("%1: did not run").arg(name)
                        : QStringLiteral("%1: median %2, quartiles %3 to %4, range %5 to %6 %7, n = %8")
                              .arg(name, QString::number(f.median, 'f', 1), QString::number(f.lowerQuartile, 'f', 1),
                                   QString::number(f.upperQuartile, 'f', 1), QString::number(f.min, 'f', 1),
                                   QString::number(f.max, 'f', 1), test.unit, QString::number(f.runs));
        boxes << PageBox{QStringLiteral("%1 (%2)").arg(name, QString::number(f.runs)), SeriesClass(i), f, tip};
        // The tooltips are collected as well, so that the chart's description gives every series'
        // figures in words to readers who cannot see the drawing.
        described << tip;
    }
    const QString title = QStringLiteral("%1 rate in %2 per series").arg(test.name, test.unit);
    const QString description =
        QStringLiteral(
            "Box plots (box: quartiles, whiskers: minimum to maximum, thick line: median; dashed line: "
            "the reference's median). ") +
        described.join(QStringLiteral("; ")) + QLatin1Char('.');
    // All parts are passed to a single arg() call, which replaces the markers in one pass. Chained
    // calls would look for markers again in the inserted HTML, which contains percent signs of its
    // own.
    return QStringLiteral(
               "<section class=\"test\" id=\"test-%1\"><h3>%2 <span class=\"muted\">(%3)</span></h3>"
               "<figure>%4</figure><div><ul class=\"verdicts\">%5</ul>%6</div></section>\n")
        .arg(
            test.key, Escaped(test.name), Escaped(test.unit),
            BoxPlotSvg(QStringLiteral("chart-") + test.key, title, description, boxes, test.referenceMedian, test.unit),
            Verdicts(content, test), Figures(content, test, figures));
}

// A glance at the verdicts: a row per test, a column per series compared with the reference.
QString Summary(const ComparisonContent& content) {
    // With fewer than two series every column would be left out, so a sentence takes the table's
    // place.
    if (content.series.size() < 2)
        return QStringLiteral(
            "<section id=\"summary\"><h2>Verdicts</h2><p>One series only: its figures follow, "
            "with nothing to compare them with.</p></section>\n");
    QString html = QStringLiteral(
        "<section id=\"summary\"><h2>Verdicts</h2><div class=\"scroll\"><table><thead><tr>"
        "<th scope=\"col\">Test</th>");
    // The reference gets no column. The rows below skip it in the same way, which keeps each
    // verdict under its own series' name.
    for (int i = 0; i < content.series.size(); ++i)
        if (i != content.reference)
            html += QStringLiteral("<th scope=\"col\">%1 %2</th>").arg(Swatch(i), Escaped(content.names.value(i)));
    html += QStringLiteral("</tr></thead><tbody>");
    for (const SeriesTest& test : content.tests) {
        html += QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(Escaped(test.name));
        for (int i = 0; i < test.cells.size(); ++i)
            if (i != content.reference)
                html += QStringLiteral("<td class=\"%1\">%2</td>")
                            .arg(VerdictClass(test, i),
                                 VerdictWord(VerdictOf(test.cells[i], test.referenceRan, CompareBy::RelativeRate)));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></div></section>\n");
}

}  // namespace

// Expects content whose tests are already compared: it formats the verdict cells and does not
// compute them. If there are tests, content.reference must be a valid index into their cells.
QByteArray ComparisonPage(const ComparisonContent& content) {
    const QString title = QStringLiteral("Comparison: %1").arg(content.subject);
    QString body = QStringLiteral("<header><h1>%1</h1><p class=\"meta\">%2 Reference: %3. %4</p></header>\n")
                       .arg(Escaped(title), WrittenLine(content.written),
                            Escaped(content.names.value(content.reference)), Escaped(RulesText(content.rules, false)));
    body += Summary(content) + Machines(content) + Warnings(content);
    body += QStringLiteral("<section id=\"tests\"><h2>Tests</h2>");
    for (const SeriesTest& test : content.tests) body += TestSection(content, test);
    // Turns the series' lists of run indices around, into one name per run for the runs table. A
    // run that belongs to no series keeps an empty name; every index must lie within content.runs.
    QStringList seriesOfRun(content.runs.size());
    for (int i = 0; i < content.series.size(); ++i)
        for (int index : content.series[i].runs) seriesOfRun[index] = content.names.value(i);
    body += QStringLiteral("</section>\n") + RunsTableSection(content.runs, seriesOfRun, content.tests);
    return WebPage(title, body, content.runs);
}

QByteArray RunsPage(const QList<RunRecord>& runs, const QJsonObject&) {
    ComparisonContent content;
    content.runs = runs;
    content.series = GroupIntoSeries(runs);
    content.names = SeriesNames(content.series);
    // Series 0 serves as the reference here and in the subject below. content.reference is not
    // assigned in this function, so its initial value has to agree with that 0.
    content.tests = CompareSeries(runs, content.series, 0, CompareBy::RelativeRate, content.rules);
    // Names A, B and C give "B, C against A"; a single series gives just its name, and an empty
    // list of runs gives "no runs".
    QStringList others = content.names.mid(1);
    content.subject =
        others.isEmpty()
            ? content.names.value(0, QStringLiteral("no runs"))
            : QStringLiteral("%1 against %2").arg(others.join(QStringLiteral(", ")), content.names.value(0));
    content.written = QDateTime::currentDateTime();
    return ComparisonPage(content);
}
