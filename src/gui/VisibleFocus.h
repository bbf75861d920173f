#pragma once

#include <QProxyStyle>

// The keyboard focus drawn as a frame two pixels wide in the highlight colour around the focused button,
// box or field: the style's own mark is a faint tint that is easily missed.
class VisibleFocus : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
