/*
 * Shows the program's windows under a running openbox and checks their titles and positions as
 * they arrive there. main starts the manager before the application object and leaves a pointer to
 * it for initTestCase, which stops the run if the manager isn't up. Titles are read back from the
 * X server over Qt's own connection. Positions come from the frame geometry, and the tests retry
 * them because the manager frames and moves windows in its own time.
 */
#include "core/AboutFacts.h"
#include "core/graphics/DrawingStage.h"
#include "fake/FakePlatform.h"
#include "gui/FontFaces.h"
#include "gui/ProgramName.h"
#include "gui/QtAboutBox.h"
#include "gui/QtMainWindow.h"
#include "gui/QtSettingsDialog.h"
#include "gui/QtStageWindow.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Gives XCB_ATOM_NONE when no reply comes. The 0 passed to xcb_intern_atom asks the server to
// create a name it doesn't know yet, so a property nobody has set so far still gets an atom. The
// reply belongs to the caller and is freed here.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Reads from the start of the property, at most 4096 units of four bytes. A missing property and a
// failed request both give an empty array. The bytes are copied into value before the reply that
// holds them is freed.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, const char* name) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr);
    QByteArray value;
    if (reply != nullptr)
        value =
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

xcb_connection_t* QtConnection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

// The title as the window manager reads it from the window.
QString WindowManagerTitle(QWidget& window) {
    // _NET_WM_NAME holds UTF-8, which the Japanese title of the about box depends on.
    return QString::fromUtf8(Property(QtConnection(), static_cast<xcb_window_t>(window.winId()), "_NET_WM_NAME"));
}

// A light window manager on the test's X server, started before the application connects, as on a desktop.
class WindowManager {
public:
    // Starts openbox from the PATH and waits up to 200 times 50 ms, about 10 seconds, for it to
    // announce itself. If the start fails, pid_ is 0, the loop doesn't run and Running() stays
    // false.
    WindowManager() {
        char name[] = "openbox";
        char* arguments[] = {name, nullptr};
        if (::posix_spawnp(&pid_, name, nullptr, nullptr, arguments, environ) != 0) pid_ = 0;
        // A connection of its own, since the application object, and with it Qt's connection,
        // doesn't exist yet.
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        for (int tries = 0; pid_ != 0 && !running_ && tries < 200; ++tries) {
            // A window manager sets this property on the root window once it is in charge, so it
            // tells more than the mere existence of the process.
            running_ = !Property(connection, root, "_NET_SUPPORTING_WM_CHECK").isEmpty();
            if (!running_) ::usleep(50'000);
        }
        xcb_disconnect(connection);
    }
    ~WindowManager() {
        if (pid_ == 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool Running() const { return running_; }

private:
    pid_t pid_ = 0;
    bool running_ = false;
};

// Set in main before the tests run, as the object itself lives on main's stack.
WindowManager* manager = nullptr;

// Where a window of this outer size stands centred on the primary screen's work area.
QPoint CentredInWorkArea(QSize outer) {
    // With a work area of 1280 by 984 that starts at 0,40 and a frame of 400 by 300, the corner is
    // at 440,382: half of 880, and half of 684 plus 40.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

// Until the manager has added its frame, both sizes are equal. The tests wait for the difference
// before they compare positions, since the centring counts the frame.
bool Framed(const QWidget& window) { return window.frameGeometry().size() != window.geometry().size(); }

// A panel along the screen's top edge that keeps 40 pixels from other windows.
struct TopPanel : QWidget {
    static constexpr int Height = 40;
    TopPanel() {
        setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setGeometry(0, 0, screen.width(), Height);
        // The order is left, right, top, bottom, then a start and an end for each edge. Here the
        // top edge keeps Height pixels from x = 0 to the last column, 1279 on a screen 1280 wide.
        const uint32_t strut[12] = {0, 0, Height, 0, 0, 0, 0, 0, 0, static_cast<uint32_t>(screen.width() - 1), 0, 0};
        xcb_connection_t* connection = QtConnection();
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                            Atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        // The older property has just the first four values and holds for the whole edge.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                            Atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
        show();
    }
};

}  // namespace

// The program's windows as a window manager frames, titles and places them.
class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    // When this function fails, Qt Test runs none of the tests. The program name and the font
    // substitutions are in place before the first window is built.
    void initTestCase() {
        QVERIFY2(manager->Running(), "openbox did not start");
        NameTheProgram();
        InstallFontSubstitutions();
    }

    void titlesReadExactlyAsDefined() {
        QtMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(WindowManagerTitle(window), QStringLiteral("TAVORN Lite"));

        QtSettingsDialog dialog(&window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(WindowManagerTitle(dialog), QStringLiteral("A setup of an environment"));
        dialog.hide();

        FakeSystem system;
        QtAboutBox about(&window, system);
        QString aboutTitle;
        // Runs inside Execute's event loop. The title is read once the box is exposed, and the
        // click on OK closes the box so that Execute returns.
        QTimer::singleShot(0, &about, [&about, &aboutTitle] {
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            aboutTitle = WindowManagerTitle(about);
            about.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        about.Execute(AboutProductName, AboutVersion, AboutComment);
        QCOMPARE(aboutTitle, QStringLiteral("TAVORN Liteのﾊﾞｰｼﾞｮﾝ情報"));
    }

    // Centred by the frame on the first show, so a drawing test's centring leaves the window where it is.
    void mainWindowFirstShownCentredByItsFrame() {
        FakePlatform fake;
        QtMainWindow window;
        QtStageWindow stage(window);
        window.CentreOnScreen();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(Framed(window));
        // Both sides are worked out again on each try, so a frame that arrives late moves the
        // expected corner as well.
        QTRY_COMPARE(window.frameGeometry().topLeft(), CentredInWorkArea(window.frameGeometry().size()));
        const QPoint first = window.frameGeometry().topLeft();
        DrawingStage(window, stage).CentreWindow();
        QTRY_COMPARE(window.frameGeometry().topLeft(), first);
    }

    void settingsDialogCentredByItsFrame() {
        QtSettingsDialog dialog(nullptr);
        dialog.CentreOnScreen();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(Framed(dialog));
        QTRY_COMPARE(dialog.frameGeometry().topLeft(), CentredInWorkArea(dialog.frameGeometry().size()));
    }

    // With a panel on top the work area no longer starts at 0,0.
    void centredInTheWorkAreaBesideAPanel() {
        TopPanel panel;
        // Waits until Qt reports the reduced work area, from which the expected corner is
        // computed.
        QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry().top(), TopPanel::Height);
        QtMainWindow window;
        window.CentreOnScreen();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(Framed(window));
        QTRY_COMPARE(window.frameGeometry().topLeft(), CentredInWorkArea(window.frameGeometry().size()));
    }
};

int main(int argc, char** argv) {
    // Declared before the application and so destroyed after it: the manager is there for as long
    // as Qt is connected.
    WindowManager windowManager;
    manager = &windowManager;
    QApplication app(argc, argv);
    WindowManagerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_manager.moc"
