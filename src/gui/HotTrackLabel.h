#pragma once

#include <QColor>
#include <QLabel>

// A title label that only reacts to the mouse: aqua while the mouse is over it, red while pressed,
// its own colour otherwise; it opens nothing.
class HotTrackLabel : public QLabel {
public:
    HotTrackLabel(const QString& text, const QColor& color, QWidget* parent);

    static const QColor HotColor;
    static const QColor PressedColor;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowColor(const QColor& color);

    QColor color_;
    bool pressed_ = false;
};
