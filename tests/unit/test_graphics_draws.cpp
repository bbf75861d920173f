/*
 * Runs the drawing tests on a fake canvas from a fixed seed and checks what they drew, in which
 * ranges and with how many random draws. GraphicsFixture records the calls twice, as values in
 * canvas.calls and as text in the log. OfKind picks one kind of call out of the values, Span
 * gathers the extremes, and VerifyDrawsUsed compares the generator left behind with a fresh one.
 * firstPassDrawOrder instead computes the first pass by hand and compares it with the log.
 */
#include "GraphicsFixture.h"

#include <QtTest>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using Kind = FakeCanvas::Kind;
constexpr int Width = 634;  // the fake stage's client area
constexpr int Height = 432;
// The fixture's generator and the reference ones must start from this same value, or the
// comparisons of draws mean nothing. It also makes the range ends that are reached the same in
// each run.
constexpr std::uint32_t Seed = 20'240'417;

// Smallest and largest of a value over the passes, to see both ends of a range reached.
struct Span {
    // The limits start crossed over, so the first Take sets both. A Span that took nothing keeps
    // low above high and fails the range checks.
    int low = INT_MAX;
    int high = INT_MIN;
    void Take(int value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// Keeps the order of the calls, which lets the tests take the first and last entries as the
// opening and closing clear.
std::vector<FakeCanvas::Call> OfKind(const std::vector<FakeCanvas::Call>& calls, Kind kind) {
    std::vector<FakeCanvas::Call> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [kind](const auto& c) { return c.kind == kind; });
    return found;
}

// A colour as drawn: red low, green middle, blue high; each component below 255.
void VerifyColours(const std::vector<FakeCanvas::Call>& colours) {
    // One Span serves all three components, so 0 and 254 need to be reached by some component, not
    // by each of them.
    Span component;
    for (const FakeCanvas::Call& call : colours) {
        const auto value = static_cast<std::uint32_t>(call.values[0]);
        // The cast turns a negative value into a large one, so this single comparison catches both
        // a negative colour and bits above the blue byte.
        QVERIFY(value <= 0xFFFFFF);
        for (int shift : {0, 8, 16}) component.Take(static_cast<int>((value >> shift) & 0xFF));
    }
    QCOMPARE(component.low, 0);
    // Draw(255) gives 0 to 254, so 255 never occurs in a drawn colour. The white of the clears
    // must be taken out before the call, as it would raise the high end to 255.
    QCOMPARE(component.high, 254);
}

RgbColor ExpectedColour(Random& random) {
    // Blue is drawn first and red last. Separate statements fix that order, which C++ would leave
    // open if the three draws were operands of one expression. With red 1, green 2 and blue 3 the
    // result is 0x030201, or 197121.
    const int blue = random.Draw(255);
    const int green = random.Draw(255);
    const int red = random.Draw(255);
    return static_cast<RgbColor>(red | green << 8 | blue << 16);
}

// The generator stands exactly where a reference one stands after the given number of draws.
void VerifyDrawsUsed(Random& used, int draws) {
    Random reference;
    reference.Seed(Seed);
    // The range given here differs from those the tests use. The comparison relies on a draw
    // moving the generator on by one step whatever its range is.
    for (int i = 0; i < draws; ++i) reference.Draw(1000);
    // Eight draws from a wide range make a chance match very unlikely. They also move the tested
    // generator on, so this check belongs after any other use of it.
    for (int i = 0; i < 8; ++i) QCOMPARE(used.Draw(1'000'000), reference.Draw(1'000'000));
}

}  // namespace

class GraphicsDrawsTest : public QObject {
    Q_OBJECT
private slots:
    void shapeTests_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("draws");
        // A pass takes four draws for the corners and three for each of the two colours: 10 x
        // 50,000 = 500,000. A triangle has six draws for its corners, so 12 x 50,000 = 600,000.
        QTest::newRow("Quadrangle") << "Quadrangle" << int(Kind::Rectangle) << 500'000;
        QTest::newRow("Circle") << "Circle" << int(Kind::Ellipse) << 500'000;
        QTest::newRow("Triangle") << "Triangle" << int(Kind::Polygon) << 600'000;
    }
    void shapeTests() {
        QFETCH(QString, test);
        QFETCH(int, kind);
        QFETCH(int, draws);
        GraphicsFixture bench;
        bench.random.Seed(Seed);
        bench.Run(test);
        const auto& calls = bench.fake.canvas.calls;

        // Every pass sets both colours and draws one shape; the two clears are white rectangles.
        std::vector<FakeCanvas::Call> shapes = OfKind(calls, static_cast<Kind>(kind));
        std::vector<FakeCanvas::Call> rectangles = OfKind(calls, Kind::Rectangle);
        // Taken as a copy, since a reference to the last element would dangle after pop_back.
        const FakeCanvas::Call closingClear = rectangles.back();
        rectangles.erase(rectangles.begin());
        rectangles.pop_back();
        // For Quadrangle the shapes are rectangles too, so the first selection holds 50,002 calls
        // with both clears among them. The trimmed list has just the drawn ones; for the other
        // shapes it must be empty.
        if (kind == int(Kind::Rectangle)) shapes = rectangles;
        QCOMPARE(int(shapes.size()), 50'000);
        QCOMPARE(int(rectangles.size()), kind == int(Kind::Rectangle) ? 50'000 : 0);
        for (int corner : {0, 1}) QCOMPARE(closingClear.values[corner], 0);
        QCOMPARE(closingClear.values[2], Width);
        QCOMPARE(closingClear.values[3], Height);
        std::vector<FakeCanvas::Call> pens = OfKind(calls, Kind::Pen);
        std::vector<FakeCanvas::Call> brushes = OfKind(calls, Kind::Brush);
        // One setting for each of the 50,000 passes and one for each of the two clears.
        QCOMPARE(int(pens.size()), 50'002);
        QCOMPARE(int(brushes.size()), 50'002);
        for (const auto* clearColours : {&pens, &brushes}) {
            QCOMPARE(clearColours->front().values[0], 0xFFFFFF);
            QCOMPARE(clearColours->back().values[0], 0xFFFFFF);
        }
        // The shortened vector is built completely before it replaces the old one, so the
        // iterators into the old one stay valid while they are read. The same holds for the
        // brushes.
        pens = {pens.begin() + 1, pens.end() - 1};
        brushes = {brushes.begin() + 1, brushes.end() - 1};
        VerifyColours(pens);
        VerifyColours(brushes);
        VerifyDrawsUsed(bench.random, draws);

        Span x, y, right, down, rise, fall;
        for (const FakeCanvas::Call& shape : shapes) {
            x.Take(shape.values[0]);
            y.Take(shape.values[1]);
            right.Take(shape.values[2] - shape.values[0]);
            // A polygon carries three points as x, y pairs. Its second point lies above the first
            // and its third below, so both heights are measured as positive distances, and both
            // points add to the one horizontal span.
            if (kind == int(Kind::Polygon)) {
                rise.Take(shape.values[1] - shape.values[3]);
                right.Take(shape.values[4] - shape.values[0]);
                fall.Take(shape.values[5] - shape.values[1]);
            } else {
                down.Take(shape.values[3] - shape.values[1]);
            }
        }
        // Draw(634) gives 0 to 633, and less 25 that is -25 to 608, which is Width - 26. In the
        // same way the height of 432 gives -25 to 406.
        QCOMPARE(std::pair(x.low, x.high), std::pair(-25, Width - 26));
        QCOMPARE(std::pair(y.low, y.high), std::pair(-25, Height - 26));
        QCOMPARE(std::pair(right.low, right.high), std::pair(0, 149));
        if (kind == int(Kind::Polygon)) {
            QCOMPARE(std::pair(rise.low, rise.high), std::pair(0, 99));
            QCOMPARE(std::pair(fall.low, fall.high), std::pair(0, 99));
        } else {
            QCOMPARE(std::pair(down.low, down.high), std::pair(0, 149));
        }
    }

    // The first pass made by hand from the same seed: the draws come in the documented order.
    void firstPassDrawOrder_data() {
        QTest::addColumn<QString>("test");
        QTest::newRow("Quadrangle") << "Quadrangle";
        QTest::newRow("Triangle") << "Triangle";
        QTest::newRow("Text") << "Text";
    }
    void firstPassDrawOrder() {
        QFETCH(QString, test);
        GraphicsFixture bench;
        bench.random.Seed(Seed);
        bench.Run(test);
        Random reference;
        reference.Seed(Seed);
        QStringList expected;
        if (test == "Text") {
            // One draw for the size, two for the place and three for the colour, in this order.
            // These six per pass make up the 300,000 that textTest expects.
            const int size = reference.Draw(32) + 1;
            const int x = reference.Draw(Width) - 25;
            const int y = reference.Draw(Height) - 25;
            const RgbColor colour = ExpectedColour(reference);
            expected << QStringLiteral("canvas fontsize %1").arg(size)
                     << QStringLiteral("canvas fontcolor %1").arg(colour)
                     << QStringLiteral("canvas text %1,%2 Graphic").arg(x).arg(y);
        } else {
            const int x0 = reference.Draw(Width) - 25;
            const int y0 = reference.Draw(Height) - 25;
            const int x1 = x0 + reference.Draw(150);
            const int y1 = test == "Triangle" ? y0 - reference.Draw(100) : y0 + reference.Draw(150);
            // The conditional operator evaluates only the chosen side, so a quadrangle makes no
            // draw here and the reference stays in step for the colours that follow.
            const int x2 = test == "Triangle" ? x0 + reference.Draw(150) : 0;
            const int y2 = test == "Triangle" ? y0 + reference.Draw(100) : 0;
            const RgbColor pen = ExpectedColour(reference);
            const RgbColor brush = ExpectedColour(reference);
            expected << QStringLiteral("canvas pen %1").arg(pen) << QStringLiteral("canvas brush %1").arg(brush);
            if (test == "Triangle")
                expected << QStringLiteral("canvas polygon %1,%2 %3,%4 %5,%6")
                                .arg(x0)
                                .arg(y0)
                                .arg(x1)
                                .arg(y1)
                                .arg(x2)
                                .arg(y2);
            else
                expected << QStringLiteral("canvas rect %1,%2,%3,%4").arg(x0).arg(y0).arg(x1).arg(y1);
        }
        const QStringList& log = bench.fake.log.entries;
        // The first refresh ends the opening clear, so the entry after it is the first call of the
        // first pass. With no refresh in the log, indexOf gives -1 and the comparison starts at
        // entry 0.
        const qsizetype first = log.indexOf(QStringLiteral("canvas refresh")) + 1;
        QCOMPARE(log.mid(first, expected.size()), expected);
    }

    void textTest() {
        GraphicsFixture bench;
        bench.random.Seed(Seed);
        bench.Run(QStringLiteral("Text"));
        const auto& calls = bench.fake.canvas.calls;
        const std::vector<FakeCanvas::Call> texts = OfKind(calls, Kind::Text);
        QCOMPARE(int(texts.size()), 50'000);
        QCOMPARE(int(OfKind(calls, Kind::FontSize).size()), 50'000);
        QCOMPARE(int(OfKind(calls, Kind::FontColor).size()), 50'000);
        // Only the opening clear touches pen, brush and rectangles, and nothing comes after the last string.
        QCOMPARE(int(OfKind(calls, Kind::Pen).size()), 1);
        QCOMPARE(int(OfKind(calls, Kind::Brush).size()), 1);
        QCOMPARE(int(OfKind(calls, Kind::Rectangle).size()), 1);
        QCOMPARE(calls.back().kind, Kind::Text);
        VerifyColours(OfKind(calls, Kind::FontColor));
        VerifyDrawsUsed(bench.random, 300'000);

        Span size, x, y;
        for (const FakeCanvas::Call& call : OfKind(calls, Kind::FontSize)) size.Take(call.values[0]);
        for (const FakeCanvas::Call& text : texts) {
            QCOMPARE(text.text, QStringLiteral("Graphic"));
            x.Take(text.values[0]);
            y.Take(text.values[1]);
        }
        // Draw(32) gives 0 to 31, and the added 1 keeps the font size from ever being 0.
        QCOMPARE(std::pair(size.low, size.high), std::pair(1, 32));
        QCOMPARE(std::pair(x.low, x.high), std::pair(-25, Width - 26));
        QCOMPARE(std::pair(y.low, y.high), std::pair(-25, Height - 26));
    }
};

QTEST_GUILESS_MAIN(GraphicsDrawsTest)
#include "test_graphics_draws.moc"
