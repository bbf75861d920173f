#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The contrast of two colours as the readability guidelines measure it: 1 (none) to 21 (black on white).
double Contrast(const QColor& one, const QColor& other);

// A colour keeps its meaning on a dark window: lightened towards white until it reaches 4.5:1 against
// the background. On a light background it stays as it is.
QColor ReadableOn(const QColor& color, const QColor& background);

// The colour a label or caption draws its text in, readable on the window's background.
inline void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ReadableOn(color, palette.color(QPalette::Window)));
    widget->setPalette(palette);
}
