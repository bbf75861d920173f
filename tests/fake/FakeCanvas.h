#pragma once

#include "fake/EventLog.h"
#include "ports/drawing/Canvas.h"

#include <stdexcept>
#include <vector>

// A surface that draws nothing: each call is logged ("canvas rect 1,2,3,4") and kept as a record, so a test
// can count calls and check their ranges.
class FakeCanvas : public Canvas {
public:
    enum class Kind { Pen, Brush, Rectangle, Ellipse, Polygon, FontSize, FontColor, Text };
    struct Call {
        Kind kind;
        int values[6]{};  // colour or size in values[0]; coordinates in order x1, y1, x2, y2 (x0, y0 ... y2)
        QString text{};
    };

    explicit FakeCanvas(EventLog& log) : log_(log) {}

    void Place(int left, int top, int width, int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPenColor(RgbColor color) override { Keep({Kind::Pen, {int(color)}}, QStringLiteral("pen %1").arg(color)); }
    void SetBrushColor(RgbColor color) override {
        Keep({Kind::Brush, {int(color)}}, QStringLiteral("brush %1").arg(color));
    }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void SetFontSize(int points) override {
        Keep({Kind::FontSize, {points}}, QStringLiteral("fontsize %1").arg(points));
    }
    void SetFontColor(RgbColor color) override {
        Keep({Kind::FontColor, {int(color)}}, QStringLiteral("fontcolor %1").arg(color));
    }
    void TextOut(int x, int y, const QString& text) override;
    void Refresh() override;

    std::vector<Call> calls;
    // Raises an error instead of drawing the shape or string with this number (1 is the first); 0 never.
    int failAtDrawing = 0;

private:
    void Keep(Call call, const QString& entry);

    EventLog& log_;
    int width_ = 492;
    int height_ = 105;
    int drawings_ = 0;
};
