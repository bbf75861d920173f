/*
 * Centres windows on the primary screen's work area, at once by the size known now and, for a
 * window not yet visible, again through an event filter that corrects the place at the first
 * exposure and then removes itself.
 */
#include "gui/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Centres its window again at the first exposure after the window manager has framed it, then goes.
class CentreWhenExposed : public QObject {
public:
    // The window is the parent, so a filter that never sees an exposure is still deleted with its
    // window.
    explicit CentreWhenExposed(QWidget& window) : QObject(&window), window_(window) {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Expose || !window_.windowHandle()->isExposed()) return false;
        window_.move(CentredOnScreen(window_.frameGeometry().size()));
        deleteLater();
        window_.windowHandle()->removeEventFilter(this);
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

QPoint CentredOnScreen(QSize outer) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.topLeft() +
           QPoint(std::max(0, (area.width() - outer.width()) / 2), std::max(0, (area.height() - outer.height()) / 2));
}

void CentreByFrame(QWidget& window) {
    window.move(CentredOnScreen(window.frameGeometry().size()));
    if (window.isVisible()) return;
    // winId() creates the native window; before that windowHandle() may be null, and the
    // constructor below uses it.
    window.winId();
    new CentreWhenExposed(window);
}
