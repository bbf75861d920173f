#include "BuiltProgram.h"
#include "core/history/RunRecordJson.h"
#include "store/SqlRunStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Absent = QStringLiteral("-");

// A store holding one run, whose id says which store it is.
QString StoreNamed(const QString& path, const QString& id) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    RunRecord run;
    run.date = QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);
    run.tests = {TestResult{QStringLiteral("integer"), 10, 1.0, 2.0, QStringLiteral("KInOp/sec")}};
    run.runId = id;
    run.machineId = QStringLiteral("machine");
    SqlRunStore(SqliteFile(path)).Add({run});
    return path;
}

void WriteSetting(const QString& folder, const QString& store) {
    if (store == Absent) return;
    QDir().mkpath(folder + QStringLiteral("/Zuli"));
    QFile file(folder + QStringLiteral("/Zuli/TAVORN.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Results]\nStore=" + store.toUtf8() + '\n');
}

}  // namespace

class CliStoreChoiceTest : public QObject {
    Q_OBJECT
private slots:
    // --store, then TAVORN_STORE, then the user's settings file, then the system's (the first folder of
    // XDG_CONFIG_DIRS that holds the setting), then the local store. A user's empty setting is the local store.
    // A text that names no store is a usage error that names where it came from.
    void choosesTheStrongestNaming_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("seen");  // the listed run's id, or a text of the error
        QTest::newRow("option") << "option"
                                << "environment"
                                << "user"
                                << "system" << 0 << "option";
        QTest::newRow("environment") << Absent << "environment"
                                     << "user"
                                     << "system" << 0 << "environment";
        QTest::newRow("user's file") << Absent << Absent << "user"
                                     << "system" << 0 << "user";
        QTest::newRow("system file") << Absent << Absent << Absent << "system" << 0 << "system";
        QTest::newRow("nothing: the local store") << Absent << Absent << Absent << Absent << 0 << "local";
        QTest::newRow("user's empty setting: the local store") << Absent << Absent << ""
                                                               << "system" << 0 << "local";
        QTest::newRow("environment that names no store") << Absent << "postgresql://"
                                                         << "user"
                                                         << "system" << 2 << "tavorn-lite-cli: TAVORN_STORE: ";
        QTest::newRow("system file that names no store")
            << Absent << Absent << Absent << "postgres://db/x?sslmode=sometimes" << 2 << "/Zuli/TAVORN.conf: ";
    }
    void choosesTheStrongestNaming() {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, user);
        QFETCH(QString, system);
        QFETCH(int, exitCode);
        QFETCH(QString, seen);
        QTemporaryDir home;
        const auto store = [&home](const QString& id) {
            return id == Absent || id.isEmpty() || id.contains(QLatin1Char(':'))
                       ? id
                       : StoreNamed(home.filePath(QStringLiteral("stores/%1.sqlite").arg(id)), id);
        };
        StoreNamed(home.filePath(QStringLiteral(".local/share/TAVORN/results.sqlite")), QStringLiteral("local"));
        WriteSetting(home.filePath(QStringLiteral(".config")), store(user));
        WriteSetting(home.filePath(QStringLiteral("system-b")), store(system));
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("HOME"), home.path());
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        variables.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        // the first system folder holds no settings file: the next one's counts
        variables.insert(QStringLiteral("XDG_CONFIG_DIRS"),
                         home.filePath(QStringLiteral("system-a")) + ':' + home.filePath(QStringLiteral("system-b")));
        variables.remove(QStringLiteral("TAVORN_STORE"));
        if (environment != Absent) variables.insert(QStringLiteral("TAVORN_STORE"), store(environment));
        QProcess cli;
        cli.setProcessEnvironment(variables);
        QStringList arguments{"--history", "--format", "json"};
        if (option != Absent) arguments << "--store" << store(option);
        cli.start(BuiltProgram(CLI_PROGRAM), arguments);
        QVERIFY(cli.waitForFinished(60'000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(cli.exitCode() == exitCode, qPrintable(err));
        if (exitCode != 0) {
            QVERIFY2(err.startsWith(seen) || err.contains(seen), qPrintable(err));
            return;
        }
        const QJsonArray runs = QJsonDocument::fromJson(cli.readAllStandardOutput()).object().value("runs").toArray();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().toObject().value("runId").toString(), seen);
    }
};

QTEST_GUILESS_MAIN(CliStoreChoiceTest)
#include "test_cli_store_choice.moc"
