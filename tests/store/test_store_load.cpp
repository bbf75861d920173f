#include "BuiltProgram.h"
#include "StoreFixture.h"

#include <QElapsedTimer>
#include <QProcess>

#include <memory>
#include <vector>

// Many processes add runs to one store at once: each run is stored exactly once. The rate is reported,
// not judged.
class StoreLoadTest : public QObject {
    Q_OBJECT

private slots:
    void everyRunStoredOnce_data() {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<int>("processes");
        QTest::addColumn<int>("runsEach");
        QTest::newRow("postgresql 50 x 20") << Engine::Postgresql << 50 << 20;
        QTest::newRow("sqlite 4 x 20") << Engine::Sqlite << 4 << 20;
    }
    void everyRunStoredOnce() {
        QFETCH(Engine, engine);
        QFETCH(int, processes);
        QFETCH(int, runsEach);
        QTemporaryDir dir;
        const StoreAddress fresh = FreshStore(engine, dir);  // the writers race to create the tables
        // Fifty writers connecting at once on a small machine may wait longer than a single run would.
        const QString address =
            engine == Engine::Postgresql ? fresh.text + QStringLiteral("&connect_timeout=120") : fresh.text;
        std::vector<std::unique_ptr<QProcess>> writers;
        QElapsedTimer timer;
        timer.start();
        for (int p = 0; p < processes; ++p) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writers.back()->start(BuiltProgram(STORE_WRITER),
                                  {address, QString::number(runsEach), QStringLiteral("w%1").arg(p)});
        }
        for (auto& writer : writers) {
            QVERIFY(writer->waitForFinished(600000));
            QCOMPARE(writer->exitCode(), 0);
        }
        const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
        const QStringList ids = IdsOf(SqlRunStore(fresh).List({}));
        QCOMPARE(ids.size(), processes * runsEach);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), processes * runsEach);
        qInfo("%d runs by %d processes in %.2f s: %.0f runs/s", processes * runsEach, processes, seconds,
              processes * runsEach / seconds);
    }
};

QTEST_GUILESS_MAIN(StoreLoadTest)
#include "test_store_load.moc"
