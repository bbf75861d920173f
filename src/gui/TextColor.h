#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The colour a label or caption draws its text in.
inline void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}
