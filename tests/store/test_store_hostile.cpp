#include "StoreFixture.h"

#include "core/formats/ImportCounts.h"
#include "core/history/SendingStore.h"
#include "qt/ProgramTranslations.h"
#include "store/PendingFile.h"
#include "store/SetAsideFile.h"
#include "wiring/ChosenStore.h"

#include <QProcess>
#include <QRandomGenerator>

#include <sys/stat.h>

// One bad run never holds back the others, on either engine: a run whose text no member needs, or that the
// server refuses, is set aside alone; a damaged outbox is moved aside; an import counts what the store did.
class StoreHostileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    const RunRecord normal_ = SampleRun(QStringLiteral("run-normal"), QStringLiteral("m1"), QStringLiteral("alpha"),
                                        QStringLiteral("2026-01-02T10:00:00Z"));

    // A fresh store of the engine with an outbox and a set-aside file of the test's own.
    struct Sending {
        Sending(Engine engine, const QTemporaryDir& dir)
            : pendingPath(dir.filePath(QStringLiteral("pending.sqlite"))),
              asidePath(dir.filePath(QStringLiteral("set-aside.jsonl"))),
              server(FreshStore(engine, dir)),
              pending(pendingPath),
              aside(asidePath),
              sending(server, pending, aside) {}
        QStringList SetAsideIds() const {
            QFile file(asidePath);
            QStringList ids;
            if (file.open(QIODevice::ReadOnly))
                for (const QByteArray& line : file.readAll().split('\n'))
                    if (const std::optional<RunRecord> run = RunFromLine(line)) ids << run->runId;
            return ids;
        }
        QString pendingPath;
        QString asidePath;
        SqlRunStore server;
        PendingFile pending;
        SetAsideFile aside;
        SendingStore sending;
    };

    static QString Incompressible(int length) {
        QString text;
        QRandomGenerator random(4711);
        for (int i = 0; i < length; ++i) text += QChar(u'a' + random.bounded(26));
        return text;
    }

    static void Server(const char* command) {
        QCOMPARE(QProcess::execute(qEnvironmentVariable("TAVORN_PG_CTL"), {QString::fromLatin1(command)}), 0);
    }

private slots:
    // The messages as an English desktop reads them, plural forms included.
    void initTestCase() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        InstallTranslations(*QCoreApplication::instance());
    }
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    // Each odd text arrives as it was or is set aside alone, named with its member; the normal run after it
    // arrives, and nothing stays pending.
    void runTextsArriveOrAreSetAsideAlone_data() {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("arrives");
        for (const auto& [name, engine] : {std::pair{"sqlite", Engine::Sqlite}, {"postgresql", Engine::Postgresql}}) {
            const auto row = [&](const char* what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, what)));
            };
            *row("NUL") << engine << "pcName" << QStringLiteral("lab%1pc").arg(QChar(0)) << false;
            *row("quotes") << engine << "pcName"
                           << "lab'pc\"; DROP TABLE tavorn_runs; --" << true;
            *row("backslash") << engine << "host"
                              << "lab\\pc\\'" << true;
            *row("newline") << engine << "machine.processor"
                            << "lab\npc" << false;
            *row("100 kB") << engine << "yourName" << Incompressible(100'000) << true;
            // beyond what an index row holds: the server refuses the run itself
            *row("100 kB machine id") << engine << "machineId" << Incompressible(100'000) << (engine == Engine::Sqlite);
        }
    }
    void runTextsArriveOrAreSetAsideAlone() {
        QFETCH(Engine, engine);
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(bool, arrives);
        RunRecord odd = SampleRun(QStringLiteral("run-odd"), QStringLiteral("m1"), QStringLiteral("alpha"),
                                  QStringLiteral("2026-01-01T10:00:00Z"));
        if (member == QLatin1String("pcName")) odd.pcName = text;
        if (member == QLatin1String("host")) odd.host = text;
        if (member == QLatin1String("machine.processor")) odd.machine.processor = text;
        if (member == QLatin1String("yourName")) odd.yourName = text;
        if (member == QLatin1String("machineId")) odd.machineId = text;
        Sending store(engine, dir_);
        const AddedRuns added = store.sending.Add({odd, normal_});
        QCOMPARE(added.added, arrives ? 2 : 1);
        QCOMPARE(added.refused.size(), arrives ? 0 : 1);
        QVERIFY(store.pending.List({}).runs.isEmpty());
        const QList<RunRecord> stored = store.server.List({}).runs;
        QCOMPARE(stored.contains(normal_), true);
        QCOMPARE(stored.contains(odd), arrives);
        QCOMPARE(store.SetAsideIds(), arrives ? QStringList{} : QStringList{"run-odd"});
        if (!arrives) {
            const QString note = added.notes.join(QLatin1Char('\n'));
            QVERIFY2(note.contains(store.asidePath) && note.contains(QStringLiteral("run-odd")), qPrintable(note));
            if (member != QLatin1String("machineId")) QVERIFY2(note.contains(member), qPrintable(note));
            QVERIFY(!note.contains(QChar(0)) && !note.contains(QChar(u'\n') + QStringLiteral("pc")));
        }
        // a refused run is never sent again
        QCOMPARE(store.sending.Add({}).refused.size(), 0);
        QCOMPARE(store.SetAsideIds().size(), arrives ? 0 : 1);
    }

    // The outbox and its log are the owner's alone, as the set-aside file is.
    void outboxIsPrivate() {
        const QString path = dir_.filePath(QStringLiteral("private/pending.sqlite"));
        PendingFile pending(path);
        pending.Add({normal_});
        for (const QString& file : {path, path + QStringLiteral("-wal")}) {
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
            QCOMPARE(status.st_mode & 0777, 0600u);
        }
    }

    // A damaged outbox is moved aside with a note naming both files; the run arrives.
    void damagedOutboxMovedAside() {
        Sending store(Engine::Postgresql, dir_);
        QFile garbage(store.pendingPath);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
        garbage.close();
        const AddedRuns added = store.sending.Add({normal_});
        QCOMPARE(added.added, 1);
        const QString note = added.notes.join(QLatin1Char('\n'));
        QVERIFY2(note.contains(store.pendingPath + QStringLiteral(".damaged-")), qPrintable(note));
        const QStringList aside = QDir(dir_.path()).entryList({QStringLiteral("pending.sqlite.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QFile moved(dir_.filePath(aside[0]));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray(8192, 'x'));
        QCOMPARE(IdsOf(store.server.List({})), QStringList{"run-normal"});
    }

    // A run kept while the server was away under one spelling of its address arrives under another.
    void pendingRunsFoundUnderAnotherSpelling() {
        qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
        SqlRunStore(FreshStore(Engine::Postgresql, dir_)).List({});
        const QString port = qEnvironmentVariable("TAVORN_PG_PORT");
        Server("stop");
        {
            ChosenStore first(AddressOf(ServerUrl(QStringLiteral("tavorn_writer"))));
            QVERIFY_THROWS_EXCEPTION(PlatformError, first.Add({normal_}));
        }
        Server("start");
        ChosenStore second(AddressOf(
            QStringLiteral("POSTGRES://tavorn_writer@127.0.0.1:%1/tavorn_results?application_name=lab&sslmode=prefer")
                .arg(port)));
        QCOMPARE(IdsOf(second.List({})), QStringList{"run-normal"});
    }

    // The store's own figures: an edited run is stored already with other content, never counted as added.
    void importCountsWhatTheStoreDid_data() { EngineRows(); }
    void importCountsWhatTheStoreDid() {
        QFETCH(Engine, engine);
        SqlRunStore store(FreshStore(engine, dir_));
        const RunRecord other = SampleRun(QStringLiteral("run-other"), QStringLiteral("m2"), QStringLiteral("beta"),
                                          QStringLiteral("2026-01-03T10:00:00Z"));
        store.Add({normal_, other});
        RunRecord edited = normal_;
        edited.yourName = QStringLiteral("someone else");
        RunRecord fresh = other;
        fresh.runId = QStringLiteral("run-fresh");
        RunRecord refused = other;
        refused.runId = QStringLiteral("run-refused");
        refused.pcName = QStringLiteral("a\tb");
        const AddedRuns added = store.Add({edited, other, fresh, refused});
        QCOMPARE((QList<int>{added.added, added.alreadyStored, added.storedDifferent, int(added.refused.size())}),
                 (QList<int>{1, 1, 1, 1}));
        QCOMPARE(ImportCountsText(added, QStringLiteral("runs.json")),
                 QStringLiteral("runs.json: 1 run added; 1 already stored; 1 already stored (different content "
                                "kept); 1 refused."));
        QCOMPARE(store.List({}).runs.first(), normal_);  // the stored run kept
    }

    // A store another process holds locked fails after a bounded wait, says so, and adds nothing.
    void lockedStoreFails() {
        const StoreAddress address = FreshStore(Engine::Sqlite, dir_);
        SqlRunStore store(address);
        store.List({});
        RawDatabase raw(Engine::Sqlite, address);
        raw.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        try {
            store.Add({normal_});
            QFAIL("a locked store took a run");
        } catch (const PlatformError& error) {
            QCOMPARE(error.Code(), EBUSY);
            QVERIFY2(error.Text().contains("the store is busy: another program has held it for writing for 10 s"),
                     qPrintable(error.Text()));
        }
        raw.Exec(QStringLiteral("ROLLBACK"));
        QVERIFY(store.List({}).runs.isEmpty());
    }

    // Qt SQL's own warnings never reach the terminal once a store exists; every other message still does.
    void qtSqlWarningsKeptOut() {
        const SqlRunStore store(FreshStore(Engine::Sqlite, dir_));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QSql")));
        QSqlQuery(QSqlDatabase()).exec(QStringLiteral("SELECT 1"));
        QTest::ignoreMessage(QtWarningMsg, "the program's own warning");
        qWarning("the program's own warning");
    }

    // A link at one of the files SQLite opens beside the store is refused by name, and its target left alone.
    void plantedSideLinkIsNamed_data() {
        QTest::addColumn<QString>("side");
        for (const char* side : {"-shm", "-wal", "-journal"}) QTest::newRow(side) << QString::fromLatin1(side);
    }
    void plantedSideLinkIsNamed() {
        QFETCH(QString, side);
        const StoreAddress address = FreshStore(Engine::Sqlite, dir_);
        SqlRunStore(address).Add({normal_});
        const QString target = dir_.filePath(QStringLiteral("target"));
        QFile::remove(target);
        QVERIFY(QFile::link(target, address.database + side));
        SqlRunStore store(address);
        try {
            store.List({});
            QFAIL("the store was opened through a planted link");
        } catch (const PlatformError& error) {
            QVERIFY2(error.Text().contains(address.database + side + " is a planted link"), qPrintable(error.Text()));
        }
        QVERIFY(!QFileInfo::exists(target));
        QFile::remove(address.database + side);
        QCOMPARE(IdsOf(store.List({})), QStringList{normal_.runId});
    }
};

QTEST_GUILESS_MAIN(StoreHostileTest)
#include "test_store_hostile.moc"
