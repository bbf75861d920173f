#include "fake/FakeCanvas.h"

void FakeCanvas::Place(int left, int top, int width, int height) {
    width_ = width;
    height_ = height;
    log_.Add(QStringLiteral("canvas place %1,%2,%3,%4").arg(left).arg(top).arg(width).arg(height));
}

void FakeCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Keep({Kind::Rectangle, {x1, y1, x2, y2}}, QStringLiteral("rect %1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2));
}

void FakeCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Keep({Kind::Ellipse, {x1, y1, x2, y2}}, QStringLiteral("ellipse %1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2));
}

void FakeCanvas::Polygon(std::span<const CanvasPoint> points) {
    if (points.size() != 3) throw std::logic_error("the fake canvas keeps triangles only");
    Call call{Kind::Polygon, {points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y}};
    Keep(call, QStringLiteral("polygon %1,%2 %3,%4 %5,%6")
                   .arg(points[0].x)
                   .arg(points[0].y)
                   .arg(points[1].x)
                   .arg(points[1].y)
                   .arg(points[2].x)
                   .arg(points[2].y));
}

void FakeCanvas::TextOut(int x, int y, const QString& text) {
    Keep({Kind::Text, {x, y}, text}, QStringLiteral("text %1,%2 %3").arg(x).arg(y).arg(text));
}

void FakeCanvas::Refresh() { log_.Add(QStringLiteral("canvas refresh")); }

void FakeCanvas::Keep(Call call, const QString& entry) {
    const bool drawing = call.kind == Kind::Rectangle || call.kind == Kind::Ellipse || call.kind == Kind::Polygon ||
                         call.kind == Kind::Text;
    if (drawing && ++drawings_ == failAtDrawing) throw std::runtime_error("drawing failed");
    calls.push_back(std::move(call));
    log_.Add(QStringLiteral("canvas ") + entry);
}
