#pragma once

#include "ports/ui/Control.h"

#include <QString>

// The main window's controls as the logic sees them.
class Controls {
public:
    virtual ~Controls() = default;
    virtual void SetText(Control control, const QString& text) = 0;
    virtual void SetFontColor(Control control, FontColor color) = 0;
    virtual bool IsChecked(Control control) const = 0;
    virtual void SetChecked(Control control, bool checked) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void SetFocus(Control control) = 0;
    // The hint shown while the pointer rests on the control; empty for none.
    virtual void SetHint(Control control, const QString& text) = 0;
};
