/*
 * Runs the real main window, paint surface and memo box under an X server and checks, by reading
 * the screen back, what a user would see. Tests build their own LiveStage, which wires the
 * graphics routines to the real widgets through two probes, so no window state passes from one
 * test to the next. The probes hand calls on to the widgets and count the drawing ones; at a
 * chosen count they run a callback in the middle of a routine, or throw. Tests set those counts
 * before starting a routine, keep what the callback saw, and compare it afterwards. The window
 * must be exposed before the screen is read, which the LiveStage constructor sees to.
 */
#include "core/RunState.h"
#include "core/graphics/GraphicsRoutines.h"
#include "fake/FakePlatform.h"
#include "gui/DisplayRoundTrip.h"
#include "gui/FontFaces.h"
#include "gui/PaintSurface.h"
#include "gui/QtMainWindow.h"
#include "gui/QtMemoBox.h"
#include "gui/QtStageWindow.h"
#include "linux/MonotonicClock.h"

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

// The controls that must be visible again once a routine has ended; VerifyAtRest goes through
// them. Widgets that stay hidden at rest, such as the drawing surface and the scroll box, are
// checked there by name and must not be added here.
constexpr Control StageControls[] = {
    Control::CpuSeparator,
    Control::DrawingSeparator,
    Control::TotalSeparator,
    Control::StatusSeparator,
    Control::TotalEdge,
    Control::MenuSeparator,
    Control::StartButton,
    Control::ReportButton,
    Control::StopButton,
    EntryOf(TestId::Integer).CheckBox(),
    EntryOf(TestId::Float).CheckBox(),
    EntryOf(TestId::Quadrangle).CheckBox(),
    EntryOf(TestId::Circle).CheckBox(),
    EntryOf(TestId::Triangle).CheckBox(),
    EntryOf(TestId::Text).CheckBox(),
    EntryOf(TestId::Scroll).CheckBox(),
    EntryOf(TestId::Memory).CheckBox(),
    EntryOf(TestId::DiskWrite).CheckBox(),
    EntryOf(TestId::DiskRead).CheckBox(),
};

// What the X server shows in this part of the screen, read back at once: no event is handled meanwhile.
QImage ScreenAt(const QRect& global) {
    // Window 0 stands for the whole screen, so the rectangle is in global coordinates and includes
    // anything lying on top of the window. The fixed RGB32 format gives pixels an opaque alpha, so
    // values from two grabs can be compared directly.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Covers the widget itself without a window frame; tests that want the frame as well use
// frameGeometry instead.
QRect GlobalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); }

// A result of 1 means a uniformly filled area and 0 an empty image. Blended glyph edges count as
// colours of their own, so tests compare against a lower bound where text or many shapes are
// expected.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Red sits in the lowest byte, the reverse of QRgb: QColor(1, 2, 3) gives 1 + 512 + 196608 =
// 0x030201. For the same reason 0x0000FF is red and 0xFF0000 is blue in the calls below.
RgbColor ToRgbColor(const QColor& color) { return color.red() + 256 * color.green() + 65'536 * color.blue(); }

// The real surface, with a look at the screen (and, if asked, a failure) at a chosen drawing call.
class ProbeCanvas : public Canvas {
public:
    // Keeps a reference, so the real canvas must outlive the probe.
    explicit ProbeCanvas(Canvas& real) : real_(real) {}
    void Place(int left, int top, int width, int height) override { real_.Place(left, top, width, height); }
    int Width() const override { return real_.Width(); }
    int Height() const override { return real_.Height(); }
    void SetPenColor(RgbColor color) override { real_.SetPenColor(color); }
    void SetBrushColor(RgbColor color) override { real_.SetBrushColor(color); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        // The real call goes first, so that the shape is already drawn when the callback grabs the
        // screen.
        real_.Rectangle(x1, y1, x2, y2);
        Drawn();
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        real_.Ellipse(x1, y1, x2, y2);
        Drawn();
    }
    void Polygon(std::span<const CanvasPoint> points) override {
        real_.Polygon(points);
        Drawn();
    }
    // Font, pen and brush settings, like Place and Refresh, are passed on without being counted;
    // lookAt and failAt number the shapes and texts alone.
    void SetFontSize(int points) override { real_.SetFontSize(points); }
    void SetFontColor(RgbColor color) override { real_.SetFontColor(color); }
    void TextOut(int x, int y, const QString& text) override {
        real_.TextOut(x, y, text);
        Drawn();
    }
    void Refresh() override { real_.Refresh(); }

    // Counts start at 1, because Drawn increments before it compares. The default 0 therefore
    // matches no call and leaves the look or the failure switched off.
    int lookAt = 0;
    int failAt = 0;
    std::function<void()> onLook;

private:
    // Looks before it fails, so with both set to the same number the callback still runs before
    // the exception leaves the drawing call.
    void Drawn() {
        ++drawn_;
        if (drawn_ == lookAt && onLook) onLook();
        if (drawn_ == failAt) throw std::runtime_error("drawing failed");
    }
    Canvas& real_;
    int drawn_ = 0;
};

// The same kind of probe for the memo box: it counts appended lines, has no failure to trigger,
// and needs the real box to outlive it.
class ProbeMemo : public MemoBox {
public:
    explicit ProbeMemo(MemoBox& real) : real_(real) {}
    void Place(int left, int top, int width, int height) override { real_.Place(left, top, width, height); }
    void SetAlign(MemoAlign align) override { real_.SetAlign(align); }
    void SetFontSize(int points) override { real_.SetFontSize(points); }
    void Clear() override { real_.Clear(); }
    void AppendLine(const QString& line) override {
        real_.AppendLine(line);
        // The increment is the first operand so that lines are counted even when no callback is
        // set. The line is already in the real box when onLook runs.
        if (++appended_ == lookAt && onLook) onLook();
    }
    void ScrollPicture(int dx, int dy) override { real_.ScrollPicture(dx, dy); }
    void Refresh() override { real_.Refresh(); }

    int lookAt = 0;
    std::function<void()> onLook;

private:
    MemoBox& real_;
    int appended_ = 0;
};

// The real main window with its drawing surfaces and clock; everything else is the fake platform's.
struct LiveStage {
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, and the later ones hold references to the earlier ones. Moving the window below the
    // stage, or a probe above its surface, would bind a reference to an object not yet built.
    FakePlatform fake;
    QtMainWindow window;
    QtStageWindow stage{window};
    // A cast to a reference throws std::bad_cast if the window supplies another kind of widget, so
    // a wrong setup stops here.
    PaintSurface& surface = dynamic_cast<PaintSurface&>(*window.Widget(Control::DrawingSurface));
    QtMemoBox memo{window};
    ProbeCanvas canvasProbe{surface};
    ProbeMemo memoProbe{memo};
    MonotonicClock clock;
    RunState store;
    Random random;
    // The routines draw through the probes, while tests that call surface or memo directly go past
    // them and leave the counts alone.
    GraphicsRoutines tests{MainWindowPorts{.controls = window, .frame = window, .boxes = fake.boxes}, clock,
                           DrawingPorts{.stage = stage, .canvas = canvasProbe, .memo = memoProbe}, store, random};

    LiveStage() {
        window.CentreOnScreen();
        window.show();
        // Showing a window only asks the X server for it. Until it is exposed, a grab could still
        // show whatever lay there before, so a timeout ends the set-up with an exception.
        if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("window not exposed");
    }
    QWidget* W(Control control) const { return window.Widget(control); }
    // Asks the QWindow behind the widget, which exists once the window has been shown, as the
    // constructor has done.
    bool OnTop() const { return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }
    // The cast is unchecked and relies on the scroll box being a QPlainTextEdit.
    QPlainTextEdit& Edit() const { return *static_cast<QPlainTextEdit*>(W(Control::ScrollBox)); }

    // The paint box shown over the whole client area, cleared to the window's background.
    void ShowSurface() {
        window.SetVisible(Control::DrawingSurface, true);
        surface.Place(0, 0, window.Client()->width(), window.Client()->height());
        surface.Refresh();
    }
    // Pixel coordinates in this image are the surface's own: what was drawn at (150, 130) is read
    // at (150, 130).
    QImage SurfaceOnScreen() const { return ScreenAt(GlobalRect(&surface)); }
};

// Leaves a picture in the temp directory for a person to look at, replacing one of the same name.
// The result of save is ignored, so a directory that cannot be written does not fail a test.
void SaveForInspection(const QImage& image, const QString& name) {
    image.save(QDir::temp().filePath(QStringLiteral("tavorn_%1.png").arg(name)));
}

}  // namespace

// Test functions with a _data partner run once per row of its table; the others run once.
class StageTest : public QObject {
    Q_OBJECT
private slots:
    // What these tests read back is what the X server shows; a platform without one (offscreen, minimal)
    // would only hand back the window's own image, and the tests would prove nothing there.
    void initTestCase() {
        // A skip in initTestCase skips the whole class, not just this function.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server: run under Xvfb with QT_QPA_PLATFORM=xcb, as scripts/test.sh does");
        // Done once here, before any test builds its window and the widgets in it.
        InstallFontSubstitutions();
    }

    // Each call is on the screen when it returns, with no event handled in between.
    void drawingReachesTheScreenAtOnce_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outline");
        QTest::addColumn<QPoint>("outside");
        // The right and bottom edges are exclusive: a rectangle from (100, 100) to (200, 160) has
        // its last outline pixel at (199, 159), and (200, 160) is background. The ellipse touches
        // the top of the same box at x = 150 and leaves the corner at (101, 101) free. At x = 110
        // the triangle spans only y = 144 to 156, so (110, 110) is outside.
        QTest::newRow("rectangle") << "rectangle" << QPoint(150, 130) << QPoint(199, 159) << QPoint(200, 160);
        QTest::newRow("ellipse") << "ellipse" << QPoint(150, 130) << QPoint(150, 100) << QPoint(101, 101);
        QTest::newRow("triangle") << "triangle" << QPoint(200, 150) << QPoint(100, 150) << QPoint(110, 110);
    }
    void drawingReachesTheScreenAtOnce() {
        QFETCH(QString, shape);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outline);
        QFETCH(QPoint, outside);
        LiveStage live;
        live.ShowSurface();
        live.surface.SetPenColor(0x0000FF);
        live.surface.SetBrushColor(0x00FF00);
        const CanvasPoint triangle[] = {{100, 150}, {250, 60}, {250, 240}};
        if (shape == "rectangle") live.surface.Rectangle(100, 100, 200, 160);
        if (shape == "ellipse") live.surface.Ellipse(100, 100, 200, 160);
        if (shape == "triangle") live.surface.Polygon(triangle);
        const QImage screen = live.SurfaceOnScreen();
        QCOMPARE(QColor(screen.pixel(inside)), QColor(Qt::green));
        QCOMPARE(QColor(screen.pixel(outline)), QColor(Qt::red));
        QCOMPARE(QColor(screen.pixel(outside)), live.window.palette().color(QPalette::Window));
    }

    void earlierDrawingStaysAndTextCellsAreOpaque() {
        LiveStage live;
        live.ShowSurface();
        live.surface.SetPenColor(0x000000);
        live.surface.SetBrushColor(0x00FF00);
        live.surface.Rectangle(10, 10, 60, 60);
        // Changing the brush must not recolour the green rectangle already drawn; the pixel at
        // (30, 30) checks that.
        live.surface.SetBrushColor(0xFF0000);
        live.surface.SetFontSize(32);
        live.surface.SetFontColor(0x0000FF);
        live.surface.TextOut(100, 10, QStringLiteral("Graphic"));
        const QImage screen = live.SurfaceOnScreen();
        QCOMPARE(QColor(screen.pixel(30, 30)), QColor(Qt::green));
        QCOMPARE(QColor(screen.pixel(100, 10)), QColor(Qt::blue));  // the cell's corner, in the brush colour
        // Counts pure red only. Blended glyph edges do not match, so the check asks for a modest
        // minimum rather than an exact number.
        int red = 0;
        for (int y = 10; y < 60; ++y)
            for (int x = 100; x < 260; ++x) red += QColor(screen.pixel(x, y)) == QColor(Qt::red) ? 1 : 0;
        QVERIFY2(red > 50, qPrintable(QStringLiteral("%1 pixels in the font colour").arg(red)));
        // The text starts at y = 10, so background at y = 70 means that its cell is at most 60
        // pixels high and has not spilled further down.
        QCOMPARE(QColor(screen.pixel(100, 70)), live.window.palette().color(QPalette::Window));
    }

    // A refresh shows the labels beneath again and brings back the face colour as the brush.
    void refreshShowsTheWindowBeneath() {
        LiveStage live;
        live.ShowSurface();
        // The surface starts at the client area's origin, so the label's geometry can be used to
        // crop the surface's image.
        const QRect label = live.W(EntryOf(TestId::Quadrangle).Caption())->geometry();
        const auto inkOf = [&live, label] {
            const QImage screen = live.SurfaceOnScreen().copy(label);
            return DistinctColours(screen);
        };
        QVERIFY2(inkOf() > 1, "the caption shows through the refreshed surface");
        // Covering the surface with one colour first shows that the caption's colours really
        // vanish; otherwise their presence after the refresh would prove nothing.
        live.surface.SetBrushColor(0x00FF00);
        live.surface.Rectangle(0, 0, live.surface.Width(), live.surface.Height());
        QCOMPARE(inkOf(), 1);
        live.surface.Refresh();
        QVERIFY(inkOf() > 1);
        // Only the pen is set here. The fill therefore uses the brush that Refresh left behind,
        // and a single background colour over the label shows that it is the face colour.
        live.surface.SetPenColor(ToRgbColor(live.window.palette().color(QPalette::Window)));
        // right() is the label's last column and the rectangle's right edge is exclusive, so + 3
        // puts the outline two pixels beyond the label, matching the - 2 on the left.
        live.surface.Rectangle(label.left() - 2, label.top() - 2, label.right() + 3, label.bottom() + 3);
        QCOMPARE(inkOf(), 1);
        QCOMPARE(QColor(live.SurfaceOnScreen().pixel(label.center())), live.window.palette().color(QPalette::Window));
    }

    void memoChangesReachTheScreenAtOnce() {
        LiveStage live;
        live.window.SetEnabled(Control::ScrollBox, true);
        live.window.SetVisible(Control::ScrollBox, true);
        live.memo.SetAlign(MemoAlign::Client);
        live.memo.SetFontSize(20);
        live.memo.Clear();
        // The viewport leaves out the box's frame and scroll bars, which would add colours of
        // their own.
        QWidget* viewport = live.Edit().viewport();
        const QImage empty = ScreenAt(GlobalRect(viewport));
        QCOMPARE(DistinctColours(empty), 1);
        live.memo.AppendLine(QStringLiteral("あおいかわのほとりでねむるねこ"));
        const QImage appended = ScreenAt(GlobalRect(viewport));
        QVERIFY(DistinctColours(appended) > 2);
        live.memo.ScrollPicture(1, 1);
        const QImage scrolled = ScreenAt(GlobalRect(viewport));
        int moved = 0;
        // Row 0 and column 0 have no source pixel after a shift by (1, 1), so the comparison
        // starts at 1: pixel (5, 7) must now equal the former (4, 6).
        for (int y = 1; y < scrolled.height(); ++y)
            for (int x = 1; x < scrolled.width(); ++x) {
                QCOMPARE(scrolled.pixel(x, y), appended.pixel(x - 1, y - 1));
                // Counts shifted pixels that differ from the corner's background. A blank box
                // would pass the comparison above, but not the minimum below.
                moved += appended.pixel(x - 1, y - 1) != appended.pixel(0, 0) ? 1 : 0;
            }
        QVERIFY(moved > 100);
        // The picture moves without the document being scrolled.
        QCOMPARE(live.Edit().verticalScrollBar()->value(), 0);
    }

    void hiraganaLineHasRealGlyphs() {
        LiveStage live;
        const QString hiragana = QStringLiteral("あおいかわのほとりでねむるねこ");
        for (QWidget* widget : {live.W(Control::ScrollBox), live.W(Control::DrawingSurface)}) {
            // QFontInfo names the font actually in use, where the widget's font would name only
            // the one requested.
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("IPAGothic"));
            const QFontMetrics metrics(widget->font());
            for (QChar c : hiragana) QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
        }
    }

    // Text past the box's limit is dropped; a line break counts two characters.
    void memoHoldsAtMost64512Characters() {
        LiveStage live;
        live.memo.Clear();
        const QString line(10'000, QLatin1Char('x'));
        for (int i = 0; i < 7; ++i) live.memo.AppendLine(line);
        QTextDocument* document = live.Edit().document();
        QCOMPARE(document->blockCount(), 7);
        // Six full lines take 6 * 10,002 = 60,012 characters. That leaves 4,500, of which two go
        // to the seventh line's break, so 4,498 of its characters are kept.
        QCOMPARE(document->lastBlock().text().size(), 64'512 - 6 * 10'002 - 2);
        live.memo.AppendLine(QStringLiteral("more"));
        // The box is exactly full, so not even another line break fits and no block is added.
        QCOMPARE(document->blockCount(), 7);
    }

    void stayOnTopKeepsTheSameWindowShown() {
        LiveStage live;
        // Changing the flags of a QWidget with setWindowFlags hides it and may create a new native
        // window. An unchanged id and visibility after both switches rule that out.
        const WId native = live.window.winId();
        live.stage.SetStayOnTop(true);
        QVERIFY(live.OnTop());
        QVERIFY(live.window.isVisible());
        QCOMPARE(live.window.winId(), native);
        live.stage.SetStayOnTop(false);
        QVERIFY(!live.OnTop());
        QVERIFY(live.window.isVisible());
        QCOMPARE(live.window.winId(), native);
    }

    // The real routines on the real window: shapes on the stage while they run, the window back at rest after.
    void shapeTestsOnTheStage_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("minColours");
        // A failAt of 0 lets the routine run to its end. In the other rows call 3,000 comes after
        // the look at call 2,500, so the picture is already taken when the exception starts the
        // clean-up.
        QTest::newRow("Quadrangle, whole run") << "Quadrangle" << 0 << 200;
        QTest::newRow("Circle, ended by a failing call") << "Circle" << 3'000 << 200;
        QTest::newRow("Triangle, ended by a failing call") << "Triangle" << 3'000 << 200;
        QTest::newRow("Text, ended by a failing call") << "Text" << 3'000 << 100;
    }
    void shapeTestsOnTheStage() {
        QFETCH(QString, test);
        QFETCH(int, failAt);
        QFETCH(int, minColours);
        LiveStage live;
        // Starts the window off centre, so that the position check in VerifyAtRest shows that the
        // routine centred it.
        live.window.move(5, 5);
        const QSize former = live.window.frameGeometry().size();
        QImage during;
        bool staged = false;
        live.canvasProbe.lookAt = 2'500;
        live.canvasProbe.failAt = failAt;
        // The callback only records what it sees. If it is never reached, staged stays false and
        // the image stays empty, and the checks after the run fail.
        live.canvasProbe.onLook = [&] {
            during = ScreenAt(live.window.frameGeometry());
            staged = live.window.frameGeometry().size() == QSize(640, 480) && live.OnTop() &&
                     !live.W(Control::StartButton)->isVisible() &&
                     !live.window.Action(Control::SettingMenu)->isVisible() &&
                     live.surface.size() == live.window.Client()->size();
        };
        const std::map<QString, std::function<void()>> routines{
            {"Quadrangle", [&] { live.tests.QuadrangleTest(); }},
            {"Circle", [&] { live.tests.CircleTest(); }},
            {"Triangle", [&] { live.tests.TriangleTest(); }},
            {"Text", [&] { live.tests.TextTest(); }},
        };
        bool failed = false;
        try {
            // An unknown name makes at() throw std::out_of_range, which is not a runtime_error and
            // so is not mistaken for the planned failure.
            routines.at(test)();
        } catch (const std::runtime_error&) {
            failed = true;
        }
        // Checks both ways: a whole run must not throw, and a planned failure must be reached and
        // must leave the routine as an exception.
        QCOMPARE(failed, failAt != 0);
        // Saved before the checks on the picture, so that it is there to look at when one of them
        // fails.
        SaveForInspection(during, QStringLiteral("stage_") + test);
        QVERIFY(staged);
        QCOMPARE(during.size(), QSize(640, 480));
        const int colours = DistinctColours(during);
        QVERIFY2(colours >= minColours, qPrintable(QStringLiteral("%1 colours on the stage").arg(colours)));
        VerifyAtRest(live, former);
        // The row that runs to its end is the Quadrangle one, hence the fixed id. Another row with
        // failAt 0 would need its own id here.
        if (!failed) QVERIFY(live.store.Time(TestId::Quadrangle).elapsed > 0);
    }

    // A click given on the stage where Stop sits in the window at rest reaches no control, neither then nor
    // when the window is back at rest. The click comes from the X server, as a user's does.
    void clicksOnTheStageReachNoControl_data() {
        QTest::addColumn<QString>("test");
        QTest::newRow("Quadrangle") << "Quadrangle";
        QTest::newRow("Text") << "Text";
        QTest::newRow("Scroll") << "Scroll";
    }
    void clicksOnTheStageReachNoControl() {
        QFETCH(QString, test);
        LiveStage live;
        QList<Control> clicked;
        live.window.onClick = [&clicked](Control control) { clicked << control; };
        // A disabled button reports no click, and an empty list would then prove nothing.
        live.window.SetEnabled(Control::StopButton, true);  // as during a run
        QWidget* stop = live.W(Control::StopButton);
        // Taken relative to the window while it is at rest. The lambda maps it to the screen at
        // the time of the click, because the window has another place and size on the stage.
        const QPoint onStop = stop->mapTo(&live.window, stop->rect().center());
        const auto clickOnStopsPlace = [&] {
            const QPoint global = live.window.mapToGlobal(onStop);
            // execute blocks until the tool has ended, and a tool that cannot be started gives a
            // nonzero result too. A failed comparison returns only from this lambda, but the test
            // is still marked as failed.
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                       {QStringLiteral("mousemove"), QString::number(global.x()),
                                        QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")}),
                     0);
        };
        live.canvasProbe.lookAt = 100;
        live.canvasProbe.onLook = clickOnStopsPlace;
        // The Scroll run is caught through its appended lines and the other two through their
        // drawing calls, so both probes get the same callback.
        live.memoProbe.lookAt = 100;
        live.memoProbe.onLook = clickOnStopsPlace;
        const std::map<QString, std::function<void()>> routines{
            {"Quadrangle", [&] { live.tests.QuadrangleTest(); }},
            {"Text", [&] { live.tests.TextTest(); }},
            {"Scroll", [&] { live.tests.ScrollTest(); }},
        };
        routines.at(test)();
        WaitForDisplayServer();  // whatever the click sent is here now, and is handled as a run would
        QCoreApplication::processEvents();
        QCOMPARE(clicked, QList<Control>());
        clickOnStopsPlace();  // the same click at rest does press Stop
        // Without this check the empty list above could also mean that clicks never arrive. The
        // comparison is retried while events are handled, because the click travels through the X
        // server.
        QTRY_COMPARE(clicked, QList<Control>{Control::StopButton});
    }

    void scrollTestOnTheStage() {
        LiveStage live;
        live.window.move(5, 5);
        const QSize former = live.window.frameGeometry().size();
        QImage during;
        // Should the run append fewer lines than this, the image stays empty and the size check
        // below fails.
        live.memoProbe.lookAt = 1'200;
        live.memoProbe.onLook = [&] { during = ScreenAt(live.window.frameGeometry()); };
        live.tests.ScrollTest();
        SaveForInspection(during, QStringLiteral("stage_Scroll"));
        QCOMPARE(during.size(), QSize(640, 480));
        QVERIFY(DistinctColours(during) > 2);
        VerifyAtRest(live, former);
        QVERIFY(live.Edit().document()->isEmpty());
        QVERIFY(!live.Edit().isEnabled());
        QVERIFY(live.store.Time(TestId::Scroll).elapsed > 0);
    }

private:
    // Once the window has handled its events: the menu bar's height comes back through the layout.
    static void VerifyAtRest(LiveStage& live, QSize former) {
        // A check that fails in this helper returns to the caller, which carries on with the test
        // already marked as failed.
        QCoreApplication::processEvents();
        const QRect outer = live.window.frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(outer.size(), former);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(live.window.minimumSize(), live.window.maximumSize());
        // Centred with the halves rounded down: 1280 pixels of screen and a frame of 501 give 779
        // / 2 = 389. A frame larger than the screen starts at 0 rather than at a negative
        // position.
        QCOMPARE(outer.left(), std::max(0, (screen.width() - outer.width()) / 2));
        QCOMPARE(outer.top(), std::max(0, (screen.height() - outer.height()) / 2));
        QCOMPARE(live.window.Client()->size(), QSize(492, 327));
        for (Control control : StageControls) QVERIFY(live.W(control)->isVisible());
        QVERIFY(live.window.Action(Control::SettingMenu)->isVisible());
        QVERIFY(live.window.Action(Control::HelpMenu)->isVisible());
        QVERIFY(!live.W(Control::DrawingSurface)->isVisible());
        QVERIFY(!live.W(Control::ScrollBox)->isVisible());
        QVERIFY(!live.W(Control::AllTestsToggle)->isVisible());
        QVERIFY(!live.W(Control::ReportButton)->isEnabled());
        QVERIFY(!live.OnTop());
        QVERIFY(live.window.isVisible());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(StageTest)
#include "test_stage.moc"
