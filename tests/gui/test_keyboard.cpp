// The keys of the program's windows: Escape and Ctrl+W close the manual and Machines windows, Escape in an
// open drop-down list closes only the list, F1 opens the manual, Ctrl+Q quits between runs.
#include "fake/FakeDesktop.h"
#include "gui/ManualViewer.h"
#include "gui/QtMainWindow.h"
#include "gui/results/MachinesCommand.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/LinuxOutputFile.h"
#include "store/SqlRunStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Xvfb runs no window manager, which would give a newly shown window the focus.
void Activate(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// An empty store's Results window.
struct Results {
    QTemporaryDir dir;
    SqlRunStore store{SqliteFile(dir.filePath(QStringLiteral("results.sqlite")))};
    LinuxOutputFile outputs;
    QtResultsWindow window{store, outputs};
};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keysOfTheWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Escape closes the manual") << "manual" << int(Qt::Key_Escape) << none << "closed";
        QTest::newRow("Ctrl+W closes the manual") << "manual" << int(Qt::Key_W) << ctrl << "closed";
        QTest::newRow("Escape closes Machines") << "machines" << int(Qt::Key_Escape) << none << "closed";
        QTest::newRow("Ctrl+W closes Machines") << "machines" << int(Qt::Key_W) << ctrl << "closed";
        QTest::newRow("Escape in a drop-down closes the list")
            << "drop-down" << int(Qt::Key_Escape) << none << "list closed";
        QTest::newRow("F1 opens the manual") << "main" << int(Qt::Key_F1) << none << "manual";
        QTest::newRow("Ctrl+Q quits between runs") << "main" << int(Qt::Key_Q) << ctrl << "exit";
        QTest::newRow("Ctrl+Q does nothing during a run") << "main during a run" << int(Qt::Key_Q) << ctrl << "";
    }
    void keysOfTheWindows() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        const auto press = [&](QWidget& target) {
            QTest::keyClick(&target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };

        if (window == QLatin1String("manual")) {
            QTemporaryDir folder;
            QFile manual(folder.filePath(QStringLiteral("manual.html")));
            QVERIFY(manual.open(QIODevice::WriteOnly));
            manual.write("<html><head><title>Manual</title></head><body>Start</body></html>");
            manual.close();
            EventLog log;
            FakeDesktop desktop(log);
            desktop.manualPaths = {manual.fileName()};
            QWidget owner;
            ManualViewer viewer(desktop, &owner);
            QVERIFY(viewer.OpenFile(manual.fileName()));
            QPointer<QTextBrowser> shown = viewer.Window();
            Activate(*shown);
            press(*shown);
            QTRY_VERIFY(shown.isNull() || !shown->isVisible());
        } else if (window == QLatin1String("machines")) {
            Results results;
            auto* machines = new MachinesCommand(results.window);
            results.window.AddCommand(machines);
            results.window.Open();
            // the Results window first, so that its late activation cannot take the keys from Machines
            Activate(results.window);
            machines->click();
            // a late activation of the Results window can still take Machines' focus on a busy machine: the key
            // is pressed again, up to three times, each once Machines is active again
            for (int attempt = 0; attempt < 3 && machines->Window()->isVisible(); ++attempt) {
                Activate(*machines->Window());
                press(*machines->Filter());
                if (QTest::qWaitFor([&] { return !machines->Window()->isVisible(); }, 2000)) break;
            }
            QVERIFY(!machines->Window()->isVisible());
            QVERIFY(results.window.isVisible());
        } else if (window == QLatin1String("drop-down")) {
            Results results;
            results.window.Open();
            Activate(results.window);
            QComboBox* list = nullptr;
            for (QComboBox* box : results.window.findChildren<QComboBox*>())
                if (box->isEnabled() && box->isVisible()) list = box;
            QVERIFY(list);
            list->showPopup();
            QTRY_VERIFY(QApplication::activePopupWidget());
            // through the window system's path, where the window's shortcuts see the key as well
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key(key));
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(results.window.isVisible());
        } else {
            QtMainWindow main;
            QList<Control> clicked;
            main.onClick = [&clicked](Control control) { clicked << control; };
            Activate(main);
            if (window == QLatin1String("main during a run")) main.Widget(Control::StartButton)->setEnabled(false);
            press(main);
            const QMap<QString, QList<Control>> expected{{QStringLiteral("manual"), {Control::ManualCommand}},
                                                         {QStringLiteral("exit"), {Control::ExitCommand}}};
            QCOMPARE(clicked, expected.value(outcome));
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
