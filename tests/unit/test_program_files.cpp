/*
 * Clicks Report and Help on a recorded main window and checks which path on disk each one picks.
 * The report tests set the fake desktop's folders and look at the fake report file. The Help tests
 * need files that really exist, so they build a temporary tree and point the fake desktop's
 * executable and manual paths into it. Results are read from the fake's log, as "open " entries
 * and as message boxes.
 */
#include "fake/RecordedForm.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// A folder with the files a test names, empty ones; the fake executable lies in its "bin".
struct Tree {
    // QTemporaryDir deletes the folder with its contents when the Tree goes, so each test starts
    // with no files present.
    QTemporaryDir root;
    QString Path(const QString& relative) const { return root.filePath(relative); }
    // Creates the parent folders first, because opening a QFile for writing does not make them.
    // Returns the full path for use in expected texts.
    QString Put(const QString& relative) {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }
};

// A recorded window whose executable and manual paths lie in its own tree. None of the files
// exists until a test calls Put, so every test states for itself what Help can find.
struct Help : RecordedForm {
    Tree tree;
    Help() {
        fake.desktop.executablePath = tree.Path(QStringLiteral("bin/tavorn-lite"));
        fake.desktop.manualPaths = {tree.Path(QStringLiteral("share/doc/tavorn-lite/manual.html")),
                                    tree.Path(QStringLiteral("source/docs/manual.html"))};
    }
    QStringList Opened() const { return fake.log.Matching(QStringLiteral("open ")); }
};

}  // namespace

class ProgramFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Writable folder beside the executable (build or portable folder): the report stays there;
    // otherwise (installed) it goes to the data folder under a fixed name.
    void reportLocation_data() {
        QTest::addColumn<bool>("besideWritable");
        QTest::addColumn<QString>("report");
        // Just the last suffix of tavorn.bin is replaced by .txt; the dot in the folder name
        // bench.d must stay untouched.
        QTest::newRow("portable folder") << true << "/opt/bench.d/tavorn.txt";
        // The name here does not follow the executable: tavorn.bin still gives tavorn-lite.txt.
        QTest::newRow("installed") << false << "/home/taro/.local/share/TAVORN/tavorn-lite.txt";
    }
    void reportLocation() {
        QFETCH(bool, besideWritable);
        QFETCH(QString, report);
        RecordedForm window;
        window.fake.desktop.executablePath = QStringLiteral("/opt/bench.d/tavorn.bin");
        window.fake.desktop.besideWritable = besideWritable;
        window.fake.desktop.dataFolder = QStringLiteral("/home/taro/.local/share/TAVORN");
        // Times are in tenths of a second, so this is a run of 12.3 seconds in which the integer
        // test alone has a time.
        window.form.Store().Time(TestId::Integer).elapsed = window.form.Store().totalTime = 123;
        window.form.Click(Control::ReportButton);
        QCOMPARE(window.fake.reportFile.files.keys(), QStringList{report});
        QVERIFY(window.fake.reportFile.files.value(report).startsWith("<> TAVORN Lite Time Trial Result <>\r\n"));
        QCOMPARE(window.fake.log.Matching(QStringLiteral("open ")), QStringList{"open " + report});
        QVERIFY(window.Boxes().isEmpty());
    }

    // When the data folder fails, the error box is the whole outcome: no report is written,
    // nothing is opened and no focus entry is logged.
    void dataFolderThatCannotBeMadeIsShownAndNothingOpens() {
        RecordedForm window;
        window.fake.desktop.besideWritable = false;
        window.fake.desktop.dataFolderError = EACCES;
        window.form.Click(Control::ReportButton);
        QCOMPARE(window.Boxes(), QStringList{"box error " + PlatformError::FromErrno(EACCES).Text()});
        QVERIFY(window.fake.reportFile.files.isEmpty());
        QVERIFY(window.fake.log.Matching(QStringLiteral("open ")).isEmpty());
        QVERIFY(window.fake.log.Matching(QStringLiteral("focus ")).isEmpty());
    }

    // Which file Help opens, by the files that exist: the help file beside the executable first,
    // then the installed manual, then the source tree's.
    void helpChoosesTheFirstThatExists_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("opened");
        const QString help = QStringLiteral("bin/KOBRIS.HLP");
        const QString installed = QStringLiteral("share/doc/tavorn-lite/manual.html");
        const QString source = QStringLiteral("source/docs/manual.html");
        QTest::newRow("all three") << QStringList{help, installed, source} << help;
        QTest::newRow("both manuals") << QStringList{installed, source} << installed;
        QTest::newRow("source tree only") << QStringList{source} << source;
    }
    void helpChoosesTheFirstThatExists() {
        QFETCH(QStringList, present);
        QFETCH(QString, opened);
        Help window;
        // Files are created in the order listed, but the choice must follow the search order and
        // not their age.
        for (const QString& file : present) window.tree.Put(file);
        window.form.Click(Control::ManualCommand);
        QCOMPARE(window.Opened(), QStringList{"open " + window.tree.Path(opened)});
        QVERIFY(window.Boxes().isEmpty());
    }

    void helpWithoutHelpFileOrManualTellsOfTheHelpFile() {
        Help window;
        // mkpath makes a directory named manual.html at the last place searched. A check for mere
        // existence would accept it and try to open it.
        QDir().mkpath(window.tree.Path(QStringLiteral("source/docs/manual.html")));  // a folder is no manual
        window.form.Click(Control::ManualCommand);
        QVERIFY(window.Opened().isEmpty());
        // The message gives the path of the help file beside the executable, the first place
        // searched, and not those of the manuals.
        QCOMPARE(window.Boxes(), QStringList{QStringLiteral("box info ヘルプファイル %1 が見つかりません。")
                                                 .arg(window.tree.Path(QStringLiteral("bin/KOBRIS.HLP")))});
    }

    // The installed manual is the one file present, so it is chosen. When opening it fails, the
    // box must name that manual and not the help file.
    void manualThatNoHandlerOpensIsNamed() {
        Help window;
        const QString manual = window.tree.Put(QStringLiteral("share/doc/tavorn-lite/manual.html"));
        window.fake.desktop.opens = false;
        window.form.Click(Control::ManualCommand);
        QCOMPARE(window.Boxes(),
                 QStringList{QStringLiteral("box info ヘルプファイル %1 を開けませんでした。").arg(manual)});
    }
};

QTEST_GUILESS_MAIN(ProgramFilesTest)
#include "test_program_files.moc"
