/*
 * Checks how help files are routed: a path the fake desktop lists as a manual opens in a window
 * under the viewer's parent widget, while another path goes to the desktop, whose calls the tests
 * read back from an event log.
 */
#include "fake/FakeDesktop.h"
#include "gui/ManualViewer.h"

#include <QTemporaryDir>
#include <QtTest>

// Help's files: the manual in the program's own window, anything else handed to the desktop.
class ManualViewerTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheManualItselfAndHandsOverOtherFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shownHere");
        QTest::newRow("the manual") << "manual.html" << true;
        QTest::newRow("a help file beside the program") << "KOBRIS.HLP" << false;
    }
    void showsTheManualItselfAndHandsOverOtherFiles() {
        QFETCH(QString, file);
        QFETCH(bool, shownHere);
        QTemporaryDir folder;
        // Both files hold the same HTML, so the content cannot decide which one is shown here.
        // Each QFile closes at the end of its pass, flushing the text before the viewer reads it.
        for (const QString& name : {QStringLiteral("manual.html"), QStringLiteral("KOBRIS.HLP")}) {
            QFile written(folder.filePath(name));
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write("<html><head><title>TAVORN Lite manual</title></head><body><h1>Start</h1></body></html>");
        }
        EventLog log;
        FakeDesktop desktop(log);
        desktop.manualPaths = {folder.filePath("manual.html")};
        QWidget owner;
        ManualViewer viewer(desktop, &owner);

        QVERIFY(viewer.OpenFile(folder.filePath(file)));
        QCOMPARE(log.Matching("open ").size(), shownHere ? 0 : 1);
        QCOMPARE(viewer.Window() != nullptr, shownHere);
        // Window() is null for the handed-over file, so the checks below would dereference null.
        if (!shownHere) return;
        QVERIFY(QTest::qWaitForWindowExposed(viewer.Window()));
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("TAVORN Lite manual"));
        QVERIFY(viewer.Window()->toPlainText().contains("Start"));
        QVERIFY(viewer.OpenFile(folder.filePath(file)));  // a second Help reuses the window
        QCOMPARE(owner.findChildren<QTextBrowser*>().size(), 1);
    }

    void unreadableManualIsNotShown() {
        EventLog log;
        FakeDesktop desktop(log);
        // The path is listed as a manual, so it is refused because it cannot be read, not because
        // it is unknown.
        desktop.manualPaths = {QStringLiteral("/nonexistent/manual.html")};
        ManualViewer viewer(desktop, nullptr);
        QVERIFY(!viewer.OpenFile(desktop.manualPaths.first()));
        QVERIFY(viewer.Window() == nullptr);
    }
};

QTEST_MAIN(ManualViewerTest)
#include "test_manual_viewer.moc"
