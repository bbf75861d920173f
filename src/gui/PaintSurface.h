#pragma once

#include "ports/drawing/Canvas.h"

#include <QFont>
#include <QPen>
#include <QVarLengthArray>
#include <QWidget>

class QPainter;

// The paint box "Paint": each canvas call paints its one shape or string straight into the window's
// backing store (the image the window is shown from) and flushes that rectangle to the screen before it
// returns, so earlier drawing stays and nothing is collected to be shown later.
class PaintSurface : public QWidget, public Canvas {
public:
    explicit PaintSurface(QWidget* parent);

    void Place(int left, int top, int width, int height) override;
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void SetPenColor(RgbColor color) override;
    void SetBrushColor(RgbColor color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void SetFontSize(int points) override;
    void SetFontColor(RgbColor color) override;
    void TextOut(int x, int y, const QString& text) override;
    void Refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Drawing { Rectangle, Ellipse, Polygon, Text };

    void DrawNow(Drawing drawing, const QRect& area);
    void PaintDrawing(QPainter& painter, Drawing drawing);
    void ResetCanvas();

    QRect shape_;
    QVarLengthArray<QPoint, 8> points_;
    QPoint baseline_;
    QString text_;

    QPen pen_;
    QColor brush_;
    QFont font_;
    QColor fontColor_;
};
