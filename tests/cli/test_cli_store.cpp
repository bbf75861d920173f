#include "BuiltProgram.h"
#include "core/formats/ResultFormats.h"
#include "core/history/RunRecordJson.h"
#include "store/SqlRunStore.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program in a home and working folder of its own, so that every file it makes is seen.
struct StoreCli {
    StoreCli() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
    }
    int Run(const QStringList& arguments) {
        process.start(BuiltProgram(CLI_PROGRAM), arguments);
        if (!process.waitForFinished(120'000)) return -1;
        out = process.readAllStandardOutput();
        err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QStringList Files() const {
        QStringList files;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(home.path()).relativeFilePath(it.next());
        return files;
    }
    QString StorePath() const { return home.filePath(QStringLiteral(".local/share/TAVORN/results.sqlite")); }

    QTemporaryDir home;
    QProcess process;
    QByteArray out;
    QString err;
};

RunRecord SampleRun(const QString& id) {
    RunRecord run;
    run.date = QDateTime::fromString(QStringLiteral("2026-01-01T10:00:00Z"), Qt::ISODate);
    run.tests = {TestResult{QStringLiteral("integer"), 12, 1.234, 5.5, QStringLiteral("KInOp/sec")}};
    run.runId = id;
    run.machineId = QStringLiteral("m1");
    return run;
}

}  // namespace

class CliStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Every address is read by one strict reader: a refusal is a usage error that creates no file and never
    // shows a password; an accepted server that is not there fails as a store, naming it.
    void storeAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QString server = QStringLiteral("postgresql://w@127.0.0.1:1/db");
        QTest::newRow("tab in a value") << server + "?sslmode=require&application_name=a%09sslmode=disable" << 2
                                        << "application_name";
        QTest::newRow("newline in a value")
            << server + "?application_name=x%0Apassfile=/etc/shadow" << 2 << "application_name";
        QTest::newRow("quote in a value") << server + "?application_name=a'b" << 2 << "application_name";
        QTest::newRow("unknown option") << server + "?passfile=/etc/shadow" << 2 << "cannot set passfile";
        QTest::newRow("password option") << server + "?sslmode=require&password=hunter2" << 2 << "password";
        QTest::newRow("smuggled password")
            << server + "?application_name=x%09password=hunter2" << 2 << "application_name";
        QTest::newRow("password in the user") << "postgresql://owner:hunter2@127.0.0.1/db" << 2 << "password";
        QTest::newRow("upper-case scheme, password") << "POSTGRESQL://owner:hunter2@127.0.0.1:1/db" << 2 << "password";
        QTest::newRow("one slash") << "postgresql:/owner:hunter2@127.0.0.1/db" << 2 << "slash";
        QTest::newRow("no scheme, password") << "owner:hunter2@127.0.0.1/db" << 2 << "password";
        QTest::newRow("other scheme") << "mysql://w@127.0.0.1/db" << 2 << "postgresql://";
        QTest::newRow("leading space") << " " + server << 2 << "space";
        QTest::newRow("newline") << server + "\n" << 2 << "U+000a";
        QTest::newRow("upper-case scheme")
            << "POSTGRESQL://w@127.0.0.1:1/db?sslmode=disable" << 1 << "POSTGRESQL://w@127.0.0.1:1/db";
    }
    void storeAddresses() {
        QFETCH(QString, address);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        StoreCli cli;
        QCOMPARE(cli.Run({"--history", "--store", address}), exitCode);
        QVERIFY2(cli.err.contains(said), qPrintable(cli.err));
        QVERIFY2(!cli.err.contains("hunter2"), qPrintable(cli.err));
        const QStringList files = cli.Files();
        QVERIFY2(exitCode != 2 || files.isEmpty(), qPrintable(files.join(' ')));
        for (const QString& file : files) QVERIFY2(file.startsWith(".local/share/TAVORN/pending-"), qPrintable(file));
    }

    // A PC name with a NUL in the settings: the run is set aside whole and said so, the next one is stored.
    void runWithAControlCharacterIsSetAside() {
        StoreCli cli;
        QTemporaryDir work;
        const auto named = [&](const QByteArray& pcName) {
            QDir().mkpath(cli.home.filePath(QStringLiteral(".config/Zuli")));
            QFile settings(cli.home.filePath(QStringLiteral(".config/Zuli/TAVORN.conf")));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Locate]\nPCName=" + pcName + "\n");
        };
        named("lab\\0pc");
        QCOMPARE(cli.Run({"--tests", "memory", "--format", "json", "--work-dir", work.path()}), 0);
        QVERIFY2(cli.err.contains("pcName holds the control character U+0000"), qPrintable(cli.err));
        QFile aside(cli.home.filePath(QStringLiteral(".local/share/TAVORN/set-aside.jsonl")));
        QVERIFY2(aside.open(QIODevice::ReadOnly), qPrintable(cli.err));
        const QList<QByteArray> lines = aside.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QCOMPARE(RunFromLine(lines[0])->pcName, QStringLiteral("lab%1pc").arg(QChar(0)));
        named("lab-pc");
        QCOMPARE(cli.Run({"--tests", "memory", "--format", "json", "--work-dir", work.path()}), 0);
        const QList<RunRecord> stored = SqlRunStore(SqliteFile(cli.StorePath())).List({}).runs;
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].pcName, QStringLiteral("lab-pc"));
    }

    // Stored runs --history cannot read are counted, on standard error and in the JSON.
    void historyCountsUnreadableRuns() {
        StoreCli cli;
        QDir().mkpath(QFileInfo(cli.StorePath()).path());
        {
            SqlRunStore store(SqliteFile(cli.StorePath()));
            store.Add({SampleRun(QStringLiteral("run-a")), SampleRun(QStringLiteral("run-b"))});
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(cli.StorePath());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(
                QStringLiteral("UPDATE tavorn_runs SET record = replace(record, '\"format\":2', '\"format\":99') "
                               "WHERE run_id = 'run-b'")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        QCOMPARE(cli.Run({"--history", "--format", "json"}), 0);
        QVERIFY2(cli.err.contains("1 stored run could not be read (made by a newer version: update TAVORN Lite)"),
                 qPrintable(cli.err));
        const QJsonObject json = QJsonDocument::fromJson(cli.out).object();
        QCOMPARE(json.value("unreadable").toInt(), 1);
        QCOMPARE(json.value("runs").toArray().size(), 1);
        // a machine the store does not know is named, not listed as an empty history
        QCOMPARE(cli.Run({"--history", "--machine", "m2"}), 1);
        QCOMPARE(cli.err, QStringLiteral("tavorn-lite-cli: the store holds no run of machine m2\n"));
        QVERIFY(cli.out.isEmpty());
        QCOMPARE(cli.Run({"--history", "--machine", "m1", "--format", "json"}), 0);
    }

    // Names written into a store behind the program's back, with terminal escapes in them, are shown as text in
    // every listing: the escapes appear as \u001b and the like, and no control character is written but the line
    // feed (and in CSV a line break within a quoted cell).
    void controlCharactersFromTheStoreAreText_data() {
        QTest::addColumn<QStringList>("format");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("table") << QStringList{} << QByteArray("\n");
        QTest::newRow("csv") << QStringList{"--format", "csv"} << QByteArray("\r\n");
        QTest::newRow("web page") << QStringList{"--format", "html"} << QByteArray("\n");
    }
    void controlCharactersFromTheStoreAreText() {
        QFETCH(QStringList, format);
        QFETCH(QByteArray, kept);
        StoreCli cli;
        QDir().mkpath(QFileInfo(cli.StorePath()).path());
        {
            RunRecord run = SampleRun(QStringLiteral("run-a"));
            run.tests[0] = TestResult{QStringLiteral("integer"), 0, 0, 0, QStringLiteral("KInOp/sec")};
            run.host = QStringLiteral("lab-host");
            run.pcName = QStringLiteral("lab-pc");
            run.machine.processor = QStringLiteral("Lab Processor");
            run.tags = {{QStringLiteral("kernel"), QStringLiteral("6.1")}};
            SqlRunStore(SqliteFile(cli.StorePath())).Add({run});
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(cli.StorePath());
            QVERIFY(db.open());
            // the record's JSON escapes, which read back as the characters themselves
            for (const char* name : {"lab-host", "lab-pc", "Lab Processor", "6.1"})
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE tavorn_runs SET record = replace(record, '\"%1\"', "
                                                          "'\"\\u001b]0;owned\\u0007\\u001b[2J%1\\r\\n\"')")
                                               .arg(QLatin1String(name))));
            QVERIFY(QSqlQuery(db).exec(
                QStringLiteral("UPDATE tavorn_listing SET host = char(27) || ']0;owned' || char(7) || host")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        QCOMPARE(cli.Run(QStringList{"--history"} + format), 0);
        QVERIFY2(cli.out.contains("\\u001b]0;owned\\u0007\\u001b[2J"), cli.out.constData());
        for (const char c : cli.out + cli.err.toUtf8())
            QVERIFY2(static_cast<uchar>(c) >= 0x20 || kept.contains(c), qPrintable(QString::number(c)));
        QVERIFY(!QString::fromUtf8(cli.out).contains(QRegularExpression(QStringLiteral("[\\x7f-\\x9f]"))));
    }

    // A listing that fails has printed nothing: standard output gets the results only once they are complete.
    void failedListingPrintsNothing() {
        StoreCli cli;
        QProcessEnvironment environment = cli.process.processEnvironment();
        environment.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("wrong"));
        cli.process.setProcessEnvironment(environment);
        QCOMPARE(cli.Run({"--history", "--format", "json", "--store", "postgresql://nobody@127.0.0.1:1/none"}), 1);
        QVERIFY2(cli.err.contains("postgresql://nobody@127.0.0.1:1/none: "), qPrintable(cli.err));
        QCOMPARE(cli.out, QByteArray());
    }

    // A results document cut within its third run is read as the document it is, not again as lines: the two
    // whole runs are stored and the cut is said once.
    void cutDocumentIsOneMessage() {
        StoreCli cli;
        const auto run = [](const QString& id) {
            RunRecord unmeasured = SampleRun(id);
            unmeasured.tests[0] = TestResult{QStringLiteral("integer"), 0, 0, 0, QStringLiteral("KInOp/sec")};
            return unmeasured;
        };
        const QByteArray whole =
            FormatNamed(QStringLiteral("json"))->write({run("run-a"), run("run-b"), run("run-c")}, {});
        const QByteArray cut = whole.left(whole.indexOf("run-c"));
        QFile file(cli.home.filePath(QStringLiteral("cut.json")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(cut) == cut.size());
        file.close();
        const int exitCode = cli.Run({"--import", "cut.json"});
        QCOMPARE(cli.err, QStringLiteral("tavorn-lite-cli: cut.json: The file is not a whole JSON document: it ends "
                                         "early at byte %1; the runs before it were read, the rest was not.\n"
                                         "tavorn-lite-cli: cut.json: 2 added, 0 already stored, 0 refused\n")
                              .arg(cut.size()));
        QCOMPARE(exitCode, 0);
        QCOMPARE(SqlRunStore(SqliteFile(cli.StorePath())).List({}).runs.size(), 2);
    }
};

QTEST_GUILESS_MAIN(CliStoreTest)
#include "test_cli_store.moc"
