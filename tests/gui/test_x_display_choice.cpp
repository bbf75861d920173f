/*
 * Checks how the display platform is chosen under a Wayland session: X11 when an X server answers,
 * the user's own choice when there is one, and otherwise a message and the end of the program.
 * main sets up such a session, makes the choice before QApplication exists and hands the result to
 * the test object. The table cases change the process environment and ask again, and an
 * Environment object puts the variables back. The last test starts the program itself as a child
 * process.
 */
#include "linux/XDisplayChoice.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

namespace {

const QByteArray Unreachable = ":4242";  // no X server listens there

// The environment of one case, put back afterwards.
struct Environment {
    // Copied when the object is created, so the object has to be declared before the first change
    // in its scope.
    QProcessEnvironment saved = QProcessEnvironment::systemEnvironment();
    ~Environment() {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
            const QString key = QString::fromLatin1(name);
            // A variable that wasn't set before is removed again, as an empty one would not be the
            // same state.
            saved.contains(key) ? qputenv(name, saved.value(key).toLocal8Bit()) : qunsetenv(name);
        }
    }
    // A null value removes the variable, while an empty one that isn't null sets it to nothing.
    // The QByteArray() entries in choice_data count on this to mean "not set".
    static void Set(const char* name, const QByteArray& value) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
};

// A Wayland desktop that also offers XWayland: both displays named, the session type says Wayland
// (which makes Qt choose its Wayland platform), and no platform chosen by the user.
void ActAsWaylandSession(const QByteArray& xDisplay) {
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    Environment::Set("DISPLAY", xDisplay);
}

}  // namespace

class XDisplayChoiceTest : public QObject {
    Q_OBJECT
public:
    explicit XDisplayChoiceTest(DisplayPlatform startChoice) : startChoice_(startChoice) {}

private slots:
    void waylandSessionWithXWaylandRunsOnX11() {
        // Checks both what the request returned in main and which platform plugin Qt then really
        // loaded.
        QCOMPARE(startChoice_, DisplayPlatform::X11);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void choice_data() {
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<DisplayPlatform>("choice");
        QTest::addColumn<QByteArray>("platformAfter");
        // The X server the test itself runs on, read before the rows begin to replace DISPLAY.
        const QByteArray xvfb = qgetenv("DISPLAY");
        QTest::newRow("X answers") << QByteArray() << xvfb << DisplayPlatform::X11 << QByteArray("xcb");
        QTest::newRow("user chose wayland")
            << QByteArray("wayland") << xvfb << DisplayPlatform::UserChoice << QByteArray("wayland");
        QTest::newRow("user choice needs no X")
            << QByteArray("offscreen") << Unreachable << DisplayPlatform::UserChoice << QByteArray("offscreen");
        QTest::newRow("X does not answer")
            << QByteArray() << Unreachable << DisplayPlatform::NoXDisplay << QByteArray();
        QTest::newRow("no X display named")
            << QByteArray() << QByteArray() << DisplayPlatform::NoXDisplay << QByteArray();
    }
    void choice() {
        QFETCH(QByteArray, userPlatform);
        QFETCH(QByteArray, display);
        QFETCH(DisplayPlatform, choice);
        QFETCH(QByteArray, platformAfter);
        Environment environment;
        ActAsWaylandSession(display);
        // Has to follow ActAsWaylandSession, which clears this variable and would wipe out the
        // user's choice.
        Environment::Set("QT_QPA_PLATFORM", userPlatform);
        QCOMPARE(RequestX11Platform(), choice);
        // An unset variable reads as a null array, which compares equal to an empty one, so the
        // rows without an X display expect no platform to be named.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platformAfter);
    }

    void wordsNameTheDisplayAndWhatIsMissing() {
        Environment environment;
        qputenv("DISPLAY", Unreachable);
        QVERIFY(NoXDisplayText().contains(QStringLiteral("no X display can be reached (DISPLAY=:4242)")));
        qunsetenv("DISPLAY");
        QVERIFY(NoXDisplayText().contains(QStringLiteral("(DISPLAY=not set)")));
    }

    // The program itself, on a Wayland session whose X display is gone: it says so and ends before
    // its window (and so any test) exists.
    void programWithoutXDisplayEndsWithTheWords() {
        QString words;
        {
            // The expected words are made under the same DISPLAY the child will get. The block
            // ends before the child's environment is copied, so the variables are back by then.
            Environment environment;
            qputenv("DISPLAY", Unreachable);
            words = NoXDisplayText();
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The request in main has left its own platform in this process; passed on, it would count
        // as the user's choice in the child.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(Unreachable));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/tavorn-lite"), {});
        QVERIFY2(program.waitForFinished(60000), "the program did not end");
        // Tells an end the program chose from a crash, such as Qt aborting when it can't load a
        // platform plugin.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), words + QLatin1Char('\n'));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

private:
    DisplayPlatform startChoice_;
};

// The choice is made, as in the program, before the application object exists.
int main(int argc, char** argv) {
    ActAsWaylandSession(qgetenv("DISPLAY"));
    const DisplayPlatform choice = RequestX11Platform();
    QApplication app(argc, argv);
    XDisplayChoiceTest test(choice);
    return QTest::qExec(&test, argc, argv);
}

#include "test_x_display_choice.moc"
