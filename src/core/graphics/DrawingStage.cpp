/*
 * Changes the window's size and place separately from its controls and stacking, so a caller
 * combines the steps. SaveWindowSize must come before ApplyGeometry, which overwrites the size,
 * and RestoreWindowSize before CentreWindow, which centres whatever size the window then has. Only
 * the size is kept: afterwards the window is centred, not put back where it stood.
 */
#include "core/graphics/DrawingStage.h"

#include "core/TestCatalog.h"

#include <algorithm>

namespace {

// The window's own controls that could cover the drawing or give a command, in the order EnterStage hides
// them and LeaveStage shows them; every test row's check box follows them.
constexpr Control WindowControlsOffStage[] = {
    Control::CpuSeparator, Control::DrawingSeparator, Control::TotalSeparator, Control::StatusSeparator,
    Control::TotalEdge,    Control::MenuSeparator,    Control::StartButton,    Control::ReportButton,
    Control::StopButton,   Control::SettingMenu,      Control::HelpMenu,       Control::ResultsMenu,
};

// Hiding and showing share this one list, so a control added to it is also brought back.
void SetOffStageControlsVisible(Controls& controls, bool visible) {
    for (Control control : WindowControlsOffStage) controls.SetVisible(control, visible);
    for (const TestEntry& test : WindowTests) controls.SetVisible(test.CheckBox(), visible);
}

}  // namespace

WindowSize DrawingStage::SaveWindowSize() const {
    const int height = stage_.Height();
    return {height, stage_.Width()};
}

// On a screen of 1024 x 768 this gives top 144 and left 192; a screen 400 high gives top -40.
void DrawingStage::ApplyGeometry() {
    stage_.SetTop((stage_.ScreenHeight() - Height) / 2);
    stage_.SetLeft((stage_.ScreenWidth() - Width) / 2);
    stage_.SetHeight(Height);
    stage_.SetWidth(Width);
}

void DrawingStage::RestoreWindowSize(WindowSize saved) {
    stage_.SetHeight(saved.height);
    stage_.SetWidth(saved.width);
}

void DrawingStage::CentreWindow() {
    stage_.SetLeft(std::max(0, (stage_.ScreenWidth() - stage_.Width()) / 2));
    stage_.SetTop(std::max(0, (stage_.ScreenHeight() - stage_.Height()) / 2));
}

void DrawingStage::EnterStage() {
    SetOffStageControlsVisible(controls_, false);
    stage_.SetStayOnTop(true);
}

// Shows every listed control, whatever its visibility was before EnterStage.
void DrawingStage::LeaveStage() {
    SetOffStageControlsVisible(controls_, true);
    stage_.SetStayOnTop(false);
}
