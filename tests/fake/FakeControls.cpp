/*
 * Keeps the state of the main window's controls in a map, and the setters here write one log line
 * each after storing the new value. The constructor fills in the start-up state directly, so none
 * of it appears in the log. A test can read the outcome from the state and the order of changes
 * from the log.
 */
#include "fake/FakeControls.h"

#include "core/TestCatalog.h"
#include "fake/ControlNames.h"

namespace {

QString ColorName(FontColor color) {
    switch (color) {
    case FontColor::WindowText: return QStringLiteral("windowtext");
    case FontColor::Black: return QStringLiteral("black");
    case FontColor::Blue: return QStringLiteral("blue");
    case FontColor::Red: return QStringLiteral("red");
    }
    // Reached only by a value outside the four cases; the log line then ends at the equals sign.
    return QString();
}

QString OnOff(bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); }

}  // namespace

FakeControls::FakeControls(EventLog& log) : log_(log) {
    // Indexing creates the entry, and fields not named here keep the defaults of FakeControlState.
    for (const TestEntry& test : WindowTests) state_[test.CheckBox()].checked = true;
    state_[Control::AllTestsToggle].checked = true;
    state_[Control::AllTestsToggle].visible = false;
    state_[Control::ReportButton].enabled = false;
    state_[Control::StopButton].enabled = false;
    state_[Control::DrawingSurface].visible = false;
    state_[Control::ScrollBox].visible = false;
    state_[Control::ScrollBox].enabled = false;
    focus = Control::StartButton;
}

void FakeControls::SetText(Control control, const QString& text) {
    state_[control].text = text;
    // Both markers are replaced in one pass, so a text that itself contains %1 or %2 is logged
    // unchanged.
    log_.Add(QStringLiteral("text %1=%2").arg(ControlName(control), text));
}

void FakeControls::SetFontColor(Control control, FontColor color) {
    state_[control].color = color;
    log_.Add(QStringLiteral("color %1=%2").arg(ControlName(control), ColorName(color)));
}

bool FakeControls::IsChecked(Control control) const {
    // Uses find because indexing would insert, which a const method cannot do; a control without
    // an entry counts as unchecked.
    const auto found = state_.find(control);
    return found != state_.end() && found->second.checked;
}

void FakeControls::SetChecked(Control control, bool checked) {
    state_[control].checked = checked;
    log_.Add(QStringLiteral("check %1=%2").arg(ControlName(control), OnOff(checked)));
}

void FakeControls::SetEnabled(Control control, bool enabled) {
    state_[control].enabled = enabled;
    log_.Add(QStringLiteral("enable %1=%2").arg(ControlName(control), OnOff(enabled)));
}

void FakeControls::SetVisible(Control control, bool visible) {
    state_[control].visible = visible;
    log_.Add(QStringLiteral("visible %1=%2").arg(ControlName(control), OnOff(visible)));
}

void FakeControls::SetFocus(Control control) {
    focus = control;
    log_.Add(QStringLiteral("focus %1").arg(ControlName(control)));
}
