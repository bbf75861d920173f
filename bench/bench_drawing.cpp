// The program's drawing surfaces against the leanest immediate Qt drawing of the same work, in one run.
// Shapes: 50,000 rectangles, ellipses, triangles and strings, each painted and put on the screen by its own
// call, through the program's canvas on the staged main window and through a bare widget that paints each
// shape straight into its backing store and flushes that rectangle (the program's own method, without the
// canvas); a second line shows the same bare widget repainting one shape per call. Scroll: 2,500 appended lines with a
// one-pixel picture scroll after each, through the program's text box and through a bare QPlainTextEdit. Every timed
// part ends with a display-server round trip. Program and lean take turns in short blocks on one screen, side by side
// (1920 x 1080 keeps them apart):
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_drawing [rounds]

#include "BenchArguments.h"
#include "WallSeconds.h"
#include "core/Random.h"
#include "core/graphics/ScrollLines.h"
#include "core/stats/Quantiles.h"
#include "gui/DisplayRoundTrip.h"
#include "gui/FontFaces.h"
#include "gui/PaintSurface.h"
#include "gui/PendingPaint.h"
#include "gui/QtMainWindow.h"
#include "gui/QtMemoBox.h"
#include "gui/QtStageWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <vector>

namespace {

constexpr int Shapes = 50'000;
constexpr int ScrollLinesPerTest = 2'500;
const QString Sample = QStringLiteral("Graphic");

enum class Kind { Rectangle, Ellipse, Triangle, Text };

struct Work {
    std::array<CanvasPoint, 3> points;  // corners, or the string's top-left corner
    RgbColor pen;                       // for a string, its colour
    RgbColor brush;
    int size;  // a string's point size
};

RgbColor RandomColor(Random& random) {
    const RgbColor blue = random.Draw(255);
    const RgbColor green = random.Draw(255);
    const RgbColor red = random.Draw(255);
    return red + 256 * green + 65'536 * blue;
}

// The shapes and strings the tests draw on a surface of this size.
std::vector<Work> MakeWork(Kind kind, QSize surface) {
    Random random;
    random.Seed(417);
    std::vector<Work> work(Shapes);
    for (Work& w : work) {
        if (kind == Kind::Text) {
            w.size = random.Draw(32) + 1;
            const int x = random.Draw(surface.width()) - 25;
            w.points[0] = {x, random.Draw(surface.height()) - 25};
            w.pen = RandomColor(random);
            continue;
        }
        const int x0 = random.Draw(surface.width()) - 25;
        const int y0 = random.Draw(surface.height()) - 25;
        const int x1 = x0 + random.Draw(150);
        const int y1 = kind == Kind::Triangle ? y0 - random.Draw(100) : y0 + random.Draw(150);
        w.points[0] = {x0, y0};
        w.points[1] = {x1, y1};
        if (kind == Kind::Triangle) {
            const int x2 = x0 + random.Draw(150);
            w.points[2] = {x2, y0 + random.Draw(100)};
        }
        w.pen = RandomColor(random);
        w.brush = RandomColor(random);
    }
    return work;
}

QColor ToQColor(RgbColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The leanest immediate drawing in Qt: a bare opaque window that puts one shape on the screen per call,
// either painted straight into its backing store and flushed (the program's method) or through one
// synchronous repaint of the shape's rectangle.
class LeanSurface : public QWidget {
public:
    LeanSurface() : font_(QStringLiteral("ＭＳ ゴシック")) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void PaintAndFlush(Kind kind, const Work& work) {
        const QRect area = Take(kind, work) & rect();
        if (area.isEmpty()) return;
        QBackingStore* store = backingStore();
        const QRegion region(area);
        store->beginPaint(region);
        {
            QPainter painter(store->paintDevice());
            Paint(painter);
        }
        store->endPaint();
        store->flush(region, windowHandle());
    }

    void Repaint(Kind kind, const Work& work) {
        const QRect area = Take(kind, work) & rect();
        work_ = &work;
        repaint(area);
        work_ = nullptr;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (!work_) return painter.fillRect(event->rect(), face_);
        Paint(painter);
    }

private:
    // Keeps the shape to paint; returns the rectangle it covers.
    QRect Take(Kind kind, const Work& work) {
        kind_ = kind;
        pen_ = ToQColor(work.pen);
        brush_ = ToQColor(work.brush);
        const QPoint p0(work.points[0].x, work.points[0].y);
        const QPoint p1(work.points[1].x, work.points[1].y);
        switch (kind) {
        case Kind::Rectangle: shape_ = QRect(p0, p1 - QPoint(1, 1)); return shape_;
        case Kind::Ellipse: shape_ = QRect(p0, p1 - QPoint(1, 1)); return shape_.adjusted(-1, -1, 1, 1);
        case Kind::Triangle:
            for (int i = 0; i < 3; ++i) triangle_[i] = QPoint(work.points[i].x, work.points[i].y);
            return triangle_.boundingRect().adjusted(-1, -1, 1, 1);
        case Kind::Text: {
            font_.setPointSize(work.size);
            const QFontMetrics metrics(font_, this);
            baseline_ = QPoint(p0.x(), p0.y() + metrics.ascent());
            shape_ = QRect(p0, QSize(metrics.horizontalAdvance(Sample), metrics.height()));
            return shape_;
        }
        }
        return {};
    }

    void Paint(QPainter& painter) {
        if (kind_ == Kind::Text) {
            painter.fillRect(shape_, face_);
            painter.setPen(pen_);
            painter.setFont(font_);
            painter.drawText(baseline_, Sample);
            return;
        }
        painter.setPen(QPen(pen_, 1));
        painter.setBrush(brush_);
        if (kind_ == Kind::Rectangle) painter.drawRect(shape_.adjusted(0, 0, -1, -1));
        if (kind_ == Kind::Ellipse) painter.drawEllipse(shape_.adjusted(0, 0, -1, -1));
        if (kind_ == Kind::Triangle) painter.drawPolygon(triangle_);
    }

    Kind kind_ = Kind::Rectangle;
    const Work* work_ = nullptr;
    QColor pen_;
    QColor brush_;
    QRect shape_;
    QPolygon triangle_{3};
    QPoint baseline_;
    QFont font_;
    const QColor face_ = QColor(0xC0, 0xC0, 0xC0);
};

void DrawWithCanvas(Canvas& canvas, Kind kind, std::span<const Work> work) {
    for (const Work& w : work) {
        if (kind == Kind::Text) {
            canvas.SetFontSize(w.size);
            canvas.SetFontColor(w.pen);
            canvas.TextOut(w.points[0].x, w.points[0].y, Sample);
            continue;
        }
        canvas.SetPenColor(w.pen);
        canvas.SetBrushColor(w.brush);
        if (kind == Kind::Rectangle) canvas.Rectangle(w.points[0].x, w.points[0].y, w.points[1].x, w.points[1].y);
        if (kind == Kind::Ellipse) canvas.Ellipse(w.points[0].x, w.points[0].y, w.points[1].x, w.points[1].y);
        if (kind == Kind::Triangle) canvas.Polygon(w.points);
    }
}

// One phase of the scroll test.
void ScrollWithMemoBox(MemoBox& memo, int size) {
    memo.SetFontSize(size);
    for (int pass = 0; pass < ScrollLines::PassesPerPhase; ++pass) {
        for (const QString& line : ScrollLines::Lines) {
            memo.AppendLine(line);
            memo.ScrollPicture(1, 1);
        }
    }
    memo.Clear();
}

// The leanest way a QPlainTextEdit shows each append and each picture scroll at once: paint what the box
// marked dirty and flush it, with no other event handled.
void ScrollLean(QPlainTextEdit& edit, int size) {
    QFont font = edit.font();
    font.setPointSize(size);
    edit.setFont(font);
    PaintPendingUpdates(edit);
    for (int pass = 0; pass < ScrollLines::PassesPerPhase; ++pass) {
        for (const QString& line : ScrollLines::Lines) {
            edit.appendPlainText(line);
            PaintPendingUpdates(edit);
            edit.viewport()->scroll(1, 1);
            PaintPendingUpdates(edit);
        }
    }
    edit.clear();
    PaintPendingUpdates(edit);
}

double SecondsOf(const std::function<void()>& work) {
    return WallSecondsOf([&] {
        work();
        WaitForDisplayServer();
    });
}

void ShowExposed(QWidget& widget) {
    widget.show();
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void Settle() {
    QCoreApplication::processEvents();
    WaitForDisplayServer();
    QCoreApplication::processEvents();
}

// Program and lean take turns in short blocks, the one going first changing every block, so that a passing
// load on the machine falls on both alike; the verdict is the median of the blocks' lean/program ratios.
struct Totals {
    double program = 0;
    double lean = 0;
    double repaint = 0;  // shapes only: the lean widget through a repaint per shape
    std::vector<double> ratios;

    void Add(double programSeconds, double leanSeconds) {
        program += programSeconds;
        lean += leanSeconds;
        ratios.push_back(leanSeconds / programSeconds);
    }
    double MedianRatio() const { return Median(ratios); }
};

// Both in turn, the one going first changing with the turn's number; returns {program, lean} seconds.
std::pair<double, double> InTurn(std::size_t turn, const std::function<void()>& program,
                                 const std::function<void()>& lean) {
    double programSeconds = 0;
    double leanSeconds = 0;
    if (turn % 2 == 0) {
        programSeconds = SecondsOf(program);
        leanSeconds = SecondsOf(lean);
    } else {
        leanSeconds = SecondsOf(lean);
        programSeconds = SecondsOf(program);
    }
    return {programSeconds, leanSeconds};
}

// The program's rate against the lean one of the same method: shapes and strings, and the scroll test.
constexpr double ShapeGoal = 0.95;
constexpr double ScrollGoal = 0.90;

// Prints both rates; false when the program misses the goal.
bool Report(const char* name, const Totals& totals, double count, const char* unit, double goal) {
    const double program = count / totals.program;
    const double lean = count / totals.lean;
    std::printf("%-10s program %8.0f %s   lean %8.0f %s   program/lean %5.1f %% (median of the turns %5.1f %%)\n", name,
                program, unit, lean, unit, 100.0 * program / lean, 100.0 * totals.MedianRatio());
    if (totals.repaint > 0) {
        const double repaint = count / totals.repaint;
        std::printf("%-10s %37s repaint per shape %8.0f %s   program/repaint %5.1f %%\n", "", "", repaint, unit,
                    100.0 * program / repaint);
    }
    std::fflush(stdout);
    return totals.MedianRatio() >= goal;
}

constexpr char Usage[] =
    "usage: bench_drawing [rounds]\n"
    "  rounds  how often each test's work is drawn by each surface (default 2)\n"
    "  Run it on a screen that shows both surfaces apart, for example:\n"
    "  xvfb-run -a -s \"-screen 0 1920x1080x24\" bench_drawing\n";

}  // namespace

int main(int argc, char** argv) {
    int rounds = 2;
    BenchArguments arguments(argc, argv, Usage);
    bool roundsGiven = false;
    while (const char* argument = arguments.Next()) {
        if (argument[0] == '-') arguments.Bad("unknown option", argument);
        if (roundsGiven) arguments.Bad("more than one count:", argument);
        rounds = arguments.Count(argument, 1000);
        roundsGiven = true;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    QtMainWindow window;
    QtStageWindow stage(window);
    auto& canvas = dynamic_cast<PaintSurface&>(*window.Widget(Control::DrawingSurface));
    QtMemoBox memo(window);
    ShowExposed(window);

    // The stage as the tests set it up, centred; the lean surfaces sit in the screen's top-left corner.
    stage.SetTop((stage.ScreenHeight() - 480) / 2);
    stage.SetLeft((stage.ScreenWidth() - 640) / 2);
    stage.SetHeight(480);
    stage.SetWidth(640);
    for (Control control : {Control::SettingMenu, Control::HelpMenu}) window.SetVisible(control, false);
    stage.SetStayOnTop(true);
    const QSize client(stage.ClientWidth(), stage.ClientHeight());
    Settle();
    if (window.frameGeometry().left() < client.width() && window.frameGeometry().top() < client.height())
        std::printf("warning: the screen is too small to show both surfaces apart; use 1920x1080\n");

    LeanSurface lean;
    lean.setGeometry(QRect(QPoint(0, 0), client));
    QPlainTextEdit leanEdit;
    leanEdit.setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    leanEdit.setReadOnly(true);
    leanEdit.setLineWrapMode(QPlainTextEdit::NoWrap);
    leanEdit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leanEdit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leanEdit.setGeometry(QRect(QPoint(0, 0), client));

    std::printf("stage client %dx%d; %d rounds of each test, program and lean in turns of %d\n", client.width(),
                client.height(), rounds, 2'500);
    constexpr int Block = 2'500;
    const std::pair<const char*, Kind> kinds[] = {
        {"Quadrangle", Kind::Rectangle}, {"Circle", Kind::Ellipse}, {"Triangle", Kind::Triangle}, {"Text", Kind::Text}};
    QStringList missed;
    window.SetVisible(Control::DrawingSurface, true);
    canvas.Place(0, 0, client.width(), client.height());
    ShowExposed(lean);
    for (const auto& [name, kind] : kinds) {
        const std::vector<Work> work = MakeWork(kind, client);
        Totals totals;
        for (int round = 0; round < rounds; ++round) {
            canvas.Refresh();
            lean.repaint();
            Settle();
            for (std::size_t first = 0; first < work.size(); first += Block) {
                const std::span<const Work> block(work.data() + first, Block);
                const auto [program, same] = InTurn(
                    first / Block, [&] { DrawWithCanvas(canvas, kind, block); },
                    [&] {
                        for (const Work& w : block) lean.PaintAndFlush(kind, w);
                    });
                totals.Add(program, same);
                totals.repaint += SecondsOf([&] {
                    for (const Work& w : block) lean.Repaint(kind, w);
                });
            }
        }
        if (!Report(name, totals, double(Shapes) * rounds, "draws/s", ShapeGoal)) missed << name;
    }
    window.SetVisible(Control::DrawingSurface, false);
    lean.hide();

    window.SetEnabled(Control::ScrollBox, true);
    window.SetVisible(Control::ScrollBox, true);
    memo.SetAlign(MemoAlign::Client);
    ShowExposed(leanEdit);
    Totals scroll;
    for (int round = 0; round < rounds; ++round) {
        memo.Clear();
        leanEdit.clear();
        Settle();
        for (int size : ScrollLines::PhaseSizes) {
            const auto [programSeconds, leanSeconds] = InTurn(
                scroll.ratios.size(), [&] { ScrollWithMemoBox(memo, size); }, [&] { ScrollLean(leanEdit, size); });
            scroll.Add(programSeconds, leanSeconds);
        }
    }
    if (!Report("Scroll", scroll, double(ScrollLinesPerTest) * rounds, "lines/s", ScrollGoal)) missed << "Scroll";
    if (missed.isEmpty()) {
        std::printf(
            "All goals met (program at least %.0f %% of lean for shapes and strings, %.0f %% for the scroll).\n",
            100 * ShapeGoal, 100 * ScrollGoal);
        return 0;
    }
    std::printf("Goal missed (%.0f %% for shapes and strings, %.0f %% for the scroll): %s\n", 100 * ShapeGoal,
                100 * ScrollGoal, qPrintable(missed.join(QStringLiteral(", "))));
    return 1;
}
