#pragma once

#include "gui/InputSink.h"
#include "ports/drawing/StageWindow.h"

#include <QSize>

class QtMainWindow;

// The main window's geometry in the drawing stage's terms. The window keeps a fixed size, so a new width or
// height becomes its new fixed size; the outer size counts the frame the window manager draws, if any.
// The screen is the primary screen's work area, and places are counted from its corner.
class QtStageWindow : public StageWindow {
public:
    explicit QtStageWindow(QtMainWindow& window) : window_(window) {}

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int Width() const override;
    int Height() const override;
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetStayOnTop(bool on) override;
    void WaitForDisplay() override;

private:
    QSize FrameExtent() const;
    QSize ClientSize() const;

    QtMainWindow& window_;
    InputSink inputOnStage_;
};
