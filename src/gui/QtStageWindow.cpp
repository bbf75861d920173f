#include "gui/QtStageWindow.h"

#include "gui/DisplayRoundTrip.h"
#include "gui/QtMainWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace {

// The screen as the stage sees it is the primary screen's work area, with its origin at the area's corner.
QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

int QtStageWindow::ScreenWidth() const { return WorkArea().width(); }

int QtStageWindow::ScreenHeight() const { return WorkArea().height(); }

int QtStageWindow::Width() const { return window_.frameGeometry().width(); }

int QtStageWindow::Height() const { return window_.frameGeometry().height(); }

// move() places a window's frame, not its client area.
void QtStageWindow::SetLeft(int left) { window_.move(WorkArea().x() + left, window_.pos().y()); }

void QtStageWindow::SetTop(int top) { window_.move(window_.pos().x(), WorkArea().y() + top); }

void QtStageWindow::SetWidth(int width) { window_.setFixedWidth(width - FrameExtent().width()); }

void QtStageWindow::SetHeight(int height) { window_.setFixedHeight(height - FrameExtent().height()); }

int QtStageWindow::ClientWidth() const { return ClientSize().width(); }

int QtStageWindow::ClientHeight() const { return ClientSize().height(); }

// On the window handle the flag keeps the same native window shown; on the widget it would re-create it hidden.
// Input given on the stage is dropped: delivered later, it would land on the restored window's controls.
void QtStageWindow::SetStayOnTop(bool on) {
    if (!on) inputOnStage_.DrainAndRemove();
    window_.winId();
    window_.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
    if (on) inputOnStage_.Install();
}

void QtStageWindow::WaitForDisplay() { WaitForDisplayServer(); }

QSize QtStageWindow::FrameExtent() const { return window_.frameGeometry().size() - window_.geometry().size(); }

// Hidden menu items change the menu bar's height only when the layout runs; run it now.
QSize QtStageWindow::ClientSize() const {
    window_.layout()->activate();
    return window_.Client()->size();
}
