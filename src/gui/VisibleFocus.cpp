/*
 * Draws the focus frame in place of the style's own focus rectangle, and over command buttons and
 * line edits once the base style has painted them.
 */
#include "gui/VisibleFocus.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int FrameWidth = 2;

void DrawFrame(const QStyleOption& option, QPainter& painter, const QRect& around) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(option.palette.color(QPalette::Highlight), FrameWidth));
    // The pen is centred on its path: for a rectangle 100 wide the lines run at 1 and 99 and cover
    // 0 to 2 and 98 to 100, just inside it.
    painter.drawRect(around.adjusted(1, 1, -1, -1));
    painter.restore();
}

}  // namespace

void VisibleFocus::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameFocusRect) return DrawFrame(*option, *painter, option->rect);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool framed = element == PE_PanelButtonCommand || element == PE_FrameLineEdit;
    if (framed && option->state.testFlag(State_HasFocus)) DrawFrame(*option, *painter, option->rect);
}
