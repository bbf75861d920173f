/*
 * Runs the built command-line program as a separate process on generated runs, kept in files or in
 * an SQLite store, and checks its exit code, table, JSON and error text. Each test writes its
 * input through a Compare, calls Run, and reads the captured output before the next Run replaces
 * it. The exit codes expected are 0 for a comparison with no failed gate, 4 for a gate failed by a
 * slower candidate, 1 for runs that cannot be read or found, and 2 for wrong arguments.
 */
#include "BuiltProgram.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "fake/SittingHistory.h"
#include "fake/VariedRuns.h"
#include "store/SqlRunStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Program = BuiltProgram(CLI_PROGRAM);

// `count` runs of Memory and Integer whose rates vary around the given ones by a repeating pattern of a few
// percent; Integer's revision as given.
QList<RunRecord> Runs(int count, double memoryRate, double integerRate, int integerRevision = 1) {
    QList<RunRecord> runs = VariedRuns(count, memoryRate, integerRate, integerRevision);
    for (RunRecord& run : runs) run.pcName = QStringLiteral("desk");
    return runs;
}

// The command-line program comparing files of runs it writes in a folder of its own.
struct Compare {
    QTemporaryDir dir;
    QByteArray out;
    QString err;

    // Gives the full path, or an empty string if the file could not be opened or took fewer bytes
    // than given. The file is closed on return, so the program can read all of it.
    QString Write(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return QString();
        return file.fileName();
    }
    // The program starts inside the folder, so tests may pass a bare name such as b.json. A result
    // of -1 stands for a program that did not start, took over 60 seconds or crashed; no test
    // expects it, so each of these fails the comparison of exit codes.
    int Run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(Program, arguments);
        if (!process.waitForFinished(60'000)) return -1;
        out = process.readAllStandardOutput();
        err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // The tests' members of the JSON output by test key.
    QMap<QString, QJsonObject> Tests() const {
        // A QMap sorts its keys, so tests can compare them with a fixed list whatever the order in
        // the output. Output that is not JSON gives an empty map, not an error.
        QMap<QString, QJsonObject> tests;
        const QJsonArray array =
            QJsonDocument::fromJson(out).object().value("comparison").toObject().value("tests").toArray();
        for (const QJsonValue& test : array) tests.insert(test.toObject().value("test").toString(), test.toObject());
        return tests;
    }
};

}  // namespace

class CliCompareTest : public QObject {
    Q_OBJECT

private slots:
    // A 10 % slower candidate fails a gate; one within the noise passes it; whatever the files' formats.
    void failIfSlowerGates_data() {
        QTest::addColumn<double>("memoryRate");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("verdict");
        // The baseline's Memory rate is 1000 in each row, so 900 is a ratio of 0.9, reported as
        // 10.0 % slower, and 1005 is a ratio of 1.005. Only the slower rows expect the gate's exit
        // code 4.
        QTest::newRow("10 % slower") << 900.0 << false << 4
                                     << "candidate.json is 10.0 % slower than baseline.json (95 % CI";
        QTest::newRow("10 % slower, from CSV")
            << 900.0 << true << 4 << "candidate.csv is 10.0 % slower than baseline.json";
        // ten runs spread by 3 % cannot tell a 0.5 % difference from none
        QTest::newRow("too close to tell") << 1005.0 << false << 0 << "inconclusive (±2 %): ratio 1.005 (95 % CI";
        QTest::newRow("10 % faster") << 1100.0 << false << 0 << "candidate.json is 10.0 % faster than baseline.json";
    }
    void failIfSlowerGates() {
        QFETCH(double, memoryRate);
        QFETCH(bool, csv);
        QFETCH(int, exitCode);
        QFETCH(QString, verdict);
        Compare compare;
        // The baseline stays JSON in every row, so the CSV row also shows that the two sides may
        // differ in format.
        const QString baseline = compare.Write("baseline.json", RunsToJson(Runs(10, 1000, 50)));
        const QList<RunRecord> runs = Runs(10, memoryRate, 50);
        const QString candidate =
            csv ? compare.Write("candidate.csv", RunsToCsv(runs)) : compare.Write("candidate.json", RunsToJson(runs));
        QCOMPARE(compare.Run({"--compare", baseline, candidate, "--fail-if-slower"}), exitCode);
        // Split here because the later runs overwrite the output. The verdict is escaped for the
        // pattern below: it holds dots and an opening bracket without its partner, which would
        // make the expression invalid. A size of 1 asks for exactly one such table row.
        const QStringList lines = QString::fromUtf8(compare.out).split('\n');
        QVERIFY2(lines.filter(QRegularExpression("^Memory +10/10 +[0-9.]+/[0-9.]+ %  " +
                                                 QRegularExpression::escape(verdict)))
                         .size() == 1,
                 compare.out.constData());
        // the same ten values on both sides: equal, yet their 3 % spread cannot show them within ±2 %
        QVERIFY2(lines.filter(QRegularExpression("^Integer +10/10 +3.0/3.0 %  inconclusive \\(±2 %\\): ratio 1.000"))
                         .size() == 1,
                 compare.out.constData());
        // without the gate a slower candidate is only reported; on a pipe in plain text unless colour is asked for
        QCOMPARE(compare.Run({"--compare", baseline, candidate}), 0);
        QVERIFY(!compare.out.contains('\x1b'));
        // The colour has to be forced, as the output goes to a pipe here.
        QCOMPARE(compare.Run({"--compare", baseline, candidate, "--color=always"}), 0);
        // Red belongs to a slower verdict, so it may appear only in the rows whose gate failed;
        // faster and inconclusive must not bring it.
        QCOMPARE(compare.out.contains("\x1b[31m"), exitCode == 4);
        // This holds in every row, since Integer has the same values on both sides and is
        // inconclusive each time.
        QVERIFY(compare.out.contains("\x1b[33minconclusive"));
    }

    void jsonHoldsAVerdictPerTest() {
        Compare compare;
        const QString baseline = compare.Write("a.json", RunsToJson(Runs(10, 1000, 50)));
        // Three runs are too few for a verdict on Memory, and Integer has revision 2 here against
        // 1 in the baseline, which makes it not comparable.
        QList<RunRecord> candidate = Runs(3, 900, 50, 2);
        candidate.front().tests.removeLast();  // Integer in two runs only
        const QString path = compare.Write("b.json", RunsToJson(candidate));
        QCOMPARE(compare.Run({"--compare", baseline, path, "--format", "json", "--noise", "5"}), 0);
        const QJsonObject document = QJsonDocument::fromJson(compare.out).object();
        // QJsonObject lists its keys in sorted order, so these lists are alphabetical. They are
        // compared whole: a member added to or dropped from the output fails the test.
        QCOMPARE(document.keys(), (QStringList{"comparison", "program", "programVersion", "resultsFormat"}));
        const QJsonObject comparison = document.value("comparison").toObject();
        QCOMPARE(comparison.keys(), (QStringList{"baseline", "candidate", "includeBusy", "maxBusy", "noise", "tests"}));
        // Given as 5 percent on the command line, written as the fraction 0.05.
        QCOMPARE(comparison.value("noise").toDouble(), 0.05);
        QCOMPARE(comparison.value("baseline").toObject().value("runs").toInt(), 10);
        QCOMPARE(comparison.value("candidate").toObject().value("file").toString(), path);
        const QMap<QString, QJsonObject> tests = compare.Tests();
        QCOMPARE(tests.keys(), (QStringList{"integer", "memory"}));
        const QJsonObject memory = tests["memory"];
        QCOMPARE(memory.keys(), (QStringList{"baselineRuns", "candidateRuns", "caveats", "ciHigh", "ciLow",
                                             "earlierSessions", "leftOut", "noise", "ratio", "resolvable", "runsNeeded",
                                             "sessions", "sessionsNeeded", "test", "unit", "verdict"}));
        QCOMPARE(memory.value("unit").toString(), QStringLiteral("MByte/sec"));
        QCOMPARE(memory.value("baselineRuns").toInt(), 10);
        QCOMPARE(memory.value("candidateRuns").toInt(), 3);
        QCOMPARE(memory.value("verdict").toString(), QStringLiteral("more runs needed"));
        // The ratio is given even though the verdict is withheld; only the interval is null. The
        // tolerance allows for the few percent by which the runs vary.
        QVERIFY(qAbs(memory.value("ratio").toDouble() - 0.9) < 0.02);
        QVERIFY(memory.value("ciLow").isNull() && memory.value("ciHigh").isNull());
        QCOMPARE(tests["integer"].value("verdict").toString(), QStringLiteral("not comparable"));
        // Three candidate runs less the one whose Integer was removed above.
        QCOMPARE(tests["integer"].value("candidateRuns").toInt(), 2);
        QVERIFY(tests["integer"].value("ratio").isNull());
    }

    void verdictsOfFullSeries_data() {
        QTest::addColumn<double>("memoryRate");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("slower") << 900.0 << "slower";
        QTest::newRow("faster") << 1100.0 << "faster";
        QTest::newRow("1 % apart, 3 % spread: inconclusive") << 1010.0 << "inconclusive";
    }
    void verdictsOfFullSeries() {
        QFETCH(double, memoryRate);
        QFETCH(QString, verdict);
        Compare compare;
        // Seven runs a side are enough here for a verdict with an interval, unlike the three
        // candidate runs of the test before.
        const QString baseline = compare.Write("a.json", RunsToJson(Runs(7, 1000, 50)));
        QList<RunRecord> candidate = Runs(7, memoryRate, 50);
        // Integer is the last test of a run; with it gone from each candidate run, it has to be
        // reported as not run instead of missing from the output.
        for (RunRecord& run : candidate) run.tests.removeLast();
        const QString path = compare.Write("b.json", RunsToJson(candidate));
        // The option is joined to its value by an equals sign here, where other tests pass the two
        // as separate arguments.
        QCOMPARE(compare.Run({"--compare", baseline, path, "--format=json"}), 0);
        const QJsonObject memory = compare.Tests()["memory"];
        QCOMPARE(memory.value("verdict").toString(), verdict);
        const double ratio = memory.value("ratio").toDouble();
        // This also catches a missing interval: a null reads as 0, and a positive ratio cannot be
        // at most 0.
        QVERIFY(memory.value("ciLow").toDouble() <= ratio && ratio <= memory.value("ciHigh").toDouble());
        QCOMPARE(compare.Tests()["integer"].value("verdict").toString(), QStringLiteral("not run"));
    }

    // Two machines of a store compared by name, the newest runs only; files and selections mix.
    void storeSelections() {
        Compare compare;
        const QString path = compare.dir.filePath(QStringLiteral("runs.sqlite"));
        QList<RunRecord> stored;
        // Moves the runs in time, gives them a machine name and adds them to the list. The id
        // takes the list's size at that moment, which grows with each run, so no two are alike:
        // desk-a-0 to desk-a-26, then desk-b-27 to desk-b-33.
        const auto keep = [&stored](QList<RunRecord> runs, const QString& pc, int minutes) {
            for (RunRecord& run : runs) {
                run.pcName = pc;
                run.date = run.date.addSecs(60 * minutes);
                run.runId = QStringLiteral("%1-%2").arg(pc).arg(stored.size());
                stored << run;
            }
        };
        keep(Runs(20, 500, 50), QStringLiteral("desk-a"), -30);  // older runs of desk-a, at half the rate
        keep(Runs(7, 1000, 50), QStringLiteral("desk-a"), 10);
        keep(Runs(7, 900, 50), QStringLiteral("desk-b"), 20);
        // The store object is a temporary that ends with this statement, before the program opens
        // the same database.
        SqlRunStore(SqliteFile(path)).Add(stored);
        // With --last 7 the 20 older runs of desk-a drop out and its seven at 1000 remain, so
        // desk-b's 900 gives the ratio 0.9 and fails the gate. Were the older runs at 500 counted,
        // desk-b would look faster.
        const QStringList gate{"--compare", "machine:desk-a", "machine:desk-b", "--store",         path, "--last",
                               "7",         "--format",       "json",           "--fail-if-slower"};
        QCOMPARE(compare.Run(gate), 4);
        const QJsonObject comparison = QJsonDocument::fromJson(compare.out).object().value("comparison").toObject();
        // The whole object is compared: a selection from the store is described by its text and
        // its count of runs, with no file member.
        QCOMPARE(comparison.value("baseline").toObject(), (QJsonObject{{"selection", "machine:desk-a"}, {"runs", 7}}));
        QCOMPARE(compare.Tests()["memory"].value("verdict").toString(), QStringLiteral("slower"));
        QVERIFY(qAbs(compare.Tests()["memory"].value("ratio").toDouble() - 0.9) < 0.02);
        // without --last, desk-a's runs come from two sessions half an hour apart, one at half the other's rate:
        // two sessions that far apart leave its level unknown, so no verdict is given
        compare.Write("b.json", RunsToJson(Runs(7, 900, 50)));
        QCOMPARE(compare.Run({"--compare", "machine:desk-a", "b.json", "--store", path, "--fail-if-slower"}), 0);
        // 27 is the 20 older and 7 newer runs of desk-a, set against the 7 in the file.
        QVERIFY2(compare.out.contains("Memory         27/7") && compare.out.contains("inconclusive (±2 %): ratio 1.7"),
                 compare.out.constData());
        // A selection that matches nothing is an error and not an empty comparison, so a mistyped
        // machine name cannot pass.
        QCOMPARE(compare.Run({"--compare", "machine:none", "b.json", "--store", path}), 1);
        QVERIFY2(compare.err.contains("the store holds no run of machine:none"), qPrintable(compare.err));
    }

    // The newest sessions alone call lab-b's Memory slower; its earlier sessions in the store lie as far apart as
    // that, so the table, the JSON and the fleet page call it inconclusive alike. Files stand on their own runs.
    void aMachinesHistoryWidensOneSession() {
        Compare compare;
        const QString path = compare.dir.filePath(QStringLiteral("runs.sqlite"));
        const QList<RunRecord> runs = SittingHistory();
        SqlRunStore(SqliteFile(path)).Add(runs);
        // One hour before the newest sittings: the earlier ones fall outside the selection but
        // stay in the store, where the program can still look at them.
        const QString since = NewestSittings.addSecs(-3600).toString(Qt::ISODate);
        const QStringList selections{"--compare", "machine:lab-a", "machine:lab-b", "--store", path, "--since", since};
        // The gate is asked for and yet the exit code is 0, because an inconclusive verdict does
        // not fail it.
        QCOMPARE(compare.Run(selections + QStringList{"--format", "json", "--fail-if-slower"}), 0);
        const QJsonObject memory = compare.Tests()["memory"];
        QCOMPARE(memory.value("verdict").toString(), QStringLiteral("inconclusive"));
        // Only the candidate has earlier sessions, so the widening has to come from lab-b's
        // history alone.
        QCOMPARE(memory.value("earlierSessions").toObject(), (QJsonObject{{"baseline", 0}, {"candidate", 5}}));
        const QString widened(
            "one session of machine:lab-b: the interval allows for the spread between 5 earlier "
            "sessions of its machine");
        QVERIFY(memory.value("caveats").toArray().contains(widened));
        QCOMPARE(compare.Run(selections), 0);
        QVERIFY2(compare.out.contains("Memory") && compare.out.contains(widened.toUtf8()), compare.out.constData());

        // The same store and start time through the fleet page, which has to reach the same
        // verdict and give the same reason.
        QCOMPARE(compare.Run({"--history", "--store", path, "--since", since, "--format", "html"}), 0);
        const QString page = QString::fromUtf8(compare.out);
        QVERIFY(page.contains(QStringLiteral("<td class=\"n inconclusive\"")));
        QVERIFY(page.contains(QStringLiteral("allows for the spread between 5 earlier sessions")));

        // The last ten runs of the history, split into two files of five; this relies on the order
        // in which SittingHistory returns them. With no store named, no earlier sessions widen the
        // interval, so the verdict is slower and the gate fails.
        const QList<RunRecord> newest = runs.mid(runs.size() - 10);
        const QString a = compare.Write(QStringLiteral("a.json"), RunsToJson(newest.mid(0, 5)));
        const QString b = compare.Write(QStringLiteral("b.json"), RunsToJson(newest.mid(5)));
        QCOMPARE(compare.Run({"--compare", a, b, "--format", "json", "--fail-if-slower"}), 4);
        QCOMPARE(compare.Tests()["memory"].value("verdict").toString(), QStringLiteral("slower"));
    }

    // One run written five times counts once: no confident verdict and no failed gate come of copies; the
    // copies, and a run both sets hold, are named.
    void aRepeatedRunCountsOnce() {
        Compare compare;
        QList<RunRecord> baseline = Runs(10, 1000, 50);
        // Each baseline run gets an id of its own, so the only repeats are those made on purpose
        // below.
        for (int i = 0; i < baseline.size(); ++i) baseline[i].runId = QStringLiteral("base-%1").arg(i);
        RunRecord slow = Runs(1, 900, 50).front();
        slow.runId = QStringLiteral("slow-run");
        const QString a = compare.Write("a.json", RunsToJson(baseline));
        // Six records but two different runs: slow-run five times and base-3, which is also in the
        // baseline. That is the 2 expected as candidateRuns, too few for a verdict, so the gate
        // passes.
        const QString b = compare.Write("b.json", RunsToJson({slow, slow, slow, slow, slow, baseline[3]}));
        QCOMPARE(compare.Run({"--compare", a, b, "--format", "json", "--fail-if-slower"}), 0);
        const QJsonObject memory = compare.Tests()["memory"];
        QCOMPARE(memory.value("candidateRuns").toInt(), 2);
        QCOMPARE(memory.value("verdict").toString(), QStringLiteral("more runs needed"));
        // The message counts the runs that were repeated, here 1, and not the four spare copies.
        QVERIFY2(compare.err.contains("b.json: 1 run given more than once, counted once: slow-run"),
                 qPrintable(compare.err));
        // The shared run is only named; it still counts in the candidate, as the 2 above shows.
        QVERIFY2(compare.err.contains("1 run in both sets: base-3"), qPrintable(compare.err));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        // Rows with exit code 2 are refused for their arguments, those with 1 for a file that is
        // missing or holds no run.
        QTest::newRow("one file") << QStringList{"--compare", "a.json"} << 2 << "--compare takes two run sets";
        QTest::newRow("gate without compare") << QStringList{"--fail-if-slower"} << 2 << "goes with --compare";
        QTest::newRow("busy rule without verdicts")
            << QStringList{"--include-busy"} << 2 << "go with --compare or --history --format html";
        QTest::newRow("busy allowance not a number")
            << QStringList{"--compare", "a.json", "a.json", "--max-busy", "some"} << 2 << "--max-busy takes a number";
        QTest::newRow("noise out of range")
            << QStringList{"--compare", "a.json", "a.json", "--noise", "80"} << 2 << "--noise takes a percentage";
        QTest::newRow("csv output") << QStringList{"--compare", "a.json", "a.json", "--format", "csv"} << 2
                                    << "--compare writes a table, json or html";
        QTest::newRow("missing file") << QStringList{"--compare", "a.json", "none.json"} << 1
                                      << "cannot read none.json";
        QTest::newRow("no runs") << QStringList{"--compare", "a.json", "empty.json"} << 1 << "empty.json holds no run";
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        Compare compare;
        // Both files exist for every row, while none.json is never written, so the "missing file"
        // row fails for that file and not for a.json.
        compare.Write("a.json", RunsToJson(Runs(5, 1000, 50)));
        compare.Write("empty.json", RunsToJson({}));
        QCOMPARE(compare.Run(arguments), exitCode);
        QVERIFY2(compare.err.contains(error), qPrintable(compare.err));
        // Errors go to the error stream alone, so whatever reads the program's output never takes
        // a message for a result.
        QVERIFY(compare.out.isEmpty());
    }
};

QTEST_MAIN(CliCompareTest)
#include "test_cli_compare.moc"
