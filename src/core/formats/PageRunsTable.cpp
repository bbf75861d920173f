/*
 * Writes the table of runs as one HTML section: a row per run in the order given, with fixed
 * columns first and then one column per test. Headings and rows go through the same list of tests,
 * which keeps them aligned.
 */
#include "core/formats/PageRunsTable.h"

#include "core/formats/PageFrame.h"
#include "core/history/RunTags.h"

QString RunsTableSection(const QList<RunRecord>& runs, const QStringList& seriesOfRun, const QList<SeriesTest>& tests) {
    QString html = QStringLiteral(
        "<section id=\"runs\"><h2>Runs</h2><div class=\"scroll\"><table class=\"sortable\"><thead><tr>"
        "<th scope=\"col\">Date</th><th scope=\"col\">Series</th><th scope=\"col\">Host</th>"
        "<th scope=\"col\">PC name</th><th scope=\"col\">Tags</th><th scope=\"col\">Complete</th>");
    for (const SeriesTest& test : tests)
        html += QStringLiteral("<th scope=\"col\">%1 (%2)</th>").arg(Escaped(test.name), Escaped(test.unit));
    html += QStringLiteral("</tr></thead><tbody>");
    for (int i = 0; i < runs.size(); ++i) {
        const RunRecord& run = runs[i];
        // The list runs parallel to the runs; value() gives an empty string past its end, which
        // reads as left out, like an empty entry.
        const QString series = seriesOfRun.value(i);
        // Dates sort by their milliseconds, not by their text.
        html += QStringLiteral("<tr><td data-v=\"%1\">%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td>")
                    .arg(QString::number(run.date.toMSecsSinceEpoch()), run.date.toString(Qt::ISODate),
                         Escaped(series.isEmpty() ? QStringLiteral("left out (stopped)") : series), Escaped(run.host),
                         Escaped(run.pcName), Escaped(TagsText(run.tags)),
                         run.complete ? QStringLiteral("yes") : QStringLiteral("stopped"));
        for (const SeriesTest& test : tests) {
            const TestResult* result = run.Test(test.key);
            // A test without a result still takes a cell, since sorting finds cells by column
            // index.
            html += result ? NumberCell(result->rate, 1) : QStringLiteral("<td></td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></div></section>\n");
}
