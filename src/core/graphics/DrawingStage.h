#pragma once

#include "ports/drawing/StageWindow.h"
#include "ports/ui/Controls.h"

// The window's outer size before the stage, as a drawing test keeps it.
struct WindowSize {
    int height;
    int width;
};

// Turns the main window into the 640 x 480 drawing stage and back.
class DrawingStage {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    DrawingStage(Controls& controls, StageWindow& stage) : controls_(controls), stage_(stage) {}

    WindowSize SaveWindowSize() const;
    // Centred by truncating division, not clamped: on a small screen the stage reaches past its edges.
    void ApplyGeometry();
    void RestoreWindowSize(WindowSize saved);
    // Centred at its present size; an edge that would lie off the screen is raised to 0.
    void CentreWindow();

    // Hides the controls that could cover the drawing or give a command, and keeps the window on top.
    void EnterStage();
    // Shows those controls again and restores normal stacking; enabled states are left as they are.
    void LeaveStage();

private:
    Controls& controls_;
    StageWindow& stage_;
};
