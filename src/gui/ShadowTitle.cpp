/*
 * Draws one line of text three times, as shadow, highlight and the text itself, and reports a size
 * that leaves room for the shift; a new text asks for both a new layout and a repaint.
 */
#include "gui/ShadowTitle.h"

#include <QPainter>

namespace {

constexpr int ShadowOffset = 2;

}  // namespace

const QColor ShadowTitle::ShadowColor(0x80, 0x80, 0x80);
const QColor ShadowTitle::HighlightColor(0xFF, 0xFF, 0xFF);

ShadowTitle::ShadowTitle(QWidget* parent) : QWidget(parent) {}

void ShadowTitle::SetText(const QString& text) {
    text_ = text;
    updateGeometry();
    update();
}

QSize ShadowTitle::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text_) + metrics.averageCharWidth() + ShadowOffset,
            metrics.height() + ShadowOffset};
}

void ShadowTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const int baseline = QFontMetrics(font()).ascent();
    // The order matters: the copies shifted by 2 and 1 pixels come first, so that the unshifted
    // text lies on top of both.
    painter.setPen(ShadowColor);
    painter.drawText(ShadowOffset, baseline + ShadowOffset, text_);
    painter.setPen(HighlightColor);
    painter.drawText(ShadowOffset / 2, baseline + ShadowOffset / 2, text_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(0, baseline, text_);
}
