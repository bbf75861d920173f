/*
 * Compares two sets of runs, a baseline and a candidate, and renders the outcome as a table, a web
 * page or JSON. CompareRunSets drives it: Read fills both sets, CountEachRunOnce drops repeats,
 * CompareSets produces one SeriesTest per test, and Output picks the renderer. In each SeriesTest,
 * cells[0] is the baseline and cells[1] the candidate, and the renderers rely on that order.
 * Problems that leave something to compare are collected as notes, while an error ends the
 * comparison before any output.
 */
#include "cli/RunSetComparison.h"

#include "core/formats/ComparisonPage.h"
#include "core/formats/ResultFormats.h"
#include "core/formats/ResultsJson.h"
#include "core/history/DistinctRuns.h"
#include "core/history/RunIdentity.h"
#include "core/stats/SetComparison.h"
#include "core/stats/Verdict.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

const QString MachinePrefix = QStringLiteral("machine:");
const QString TagPrefix = QStringLiteral("tag:");

// One side of the comparison. The path is kept as the user typed it, because notes, headings and
// JSON show it again.
struct RunSet {
    QString path;  // the file, or the selection
    bool selection = false;
    QList<RunRecord> runs;
};

// The runs of the file; an error where it cannot be read or holds none.
QString ReadFile(const QString& path, RunSet& set, QStringList& notes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Cli", "cannot read %1: %2").arg(path, file.errorString());
    const ImportedRuns imported = RunsFromFile(file.readAll());
    for (const QString& warning : imported.warnings) notes << path + QStringLiteral(": ") + warning;
    // A fault is no error by itself: the runs that could be read are still compared, and the note
    // tells what went wrong. It becomes fatal just when no run is left.
    if (!imported.fault.isEmpty()) notes << path + QStringLiteral(": ") + imported.fault;
    if (imported.runs.isEmpty()) return QCoreApplication::translate("Cli", "%1 holds no run").arg(path);
    set = {path, false, imported.runs};
    return QString();
}

// A file, or stored runs: of a machine ("machine:" and its id, or the id's start, host or PC name) or with a
// label ("tag:KEY=VALUE").
QString Read(const QString& argument, const CliOptions& options, const OpenStore& store, RunSet& set,
             QStringList& notes) {
    const bool byTag = argument.startsWith(TagPrefix);
    // The prefixes are matched exactly, and an argument with neither is taken as a file path. A
    // file whose own name starts with "tag:" can be reached as "./tag:...".
    if (!byTag && !argument.startsWith(MachinePrefix)) return ReadFile(argument, set, notes);
    // An unset --since becomes an empty string here, not a formatted invalid date.
    RunQuery query{.machine = {},
                   .sinceUtc = options.since.isValid() ? UtcText(options.since) : QString(),
                   .last = options.last,
                   .tags = {}};
    if (!byTag) {
        query.machine = argument.mid(MachinePrefix.size());
    } else if (const auto tag = ParseTag(argument.mid(TagPrefix.size()))) {
        // The tag is parsed before the store is asked for, so a malformed one is reported without
        // opening the store.
        query.tags.insert(tag->first, tag->second);
    } else {
        return QCoreApplication::translate("Cli", "%1 is not tag:KEY=VALUE").arg(argument);
    }
    // Calling store() may open it and raise PlatformError; that and a failure of List both end up
    // as this set's error text.
    try {
        const StoredRuns listed = store().List(query);
        for (const QString& warning : listed.warnings) notes << argument + QStringLiteral(": ") + warning;
        set = {argument, true, listed.runs};
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    if (set.runs.isEmpty()) return QCoreApplication::translate("Cli", "the store holds no run of %1").arg(argument);
    return QString();
}

constexpr int MostNamedRuns = 5;

// Ids in a note: the first few, and how many more.
QString IdsText(const QStringList& ids) {
    // With 7 ids the text is the first five and " and 2 more"; with five or fewer, mid returns
    // them all and nothing is added.
    QString text = ids.mid(0, MostNamedRuns).join(QStringLiteral(", "));
    if (ids.size() > MostNamedRuns)
        text += QCoreApplication::translate("Cli", " and %1 more").arg(ids.size() - MostNamedRuns);
    return text;
}

// Each run of the set once, the repeated ones named.
void CountEachRunOnce(RunSet& set, QStringList& notes) {
    DistinctRunSet distinct = DistinctRuns(set.runs);
    if (distinct.repeated.isEmpty()) return;
    const int repeated = static_cast<int>(distinct.repeated.size());
    // The count is passed as translate's number so that it can choose the plural form. Both texts
    // go into one arg call, so a "%2" inside a path is not taken for a placeholder.
    notes << QCoreApplication::translate("Cli", "%1: %n run(s) given more than once, counted once: %2", nullptr,
                                         repeated)
                 .arg(set.path, IdsText(distinct.repeated));
    set.runs = std::move(distinct.runs);
}

// The files' names or the selections, or the files' paths where their names are the same: baseline, candidate.
QStringList Names(const RunSet& baseline, const RunSet& candidate) {
    // "old/run.json" and "new/run.json" would both shorten to "run.json", so the full paths are
    // returned for them; "a/x.json" and "b/y.json" become "x.json" and "y.json".
    const QString base = baseline.selection ? baseline.path : QFileInfo(baseline.path).fileName();
    const QString other = candidate.selection ? candidate.path : QFileInfo(candidate.path).fileName();
    if (base == other) return {baseline.path, candidate.path};
    return {base, other};
}

VerdictParties Parties(const RunSet& baseline, const RunSet& candidate, const SeriesTest& test) {
    const QStringList names = Names(baseline, candidate);
    // The candidate's name goes first here, the reverse of the order Names returns.
    return {names[1], names[0], test.cells[0].revision, test.referenceRan};
}

// Both sides' run-to-run noise in percent: "1.2/3.4 %".
QString NoiseCell(const SeriesTest& test) {
    // The variation is a fraction: 0.012 is shown as 1.2.
    const auto percent = [](const SeriesCell& cell) { return QString::number(cell.variation * 100, 'f', 1); };
    return QStringLiteral("%1/%2 %").arg(percent(test.cells[0]), percent(test.cells[1]));
}

constexpr int RunsWidth = 9;
constexpr int NoiseWidth = 13;

QString Row(const QString& test, qsizetype width, const QString& runs, const QString& noise, const QString& verdict) {
    // Padding never cuts a text: one that is wider than its column pushes the rest of its row to
    // the right.
    return QStringLiteral("%1 %2 %3  %4\n")
        .arg(test.leftJustified(width), runs.rightJustified(RunsWidth), noise.rightJustified(NoiseWidth), verdict);
}

// A row per test; under an all-core test, how its copies' scaling compares.
QString Table(const QList<SeriesTest>& tests, const RunSet& baseline, const RunSet& candidate,
              const VerdictRules& rules, bool coloured) {
    const auto verdict = [coloured](const SeriesCell& cell, const SeriesTest& test, const VerdictParties& parties,
                                    const QString& unit) {
        const QString text = VerdictText(cell, parties, CompareBy::RelativeRate, unit);
        // The colour codes are added to the last column alone, where no padding follows that their
        // extra characters could upset.
        return coloured ? InVerdictColour(text, VerdictOf(cell, test.referenceRan, CompareBy::RelativeRate)) : text;
    };
    const QString scaling = QCoreApplication::translate("Cli", "  scaling");
    // Starting from the scaling label's width keeps its rows aligned even when every test name is
    // shorter.
    qsizetype width = scaling.size();
    for (const SeriesTest& test : tests) width = std::max(width, test.name.size());
    QString text = QCoreApplication::translate("Cli", "%1 against %2\n").arg(candidate.path, baseline.path) +
                   RulesText(rules, true) + QLatin1Char('\n') +
                   Row(QCoreApplication::translate("Cli", "Test"), width, QCoreApplication::translate("Cli", "Runs"),
                       QCoreApplication::translate("Cli", "Noise"), QCoreApplication::translate("Cli", "Verdict"));
    for (const SeriesTest& test : tests) {
        const SeriesCell& cell = test.cells[1];
        const VerdictParties parties = Parties(baseline, candidate, test);
        // Runs are given as baseline/candidate, the same order as in the noise column.
        text += Row(test.name, width, QStringLiteral("%1/%2").arg(test.cells[0].runs).arg(cell.runs), NoiseCell(test),
                    verdict(cell, test, parties, test.unit));
        // The runs and noise cells stay blank because the test's row just above has them.
        if (cell.scalingRatio)
            text += Row(scaling, width, QString(), QString(),
                        verdict(cell.ScalingCell(), test, parties, QStringLiteral("×")));
    }
    return text;
}

// The value is evaluated before the call even when known is false, so callers that read it from an
// optional must guard that access themselves, as TestJson does with its conditional operators.
QJsonValue OrNull(bool known, double value) { return known ? QJsonValue(value) : QJsonValue(); }

QJsonObject Sides(const QJsonValue& baseline, const QJsonValue& candidate) {
    return QJsonObject{{"baseline", baseline}, {"candidate", candidate}};
}

// How an all-core test's copies scaled on each side, and the verdict on the candidate's scaling.
QJsonObject ScalingJson(const SeriesCell& cell) {
    // Requires scalingRatio to be set; TestJson checks it before calling.
    const MedianRatio& scaling = *cell.scalingRatio;
    const bool finite = scaling.difference != Difference::NotFinite;
    return QJsonObject{{"baseline", scaling.referenceMedian},
                       {"candidate", scaling.median},
                       {"ratio", OrNull(finite, scaling.ratio)},
                       {"verdict", VerdictWord(VerdictOf(cell.ScalingCell(), true, CompareBy::RelativeRate))}};
}

QJsonObject TestJson(const SeriesTest& test, const VerdictParties& parties) {
    const SeriesCell& cell = test.cells[1];
    const std::optional<MedianRatio>& ratio = cell.ratio;
    // The three flags narrow step by step: finite allows the ratio and session counts, interval
    // also the confidence bounds, unresolved also what it would take to resolve the test. With
    // MoreRunsNeeded, for example, finite is true and interval false, so "ratio" has a number
    // while "ciLow" and "ciHigh" are null.
    const bool interval =
        ratio && ratio->difference != Difference::MoreRunsNeeded && ratio->difference != Difference::NotFinite;
    const bool finite = ratio && ratio->difference != Difference::NotFinite;
    // Even for an inconclusive test, a runsToResolve or sessionsToResolve of 0 is written as null,
    // so a reader never sees "0 runs needed".
    const bool unresolved = interval && ratio->difference == Difference::Inconclusive;
    QJsonObject object{
        {"test", test.key},
        {"unit", test.unit},
        {"baselineRuns", test.cells[0].runs},
        {"candidateRuns", cell.runs},
        {"ratio", OrNull(finite, finite ? ratio->ratio : 0)},
        {"ciLow", OrNull(interval, interval ? ratio->lower : 0)},
        {"ciHigh", OrNull(interval, interval ? ratio->upper : 0)},
        {"verdict", VerdictWord(VerdictOf(cell, test.referenceRan, CompareBy::RelativeRate))},
        {"sessions",
         Sides(OrNull(finite, finite ? ratio->referenceSessions : 0), OrNull(finite, finite ? ratio->sessions : 0))},
        {"earlierSessions", Sides(OrNull(finite, finite ? ratio->referenceEarlierSessions : 0),
                                  OrNull(finite, finite ? ratio->earlierSessions : 0))},
        {"leftOut", Sides(cell.referenceBusy, cell.busy)},
        {"noise", Sides(test.cells[0].variation, cell.variation)},
        {"resolvable", OrNull(unresolved, unresolved ? ratio->resolvable : 0)},
        {"runsNeeded", OrNull(unresolved && ratio->runsToResolve > 0, unresolved ? ratio->runsToResolve : 0)},
        {"sessionsNeeded",
         OrNull(unresolved && ratio->sessionsToResolve > 0, unresolved ? ratio->sessionsToResolve : 0)},
        {"caveats", QJsonArray::fromStringList(VerdictCaveats(cell, parties))},
    };
    // Without a scaling ratio the key is left out, unlike the fields above, which are present with
    // null.
    if (cell.scalingRatio) object.insert(QStringLiteral("scaling"), ScalingJson(cell));
    return object;
}

QByteArray Json(const QList<SeriesTest>& tests, const RunSet& baseline, const RunSet& candidate,
                const VerdictRules& rules) {
    // The count is taken after repeats were dropped, so it can be lower than the number of runs in
    // the file.
    const auto side = [](const RunSet& set) {
        return QJsonObject{{set.selection ? "selection" : "file", set.path},
                           {"runs", static_cast<int>(set.runs.size())}};
    };
    QJsonArray array;
    for (const SeriesTest& test : tests) {
        VerdictParties parties = Parties(baseline, candidate, test);
        // TestJson uses the parties for the caveats alone, so turning translation off affects no
        // other field.
        parties.translated = false;
        array.append(TestJson(test, parties));
    }
    // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the
    // output.
    QJsonObject document = ResultsJsonHead();
    document.insert(QStringLiteral("comparison"), QJsonObject{{"baseline", side(baseline)},
                                                              {"candidate", side(candidate)},
                                                              {"noise", rules.noise},
                                                              {"maxBusy", rules.maxBusy},
                                                              {"includeBusy", rules.includeBusy},
                                                              {"tests", array}});
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// The comparison as a web page: the baseline the reference, the sets named as the table names them.
QByteArray Page(const QList<SeriesTest>& tests, const RunSet& baseline, const RunSet& candidate,
                const VerdictRules& rules) {
    ComparisonContent content;
    content.subject = QStringLiteral("%1 against %2").arg(candidate.path, baseline.path);
    // Baseline runs come before candidate runs, in the same order as the arguments of SetsAsSeries
    // and the names; keep all three in step.
    content.runs = baseline.runs + candidate.runs;
    content.series = SetsAsSeries(baseline.runs, candidate.runs);
    content.names = Names(baseline, candidate);
    content.tests = tests;
    content.rules = rules;
    content.written = QDateTime::currentDateTime();
    return ComparisonPage(content);
}

QByteArray Output(const CliOptions& options, const QList<SeriesTest>& tests, const RunSet& baseline,
                  const RunSet& candidate) {
    // No format means the table, the one output that takes colour. Any format other than "html"
    // falls through to JSON.
    if (!options.format) return Table(tests, baseline, candidate, options.Rules(), options.coloured).toUtf8();
    if (options.format->name == QStringLiteral("html")) return Page(tests, baseline, candidate, options.Rules());
    return Json(tests, baseline, candidate, options.Rules());
}

// The spread of the earlier sessions of the sets' machines, where a set selects stored runs: files alone are
// compared on their own evidence, without opening a store.
EarlierSittings Earlier(const RunSet& baseline, const RunSet& candidate, const CliOptions& options,
                        const OpenStore& store, QStringList& notes) {
    // Returning before store() is called is what keeps a comparison of two files from opening the
    // store.
    if (!baseline.selection && !candidate.selection) return {};
    try {
        return EarlierSittings::Read(
            store(),
            EarlierSittings::Starts(baseline.runs + candidate.runs, SetsAsSeries(baseline.runs, candidate.runs)),
            options.Rules());
    } catch (const std::exception& error) {
        // A failure here costs just the widening by earlier sessions: it becomes a note and the
        // comparison goes on, whereas in Read a store failure is fatal.
        notes << QString::fromUtf8(error.what());
        return {};
    }
}

}  // namespace

RunSetComparison CompareRunSets(const CliOptions& options, const OpenStore& store) {
    RunSetComparison result;
    RunSet baseline;
    RunSet candidate;
    // value() yields an empty string for a missing argument instead of reading past the end of the
    // list.
    result.error = Read(options.compare.value(0), options, store, baseline, result.notes);
    // The candidate is read only after the baseline succeeded, so its result cannot overwrite the
    // baseline's error.
    if (result.error.isEmpty()) result.error = Read(options.compare.value(1), options, store, candidate, result.notes);
    if (!result.error.isEmpty()) {
        result.exitCode = ExitFailed;
        return result;
    }
    // This has to come before the comparison and the counts: a run given twice would otherwise
    // weigh as two measurements.
    CountEachRunOnce(baseline, result.notes);
    CountEachRunOnce(candidate, result.notes);
    // Runs found in both sets are named in a note but not removed; they count on each side.
    const QStringList shared = SharedRuns(baseline.runs, candidate.runs);
    const int inBoth = static_cast<int>(shared.size());
    if (inBoth > 0)
        result.notes
            << QCoreApplication::translate("Cli", "%n run(s) in both sets: %1", nullptr, inBoth).arg(IdsText(shared));
    // Earlier may add a note of its own, and it works on the sets with repeats already dropped.
    const QList<SeriesTest> tests = CompareSets(baseline.runs, candidate.runs, options.Rules(),
                                                Earlier(baseline, candidate, options, store, result.notes));
    result.output = Output(options, tests, baseline, candidate);
    // Looks at the verdict on each test's rate. A scaling verdict of slower, shown in the table
    // and the JSON, does not change the exit code by itself.
    const bool slower = std::any_of(tests.begin(), tests.end(), [](const SeriesTest& test) {
        return VerdictOf(test.cells[1], test.referenceRan, CompareBy::RelativeRate) == Verdict::Slower;
    });
    // Without --fail-if-slower the exit code keeps its default even when a test is slower.
    if (slower && options.failIfSlower) result.exitCode = ExitSlower;
    return result;
}
