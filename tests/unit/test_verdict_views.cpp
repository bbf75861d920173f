/*
 * Checks that two sets of runs get the same verdicts wherever they are shown. The sets are built
 * so that each of four tests ends in a different verdict, which the statistics must confirm first.
 * The sets then go through files into the command line's comparison as table, JSON and web page,
 * and directly into the fleet page, and each output is searched for those verdicts.
 */
#include "cli/RunSetComparison.h"
#include "core/TestCatalog.h"
#include "core/formats/FleetPage.h"
#include "core/formats/ResultsJson.h"
#include "core/stats/SetComparison.h"
#include "core/stats/Verdict.h"
#include "fake/FakeRunStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rates around a centre by a repeating pattern of `spread` at most, each with the seconds that give it.
TestResult Measured(TestId id, double rate, int run, double spread, double othersCpu = 0) {
    static const double Pattern[] = {0, 1, -1, 0.5, -0.5};
    const TestEntry& entry = EntryOf(id);
    // With a rate of 30000 and a spread of 0.08, five runs in a row give 30000, 32400, 27600,
    // 31200 and 28800, then the pattern repeats.
    const double varied = rate * (1 + spread * Pattern[run % 5]);
    // Rate and time are inversely proportional, so the rate a one-second run would have, divided
    // by the rate wanted, gives the seconds.
    const double seconds = RateOf(entry, 1) / varied;
    // The values go in by position, so their order must match what TestResult takes.
    return {QString::fromLatin1(entry.key),
            static_cast<Tenths>(seconds * 10),
            seconds,
            varied,
            QString::fromLatin1(entry.unit),
            false,
            entry.revision,
            othersCpu};
}

// Twelve runs of a machine in three sittings. Against machine a, b's Memory is 30 % slower, its Integer the
// same, its Float too noisy to tell, and its HDD Read left with 3 idle runs.
QList<RunRecord> Machine(const QString& name, bool candidate) {
    QList<RunRecord> runs;
    for (int i = 0; i < 12; ++i) {
        RunRecord run;
        run.complete = true;
        // Four runs a day, a minute apart: run 5 is on 2 December at 9:01, in session 1.
        run.date = QDateTime(QDate(2026, 12, 1 + i / 4), QTime(9, i % 4), Qt::UTC);
        run.machineId = run.host = run.pcName = name;
        run.runId = QStringLiteral("%1-%2").arg(name).arg(i);
        run.session = QStringLiteral("%1-session-%2").arg(name).arg(i / 4);
        run.machine.processorCount = 4;
        // Load is recorded per test: from run 3 on, only the candidate's HDD Read is marked busy,
        // so Memory keeps all twelve runs and can still be called slower.
        run.tests = {Measured(TestId::Integer, 40000, i, 0.0005), Measured(TestId::Float, 30000, i + 2, 0.08),
                     Measured(TestId::Memory, candidate ? 7000 : 10000, i, 0.004),
                     Measured(TestId::DiskRead, 500, i, 0.01, candidate && i >= 3 ? 1.0 : 0)};
        runs << run;
    }
    return runs;
}

// Four different words, so a view that mixed up two tests would fail.
const QMap<QString, QString> Expected{
    {"integer", "within noise"}, {"float", "inconclusive"}, {"memory", "slower"}, {"read", "more runs needed"}};

// The file is closed and its content flushed when this returns, so the path can be read at once.
// An empty name means it could not be opened.
QString WriteRuns(const QTemporaryDir& dir, const QString& name, const QList<RunRecord>& runs) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(RunsToJson(runs));
    return file.fileName();
}

}  // namespace

class VerdictViewsTest : public QObject {
    Q_OBJECT

private slots:
    // The same runs and rules give the same verdicts in the command line's table and JSON, the comparison page
    // and the fleet page as the statistics form them.
    void everyViewGivesTheSameVerdicts() {
        const QList<RunRecord> a = Machine(QStringLiteral("a"), false);
        const QList<RunRecord> b = Machine(QStringLiteral("b"), true);
        QMap<QString, QString> formed;
        for (const SeriesTest& test : CompareSets(a, b, VerdictRules{}))
            formed.insert(test.key, VerdictWord(VerdictOf(test.cells[1], test.referenceRan, CompareBy::RelativeRate)));
        QCOMPARE(formed, Expected);

        // Must outlive the comparisons below, as it deletes the files when it goes.
        QTemporaryDir dir;
        CliOptions options;
        // The order matters: the first file is the baseline, and b is judged against it.
        options.compare = {WriteRuns(dir, QStringLiteral("a.json"), a), WriteRuns(dir, QStringLiteral("b.json"), b)};
        EventLog log;
        const FakeRunStore store(log);
        // The return type is spelled out because a lambda would otherwise return the store by
        // value instead of a reference to it.
        const OpenStore noStore = [&store]() -> const RunStore& { return store; };
        const QString table = QString::fromUtf8(CompareRunSets(options, noStore).output);
        options.format = FormatNamed("json");
        // A missing key on the way yields an empty array rather than an error, so the size is
        // checked before the loop, which would otherwise pass without comparing anything.
        const QJsonArray json = QJsonDocument::fromJson(CompareRunSets(options, noStore).output)
                                    .object()
                                    .value(QStringLiteral("comparison"))
                                    .toObject()
                                    .value(QStringLiteral("tests"))
                                    .toArray();
        options.format = FormatNamed("html");
        const QString comparisonPage = QString::fromUtf8(CompareRunSets(options, noStore).output);
        const QString fleetPage = QString::fromUtf8(
            FleetPage({QStringLiteral("a and b"), a + b, QString(), VerdictRules{}, QDateTime::currentDateTime()}));

        QCOMPARE(json.size(), Expected.size());
        for (const QJsonValue test : json)
            QCOMPARE(test.toObject().value(QStringLiteral("verdict")).toString(),
                     Expected.value(test.toObject().value(QStringLiteral("test")).toString()));
        const QStringList lines = table.split(QLatin1Char('\n'));
        for (auto test = Expected.begin(); test != Expected.end(); ++test) {
            const QString name = QString::fromLatin1(FindTest(test.key())->name);
            // The table puts a percentage before this word, so the sign is searched for with it.
            const QString word = test.value() == QStringLiteral("slower") ? QStringLiteral("% slower") : test.value();
            QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^%1 .*%2").arg(name, word))).size() == 1,
                     qPrintable(table));
            // The style class is the verdict with hyphens, as in within-noise. It is made from a
            // copy, since replace changes the string it is called on.
            const QString cls = QString(test.value()).replace(QLatin1Char(' '), QLatin1Char('-'));
            QVERIFY2(comparisonPage.contains(QStringLiteral("<td class=\"%1\">%2</td>").arg(cls, test.value())),
                     qPrintable(test.key()));
            if (test.value() != QStringLiteral("more runs needed"))  // the fleet's cell says why there is none
                QVERIFY2(fleetPage.contains(QStringLiteral("<td class=\"n %1\"").arg(cls)), qPrintable(test.key()));
        }
        // Three idle runs of HDD Read are left, and two more make the five a verdict needs.
        QVERIFY(fleetPage.contains(QStringLiteral("more runs needed: 2 more of b")));
        // every view names the rules it used
        const QString rules = RulesText(VerdictRules{}, false);
        QVERIFY(table.contains(rules));
        // The pages hold the text escaped, so it has to be searched for in that form.
        QVERIFY(comparisonPage.contains(rules.toHtmlEscaped()));
        QVERIFY(fleetPage.contains(rules.toHtmlEscaped()));
    }
};

QTEST_MAIN(VerdictViewsTest)
#include "test_verdict_views.moc"
