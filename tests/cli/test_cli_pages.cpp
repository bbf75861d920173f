#include "BuiltProgram.h"
#include "core/formats/ResultsJson.h"
#include "fake/VariedRuns.h"
#include "store/SqlRunStore.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

const QString Program = BuiltProgram(CLI_PROGRAM);

// `count` runs of a machine, Memory at the rate given, varied by a few percent in a fixed pattern.
QList<RunRecord> Machine(const QString& host, int count, double memoryRate, int firstMinute = 0) {
    QList<RunRecord> runs = VariedRuns(count, memoryRate, 50, 1, firstMinute);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        RunRecord& run = runs[i];
        run.host = host;
        run.pcName = host;
        run.machineId = QStringLiteral("id-") + host;
        run.runId = QStringLiteral("%1-%2").arg(host).arg(i);
        run.machine.processor = QStringLiteral("Fake Processor");
        run.machine.processorCount = 4;
    }
    return runs;
}

// A program run in a folder of its own.
struct Folder {
    QTemporaryDir dir;
    QByteArray out;
    QString err;

    QString Write(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return QString();
        return file.fileName();
    }
    // Headless Chromium as scripts/deps.sh installs it, run as any user (root needs the sandbox off), with a
    // profile of its own in the folder.
    QStringList Browser(const QStringList& arguments) const {
        return QStringList{"--headless",
                           "--disable-gpu",
                           "--no-sandbox",
                           "--enable-logging=stderr",
                           "--v=0",
                           "--hide-scrollbars",
                           "--user-data-dir=" + dir.filePath("profile")} +
               arguments;
    }
    int Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(program, arguments);
        if (!process.waitForFinished(120'000)) return -1;
        out = process.readAllStandardOutput();
        err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

QString ChromiumProgram() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

// What the page said on the browser's console: its errors, and anything else it logged.
QStringList ConsoleLines(const QString& err) {
    return err.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral(":CONSOLE[:(]")));
}

// Share of pixels that differ from the top left one, the page's background.
double Drawn(const QImage& shot) {
    const QRgb background = shot.pixel(0, 0);
    qint64 drawn = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) drawn += shot.pixel(x, y) != background;
    return static_cast<double>(drawn) / (static_cast<double>(shot.width()) * shot.height());
}

}  // namespace

class CliPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (ChromiumProgram().isEmpty()) QFAIL("chromium is not installed: scripts/deps.sh installs it");
    }

    // The console check sees a page's script errors: a page with one fails it.
    void consoleErrorsAreSeen() {
        Folder folder;
        const QString page = folder.Write("bad.html", "<!DOCTYPE html><p>x</p><script>notDefined();</script>");
        QCOMPARE(folder.Run(ChromiumProgram(), folder.Browser({"--dump-dom", QUrl::fromLocalFile(page).toString()})),
                 0);
        QCOMPARE(ConsoleLines(folder.err).size(), 1);
    }

    // The comparison page of --compare opens in the browser without a console message, draws, shows both machines
    // and the verdicts, and reads back as its runs.
    void comparisonPageOpensInABrowser() {
        Folder folder;
        const QString a = folder.Write("a.json", RunsToJson(Machine("desk-a", 5, 1000)));
        const QString b = folder.Write("b.json", RunsToJson(Machine("desk-b", 5, 900)));
        QCOMPARE(folder.Run(Program, {"--compare", a, b, "--format", "html", "--output", "page.html"}), 0);
        const QString page = folder.dir.filePath("page.html");
        const QString url = QUrl::fromLocalFile(page).toString();
        QCOMPARE(folder.Run(ChromiumProgram(), folder.Browser({"--dump-dom", url})), 0);
        QCOMPARE(ConsoleLines(folder.err), QStringList());
        const QString dom = QString::fromUtf8(folder.out);
        for (const char* shown : {"desk-a", "desk-b", "b.json is 10.0 % slower than a.json (95 % CI", "within noise"})
            QVERIFY2(dom.contains(QLatin1String(shown)), shown);
        QVERIFY2(dom.contains("<button type=\"button\">Date</button>"), "the sorting script ran");
        QCOMPARE(
            folder.Run(ChromiumProgram(), folder.Browser({"--window-size=1200,1600",
                                                          "--screenshot=" + folder.dir.filePath("shot.png"), url})),
            0);
        const QImage shot(folder.dir.filePath("shot.png"));
        QCOMPARE(shot.size(), QSize(1200, 1600));
        QVERIFY2(Drawn(shot) > 0.02, "blank screenshot");
        // the page is a file of runs: --import stores exactly its runs, as the Results window's Import does
        const QString store = folder.dir.filePath("runs.sqlite");
        QCOMPARE(folder.Run(Program, {"--import", page, "--store", store}), 0);
        QCOMPARE(folder.Run(Program, {"--history", "--store", store, "--format", "json"}), 0);
        const QJsonArray stored = QJsonDocument::fromJson(folder.out).object().value("runs").toArray();
        QCOMPARE(stored.size(), 10);
        QCOMPARE(stored.first().toObject().value("host").toString(), QStringLiteral("desk-a"));
    }

    // The fleet page of --history names every machine in the browser, the reference chosen marked.
    void fleetPageOpensInABrowser() {
        Folder folder;
        QList<RunRecord> runs;
        for (int i = 0; i < 12; ++i) runs += Machine(QStringLiteral("node-%1").arg(i), 5, 900 + 20 * i, 10 * i);
        const QString store = folder.dir.filePath("runs.sqlite");
        SqlRunStore(SqliteFile(store)).Add(runs);
        QCOMPARE(folder.Run(Program, {"--history", "--store", store, "--format", "html", "--reference",
                                      "machine:node-7", "--output", "fleet.html"}),
                 0);
        QCOMPARE(
            folder.Run(Program, {"--history", "--store", store, "--format", "html", "--reference", "machine:none"}), 1);
        QVERIFY2(folder.err.contains("no machine none among the selected runs"), qPrintable(folder.err));
        const QString url = QUrl::fromLocalFile(folder.dir.filePath("fleet.html")).toString();
        QCOMPARE(folder.Run(ChromiumProgram(), folder.Browser({"--dump-dom", url})), 0);
        QCOMPARE(ConsoleLines(folder.err), QStringList());
        const QString dom = QString::fromUtf8(folder.out);
        for (int i = 0; i < 12; ++i)
            QVERIFY2(dom.contains(QStringLiteral("<th scope=\"row\">node-%1<").arg(i)), qPrintable(QString::number(i)));
        QVERIFY(dom.contains("<tr class=\"reference\"><th scope=\"row\">node-7<span class=\"flag\">reference</span>"));
        QVERIFY(dom.contains("node-0 is ") && dom.contains("% slower than node-7"));
        QCOMPARE(
            folder.Run(ChromiumProgram(), folder.Browser({"--window-size=1200,1600",
                                                          "--screenshot=" + folder.dir.filePath("fleet.png"), url})),
            0);
        QVERIFY2(Drawn(QImage(folder.dir.filePath("fleet.png"))) > 0.02, "blank screenshot");
        // the fleet's verdicts take the threshold --compare takes, and say which they used
        QCOMPARE(folder.Run(Program, {"--history", "--store", store, "--format", "html", "--reference",
                                      "machine:node-7", "--noise", "40", "--output", "wide.html"}),
                 0);
        QFile wide(folder.dir.filePath("wide.html"));
        QVERIFY(wide.open(QIODevice::ReadOnly));
        const QString widePage = QString::fromUtf8(wide.readAll());
        QVERIFY(widePage.contains("Noise threshold ±40 %"));
        QVERIFY(!widePage.contains("% slower than node-7"));
    }
};

QTEST_GUILESS_MAIN(CliPagesTest)
#include "test_cli_pages.moc"
