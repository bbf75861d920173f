#pragma once

// The main window as the drawing stage sees it: its outer geometry (frame and caption included), its client
// area, the screen, its stacking, and the display server it is drawn by.
class StageWindow {
public:
    virtual ~StageWindow() = default;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetLeft(int left) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;

    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // Above all other top-level windows while on; the window stays shown either way. On marks the stage
    // as up: input the user gives meanwhile reaches no control, not even after the stage is down.
    virtual void SetStayOnTop(bool on) = 0;

    // Returns once the display server has carried out every drawing request sent so far.
    virtual void WaitForDisplay() = 0;
};
