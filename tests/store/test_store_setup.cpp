#include "StoreFixture.h"

#include "BuiltProgram.h"
#include "core/formats/ResultFormats.h"
#include "core/history/SendingStore.h"
#include "store/SqlSchema.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>

#include <unistd.h>

// What a fleet set up without clicks relies on: labels that select runs, files imported with honest counts,
// bounded waits for a silent server, and writers that survive a schema upgrade.
class StoreSetupTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static RunRecord Tagged(const char* id, const RunTags& tags) {
        RunRecord run = SampleRun(QString::fromLatin1(id), QStringLiteral("m1"), QStringLiteral("alpha"),
                                  QStringLiteral("2026-01-01T10:00:00Z"));
        run.tags = tags;
        return run;
    }

    // The command line with a home of its own, in the environment of the test server; started through `runAs`
    // (a program and its arguments) when one is given.
    int Cli(const QStringList& arguments, QByteArray* out = nullptr, QString* err = nullptr,
            const QStringList& runAs = {}) {
        QDir().mkpath(dir_.filePath(QStringLiteral("home")));
        QProcess cli;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("home/.config")));
        variables.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("home/.local/share")));
        variables.remove(QStringLiteral("TAVORN_STORE"));
        variables.remove(QStringLiteral("DISPLAY"));
        cli.setProcessEnvironment(variables);
        if (runAs.isEmpty())
            cli.start(BuiltProgram(CLI_PROGRAM), arguments);
        else
            cli.start(runAs[0], runAs.mid(1) + QStringList{BuiltProgram(CLI_PROGRAM)} + arguments);
        if (!cli.waitForFinished(300'000)) return -1;
        if (out) *out = cli.readAllStandardOutput();
        if (err) *err = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    QString WriteFile(const QString& name, const QByteArray& content) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // A run's labels come back with it, select it (every label given must match), and go when it goes.
    void tagsAreKeptAndSelectRuns_data() {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<RunTags>("selected");
        QTest::addColumn<QStringList>("ids");
        for (const Engine engine : {Engine::Sqlite, Engine::Postgresql}) {
            const char* name = engine == Engine::Sqlite ? "sqlite" : "postgresql";
            QTest::addRow("%s: one label", name) << engine << RunTags{{"kernel", "6.1"}} << QStringList{"a", "b"};
            QTest::addRow("%s: two labels", name)
                << engine << RunTags{{"kernel", "6.1"}, {"smt", "off"}} << QStringList{"b"};
            QTest::addRow("%s: a value no run has", name) << engine << RunTags{{"kernel", "6.5"}} << QStringList{};
            QTest::addRow("%s: no label", name) << engine << RunTags{} << QStringList{"a", "b", "c"};
        }
    }
    void tagsAreKeptAndSelectRuns() {
        QFETCH(Engine, engine);
        QFETCH(RunTags, selected);
        QFETCH(QStringList, ids);
        const QTemporaryDir dir;
        const StoreAddress address = FreshStore(engine, dir);
        SqlRunStore store(address);
        const RunRecord b = Tagged("b", {{"kernel", "6.1"}, {"smt", "off"}});
        QCOMPARE(store.Add({Tagged("a", {{"kernel", "6.1"}}), b, Tagged("c", {{"kernel", "6.5-rc"}})}).added, 3);
        QStringList listed = IdsOf(store.List({.machine = {}, .sinceUtc = {}, .last = 0, .tags = selected}));
        listed.sort();
        QCOMPARE(listed, ids);
        QCOMPARE(store.List({.machine = {}, .sinceUtc = {}, .last = 0, .tags = {{"smt", "off"}}}).runs,
                 QList<RunRecord>{b});
        QCOMPARE(store.Remove({"b"}), 1);
        QCOMPARE(RawDatabase(engine, address).Exec(QStringLiteral("SELECT COUNT(*) FROM tavorn_tags")).toInt(), 2);
    }

    // --import reports what the store actually did with each file's runs: a run already there (by its id,
    // from an earlier file or an earlier import) is not stored again, and a line that is no run is refused.
    void importCountsWhatWasStored_data() { EngineRows(); }
    void importCountsWhatWasStored() {
        QFETCH(Engine, engine);
        const QTemporaryDir dir;
        const StoreAddress address = FreshStore(engine, dir);
        const RunRecord a = Tagged("a", {{"kernel", "6.1"}});
        const RunRecord b = Tagged("b", {});
        const RunRecord c = Tagged("c", {});
        const QString json =
            WriteFile(QStringLiteral("two.json"), FormatNamed(QStringLiteral("json"))->write({a, b}, {}));
        const QString lines = WriteFile(QStringLiteral("history.jsonl"),
                                        RunToLine(b) + "\n{\"format\": 2, broken\n" + RunToLine(c) + '\n');
        const QStringList store{"--store", address.text, "--format", "json"};
        const auto imported = [](const QByteArray& out) {
            return QJsonDocument::fromJson(out).object().value("imported");
        };
        QByteArray out;
        QString err;
        QCOMPARE(Cli(QStringList{"--import", json, lines} + store, &out, &err), 0);
        QCOMPARE(imported(out), QJsonValue(QJsonObject{{"added", 3}, {"alreadyStored", 1}, {"refused", 1}}));
        QVERIFY2(err.contains(lines + ": 1 added, 1 already stored, 1 refused"), qPrintable(err));
        QCOMPARE(Cli(QStringList{"--import", json} + store, &out, &err), 0);
        QCOMPARE(imported(out), QJsonValue(QJsonObject{{"added", 0}, {"alreadyStored", 2}, {"refused", 0}}));
        QCOMPARE(SqlRunStore(address).List({}).runs, (QList<RunRecord>{a, b, c}));
    }

    // --import into a store another process holds gives up after the bounded wait and says why in the program's own
    // words, none of Qt's; the runs go in once the store is free.
    void importIntoABusyStoreSaysSo() {
        const QTemporaryDir dir;
        const StoreAddress address = FreshStore(Engine::Sqlite, dir);
        SqlRunStore(address).List({});
        const QString lines = WriteFile(QStringLiteral("busy.jsonl"), RunToLine(Tagged("a", {})) + '\n');
        QString err;
        {
            RawDatabase raw(Engine::Sqlite, address);
            raw.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
            QCOMPARE(Cli({"--import", lines, "--store", address.text}, nullptr, &err), 1);
            raw.Exec(QStringLiteral("ROLLBACK"));
        }
        QVERIFY2(err.contains(lines + ": no run stored: " + address.text +
                              ": the store is busy: another program has held it for writing for 10 s"),
                 qPrintable(err));
        QVERIFY2(!err.contains("QSql"), qPrintable(err));
        QCOMPARE(Cli({"--import", lines, "--store", address.text}, nullptr, &err), 0);
        QCOMPARE(IdsOf(SqlRunStore(address).List({})), QStringList{"a"});
    }

    // --history only reads: a store in a folder and a file this user may not write lists its runs, with no warning
    // of Qt's own on the terminal. Root may write anywhere: as root the program runs as nobody.
    void historyReadsAReadOnlyStore() {
        const QTemporaryDir dir;
        const StoreAddress address = FreshStore(Engine::Sqlite, dir);
        SqlRunStore(address).Add({Tagged("a", {}), Tagged("b", {})});
        const QString folder = QFileInfo(address.database).absolutePath();
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QStringList runAs;
        if (::geteuid() == 0) {
            runAs = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
            QVERIFY(QFile::setPermissions(dir_.path(), open) && QFile::setPermissions(dir.path(), open));
        }
        QVERIFY(QFile::setPermissions(address.database, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(folder, readOnly));
        QByteArray out;
        QString err;
        const int code = Cli({"--history", "--store", address.text, "--format", "json"}, &out, &err, runAs);
        QFile::setPermissions(folder, open);
        QCOMPARE(code, 0);
        QCOMPARE(QJsonDocument::fromJson(out).object().value("runs").toArray().size(), 2);
        QVERIFY2(!err.contains("QSql"), qPrintable(err));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"results.sqlite"});
    }

    // A listener that accepts and never answers costs a run the connection time-out, not more: the
    // program's own, or the one the URL sets.
    void silentServerCostsTheTimeOut_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("mostSeconds");
        QTest::newRow("the program's time-out") << QString() << 5;
        QTest::newRow("the URL's time-out") << QStringLiteral("&connect_timeout=2") << 2;
    }
    void silentServerCostsTheTimeOut() {
        QFETCH(QString, options);
        QFETCH(int, mostSeconds);
        QTcpServer silent;  // the system accepts its connections; nobody ever reads them
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        SqlRunStore store(AddressOf(QStringLiteral("postgresql://tavorn_writer@127.0.0.1:%1/tavorn_results?"
                                                   "sslmode=disable%2")
                                        .arg(silent.serverPort())
                                        .arg(options)));
        QElapsedTimer waited;
        waited.start();
        QVERIFY_THROWS_EXCEPTION(PlatformError, store.List({}));
        constexpr int Slack = 2;  // the process's own start of the connection
        QVERIFY2(waited.elapsed() < (mostSeconds + Slack) * 1000, qPrintable(QString::number(waited.elapsed())));
    }

    // A writer meeting a store of another schema (during a rolling upgrade) is told who must act; a newer
    // store is found before any statement that needs rights; its run stays pending (exit code 3 with --require-store)
    // and goes once the store is one it knows.
    void writerFacingAnotherSchemaKeepsTheRun_data() {
        QTest::addColumn<int>("versionsAhead");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer store") << 1 << "made by a newer version of TAVORN Lite: update this machine";
        QTest::newRow("older store") << -1 << "its owner lists the store once first";
    }
    void writerFacingAnotherSchemaKeepsTheRun() {
        QFETCH(int, versionsAhead);
        QFETCH(QString, message);
        const StoreAddress owner = FreshStore(Engine::Postgresql, dir_);
        SqlRunStore(owner).List({});
        RawDatabase(Engine::Postgresql, owner)
            .Exec(QStringLiteral("UPDATE tavorn_schema SET version = %1").arg(SchemaVersion() + versionsAhead));
        const QString writer = ServerUrl(QStringLiteral("tavorn_writer"));
        QString err;
        const int exitCode =
            Cli({"--tests", "integer", "--quiet", "--store", writer, "--require-store"}, nullptr, &err);
        QVERIFY2(exitCode == 3, qPrintable(err));
        QVERIFY2(err.contains(message), qPrintable(err));
        RawDatabase(Engine::Postgresql, owner)
            .Exec(QStringLiteral("UPDATE tavorn_schema SET version = %1").arg(SchemaVersion()));
        QByteArray out;
        QCOMPARE(Cli({"--history", "--store", writer, "--format", "json"}, &out), 0);
        QCOMPARE(QJsonDocument::fromJson(out).object().value("runs").toArray().size(), 1);
    }
};

QTEST_GUILESS_MAIN(StoreSetupTest)
#include "test_store_setup.moc"
