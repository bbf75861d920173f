#include "core/graphics/DrawingStage.h"

#include "core/TestCatalog.h"

#include <algorithm>

namespace {

// The window's own controls that could cover the drawing or give a command, in the order EnterStage hides
// them and LeaveStage shows them; every test row's check box follows them.
constexpr Control WindowControlsOffStage[] = {
    Control::CpuSeparator,   Control::DrawingSeparator, Control::TotalSeparator, Control::StatusSeparator,
    Control::TotalEdge,      Control::MenuSeparator,    Control::StartButton,    Control::ReportButton,
    Control::StopButton,     Control::SettingMenu,      Control::HelpMenu,       Control::ResultsMenu,
};

void SetOffStageControlsVisible(Controls& controls, bool visible) {
    for (Control control : WindowControlsOffStage) controls.SetVisible(control, visible);
    for (const TestEntry& test : TestCatalog) controls.SetVisible(test.CheckBox(), visible);
}

}  // namespace

WindowSize DrawingStage::SaveWindowSize() const {
    const int height = p_.stage.Height();
    return {height, p_.stage.Width()};
}

void DrawingStage::ApplyGeometry() {
    p_.stage.SetTop((p_.stage.ScreenHeight() - Height) / 2);
    p_.stage.SetLeft((p_.stage.ScreenWidth() - Width) / 2);
    p_.stage.SetHeight(Height);
    p_.stage.SetWidth(Width);
}

void DrawingStage::RestoreWindowSize(WindowSize saved) {
    p_.stage.SetHeight(saved.height);
    p_.stage.SetWidth(saved.width);
}

void DrawingStage::CentreWindow() {
    p_.stage.SetLeft(std::max(0, (p_.stage.ScreenWidth() - p_.stage.Width()) / 2));
    p_.stage.SetTop(std::max(0, (p_.stage.ScreenHeight() - p_.stage.Height()) / 2));
}

void DrawingStage::EnterStage() {
    SetOffStageControlsVisible(p_.controls, false);
    p_.stage.SetStayOnTop(true);
}

void DrawingStage::LeaveStage() {
    SetOffStageControlsVisible(p_.controls, true);
    p_.stage.SetStayOnTop(false);
}
