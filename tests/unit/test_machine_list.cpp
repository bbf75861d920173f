/*
 * Feeds hand-built run records to MachinesOf and checks the summaries it returns, one per machine.
 * The Run helper fills in each record, so a test varies just the id, host, processor and day. A
 * second, table-driven test builds one summary the same way and asks MachineMatches whether a
 * filter text finds it.
 */
#include "core/history/MachineList.h"
#include "core/history/RunIdentity.h"

#include <QTest>

namespace {

// The PC name is the host in capitals, so a filter can meet both spellings. Day is the day of
// December 2026 and alone decides which run is later.
RunRecord Run(const QString& machineId, const QString& host, const QString& processor, int day) {
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, day), QTime(9, 0), Qt::UTC);
    run.machineId = machineId;
    run.host = host;
    run.pcName = host.toUpper();
    run.machine.processor = processor;
    run.machine.processorCount = 4;
    run.machine.memoryTotalMB = 8192;
    run.machine.os = QStringLiteral("Debian GNU/Linux 12");
    return run;
}

}  // namespace

class MachineListTest : public QObject {
    Q_OBJECT

private slots:
    // One entry per machine id with its run count, host names and its latest run's facts, the latest machine
    // first; a record without an id is grouped by the id derived from its facts and marked so.
    void groupsRunsByMachine() {
        // The empty machine id makes the grouping fall back to DerivedMachineId. Day 1 is the
        // earliest date, so this machine must come last.
        RunRecord older = Run(QString(), QStringLiteral("old"), QStringLiteral("CPU C"), 1);
        // The m1 runs lie on days 3, 7 and 2, with the latest neither first nor last in the list.
        // Taking the first or last record instead of comparing dates would therefore give the
        // wrong host and processor.
        const QList<RunRecord> runs{Run(QStringLiteral("m1"), QStringLiteral("alpha"), QStringLiteral("CPU A"), 3),
                                    Run(QStringLiteral("m2"), QStringLiteral("beta"), QStringLiteral("CPU B"), 5),
                                    Run(QStringLiteral("m1"), QStringLiteral("alpha2"), QStringLiteral("CPU A2"), 7),
                                    Run(QStringLiteral("m1"), QStringLiteral("alpha"), QStringLiteral("CPU A"), 2),
                                    older};
        const QList<MachineSummary> machines = MachinesOf(runs);
        QCOMPARE(machines.size(), 3);
        QCOMPARE(machines[0].machineId, QStringLiteral("m1"));
        QCOMPARE(machines[0].runs, 3);
        QCOMPARE(machines[0].host, QStringLiteral("alpha2"));
        QCOMPARE(machines[0].processor, QStringLiteral("CPU A2"));
        QCOMPARE(machines[0].lastRun, runs[2].date);
        QCOMPARE(machines[0].hosts, (QStringList{"alpha", "alpha2"}));  // one id, two host names: a cloned image?
        QVERIFY(machines[0].Cloned());
        QVERIFY(!machines[1].Cloned());
        QCOMPARE(machines[1].machineId, QStringLiteral("m2"));
        QCOMPARE(machines[1].runs, 1);
        QCOMPARE(machines[2].machineId, DerivedMachineId(older));
        QVERIFY(machines[2].derivedId);
        QVERIFY(!machines[0].derivedId);
    }

    void filterMatchesAnyName_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("matches");
        QTest::newRow("host, other case") << "ALPHA" << true;
        QTest::newRow("PC name") << "ALP" << true;
        QTest::newRow("processor") << "cpu a" << true;
        QTest::newRow("system") << "debian" << true;
        QTest::newRow("start of the id") << "m1" << true;
        // An empty filter keeps the machine, so a cleared filter hides nothing.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("none of them") << "beta" << false;
    }
    void filterMatchesAnyName() {
        QFETCH(QString, filter);
        QFETCH(bool, matches);
        const MachineSummary machine =
            MachinesOf({Run(QStringLiteral("m1"), QStringLiteral("alpha"), QStringLiteral("CPU A"), 3)})[0];
        QCOMPARE(MachineMatches(machine, filter), matches);
    }
};

QTEST_GUILESS_MAIN(MachineListTest)
#include "test_machine_list.moc"
