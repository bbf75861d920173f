/*
 * Builds a web page that compares machines by their median rates, test by test, against one
 * reference machine. FleetPage first groups the runs into one series per machine, then finds the
 * reference and has CompareSeries judge the series; the table, the charts and the list of runs are
 * rendered from those results. What ties the steps together is the machine's index: the lists in
 * Fleet, the reference and the cells of each SeriesTest all use it, so the order fixed by the
 * grouping must not change afterwards.
 */
#include "core/formats/FleetPage.h"

#include "core/formats/PageCharts.h"
#include "core/formats/PageFrame.h"
#include "core/formats/PageRunsTable.h"
#include "core/history/MachineList.h"
#include "core/history/RunSeries.h"
#include "core/history/RunTags.h"
#include "core/stats/SeriesComparison.h"
#include "core/stats/Verdict.h"

#include <QHash>

#include <algorithm>

namespace {

// Characters of a machine id that go into a displayed name; an id shorter than this is used whole.
constexpr int ShortId = 8;

// The machines in the order the runs first name them, each as a series of all its runs.
struct Fleet {
    // The four lists run in parallel: index i is the same machine in each, so an entry added to or
    // moved in one must be added or moved in the others.
    QList<MachineSummary> machines;
    QList<RunSeries> series;
    QStringList names;
    QList<QStringList> tags;  // the distinct labels of each machine's runs
};

// Goes through the runs once, opening an entry when a machine id first turns up and adding later
// runs of that id to it. The display names are made afterwards, from the finished list of
// machines.
Fleet FleetOf(const QList<RunRecord>& runs) {
    // Looked up by id because the fleet's order comes from the runs, not from the order in which
    // MachinesOf lists the machines.
    QHash<QString, MachineSummary> summaries;
    for (const MachineSummary& machine : MachinesOf(runs)) summaries.insert(machine.machineId, machine);
    Fleet fleet;
    QHash<QString, qsizetype> place;
    for (int i = 0; i < runs.size(); ++i) {
        const QString id = MachineIdOf(runs[i]);
        auto found = place.find(id);
        if (found == place.end()) {
            // The size before the appends below is the index the new entry will get. With runs of
            // machines A, B, A, A gets 0 and B gets 1, and the third run finds 0 again. The
            // iterator is taken anew from insert because it is still read after this block.
            found = place.insert(id, fleet.machines.size());
            fleet.machines << summaries.value(id);
            fleet.series << RunSeries{};
            fleet.tags << QStringList{};
        }
        // Labels are compared as the whole text of a run's tags, not tag by tag, so two runs that
        // share only some of their tags add two entries. Untagged runs add none.
        const QString tags = TagsText(runs[i].tags);
        if (!tags.isEmpty() && !fleet.tags[*found].contains(tags)) fleet.tags[*found] << tags;
        RunSeries& series = fleet.series[*found];
        // A series holds indices into the list of runs, not the runs themselves, so it is only
        // valid together with that same list in the same order.
        series.runs << i;
        for (const TestResult& test : runs[i].tests) series.revisions.insert(test.key, test.revision);
    }
    for (const MachineSummary& machine : fleet.machines) {
        // The host name is preferred, then the PC name; a machine with neither is named by the
        // start of its id.
        const QString name = !machine.host.isEmpty() ? machine.host
                             : !machine.pcName.isEmpty()
                                 ? machine.pcName
                                 : QStringLiteral("machine %1").arg(machine.machineId.left(ShortId));
        fleet.names << name;
    }
    for (int i = 0; i < fleet.names.size(); ++i)
        if (fleet.names.count(fleet.names[i]) > 1)
            fleet.names[i] += QStringLiteral(" (%1)").arg(fleet.machines[i].machineId.left(ShortId));
    return fleet;
}

// The id matches by its beginning, so "3f9" finds a machine whose id starts that way, while host
// and PC name must match in full, including case. Since a string starts with the empty string,
// callers must handle an empty name themselves.
bool Answers(const MachineSummary& machine, const QString& name) {
    return machine.machineId.startsWith(name) || machine.host == name || machine.pcName == name;
}

// Gives the index of the first machine in fleet order that answers to the name. An empty name, or
// one that matches nothing, gives 0, the machine of the first run; in an empty fleet 0 is no valid
// index.
int ReferenceOf(const Fleet& fleet, const QString& name) {
    if (name.isEmpty()) return 0;
    for (int i = 0; i < fleet.machines.size(); ++i)
        if (Answers(fleet.machines[i], name)) return i;
    return 0;
}

// The median rate the verdicts rest on.
double MedianRate(const FleetContent& content, const RunSeries& series, const QString& key) {
    const std::vector<double> rates = VerdictRates(content.runs, series, key, content.rules);
    // Zero stands for having no rates: TestCell then shows a dash, and Chart leaves the machine
    // out.
    return rates.empty() ? 0 : Median(rates);
}

struct Verdicts {
    QString cls;       // the cell's and the bar's class
    QString word;      // shown in the cell
    QString sentence;  // the verdict in words
};

// Words one machine's result for the table and the chart alike. The reference is handled first, as
// it is not judged against itself.
Verdicts VerdictsOf(const Fleet& fleet, const SeriesTest& test, int machine, int reference) {
    if (machine == reference)
        return {QStringLiteral("reference"), QStringLiteral("reference"), QStringLiteral("the reference machine")};
    const SeriesCell& cell = test.cells[machine];
    const VerdictParties parties{fleet.names[machine], fleet.names[reference], test.cells[reference].revision,
                                 test.referenceRan, false};
    const Verdict verdict = VerdictOf(cell, test.referenceRan, CompareBy::RelativeRate);
    const QString sentence = VerdictText(cell, parties, CompareBy::RelativeRate, test.unit);
    const QString word = VerdictWord(verdict);
    // These four verdicts turn their word into the class, with hyphens for spaces because a space
    // would make two classes of it: "within noise" becomes within-noise, as in the page's header.
    // The rest get the class unknown.
    const bool decided = verdict == Verdict::Faster || verdict == Verdict::Slower || verdict == Verdict::WithinNoise ||
                         verdict == Verdict::Inconclusive;
    // where there is no verdict the cell says why
    return {decided ? QString(word).replace(QLatin1Char(' '), QLatin1Char('-')) : QStringLiteral("unknown"),
            decided ? word : sentence, sentence};
}

QString TestCell(const FleetContent& content, const Fleet& fleet, const SeriesTest& test, int machine, int reference) {
    const double median = MedianRate(content, fleet.series[machine], test.key);
    const Verdicts verdicts = VerdictsOf(fleet, test, machine, reference);
    if (median <= 0)
        return QStringLiteral("<td class=\"n\" data-v=\"\" title=\"%1\">–<br><small>%2</small></td>")
            .arg(Escaped(verdicts.sentence), Escaped(verdicts.word));
    // Left out unless the reference has a positive median, which also avoids dividing by zero. A
    // median of 120 against a reference of 150 gives "80.0 % · ".
    const QString relative = test.referenceMedian > 0 ? QString::number(median / test.referenceMedian * 100, 'f', 1) +
                                                            QStringLiteral(" % · ")
                                                      : QString();
    // The variation is a fraction, so 0.034 is shown as 3.4 %.
    const QString noise =
        QStringLiteral(" · run-to-run noise %1 %").arg(QString::number(test.cells[machine].variation * 100, 'f', 1));
    // Seventeen significant digits give back a double exactly, so data-v keeps apart medians that
    // look equal when rounded to one decimal. Passing the texts to a single arg call matters too:
    // a percent sign and digit inside one of them is not taken for a placeholder.
    return QStringLiteral("<td class=\"n %1\" data-v=\"%2\" title=\"%3\">%4<br><small>%5%6</small></td>")
        .arg(verdicts.cls, QString::number(median, 'g', 17), Escaped(verdicts.sentence + noise),
             QString::number(median, 'f', 1), relative, Escaped(verdicts.word));
}

// One row per machine: eight fixed columns, then one per test. The header and the rows both go
// through the tests in list order, which keeps each cell under its heading.
QString Table(const FleetContent& content, const Fleet& fleet, const QList<SeriesTest>& tests, int reference) {
    QString html = QStringLiteral(
        "<section id=\"machines\"><h2>Machines</h2><div class=\"scroll\"><table class=\"sortable\" id=\"fleet\">"
        "<thead><tr><th scope=\"col\">Machine</th><th scope=\"col\">PC name</th><th scope=\"col\">Processor</th>"
        "<th scope=\"col\">Processors</th><th scope=\"col\">Memory</th><th scope=\"col\">Runs</th>"
        "<th scope=\"col\">Last run</th><th scope=\"col\">Tags</th>");
    for (const SeriesTest& test : tests)
        html += QStringLiteral("<th scope=\"col\">%1 (%2)</th>").arg(Escaped(test.name), Escaped(test.unit));
    html += QStringLiteral("</tr></thead><tbody>");
    for (int i = 0; i < fleet.machines.size(); ++i) {
        const MachineSummary& machine = fleet.machines[i];
        const bool isReference = i == reference;
        html += QStringLiteral("<tr%1><th scope=\"row\">%2%3</th><td>%4</td><td>%5</td>")
                    .arg(isReference ? QStringLiteral(" class=\"reference\"") : QString(), Escaped(fleet.names[i]),
                         isReference ? QStringLiteral("<span class=\"flag\">reference</span>") : QString(),
                         Escaped(machine.pcName), Escaped(machine.processor));
        html += NumberCell(machine.processors, 0) +
                NumberCell(static_cast<double>(machine.memoryMB), 0, QStringLiteral("MB")) +
                NumberCell(machine.runs, 0);
        // The data-v value keeps the time in milliseconds, while the visible text stops at the
        // minute.
        html += QStringLiteral("<td class=\"date\" data-v=\"%1\">%2</td>")
                    .arg(QString::number(machine.lastRun.toMSecsSinceEpoch()),
                         machine.lastRun.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        html += QStringLiteral("<td>%1</td>").arg(Escaped(fleet.tags[i].join(QStringLiteral("; "))));
        for (const SeriesTest& test : tests) html += TestCell(content, fleet, test, i, reference);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></div></section>\n");
}

// Every machine that ran the test, highest median first, coloured by its verdict.
QString Chart(const FleetContent& content, const Fleet& fleet, const SeriesTest& test, int reference) {
    QList<PageBar> bars;
    for (int i = 0; i < fleet.machines.size(); ++i) {
        const double median = MedianRate(content, fleet.series[i], test.key);
        if (median <= 0) continue;
        const Verdicts verdicts = VerdictsOf(fleet, test, i, reference);
        const QString label = i == reference ? fleet.names[i] + QStringLiteral(" (reference)") : fleet.names[i];
        // the bar names its verdict; the table's cell holds the sentence, which would double the page's text here
        bars << PageBar{label, median, verdicts.cls,
                        QStringLiteral("%1: median %2 %3 of %4 run(s); %5")
                            .arg(fleet.names[i], QString::number(median, 'f', 1), test.unit,
                                 QString::number(test.cells[i].runs), verdicts.word)};
    }
    // A stable sort leaves machines with equal medians in fleet order.
    std::stable_sort(bars.begin(), bars.end(), [](const PageBar& a, const PageBar& b) { return a.value > b.value; });
    const QString description =
        QStringLiteral("Median %1 rate of %2 machine(s), highest first: %3 is the highest at %4 %5.")
            .arg(test.name, QString::number(bars.size()), bars.isEmpty() ? QString() : bars.front().label,
                 bars.isEmpty() ? QString() : QString::number(bars.front().value, 'f', 1), test.unit);
    return QStringLiteral(
               "<section class=\"chart\" id=\"chart-%1\"><h3>%2 <span class=\"muted\">(%3)</span></h3>"
               "<figure>%4</figure></section>\n")
        .arg(test.key, Escaped(test.name), Escaped(test.unit),
             BarChartSvg(QStringLiteral("bars-") + test.key,
                         QStringLiteral("%1 median rate per machine").arg(test.name), description, bars, test.unit));
}

}  // namespace

// Uses the same match as ReferenceOf, so a caller can learn beforehand whether a name would be
// found or would fall back to the first machine. An empty name counts as found as soon as there is
// a machine.
bool FleetHasMachine(const QList<RunRecord>& runs, const QString& name) {
    const QList<MachineSummary> machines = MachinesOf(runs);
    return std::any_of(machines.begin(), machines.end(),
                       [&](const MachineSummary& machine) { return Answers(machine, name); });
}

QByteArray FleetPage(const FleetContent& content) {
    const Fleet fleet = FleetOf(content.runs);
    const int reference = ReferenceOf(fleet, content.reference);
    // The callback is optional and is tested before the call; without it the comparison gets a
    // default EarlierSittings. Its argument is worked out from the series, so the grouping has to
    // come first.
    const EarlierSittings earlier =
        content.earlier ? content.earlier(EarlierSittings::Starts(content.runs, fleet.series)) : EarlierSittings();
    const QList<SeriesTest> tests =
        CompareSeries(content.runs, fleet.series, reference, CompareBy::RelativeRate, content.rules, earlier);
    const QString title =
        QStringLiteral("Fleet: %1 machine(s), %2 run(s)").arg(fleet.machines.size()).arg(content.runs.size());
    // The reference's name is read with value(), which gives an empty string when there are no
    // runs and so no machine at index 0.
    QString body = QStringLiteral(
                       "<header><h1>%1</h1><p class=\"meta\">%2 Runs: %3. Reference: %4.</p><p>Each test's median "
                       "rate per machine, and against the reference machine's: <span class=\"faster\">faster</span>, "
                       "<span class=\"slower\">slower</span>, <span class=\"within-noise\">within noise</span> or "
                       "<span class=\"inconclusive\">inconclusive</span>; where there is no verdict the cell says "
                       "why. %5</p></header>\n")
                       .arg(Escaped(title), WrittenLine(content.written), Escaped(content.selection),
                            Escaped(fleet.names.value(reference)), Escaped(RulesText(content.rules, false)));
    body += Table(content, fleet, tests, reference);
    body += QStringLiteral("<section id=\"charts\"><h2>Tests</h2>");
    for (const SeriesTest& test : tests) body += Chart(content, fleet, test, reference);
    body += QStringLiteral("</section>\n");
    // Turns the series around into one machine name per run, at the run's own index: series {0, 2}
    // of A and {1} of B become A, B, A. FleetOf puts each run in exactly one series, so no slot
    // stays unfilled or is written twice.
    QStringList machineOfRun(content.runs.size());
    for (int i = 0; i < fleet.series.size(); ++i)
        for (int index : fleet.series[i].runs) machineOfRun[index] = fleet.names[i];
    body += RunsTableSection(content.runs, machineOfRun, tests);
    return WebPage(title, body, content.runs);
}
