#include "core/graphics/DrawingStage.h"

#include <algorithm>

namespace {

// In the order EnterStage hides them and LeaveStage shows them.
constexpr Control StageControls[] = {
    Control::Panel2,    Control::Panel3,    Control::Panel5,    Control::Panel6,    Control::Panel7,
    Control::Panel8,    Control::BAll,      Control::BRep,      Control::BStop,     Control::N1,
    Control::N2,        Control::N3,        Control::CheckBox1, Control::CheckBox2, Control::CheckBox3, Control::CheckBox4,
    Control::CheckBox5, Control::CheckBox6, Control::CheckBox7, Control::CheckBox8, Control::CheckBox9,
    Control::CheckBox10,
};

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
    for (Control control : StageControls) p_.controls.SetVisible(control, false);
    p_.stage.SetStayOnTop(true);
}

void DrawingStage::LeaveStage() {
    for (Control control : StageControls) p_.controls.SetVisible(control, true);
    p_.stage.SetStayOnTop(false);
}
