#include "gui/PaintSurface.h"

#include "gui/PendingPaint.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

QColor ToQColor(RgbColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The pixels from one corner up to, not including, the other.
QRect SpanOf(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// Drawn with a one-pixel pen, a QRect outline covers one pixel more than its size each way.
QRect OutlineOf(const QRect& span) { return span.adjusted(0, 0, -1, -1); }

}  // namespace

PaintSurface::PaintSurface(QWidget* parent) : QWidget(parent), pen_(Qt::black, 1), brush_(Qt::white) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    font_ = font();
    fontColor_ = palette().color(QPalette::WindowText);
}

void PaintSurface::Place(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

void PaintSurface::SetPenColor(RgbColor color) { pen_.setColor(ToQColor(color)); }

void PaintSurface::SetBrushColor(RgbColor color) { brush_ = ToQColor(color); }

void PaintSurface::Rectangle(int x1, int y1, int x2, int y2) {
    shape_ = SpanOf(x1, y1, x2, y2);
    DrawNow(Drawing::Rectangle, shape_);
}

void PaintSurface::Ellipse(int x1, int y1, int x2, int y2) {
    shape_ = SpanOf(x1, y1, x2, y2);
    if (shape_.isEmpty()) return;  // no pixels between the corners
    DrawNow(Drawing::Ellipse, shape_.adjusted(-1, -1, 1, 1));
}

void PaintSurface::Polygon(std::span<const CanvasPoint> points) {
    points_.clear();
    for (const CanvasPoint& point : points) points_.append(QPoint(point.x, point.y));
    if (points_.isEmpty()) return;
    const auto [left, right] =
        std::minmax_element(points_.begin(), points_.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom] =
        std::minmax_element(points_.begin(), points_.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    const QRect bounds(QPoint(left->x(), top->y()), QPoint(right->x(), bottom->y()));
    DrawNow(Drawing::Polygon, bounds.adjusted(-1, -1, 1, 1));
}

void PaintSurface::SetFontSize(int points) { font_.setPointSize(points); }

void PaintSurface::SetFontColor(RgbColor color) { fontColor_ = ToQColor(color); }

void PaintSurface::TextOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_, this);
    text_ = text;
    baseline_ = QPoint(x, y + metrics.ascent());
    shape_ = QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
    DrawNow(Drawing::Text, shape_);
}

// Shows the window's background and the labels beneath, as an area without a paint handler does.
void PaintSurface::Refresh() {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    repaint();
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    ResetCanvas();
}

void PaintSurface::ResetCanvas() {
    font_ = font();
    fontColor_ = palette().color(QPalette::WindowText);
    brush_ = palette().color(QPalette::Window);
}

// Paints straight into the window's backing store, the image the window is shown from, and flushes that
// rectangle to the screen; nothing waits for an update.
void PaintSurface::DrawNow(Drawing drawing, const QRect& area) {
    const QRect clipped = area & rect();
    if (clipped.isEmpty()) return;
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    if (!store || !isVisible()) return;
    if (store->size() != top->size()) PaintPendingUpdates(*this);
    const QPoint offset = mapTo(top, QPoint());
    const QRegion region(clipped.translated(offset));
    store->beginPaint(region);
    {
        QPainter painter(store->paintDevice());
        painter.translate(offset);
        painter.setClipRect(clipped);
        PaintDrawing(painter, drawing);
    }
    store->endPaint();
    store->flush(region, top->windowHandle());
}

void PaintSurface::PaintDrawing(QPainter& painter, Drawing drawing) {
    switch (drawing) {
    case Drawing::Rectangle:
        painter.setPen(pen_);
        painter.setBrush(brush_);
        painter.drawRect(OutlineOf(shape_));
        break;
    case Drawing::Ellipse:
        painter.setPen(pen_);
        painter.setBrush(brush_);
        painter.drawEllipse(OutlineOf(shape_));
        break;
    case Drawing::Polygon:
        painter.setPen(pen_);
        painter.setBrush(brush_);
        painter.drawPolygon(points_.data(), static_cast<int>(points_.size()));
        break;
    case Drawing::Text:
        painter.fillRect(shape_, brush_);
        painter.setPen(fontColor_);
        painter.setFont(font_);
        painter.drawText(baseline_, text_);
        break;
    }
}

// The window repaints this area (shown, moved, resized): it shows the window's face colour. During a
// refresh the surface is transparent and paints nothing, so the window's background and labels show.
void PaintSurface::paintEvent(QPaintEvent* event) {
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
}

// A paint box draws over the labels of the window, so the surface lies above them while shown.
void PaintSurface::showEvent(QShowEvent* event) {
    raise();
    QWidget::showEvent(event);
}
