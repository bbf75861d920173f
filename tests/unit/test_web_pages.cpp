#include "core/formats/ComparisonPage.h"
#include "core/formats/FleetPage.h"
#include "core/formats/ResultFormats.h"
#include "core/stats/SetComparison.h"
#include "fake/VariedRuns.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

// `count` runs of one machine, Memory and Integer at the rates given, varied by a few percent in a fixed pattern.
QList<RunRecord> Machine(const QString& host, int count, double memoryRate, double integerRate = 50) {
    QList<RunRecord> runs = VariedRuns(count, memoryRate, integerRate);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        RunRecord& run = runs[i];
        run.host = host;
        run.pcName = host;
        run.machineId = QStringLiteral("id-") + host;
        run.runId = QStringLiteral("%1-%2").arg(host).arg(i);
        run.programVersion = QStringLiteral("1.20");
        run.machine.processor = QStringLiteral("Fake Processor");
        run.machine.processorCount = 4;
        run.machine.memoryTotalMB = 8000;
        run.conditions.kernel = QStringLiteral("6.1.0");
        run.conditions.governors = {QStringLiteral("performance")};
    }
    return runs;
}

// Two machines of 5 runs each, the second 10 % slower at Memory and on another kernel; its name is markup.
struct TwoMachines {
    static inline const QString Hostile = QStringLiteral("lab</script><script>alert(1)</script>&<b>");
    QList<RunRecord> baseline = Machine(QStringLiteral("desk-a"), 5, 1000);
    QList<RunRecord> candidate = Machine(Hostile, 5, 900);
    TwoMachines() {
        for (RunRecord& run : candidate) run.conditions.kernel = QStringLiteral("6.12.0");
    }
    QByteArray Page() const {
        ComparisonContent content;
        content.subject = QStringLiteral("b.json against a.json");
        content.runs = baseline + candidate;
        content.series = SetsAsSeries(baseline, candidate);
        content.names = {QStringLiteral("a.json"), QStringLiteral("b.json")};
        content.tests = CompareSets(baseline, candidate, VerdictRules{});
        content.written = QDateTime(QDate(2026, 12, 17), QTime(21, 0), Qt::UTC);
        return ComparisonPage(content);
    }
};

// 24 machines: the fourth the reference, the one after it about 10 % faster and on a labelled kernel, the last
// with too few runs.
QList<RunRecord> Fleet() {
    QList<RunRecord> runs;
    for (int i = 0; i < 24; ++i) {
        QList<RunRecord> machine = Machine(QStringLiteral("node-%1").arg(i, 2, 10, QLatin1Char('0')), i == 23 ? 3 : 5,
                                           i == 4 ? 1100 : 1000 + 3 * (i % 3));
        if (i == 4)
            for (RunRecord& run : machine) run.tags = {{QStringLiteral("kernel"), QStringLiteral("6.12")}};
        runs += machine;
    }
    return runs;
}

QByteArray FleetPageOf(const QList<RunRecord>& runs, const QString& reference) {
    return FleetPage(
        {QStringLiteral("the local store"), runs, reference, VerdictRules{}, QDateTime::currentDateTime()});
}

// The table row of the fleet page that names the machine.
QString RowOf(const QString& page, const QString& machine) {
    const QRegularExpression row(QStringLiteral("<tr[^>]*><th scope=\"row\">") + QRegularExpression::escape(machine) +
                                 QStringLiteral("[^\\n]*?</tr>"));
    return row.match(page).captured(0);
}

// A language in which every verdict reads the same: a page that used it would show no verdict in English.
class OtherLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char*, const char*, int) const override {
        return qstrcmp(context, "Verdict") == 0 ? QStringLiteral("判定") : QString();
    }
};

}  // namespace

class WebPagesTest : public QObject {
    Q_OBJECT

    OtherLanguage language_;

private slots:
    // Pages are files: English whatever the program's language.
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&language_)); }

    // Equal run counts draw both boxes of each test; each test carries the verdict as --compare words it.
    void comparisonDrawsEverySeriesAndItsVerdict() {
        const QString page = QString::fromUtf8(TwoMachines().Page());
        for (const QString& key : {QStringLiteral("memory"), QStringLiteral("integer")}) {
            const qsizetype start = page.indexOf(QStringLiteral("id=\"chart-%1-t\"").arg(key));
            QVERIFY2(start > 0, qPrintable(key));
            const QString chart = page.mid(start, page.indexOf(QStringLiteral("</svg>"), start) - start);
            QCOMPARE(chart.count(QStringLiteral("<rect class=\"box\"")), 2);
            QVERIFY(chart.contains(QStringLiteral("<g class=\"s0\">")) &&
                    chart.contains(QStringLiteral("<g class=\"s1\">")));
        }
        QVERIFY(page.contains(QStringLiteral("<li class=\"verdict slower\">")));
        QVERIFY2(page.contains(QStringLiteral("b.json is 10.0 % slower than a.json (95 % CI ")), qPrintable(page));
        // five runs with a few percent of noise cannot show that Integer is the same
        QVERIFY(page.contains(QStringLiteral("<li class=\"verdict inconclusive\">")));
        QVERIFY(!page.contains(QStringLiteral("判定")));
        // the kernels differ, the processors do not
        QVERIFY(page.contains(QStringLiteral("<tr class=\"differs\"><th scope=\"row\">Kernel")));
        QVERIFY(page.contains(QStringLiteral("<tr><th scope=\"row\">Processor</th>")));
    }

    // A page reaches for nothing outside itself, and what users typed stays text.
    void pagesAreSelfContained_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("comparison") << TwoMachines().Page();
        TwoMachines two;
        QTest::newRow("fleet") << FleetPageOf(two.baseline + two.candidate, QString());
        QTest::newRow("runs' series") << FormatNamed(QStringLiteral("html"))->write(two.baseline + two.candidate, {});
    }
    void pagesAreSelfContained() {
        QFETCH(QByteArray, page);
        for (const char* external : {"http", "src=", "href=", "url(", "@import", "<link", "<iframe"})
            QVERIFY2(!page.contains(external), external);
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QCOMPARE(page.count("<script"), 2);  // the runs' block and the sorting script, nothing a name opened
        QCOMPARE(page.count("</script>"), 2);
        QVERIFY(!page.contains("<b>"));
        QVERIFY(page.contains("lab&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;&lt;b&gt;"));
        QVERIFY(page.contains("prefers-color-scheme: dark") && page.contains("@media print"));
    }

    // A page is a file of runs: it imports as the runs it holds, told apart by its content and by its suffix.
    void pagesImportAsTheirRuns() {
        const TwoMachines two;
        const QList<RunRecord> runs = two.baseline + two.candidate;
        for (const QByteArray& page : {two.Page(), FleetPageOf(runs, QString())}) {
            const ImportedRuns imported = RunsFromFile(page);
            QCOMPARE(imported.warnings, QStringList());
            QCOMPARE(imported.runs, runs);
        }
        QCOMPARE(FormatOfPath(QStringLiteral("page.html"))->name, QStringLiteral("html"));
        const ImportedRuns foreign = RunsFromFile("<!DOCTYPE html><html><body>a page of another program</body></html>");
        QVERIFY(foreign.runs.isEmpty());
        QCOMPARE(foreign.fault, QStringLiteral("The web page holds no runs of this program."));
    }

    // Every machine has its row, the reference's marked; the others' cells say faster, inconclusive or why not.
    void fleetNamesEveryMachineAgainstTheReference_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("referenceRow");
        QTest::newRow("the first") << QString() << "node-00";
        QTest::newRow("by host") << "node-03"
                                 << "node-03";
        QTest::newRow("by id's start") << "id-node-1"
                                       << "node-10";
    }
    void fleetNamesEveryMachineAgainstTheReference() {
        QFETCH(QString, reference);
        QFETCH(QString, referenceRow);
        const QList<RunRecord> runs = Fleet();
        QVERIFY(reference.isEmpty() || FleetHasMachine(runs, reference));
        QVERIFY(!FleetHasMachine(runs, QStringLiteral("node-99")));
        const QString page = QString::fromUtf8(FleetPageOf(runs, reference));
        for (int i = 0; i < 24; ++i) {
            const QString machine = QStringLiteral("node-%1").arg(i, 2, 10, QLatin1Char('0'));
            const QString row = RowOf(page, machine);
            QVERIFY2(!row.isEmpty(), qPrintable(machine));
            QCOMPARE(row.startsWith(QStringLiteral("<tr class=\"reference\">")), machine == referenceRow);
            QVERIFY2(page.contains(QStringLiteral("\">%1</text>").arg(machine)) || machine == referenceRow,
                     qPrintable(machine));
        }
        QCOMPARE(page.count(QStringLiteral("<tr class=\"reference\">")), 1);
        QVERIFY(RowOf(page, QStringLiteral("node-04")).contains(QStringLiteral("class=\"n faster\"")));
        QVERIFY(RowOf(page, QStringLiteral("node-05")).contains(QStringLiteral("class=\"n inconclusive\"")));
        QVERIFY(RowOf(page, QStringLiteral("node-23")).contains(QStringLiteral("more runs needed: 2 more of node-23")));
        QVERIFY(RowOf(page, QStringLiteral("node-04")).contains(QStringLiteral("<td>kernel=6.12</td>")));
        // a chart per test, then every run a row of the runs table
        QCOMPARE(page.count(QStringLiteral("<section class=\"chart\"")), 2);
        QCOMPARE(page.count(QStringLiteral("<tr><td data-v=")), runs.size());
        QVERIFY(page.contains(QStringLiteral(">%1 (reference)</text>").arg(referenceRow)));
    }
};

QTEST_GUILESS_MAIN(WebPagesTest)
#include "test_web_pages.moc"
