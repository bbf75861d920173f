/*
 * Draws random shapes and strings on a surface in the stage window and times each test. A test
 * hands its drawing loop to PaintBoxTest, which sets up the stage and the clock and runs inside
 * OnStage; OnStage saves the window size first and calls the leave method on success and on error.
 * The drawing loops take their numbers from the shared random_, so the order and number of draws
 * decide what is drawn and what later users of random_ get.
 */
#include "core/graphics/GraphicsRoutines.h"

#include "core/TickClock.h"

#include <array>

namespace {

constexpr int Passes = 50'000;
constexpr int Overhang = 25;  // shapes and strings may start this far left of and above the surface
constexpr int ShapeReach = 150;
constexpr int TriangleRise = 100;
constexpr int FontSizes = 32;
constexpr RgbColor White = 0xFFFFFF;
const QString TextSample = QStringLiteral("Graphic");

}  // namespace

void GraphicsRoutines::QuadrangleTest() { ShapeTest(Shape::Rectangle, store_.Time(TestId::Quadrangle)); }

void GraphicsRoutines::CircleTest() { ShapeTest(Shape::Ellipse, store_.Time(TestId::Circle)); }

void GraphicsRoutines::TriangleTest() { ShapeTest(Shape::Triangle, store_.Time(TestId::Triangle)); }

void GraphicsRoutines::TextTest() {
    PaintBoxTest(store_.Time(TestId::Text), [this] {
        for (int count = Passes; count > 0; --count) DrawText();
    });
}

// The final clearing and the message processing belong to the work, so they count in the measured
// time.
void GraphicsRoutines::ShapeTest(Shape shape, TestTime& time) {
    PaintBoxTest(time, [this, shape] {
        for (int count = Passes; count > 0; --count) DrawShape(shape);
        ClearSurface();
        window_.frame.ProcessMessages();
    });
}

// Each coordinate is its own statement: the draws must come in this order.
void GraphicsRoutines::DrawShape(Shape shape) {
    Canvas& canvas = drawing_.canvas;
    const int width = canvas.Width();
    const int height = canvas.Height();
    if (shape == Shape::Triangle) {
        // The corner may lie outside the surface: a draw of 10 gives x0 = -15. From the corner
        // (100, 200), the draws 30, 40, 50 and 60 give (130, 160) and (150, 260), so the second
        // point goes up and the third down.
        const int x0 = random_.Draw(width) - Overhang;
        const int y0 = random_.Draw(height) - Overhang;
        const int x1 = x0 + random_.Draw(ShapeReach);
        const int y1 = y0 - random_.Draw(TriangleRise);
        const int x2 = x0 + random_.Draw(ShapeReach);
        const int y2 = y0 + random_.Draw(TriangleRise);
        canvas.SetPenColor(RandomColor());
        canvas.SetBrushColor(RandomColor());
        const std::array<CanvasPoint, 3> points{{{x0, y0}, {x1, y1}, {x2, y2}}};
        canvas.Polygon(points);
        return;
    }
    const int x1 = random_.Draw(width) - Overhang;
    const int y1 = random_.Draw(height) - Overhang;
    const int x2 = x1 + random_.Draw(ShapeReach);
    const int y2 = y1 + random_.Draw(ShapeReach);
    canvas.SetPenColor(RandomColor());
    canvas.SetBrushColor(RandomColor());
    if (shape == Shape::Rectangle)
        canvas.Rectangle(x1, y1, x2, y2);
    else
        canvas.Ellipse(x1, y1, x2, y2);
}

void GraphicsRoutines::DrawText() {
    Canvas& canvas = drawing_.canvas;
    // The 1 added keeps a draw of 0 from asking for font size 0.
    const int size = random_.Draw(FontSizes) + 1;
    const int x = random_.Draw(canvas.Width()) - Overhang;
    const int y = random_.Draw(canvas.Height()) - Overhang;
    canvas.SetFontSize(size);
    canvas.SetFontColor(RandomColor());
    canvas.TextOut(x, y, TextSample);
}

// Components are drawn blue first; none reaches 255.
RgbColor GraphicsRoutines::RandomColor() {
    // Drawn in separate statements because C++ does not fix the order in which the operands of one
    // sum are evaluated. Red 1, green 2 and blue 3 give 1 + 512 + 196608 = 197121, or 0x030201.
    const RgbColor blue = static_cast<RgbColor>(random_.Draw(255));
    const RgbColor green = static_cast<RgbColor>(random_.Draw(255));
    const RgbColor red = static_cast<RgbColor>(random_.Draw(255));
    return red + 256 * green + 65'536 * blue;
}

void GraphicsRoutines::ClearSurface() {
    Canvas& canvas = drawing_.canvas;
    // The pen is white too, or the rectangle's outline would keep the colour of the last shape.
    canvas.SetPenColor(White);
    canvas.SetBrushColor(White);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    canvas.Refresh();
}

void GraphicsRoutines::PaintBoxTest(TestTime& time, const std::function<void()>& work) {
    OnStage(
        [&] {
            stage_.ApplyGeometry();
            window_.controls.SetVisible(Control::DrawingSurface, true);
            stage_.EnterStage();
            // Stage size and hidden controls come before the clock starts; placing and clearing
            // the surface are inside the measured time.
            StartTiming(time, clock_, store_.timedPartWatcher);
            const int clientHeight = drawing_.stage.ClientHeight();
            drawing_.canvas.Place(0, 0, drawing_.stage.ClientWidth(), clientHeight);
            ClearSurface();
            work();
            EndTimingOnDisplay(time);
        },
        &GraphicsRoutines::LeavePaintBoxStage);
}

void GraphicsRoutines::OnStage(const std::function<void()>& work, void (GraphicsRoutines::*leave)(WindowSize saved)) {
    // Taken before the work, which resizes the window, and outside the try, so that leave always
    // has a size to restore.
    const WindowSize saved = stage_.SaveWindowSize();
    try {
        work();
    } catch (...) {
        (this->*leave)(saved);
        // Passes the same error on to the caller once the window is back.
        throw;
    }
    (this->*leave)(saved);
}

void GraphicsRoutines::LeavePaintBoxStage(WindowSize saved) {
    // The size comes back before CentreWindow, which computes the position from the present size.
    stage_.RestoreWindowSize(saved);
    window_.controls.SetVisible(Control::DrawingSurface, false);
    stage_.CentreWindow();
    stage_.LeaveStage();
}

// The figure never ends before the display server has put the drawing on the screen.
void GraphicsRoutines::EndTimingOnDisplay(TestTime& time) {
    // Waiting comes first so that drawing still queued for display counts in the time.
    drawing_.stage.WaitForDisplay();
    EndTiming(time, clock_, store_.timedPartWatcher);
}
