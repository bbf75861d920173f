/*
 * Tests the results store from outside: runs go in through Add and come back through List, Keys,
 * Stream and Machines, and the results are compared with what was added. The data functions repeat
 * each test for both engines, and each test body begins with an empty store from Fresh. The three
 * member runs are shared and constant, so a test that needs other values changes copies. The last
 * two tests go beside the store, one to a history file and one to the tables through RawDatabase.
 */
#include "StoreFixture.h"

#include "core/history/HistoryImport.h"
#include "linux/LinuxHistoryFile.h"
#include "store/SqlSchema.h"

#include <QFile>

// Each behaviour runs on SQLite and on PostgreSQL through the same RunStore interface.
class RunStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // a, c, b in time: c's local clock reads later than b's, its UTC time is earlier
    const RunRecord a_ = SampleRun(QStringLiteral("run-a"), QStringLiteral("m1aaaa"), QStringLiteral("alpha"),
                                   QStringLiteral("2026-01-01T10:00:00+01:00"));
    const RunRecord b_ = SampleRun(QStringLiteral("run-b"), QStringLiteral("m2bbbb"), QStringLiteral("beta"),
                                   QStringLiteral("2026-01-02T09:00:00Z"));
    // 10:00 at +05:00 is 05:00 UTC, four hours before run-b. Sorting by the date as written would
    // put this run after run-b.
    const RunRecord c_ = SampleRun(QStringLiteral("run-c"), QStringLiteral("m1aaaa"), QStringLiteral("alpha"),
                                   QStringLiteral("2026-01-02T10:00:00+05:00"));

    // Needed at the start of each row, since the rows share dir_ and the one PostgreSQL database.
    // The directory is removed with all it holds, and FreshStore makes it again for SQLite alone.
    StoreAddress Fresh(Engine engine) {
        QDir(dir_.path()).removeRecursively();
        return FreshStore(engine, dir_);
    }

private slots:
    // The limit of 06:00 UTC on 2 January lies between run-c at 05:00 and run-b at 09:00, so
    // "since" keeps run-b and "until" keeps run-a and run-c. "last" picks the newest runs but
    // lists them oldest first, and it counts after the other filters: "until" with last 1 gives
    // run-c, although run-b is newer.
    void listSelects_data() {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("since");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("until");
        for (const auto& [name, engine] : {std::pair{"sqlite", Engine::Sqlite}, {"postgresql", Engine::Postgresql}}) {
            // Returns a pointer because a lambda with a deduced return type would return the row
            // by value, and QTestData can't be copied.
            const auto row = [&](const char* what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, what)));
            };
            *row("all, in UTC order") << engine << QString() << QString() << 0 << QStringList{"run-a", "run-c", "run-b"}
                                      << QString();
            *row("machine id start") << engine << "m1" << QString() << 0 << QStringList{"run-a", "run-c"} << QString();
            *row("host") << engine << "beta" << QString() << 0 << QStringList{"run-b"} << QString();
            *row("PC name") << engine << "ALPHA" << QString() << 0 << QStringList{"run-a", "run-c"} << QString();
            *row("since") << engine << QString() << "2026-01-02T06:00:00.000Z" << 0 << QStringList{"run-b"}
                          << QString();
            *row("last 2") << engine << QString() << QString() << 2 << QStringList{"run-c", "run-b"} << QString();
            *row("machine and last") << engine << "alpha" << QString() << 1 << QStringList{"run-c"} << QString();
            *row("until") << engine << QString() << QString() << 0 << QStringList{"run-a", "run-c"}
                          << "2026-01-02T06:00:00.000Z";
            *row("until, last 1") << engine << QString() << QString() << 1 << QStringList{"run-c"}
                                  << "2026-01-02T06:00:00.000Z";
            *row("unknown machine") << engine << "gamma" << QString() << 0 << QStringList{} << QString();
        }
    }
    void listSelects() {
        QFETCH(Engine, engine);
        QFETCH(QString, machine);
        QFETCH(QString, since);
        QFETCH(int, last);
        QFETCH(QStringList, ids);
        QFETCH(QString, until);
        SqlRunStore store(Fresh(engine));
        // Added out of date order, so the order of the listing has to come from the store.
        QCOMPARE(store.Add({b_, c_, a_}).added, 3);
        RunQuery query{machine, since, last, {}};
        query.untilUtc = until;
        const StoredRuns listed = store.List(query);
        QCOMPARE(IdsOf(listed), ids);
        QCOMPARE(listed.warnings, QStringList{});
        for (const RunRecord& run : listed.runs) QVERIFY(run == a_ || run == b_ || run == c_);  // every member
    }

    // The table's orders, sorted by the store: ties and runs without the test in date order, those last.
    void keysInTheTablesOrder_data() {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("ids");
        for (const auto& [name, engine] : {std::pair{"sqlite", Engine::Sqlite}, {"postgresql", Engine::Postgresql}}) {
            const auto row = [&](const char* what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, what)));
            };
            *row("date") << engine << "date" << false << QStringList{"run-a", "run-c", "run-b", "run-d"};
            *row("newest first") << engine << "date" << true << QStringList{"run-d", "run-b", "run-c", "run-a"};
            *row("host") << engine << "host" << false << QStringList{"run-a", "run-c", "run-b", "run-d"};
            *row("host, descending") << engine << "host" << true << QStringList{"run-d", "run-b", "run-c", "run-a"};
            *row("a test's seconds") << engine << "integer" << false << QStringList{"run-c", "run-a", "run-b", "run-d"};
            *row("a test's seconds, descending")
                << engine << "integer" << true << QStringList{"run-b", "run-a", "run-c", "run-d"};
            *row("total") << engine << "total" << false << QStringList{"run-c", "run-a", "run-b", "run-d"};
        }
    }
    void keysInTheTablesOrder() {
        QFETCH(Engine, engine);
        QFETCH(QString, sortBy);
        QFETCH(bool, descending);
        QFETCH(QStringList, ids);
        SqlRunStore store(Fresh(engine));
        // The member runs are const and shared by the tests, so the seconds are changed on copies.
        RunRecord a = a_, b = b_, c = c_;
        a.tests[0].seconds = 2;
        b.tests[0].seconds = 3;
        c.tests[0].seconds = 1;
        RunRecord d = SampleRun(QStringLiteral("run-d"), QStringLiteral("m3"), QStringLiteral("gamma"),
                                QStringLiteral("2026-01-03T00:00:00Z"));
        d.tests = {TestResult{QStringLiteral("memory"), 50, 5.0, 2000, QStringLiteral("MByte/sec")}};
        store.Add({d, b, c, a});
        RunQuery query;
        query.sortBy = sortBy;
        query.descending = descending;
        QStringList keys;
        for (const RunKey& key : store.Keys(query)) keys << key.runId;
        QCOMPARE(keys, ids);
        // The query keeps its sort order and now names one machine as well, which holds run-a and
        // run-c.
        query.machineIds = QStringList{"m1aaaa"};
        QCOMPARE(store.Keys(query).size(), 2);
        QCOMPARE(store.Keys(query).front().machineId, QStringLiteral("m1aaaa"));
    }

    // Many runs a chunk at a time, oldest first, with the newest N or the runs named by id.
    void streamsInChunks_data() { EngineRows(); }
    void streamsInChunks() {
        QFETCH(Engine, engine);
        SqlRunStore store(Fresh(engine));
        QList<RunRecord> runs;
        QStringList all;
        // The ids count down, so run-6 is added first and run-0 last, while prepend builds the
        // expected list from run-0 to run-6. Insertion order is thus the reverse of what is
        // expected.
        for (int i = 0; i < 7; ++i) {
            runs << SampleRun(QStringLiteral("run-%1").arg(6 - i), QStringLiteral("m1"), QStringLiteral("alpha"),
                              QStringLiteral("2026-01-01T10:00:00Z"));  // one moment: the ids order them
            all.prepend(runs.last().runId);
        }
        store.Add(runs);
        // Collects the ids of each chunk as a list of its own, so the comparisons see where the
        // chunks are cut and not just which runs came.
        const auto chunks = [&store](const RunQuery& query) {
            QList<QStringList> ids;
            store.Stream(query, 3, [&ids](StoredRuns&& chunk) { ids << IdsOf(chunk); });
            return ids;
        };
        // Seven runs in chunks of 3 come as 3, 3 and 1.
        QCOMPARE(chunks({}), (QList<QStringList>{all.mid(0, 3), all.mid(3, 3), all.mid(6)}));
        // The newest four are run-3 to run-6 and come oldest first, as 3 and 1.
        QCOMPARE(chunks({.last = 4}), (QList<QStringList>{all.mid(3, 3), all.mid(6)}));
        // The runs come in the store's order, not in the order they were asked for, and the
        // unknown run-x is passed over.
        QCOMPARE(chunks({.runIds = {"run-5", "run-1", "run-x"}}), (QList<QStringList>{{"run-1", "run-5"}}));
    }

    // Per machine: its host names (two under one id: a cloned image), runs, latest facts, median per test.
    void machinesSummedUp_data() { EngineRows(); }
    void machinesSummedUp() {
        QFETCH(Engine, engine);
        SqlRunStore store(Fresh(engine));
        QList<RunRecord> runs;
        // The first three rates belong to m1 and the other two to m2. The median of 9, 1 and 5 is
        // 5, over 3 runs; for 4 and 2 it is the mean of the two, 3, over 2 runs.
        const QList<double> rates{9, 1, 5, 4, 2};
        for (int i = 0; i < rates.size(); ++i) {
            const bool first = i < 3;
            // The dates run backwards: m1's runs fall on 5, 4 and 3 January, m2's on 6 and 5
            // January. So run 0 is m1's latest, with i + 1 = 1 processor. The host name takes the
            // bool as a number: "host-1" for m1 and "host-0" for m2, with "clone" for run 2.
            RunRecord run =
                SampleRun(QStringLiteral("run-%1").arg(i), first ? QStringLiteral("m1") : QStringLiteral("m2"),
                          first && i == 2 ? QStringLiteral("clone") : QStringLiteral("host-%1").arg(first),
                          QStringLiteral("2026-01-0%1T10:00:00Z").arg(first ? 5 - i : 9 - i));
            run.tests[0].rate = rates[i];
            run.machine.processorCount = i + 1;
            runs << run;
        }
        store.Add(runs);
        // Ordered by the latest run, newest first: m2 with 6 January comes before m1 with 5
        // January.
        const QList<MachineSummary> machines = store.Machines();
        QCOMPARE(machines.size(), 2);
        QCOMPARE(machines, MachinesOf(store.List({}).runs));  // as a listing of every run would sum them up
        const MachineSummary& m1 = machines[1];               // m2 was measured last
        QCOMPARE(machines[0].machineId, QStringLiteral("m2"));
        QCOMPARE(m1.machineId, QStringLiteral("m1"));
        QCOMPARE(m1.hosts, (QStringList{"clone", "host-1"}));
        QVERIFY(m1.Cloned());
        QVERIFY(!machines[0].Cloned());
        QCOMPARE(m1.runs, 3);
        QCOMPARE(m1.processors, 1);  // of its latest run
        QCOMPARE(m1.medians, (QList<TestMedian>{{QStringLiteral("integer"), 5, 3}}));
        QCOMPARE(machines[0].medians, (QList<TestMedian>{{QStringLiteral("integer"), 3, 2}}));
    }

    void duplicateIdsStoredOnce_data() { EngineRows(); }
    void duplicateIdsStoredOnce() {
        QFETCH(Engine, engine);
        SqlRunStore store(Fresh(engine));
        QCOMPARE(store.Add({a_, b_}).added, 2);
        RunRecord changed = a_;
        changed.host = QStringLiteral("elsewhere");
        QCOMPARE(store.Add({changed}).added, 0);  // a retry changes nothing
        // The same id twice in one call is stored once as well, and added counts what was stored,
        // not what was passed.
        QCOMPARE(store.Add({c_, c_}).added, 1);
        // Comparing whole runs shows that run-a still has its first host, so the changed copy
        // replaced nothing.
        QCOMPARE(store.List({}).runs, (QList<RunRecord>{a_, c_, b_}));
    }

    void removeTakesOnlyTheNamedRuns_data() { EngineRows(); }
    void removeTakesOnlyTheNamedRuns() {
        QFETCH(Engine, engine);
        SqlRunStore store(Fresh(engine));
        store.Add({a_, b_, c_});
        // Two ids are named but one is stored. The unknown one is no error and isn't counted.
        QCOMPARE(store.Remove({QStringLiteral("run-a"), QStringLiteral("run-x")}), 1);
        QCOMPARE(IdsOf(store.List({})), (QStringList{"run-c", "run-b"}));
    }

    // Runs of a file of before run ids get ids derived from what they hold: the same runs again add nothing.
    void runsWithoutIdsStoredOnce_data() { EngineRows(); }
    void runsWithoutIdsStoredOnce() {
        QFETCH(Engine, engine);
        SqlRunStore store(Fresh(engine));
        QList<RunRecord> runs{a_, b_, c_};
        // With both ids cleared, what tells the runs apart is their content. The list itself stays
        // without ids, so the second Add has to derive the same ones again to recognise the runs.
        for (RunRecord& run : runs) {
            run.runId.clear();
            run.machineId.clear();
        }
        QCOMPARE(store.Add(runs).added, 3);
        QCOMPARE(store.Add(runs).added, 0);
        const QList<RunRecord> listed = store.List({}).runs;
        QCOMPARE(listed.size(), 3);
        for (const RunRecord& run : listed) {
            QVERIFY(run.runId.startsWith(QStringLiteral("line-")));
            QVERIFY(IsDerivedMachineId(run.machineId));
        }
    }

    // results.jsonl goes in once: a second start (a new connection) leaves it alone; the file stays as it was.
    void olderHistoryImportedOnce_data() { EngineRows(); }
    void olderHistoryImportedOnce() {
        QFETCH(Engine, engine);
        const StoreAddress address = Fresh(engine);
        const QString path = dir_.filePath(QStringLiteral("TAVORN/results.jsonl"));
        // Plays a run written before ids and host names were recorded: all three are empty.
        RunRecord older = a_;
        older.runId.clear();
        older.machineId.clear();
        older.host.clear();
        // Three lines: a run without ids, a line that can't be read and a run with ids. That makes
        // the two added runs and the one warning expected below.
        const QByteArray content = RunToLine(older) + "\nnot a run\n" + RunToLine(b_) + '\n';
        // Fresh creates this directory for SQLite alone; on PostgreSQL it is missing at this
        // point.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        {
            // Lives in a block, so its connection is gone before the second store opens the same
            // address, as between two starts of the program.
            SqlRunStore store(address);
            const HistoryImport first = ImportHistoryOnce(store, LinuxHistoryFile(path));
            QCOMPARE(first.added, 2);
            QCOMPARE(first.warnings.size(), 1);
        }
        SqlRunStore again(address);
        // A skipped import answers -1, which can't be mistaken for a number of added runs.
        QCOMPARE(ImportHistoryOnce(again, LinuxHistoryFile(path)).added, -1);
        const QList<RunRecord> runs = again.List({}).runs;
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].runId, DerivedRunId(RunToLine(older)));  // from the line as the file holds it
        QVERIFY(IsDerivedMachineId(runs[0].machineId));
        // Import fills in the two ids and nothing else: with them cleared again the run equals the
        // one written, and its host is still empty.
        RunRecord withoutIds = runs[0];
        withoutIds.runId.clear();
        withoutIds.machineId.clear();
        QCOMPARE(withoutIds, older);
        QCOMPARE(runs[1], b_);  // an imported run keeps its ids
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // A store of the first schema is brought up to date with its runs; one of a newer program is refused.
    void migratesOlderSchema_data() { EngineRows(); }
    void migratesOlderSchema() {
        QFETCH(Engine, engine);
        const StoreAddress address = Fresh(engine);
        {
            // Builds a store of version 1 by hand, from the version table and the statements of
            // the first schema step. The block closes this connection before the store opens the
            // same database.
            RawDatabase raw(engine, address);
            raw.Exec(QStringLiteral("CREATE TABLE tavorn_schema (version INTEGER NOT NULL)"));
            raw.Exec(QStringLiteral("INSERT INTO tavorn_schema VALUES (1)"));
            for (const QString& statement : SchemaSteps()[0]) raw.Exec(statement);
            // The values go in by position, so they have to match the columns as the first schema
            // step creates them. The record's text stands unescaped between single quotes, which
            // works because the sample run contains none.
            raw.Exec(QStringLiteral("INSERT INTO tavorn_runs VALUES ('old', 'm', 'h', '2025-01-01T00:00:00.000Z', "
                                    "'p', 'n', '%1')")
                         .arg(QString::fromUtf8(RunToLine(a_))));
        }
        {
            SqlRunStore store(address);
            // The first use brings the tables up to date. The listed id is "old" from the id
            // column, although the record's text was made from run-a.
            QCOMPARE(IdsOf(store.List({})), QStringList{"old"});
        }
        // The connection name is free again, as the first RawDatabase ended with its block.
        RawDatabase raw(engine, address);
        QCOMPARE(raw.Exec(QStringLiteral("SELECT version FROM tavorn_schema")).toInt(), SchemaVersion());
        raw.Exec(QStringLiteral("UPDATE tavorn_schema SET version = 99"));
        // The store is created outside the check for the exception, so the refusal is expected at
        // its first use and not from the constructor.
        SqlRunStore newer(address);
        QVERIFY_THROWS_EXCEPTION(PlatformError, newer.Add({a_}));
        // Counted over the plain connection, as the store refuses to work. The one row from before
        // shows that nothing was written ahead of the refusal.
        QCOMPARE(raw.Exec(QStringLiteral("SELECT count(*) FROM tavorn_runs")).toInt(), 1);
    }
};

// The SQL drivers need an application object but no windows, so the tests run without a display.
QTEST_GUILESS_MAIN(RunStoreTest)
#include "test_run_store.moc"
