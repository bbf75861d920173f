/*
 * Recolours a label's text as the mouse enters, leaves, presses and releases, passing each event
 * on to QLabel. The handlers share pressed_, which lets a held left button outrank hovering.
 */
#include "gui/HotTrackLabel.h"

#include "gui/TextColor.h"

#include <QMouseEvent>

const QColor HotTrackLabel::HotColor(0x00, 0xFF, 0xFF);
const QColor HotTrackLabel::PressedColor(0xFF, 0x00, 0x00);

HotTrackLabel::HotTrackLabel(const QString& text, const QColor& color, QWidget* parent)
    : QLabel(text, parent), color_(color) {
    setCursor(Qt::PointingHandCursor);
    ShowColor(color_);
}

void HotTrackLabel::enterEvent(QEnterEvent* event) {
    ShowColor(pressed_ ? PressedColor : HotColor);
    QLabel::enterEvent(event);
}

void HotTrackLabel::leaveEvent(QEvent* event) {
    // While the button is held the pressed colour stays, even with the pointer outside.
    if (!pressed_) ShowColor(color_);
    QLabel::leaveEvent(event);
}

void HotTrackLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        ShowColor(PressedColor);
    }
    QLabel::mousePressEvent(event);
}

void HotTrackLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        // A release outside must restore the label's own colour here, because a leave during the
        // press changed nothing.
        ShowColor(rect().contains(event->position().toPoint()) ? HotColor : color_);
    }
    QLabel::mouseReleaseEvent(event);
}

void HotTrackLabel::ShowColor(const QColor& color) { SetTextColor(this, color); }
