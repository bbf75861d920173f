/*
 * Holds one state record per control, created when first written or asked for, which the setters
 * update and a test inspects.
 */
#pragma once

#include "fake/EventLog.h"
#include "ports/ui/Controls.h"

#include <map>
#include <optional>

struct FakeControlState {
    QString text;
    FontColor color = FontColor::WindowText;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QString hint;
};

// The main window's controls in their state at start-up; every change is logged.
class FakeControls : public Controls {
public:
    explicit FakeControls(EventLog& log);
    void SetText(Control control, const QString& text) override;
    void SetFontColor(Control control, FontColor color) override;
    bool IsChecked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;
    // Writes no log line, so a test sees a hint only through State.
    void SetHint(Control control, const QString& text) override { state_[control].hint = text; }

    // Changes made through this reference are not logged. The reference stays valid when other
    // controls are added, because a std::map does not move its entries.
    FakeControlState& State(Control control) { return state_[control]; }
    std::optional<Control> focus;

private:
    EventLog& log_;
    std::map<Control, FakeControlState> state_;
};
